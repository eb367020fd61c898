// Creation of the main window: settings, reference files, grid headings and
// the default inputs of every page in the current unit system.
#include "app/MainU_.h"

#include "app/AnsiText.h"
#include "app/HPPilesMissingU.h"
#include "app/HelpWindow.h"
#include "app/MaterialsFile.h"
#include "app/MaterialsMissingU.h"
#include "app/Settings.h"
#include "app/SheetPilesMissingU.h"
#include "model/DesignRange.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/StandardShapesU.h"
#include "piles/AxialPileGroupRun.h"
#include "platform/Application.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "shallow/ui/FootingStructuralDesignU.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <cmath>

namespace {

void Headings(TStringGrid* g, std::initializer_list<const char*> texts, int row = 0) {
    int c = 0;
    for (const char* t : texts) {
        if (c < g->ColCount()) g->SetCells(c, row, t);
        ++c;
    }
}

}  // namespace

void TFRMMain::FormCreate() {
    // Every page has its tab in view.
    for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, true);
    fdefaultStyleName = QApplication::style() ? QApplication::style()->name() : QString();
    // The program folder is the folder of the program file (tests and the
    // start-up routine may have set it already).
    if (ProgramFolder.empty())
        ProgramFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";
    // Settings, first read.
    ReadSettingsIntoState();
    FootingWidthStep = design_range::WidthStepOf(UnitSystem);
    DepthStep = design_range::DepthStepOf(UnitSystem);

    // Layer table.
    platform::SetEditText(*EdtLayers, QStringLiteral("1"), [this] { EdtLayersChange(); });
    LayerCount = 1;
    TStringGrid* g = SGrdProperties;
    g->SetRowCount(3);
    g->SetFixedRows(2);
    Headings(g, {"", "Start Depth", "End Depth", "Thickness", "Soil Type          ", "USCS Classification",
                 "Dry Unit Weight", "SPT Blows", "Density/Stiffness", "CPT Resistance", "W", "PI", "LL",
                 "Data Compatibil."});
    Headings(g, {"", "", "", "", "SELECTION", "SELECTION", "", "", "SELECTION", " ", "%", "%", "%", ""}, 1);
    g->SetCells(0, 2, "Layer 1  ");
    g->SetCells(1, 2, "0");
    ApplyLayerGridColumnWidths(MeasureTextWidth(QStringLiteral("Layer 1000"), g->font()) + 2);

    // Strength grid.
    Headings(SGrdStrength, {"", "DRAINAGE CONDITIONS", "       N_60       ", "UNIT WEIGHT", "AV. OVERBURDEN",
                            "       N1_60      ", "COHESION", "FRICTION ANGLE", " OCR ", "  Cc  ", "  Cr  "});
    SGrdStrength->SetCells(1, 1, "SELECTION");
    SGrdStrength->SetCells(0, 2, "Layer 1  ");
    ApplyStrengthGridColumnWidths(MeasureTextWidth(QStringLiteral("Layer 100000"), SGrdStrength->font()));

    SelectPage(pgGeotechnicalData);
    SelectPileSubPage(PileSubPage::Axial);

    // Bearing-capacity and settlement grids.
    WriteShallowGridHeadings();

    // Pile grids.
    // The headings that their result files repeat.
    for (int c = 0; c < static_cast<int>(kAxialPileGridHeadings.size()) && c < SGRDPileAxialBC->ColCount(); ++c)
        SGRDPileAxialBC->SetCells(c, 0, kAxialPileGridHeadings[static_cast<std::size_t>(c)]);
    for (int c = 0; c < static_cast<int>(kAxialPileGroupGridHeadings.size()) && c < SGRDPileAxialGroupBC->ColCount();
         ++c)
        SGRDPileAxialGroupBC->SetCells(c, 0, kAxialPileGroupGridHeadings[static_cast<std::size_t>(c)]);
    Headings(SGRDSelectPile, {"PILE LENGTH"});
    Headings(SGRDSelectPileGroup, {"PILE LENGTH", "PILE DEFL."});
    for (TStringGrid* t : {SGRDTransversePile, SGRDLateralPileGroup})
        Headings(t, {"DEPTH", "WIDTH", "I", "K", "DEFL.", "SHEAR", "MOMENT"});

    // Reference files and the USCS group lists.
    if (!ReadReferenceFiles()) return;

    // The settings once more, now that the pages exist.
    ReadSettingsIntoState();
    if (FirstRun) {
        UnitSystem = FirstRunUnitChoice;
        RGUnits->SetItemIndex(FirstRunUnitChoice);
    }
    WriteFootingStructuralDefaults();
    GroupAxialDone = false;
    GroupLateralDone = false;
    CBPileGroupClick();
    platform::SetChecked(*CBShowHints, ShowHintsGeotechnical, [this] { CBShowHintsClick(); });

    SetLabels();

    // Defaults of every page, with the edits' change handlers idle.
    EditHandlersActive = false;
    WriteDefaultInputs();

    SelectPage(pgGeotechnicalData);
    EditHandlersActive = true;

    // Strength choices.
    GranularStrengthSource = 0;
    RGGranularStrength->SetItemIndex(0);
    FinesStrengthSource = 0;
    RGFinesStrength->SetItemIndex(0);
    StartStrengthAggressivenessAfresh();
    SPTFormOnCheck = true;
    SGrdProperties->SetShowHint(ShowHintsGeotechnical);

    HelpContext = 110;
    FoundationPageVisited = false;
    ShallowPageVisited = false;
    PilePageVisited = false;
    RGUnits->SetItemIndex(UnitSystem);
    HelpFile = QString::fromStdString(ProgramFolder) + QString::fromLatin1(kHelpCollectionFile);
    // Panel1 is the central widget and takes the window's width.
    RecomputeLayerTable();
}

