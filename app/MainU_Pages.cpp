// Construction of the pages of the main window. The two site-data pages are
// complete; the analysis pages hold the controls that the window's creation,
// its unit captions and its defaults write, in a plain arrangement that each
// analysis lays out when its page is built.
#include "app/MainU_.h"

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

namespace {

constexpr TStringGrid::TGridOptions PlainLines = TStringGrid::goFixedVertLine | TStringGrid::goFixedHorzLine |
                                                 TStringGrid::goVertLine | TStringGrid::goHorzLine |
                                                 TStringGrid::goRangeSelect;

TStringGrid* NewGrid(QWidget* parent, const char* name, int cols, int rows, int fixedRows, int fixedCols) {
    auto* g = new TStringGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->SetColCount(cols);
    g->SetRowCount(rows);
    g->SetFixedRows(fixedRows);
    g->SetFixedCols(fixedCols);
    g->SetOptions(PlainLines);
    g->setToolTipDuration(8000);
    return g;
}

// A container of controls of a page whose analysis is not built yet: it is
// kept out of sight until that page is laid out.
struct PendingControls {
    QWidget* box;
    QGridLayout* grid;
    int row = 0;
    explicit PendingControls(QWidget* page) {
        auto* layout = new QVBoxLayout(page);
        box = new QWidget(page);
        grid = new QGridLayout(box);
        layout->addWidget(box);
        layout->addStretch(1);
        box->hide();
    }
    QLineEdit* Edit(const char* name, QLabel** unit = nullptr, const char* unitName = nullptr) {
        auto* caption = new QLabel(QString::fromLatin1(name), box);
        auto* e = new QLineEdit(box);
        e->setObjectName(QString::fromLatin1(name));
        grid->addWidget(caption, row, 0);
        grid->addWidget(e, row, 1);
        if (unit) {
            *unit = new QLabel(box);
            (*unit)->setObjectName(QString::fromLatin1(unitName));
            grid->addWidget(*unit, row, 2);
        }
        ++row;
        return e;
    }
    QLabel* Label(const char* name) {
        auto* l = new QLabel(box);
        l->setObjectName(QString::fromLatin1(name));
        grid->addWidget(l, row++, 0, 1, 3);
        return l;
    }
    template <class W>
    W* Add(W* w) {
        grid->addWidget(w, row++, 0, 1, 3);
        return w;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Geotechnical Data
// ---------------------------------------------------------------------------

void TFRMMain::BuildGeotechnicalPage() {
    auto* layout = new QVBoxLayout(TSGeotechnicalData);
    layout->setContentsMargins(4, 6, 4, 4);
    layout->setSpacing(4);
    SGrdProperties = NewGrid(TSGeotechnicalData, "SGrdProperties", 14, 3, 2, 1);
    SGrdProperties->SetOptions(PlainLines | TStringGrid::goEditing | TStringGrid::goTabs);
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
