// Construction of the Geotechnical Data page of the main window; where each
// of the other pages is built.
#include "app/MainU_.h"

#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

// ---------------------------------------------------------------------------
// Geotechnical Data
// ---------------------------------------------------------------------------

void TFRMMain::BuildGeotechnicalPage() {
    auto* layout = new QVBoxLayout(TSGeotechnicalData);
    layout->setContentsMargins(4, 6, 4, 4);
    layout->setSpacing(4);
    SGrdProperties = platform::NewGrid(
        TSGeotechnicalData, "SGrdProperties", 14, 3, 2, 1,
        platform::kGridLines | TStringGrid::goRangeSelect | TStringGrid::goEditing | TStringGrid::goTabs, false);
    layout->addWidget(SGrdProperties, 1);
    LBLProfileStatus = new QLabel(TSGeotechnicalData);
    LBLProfileStatus->setObjectName(QStringLiteral("LBLProfileStatus"));
    LBLProfileStatus->setWordWrap(true);
    QFont f = LBLProfileStatus->font();
    f.setBold(true);
    LBLProfileStatus->setFont(f);
    layout->addWidget(LBLProfileStatus);
}

// The Strength Parameters page is built in app/MainU_Strength.cpp.

// ---------------------------------------------------------------------------
// Analysis pages
// ---------------------------------------------------------------------------

// The Shallow Bearing Capacity page is built in shallow/ui/MainU_Shallow.cpp.

// The Pile Bearing Capacity page is built in piles/ui/MainU_Piles.cpp.

// The Expansive Soil page is built in shallow/ui/MainU_Expansive.cpp.

// The Flexible Walls page is built in walls/ui/MainU_FlexibleWalls.cpp.

// The Slope Stability page is built in slope/ui/MainU_Slope.cpp.

// The Helical Piles page is built in piles/ui/MainU_Helical.cpp.

// The Gravity Walls page is built in walls/ui/MainU_GravityWalls.cpp.