void TFRMMain::ReadSettingsIntoState() { ReadSettingsFile(); }

void TFRMMain::WriteSettingsOnClose() { WriteSettingsFile(); }

bool TFRMMain::ReadReferenceFiles() {
    // Each file inside its own guard: a missing or damaged one shows its
    // window and ends the program.
    try {
        ReadMaterialsFile(ProgramFilePath(MaterialsFileName));
    } catch (const std::exception&) {
        ReferenceFileFailed(0);
        return false;
    }
    try {
        LoadHPPileTable();
        CBHPPiles->clear();
        for (int i = 0; i < HPPileCount && i < static_cast<int>(HPPiles.size()); ++i)
            CBHPPiles->addItem(FromAnsi(HPPiles[static_cast<std::size_t>(i)].USAName) + QStringLiteral("  (") +
                               FromAnsi(HPPiles[static_cast<std::size_t>(i)].MetricName) + QStringLiteral(")"));
        platform::SetComboText(*CBHPPiles, QStringLiteral("SELECT HP PILE"));
        CBHPPiles->setEnabled(RGPileMaterial->ItemIndex() == 0);
    } catch (const std::exception&) {
        ReferenceFileFailed(1);
        return false;
    }
    try {
        LoadSheetPileTable();
        CBSheetPiles->clear();
        // Entries without a name are not offered; each item carries its table index.
        for (int i = 0; i < SheetPileCount && i < static_cast<int>(SheetPiles.size()); ++i)
            if (!SheetPiles[static_cast<std::size_t>(i)].USAName.empty())
                CBSheetPiles->addItem(FromAnsi(SheetPiles[static_cast<std::size_t>(i)].USAName), i);
        platform::SetComboText(*CBSheetPiles, QStringLiteral("SELECT SHEET PILE"));
        CBSheetPiles->setEnabled(true);
    } catch (const std::exception&) {
        ReferenceFileFailed(2);
        return false;
    }
    try {
        FillUSCSGroupLists();
    } catch (const std::exception&) {
        ReferenceFileFailed(0);
        return false;
    }
    return true;
}

void TFRMMain::ReferenceFileFailed(int Which) {
    fCreatedOK = false;
    switch (Which) {
        case 0: {
            TFRMMaterialsMissing w;
            platform::ExecModal(w);
            break;
        }
        case 1: {
            TFRMHPPilesMissing w;
            platform::ExecModal(w);
            break;
        }
        default: {
            TFRMSheetPilesMissing w;
            platform::ExecModal(w);
            break;
        }
    }
    platform::RequestTerminate();
}

void TFRMMain::StartStrengthAggressivenessAfresh() {
    GranularConservatism = 1;
    RGGranularAggressiveness->SetItemIndex(1);
    FinesConservatism = 1;
    RGFinesAggressiveness->SetItemIndex(1);
}

void TFRMMain::WriteDefaultInputs() {
    StartShallowPageAfresh();
    // Pile Bearing Capacity
    StartPilePageAfresh();
    StartExpansivePageAfresh();
    WriteFlexibleWallsPageDefaults();
    WriteSlopePageDefaults();
}
