// The pick lists opened from the layer grid (and the materials list from the
// slope fills), and the CPT values window opened from the layer grid.
#include "tests/app/SiteDataPageFixture.h"

#include "app/LayerSnapshot.h"
#include "app/controls/LayerStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QCursor>
#include <QFontMetrics>
#include <QScreen>
#include <QWindow>

#include <functional>

#include "platform/ControlHelpers.h"

using namespace sitedata_test;

namespace {

class PickListsTest : public SiteDataPageTest {};

// Each list has a title bar with its whole title and no buttons: closing is
// done by OK or Cancel only.
TEST_F(PickListsTest, ListsShowTheirWholeTitleWithoutTitleBarButtons) {
    OpenAll();
    struct Case {
        QDialog* window;
        const char* title;
    };
    for (const Case& c : {Case{FRMMaterials, "MATERIALS"}, Case{FRMUSCS, "USCS CLASSIFICATION"},
                          Case{FRMStiffness, "SOIL DENSITY/STIFFNESS"}}) {
        ASSERT_NE(c.window, nullptr) << c.title;
        EXPECT_EQ(c.window->windowTitle(), QString::fromLatin1(c.title));
        const Qt::WindowFlags f = c.window->windowFlags();
        EXPECT_TRUE(f & Qt::WindowTitleHint) << c.title;
        for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            EXPECT_FALSE(f & button) << c.title << " " << int(button);
        QFont bold = c.window->font();
        bold.setBold(true);
        EXPECT_GT(c.window->width(), QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(c.title)) + 48)
            << c.title;
    }
}

TEST_F(PickListsTest, MaterialsListWritesTheLayerAndItsFamily) {
    TFRMMain& w = OpenAll();
    ApplyLayers(2);
    // Row r of the list shows entry r + 1 of the materials file.
    OpenList(4, 1);
    ASSERT_TRUE(FRMMaterials->isVisible());
    EXPECT_FALSE(w.SGrdProperties->isEnabled()) << "the grid waits for the list";
    EXPECT_EQ(FRMMaterials->SGRDMaterials->RowCount(), MaterialNameCount);
    EXPECT_EQ(FRMMaterials->SGRDMaterials->Cells(0, 1), QStringLiteral("SANDY GRAVEL"));
    EXPECT_EQ(FRMMaterials->pos(), QPoint(PickListLeft, PickListTop));
    ClickGridCell(*FRMMaterials->SGRDMaterials, 0, 1);
    EXPECT_EQ(SelectedMaterialIndex, 2);
    DataModified = false;
    FRMMaterials->BitBtn1->click();
    BackToMain();
    EXPECT_FALSE(FRMMaterials->isVisible());
    EXPECT_TRUE(w.SGrdProperties->isEnabled());
    EXPECT_FALSE(w.SGrdProperties->HasOption(TStringGrid::goTabs));
    const TLayer& L = Layers[1];
    EXPECT_EQ(L.MaterialIndex, 2);
    EXPECT_EQ(L.SoilType.str(), "SANDY GRAVEL");
    EXPECT_EQ(L.MaterialType, TMaterial::Gravel);
    EXPECT_TRUE(L.Drained);
    EXPECT_TRUE(DataModified);
    EXPECT_EQ(Grid().Cells(4, 2), QStringLiteral("SANDY GRAVEL"));

    // "CLAY": clay and undrained.
    PickMaterialByList(2, 10);
    EXPECT_EQ(Layers[2].MaterialType, TMaterial::Clay);
    EXPECT_FALSE(Layers[2].Drained);

    // Confirming without choosing a row takes the row highlighted at the last use.
    OpenList(4, 1);
    EXPECT_EQ(FRMMaterials->SGRDMaterials->Row(), 10);
    FRMMaterials->BitBtn1->click();
    BackToMain();
    EXPECT_EQ(Layers[1].SoilType.str(), "CLAY");
    EXPECT_EQ(Layers[1].MaterialIndex, 11);
}

TEST_F(PickListsTest, AnotherEndingKeepsTheFamilyAndOrganicSoilKeepsItsDrainage) {
    OpenAll();
    ApplyLayers(2);
    MaterialNames[13] = "PEAT AND MUCK";
    Layers[1].MaterialType = TMaterial::Silt;
    Layers[1].Drained = true;
    PickMaterialByList(1, 12);
    EXPECT_EQ(Layers[1].SoilType.str(), "PEAT AND MUCK");
    EXPECT_EQ(Layers[1].MaterialType, TMaterial::Silt);
    EXPECT_FALSE(Layers[1].Drained) << "the drainage follows the family kept";
    Layers[2].MaterialType = TMaterial::Organic;
    Layers[2].Drained = true;
    PickMaterialByList(2, 12);
    EXPECT_EQ(Layers[2].MaterialType, TMaterial::Organic);
    EXPECT_TRUE(Layers[2].Drained);
}

TEST_F(PickListsTest, MaterialOfALayerWithBlowsGivesItsClass) {
    TFRMMain& w = OpenAll();
    w.CBSPT->click();
    CloseSPTWindow();
    Enter(7, 2, "40");
    // N60 = 40: dense for a sand (30 < N <= 50), hard for a clay (N > 32).
    PickMaterialByList(1, 3);
    EXPECT_EQ(Grid().Cells(8, 2), QStringLiteral("DENSE"));
    EXPECT_EQ(Layers[1].Stiffness, TStiffness::Dense);
    // A click on the cell that is still the current one opens the list again.
    PickMaterialByList(1, 10);
    EXPECT_EQ(Grid().Cells(8, 2), QStringLiteral("HARD"));
    EXPECT_TRUE(Layers[1].bStiffnessAvailable);
}

TEST_F(PickListsTest, CancelOnlyGivesTheGridBack) {
    TFRMMain& w = OpenAll();
    for (int col : {4, 5, 8}) {
        OpenList(col, 1);
        QDialog* list = col == 4 ? static_cast<QDialog*>(FRMMaterials)
                        : col == 5 ? static_cast<QDialog*>(FRMUSCS)
                                   : static_cast<QDialog*>(FRMStiffness);
        ASSERT_TRUE(list->isVisible()) << col;
        EXPECT_FALSE(w.SGrdProperties->isEnabled());
        QPushButton* cancel = list->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
        cancel->click();
        BackToMain();
        EXPECT_FALSE(list->isVisible()) << col;
        EXPECT_TRUE(w.SGrdProperties->isEnabled()) << col;
        EXPECT_TRUE(Grid().Cells(col, 2).isEmpty()) << col;
    }
    EXPECT_TRUE(Layers[1].SoilType.empty());
    EXPECT_TRUE(Layers[1].USCSClassification.empty());
    EXPECT_FALSE(Layers[1].bStiffnessAvailable);
}

// The lists answer the keyboard: arrows move the highlight, Enter picks the
// highlighted entry (as OK does) and Escape cancels (as Cancel does).
TEST_F(PickListsTest, EnterPicksTheHighlightedEntryAndEscapeCancels) {
    TFRMMain& w = OpenAll();
    ApplyLayers(2);
    OpenList(layer_grid::SoilType, 1);
    ASSERT_TRUE(FRMMaterials->isVisible());
    TStringGrid& list = *FRMMaterials->SGRDMaterials;
    ClickGridCell(list, 0, 1);  // "SANDY GRAVEL", entry 2
    TypeKey(&list, Qt::Key_Down);
    TypeKey(&list, Qt::Key_Down);  // entry 4, "SAND"
    ASSERT_EQ(list.Row(), 3);
    TypeKey(&list, Qt::Key_Return);
    EXPECT_FALSE(FRMMaterials->isVisible()) << "Enter confirms the list";
    BackToMain();
    EXPECT_TRUE(w.SGrdProperties->isEnabled());
    EXPECT_EQ(Layers[1].MaterialIndex, 4);
    EXPECT_EQ(Layers[1].SoilType.str(), "SAND");
    EXPECT_EQ(Grid().Cells(layer_grid::SoilType, 2), QStringLiteral("SAND"));

    // Escape: the layer keeps what it had.
    OpenList(layer_grid::SoilType, 2);
    ASSERT_TRUE(FRMMaterials->isVisible());
    ClickGridCell(list, 0, 1);
    TypeKey(&list, Qt::Key_Escape);
    EXPECT_FALSE(FRMMaterials->isVisible());
    BackToMain();
    EXPECT_TRUE(w.SGrdProperties->isEnabled());
    EXPECT_TRUE(Layers[2].SoilType.empty());
}

TEST_F(PickListsTest, USCSListByTheLayersFamily) {
    TFRMMain& w = OpenAll();
    PickMaterialByList(1, 10);  // clay
    OpenList(5, 1);
    ASSERT_TRUE(FRMUSCS->isVisible());
    // The clays: symbols 22, 21, 25, 19, 23 and one empty row.
    EXPECT_EQ(FRMUSCS->RGUSCSSoilType->ItemIndex(), 3);
    TStringGrid& list = *FRMUSCS->SGRDUSCS;
    EXPECT_EQ(list.RowCount(), 6);
    EXPECT_EQ(list.Cells(0, 0), QStringLiteral("CL"));
    EXPECT_EQ(list.Cells(0, 2), QStringLiteral("CH"));
    EXPECT_TRUE(list.Cells(0, 5).isEmpty());
    EXPECT_EQ(SelectedUSCSIndex, 22);
    EXPECT_EQ(list.Row(), 0);

    // OK on the empty last row does nothing.
    ClickGridCell(list, 0, 5);
    FRMUSCS->BitBtn1->click();
    EXPECT_TRUE(FRMUSCS->isVisible());
    EXPECT_FALSE(w.SGrdProperties->isEnabled());

    ClickGridCell(list, 0, 2);
    EXPECT_EQ(SelectedUSCSIndex, 25);
    DataModified = false;
    FRMUSCS->BitBtn1->click();
    BackToMain();
    EXPECT_FALSE(FRMUSCS->isVisible());
    EXPECT_TRUE(w.SGrdProperties->isEnabled());
    const TLayer& L = Layers[1];
    EXPECT_TRUE(L.USCSAvailable);
    EXPECT_EQ(L.ClassificationIndex, 25);
    EXPECT_EQ(L.USCSClassification.str(), "CH");
    EXPECT_EQ(Grid().Cells(5, 2), QStringLiteral("CH"));
    EXPECT_TRUE(DataModified);
    ASSERT_GT(w.LBLLayerArray.size(), 1u);
    EXPECT_EQ(w.LBLLayerArray[1]->Caption(), QStringLiteral("Layer 1 CH"));

    // Choosing another group refills the list, the choice stays.
    Choose(*FRMUSCS->RGUSCSSoilType, 4);
    EXPECT_EQ(list.RowCount(), USCSSymbolCount + 1);
    EXPECT_EQ(SelectedUSCSIndex, 25);
    Choose(*FRMUSCS->RGUSCSSoilType, 2);
    ClickGridCell(list, 0, 0);
    EXPECT_EQ(SelectedUSCSIndex, 20);
    ClickGridCell(list, 0, 2);
    EXPECT_EQ(SelectedUSCSIndex, 24);  // silts: 20, 21, 24, 19, 23
    Choose(*FRMUSCS->RGUSCSSoilType, 1);
    ClickGridCell(list, 0, 3);
    EXPECT_EQ(SelectedUSCSIndex, 13);  // sands: row + 10
}

TEST_F(PickListsTest, StiffnessListByTheLayersMaterial) {
    TFRMMain& w = OpenAll();
    ApplyLayers(2);
    PickMaterialByList(1, 3);  // sand
    OpenList(8, 1);
    ASSERT_TRUE(FRMStiffness->isVisible());
    EXPECT_EQ(FRMStiffness->RGStiffnessList->ItemIndex(), 0);
    EXPECT_EQ(FRMStiffness->SGRDStiffness->RowCount(), 5);
    EXPECT_EQ(SelectedStiffness, 0);
    ClickGridCell(*FRMStiffness->SGRDStiffness, 0, 3);
    EXPECT_EQ(SelectedStiffness, 3);
    FRMStiffness->BitBtn1->click();
    BackToMain();
    EXPECT_EQ(Layers[1].Stiffness, TStiffness::Dense);
    EXPECT_TRUE(Layers[1].bStiffnessAvailable);
    EXPECT_EQ(Grid().Cells(8, 2), QStringLiteral("DENSE"));
    EXPECT_TRUE(w.SGrdProperties->isEnabled());

    // An organic layer sees the six fines names even with the group on "All".
    Layers[2].MaterialType = TMaterial::Organic;
    platform::SetItemIndex(*FRMStiffness->RGStiffnessList, 2, [] { FRMStiffness->RGStiffnessListClick(); });
    OpenList(8, 2);
    ASSERT_TRUE(FRMStiffness->isVisible());
    EXPECT_EQ(FRMStiffness->RGStiffnessList->ItemIndex(), 2);
    TStringGrid& list = *FRMStiffness->SGRDStiffness;
    EXPECT_EQ(list.RowCount(), 6);
    EXPECT_EQ(list.Cells(0, 0), QStringLiteral("VERY SOFT"));
    EXPECT_EQ(SelectedStiffness, 5);
    ClickGridCell(list, 0, 2);
    EXPECT_EQ(SelectedStiffness, 7);
    FRMStiffness->BitBtn1->click();
    BackToMain();
    EXPECT_EQ(Layers[2].Stiffness, TStiffness::Firm);
    EXPECT_EQ(Grid().Cells(8, 3), QStringLiteral("FIRM"));

    // The groups of the list itself.
    Choose(*FRMStiffness->RGStiffnessList, 0);
    EXPECT_EQ(list.RowCount(), 5);
    Choose(*FRMStiffness->RGStiffnessList, 2);
    EXPECT_EQ(list.RowCount(), 11);
    Choose(*FRMStiffness->RGStiffnessList, 1);
    EXPECT_EQ(list.RowCount(), 6);
    ClickGridCell(list, 0, 4);
    EXPECT_EQ(SelectedStiffness, 9);
}

TEST_F(PickListsTest, MaterialsListWritesASlopeFill) {
    TFRMMain& w = OpenAll();
    Fills.assign(3, TFill{});
    FillCount = 3;
    TStringGrid fills;
    fills.SetColCount(3);
    fills.SetRowCount(4);
    FRMMaterials->SGFillMaterials = &fills;
    w.SelectPage(pgSlopeStability);
    GridEditCol = 1;
    GridEditRow = 3;  // fill 2
    fills.setEnabled(false);
    FRMMaterials->show();
    QApplication::processEvents();
    ClickGridCell(*FRMMaterials->SGRDMaterials, 0, 10);
    DataModified = false;
    FRMMaterials->BitBtn1->click();
    EXPECT_FALSE(FRMMaterials->isVisible());
    EXPECT_TRUE(fills.isEnabled());
    EXPECT_EQ(Fills[2].SoilType.str(), "CLAY");
    EXPECT_EQ(Fills[2].MaterialIndex, 11);
    EXPECT_EQ(Fills[2].MaterialType, TMaterial::Clay);
    EXPECT_FALSE(Fills[2].Drained);
    EXPECT_EQ(fills.Cells(1, 3), QStringLiteral("CLAY"));
    // The fill's material is part of the project.
    EXPECT_TRUE(DataModified);
    EXPECT_TRUE(Layers[1].SoilType.empty()) << "no layer is written";
    FRMMaterials->SGFillMaterials = nullptr;
}

TEST_F(PickListsTest, CPTWindowStoresIntoTheLayerItWasOpenedFor) {
    TFRMMain& w = OpenAll();
    ApplyLayers(3);
    const bool unitsEnabled = w.RGUnits->isEnabled();
    w.CBCPT->click();
    ASSERT_TRUE(w.CBCPT->isChecked());
    ClickCell(9, 3);  // layer 2
    ASSERT_TRUE(FRMCPTData->isVisible());
    EXPECT_EQ(FRMCPTData->Layer(), 2);
    EXPECT_EQ(FRMCPTData->CBLayers->currentText(), QStringLiteral("2"));
    // While it is open the unit choice is disabled.
    QApplication::processEvents();
    FRMCPTData->FormActivate();
    EXPECT_FALSE(w.RGUnits->isEnabled());
    // Row 4 (layer 3) is selected in the layer grid meanwhile.
    BackToMain();
    ClickCell(10, 4);
    EXPECT_EQ(SelectedLayer, 3);
    FRMCPTData->EDTCPTTip->setText(QStringLiteral("1.5"));
    FRMCPTData->EDTCPTSide->setText(QStringLiteral("0.02"));
    FRMCPTData->EDTCPTTipWater->setText(QStringLiteral("10"));
    FRMCPTData->EDTCPTSideWater->setText(QStringLiteral("0"));
    FRMCPTData->BitBtn1->click();
    EXPECT_FALSE(FRMCPTData->isVisible());
    EXPECT_DOUBLE_EQ(Layers[2].CPTTip, 3000);
    EXPECT_DOUBLE_EQ(Layers[2].CPTSide, 40);
    EXPECT_DOUBLE_EQ(Layers[2].CPTTipWater, 1440);
    EXPECT_TRUE(Layers[2].CPTTipAvailable);
    EXPECT_FALSE(Layers[3].CPTTipAvailable);
    EXPECT_FALSE(Layers[1].CPTTipAvailable);
    EXPECT_EQ(w.RGUnits->isEnabled(), unitsEnabled) << "closing gives the unit choice its state back";

    // Without "CPT Avg Data Available" the window does not open.
    w.CBCPT->click();
    ClickCell(9, 2);
    EXPECT_FALSE(FRMCPTData->isVisible());
    EXPECT_EQ(Grid().Cells(9, 2), QStringLiteral("CPT Data"));
}

// The layer snapshot written and read back when the layer count changes
// carries the SPT window's choices and box texts: the typed C_B of 1.10 wins
// over the borehole class chosen before it.
TEST_F(PickListsTest, SPTSettingsSurviveALayerCountChange) {
    TFRMMain& w = OpenAll();
    w.CBSPT->click();
    ASSERT_TRUE(SPTForm->isVisible());
    Choose(*SPTForm->RGEquipmentForEnergy, 2);
    Choose(*SPTForm->RGBHDiameter, 1);
    SPTForm->EDTCB->setText(QStringLiteral("1.10"));
    SPTForm->BBTNSPTClose->click();
    BackToMain();
    ASSERT_DOUBLE_EQ(SPTFactorCB, 1.1);
    Enter(2, 2, "5");
    Enter(7, 2, "10");
    ApplyLayers(2);
    ApplyLayers(3);
    EXPECT_EQ(SPTForm->RGEquipmentForEnergy->ItemIndex(), 2);
    EXPECT_EQ(SPTForm->RGBHDiameter->ItemIndex(), 1);
    EXPECT_EQ(SPTForm->EdtCE->text(), QStringLiteral("1.25"));
    EXPECT_EQ(SPTForm->EDTCB->text(), QStringLiteral("1.10"));
    EXPECT_DOUBLE_EQ(SPTFactorCE, 1.25);
    EXPECT_DOUBLE_EQ(SPTFactorCB, 1.1);
    EXPECT_FALSE(SPTForm->isVisible());
    // N60 of the kept layer: round(10 x 1.25 x 1.1) = round(13.75) = 14.
    EXPECT_EQ(Layers[1].SPTN_60, 14);
}

}  // namespace

// A project document keeps 19 characters of a USCS symbol: a symbol of 20 in
// the materials file is cut to 19 when it is chosen, so the layer, its grid
// cell and the layer read back from a saved section all hold the same text.
TEST_F(PickListsTest, AUSCSSymbolIsCutToWhatADocumentKeeps) {
    OpenAll();
    PickMaterialByList(1, 10);  // clay
    const std::string twenty = "CH HIGH PLASTIC CLA2";
    ASSERT_EQ(twenty.size(), 20u);
    USCSSymbols[25] = TStr20(twenty);
    OpenList(5, 1);
    ASSERT_TRUE(FRMUSCS->isVisible());
    ClickGridCell(*FRMUSCS->SGRDUSCS, 0, 2);
    ASSERT_EQ(SelectedUSCSIndex, 25);
    FRMUSCS->BitBtn1->click();
    BackToMain();
    const TLayer& L = Layers[1];
    EXPECT_EQ(L.USCSClassification.str(), twenty.substr(0, 19));
    EXPECT_EQ(Grid().Cells(layer_grid::USCSClassification, 2), QString::fromStdString(twenty.substr(0, 19)));
    TMainSection s;
    s.LayerCount = 1;
    s.LayerBlocks = {L};
    const TMainSection back = DecodeMainSection(EncodeMainSection(s, false), TMainSectionKind::Document);
    ASSERT_EQ(back.LayerBlocks.size(), 1u);
    EXPECT_EQ(back.LayerBlocks[0].USCSClassification.str(), L.USCSClassification.str());
}

namespace {

// What a window with OK and Cancel may change: the layers, the unit choices
// of the cone readings and the modified flag.
struct TModelState {
    std::vector<TLayer> layers = Layers;
    int tipUnits = CPTTipUnits, sideUnits = CPTSideUnits, tipWaterUnits = CPTTipWaterUnits,
        sideWaterUnits = CPTSideWaterUnits;
    bool modified = DataModified;
    bool operator==(const TModelState&) const = default;
};

// Replaces the text of an edit as the user does: a click into it, Ctrl+A, the keys.
void TypeOver(QLineEdit& e, const QString& text) {
    user_driver::ClickOn(e);
    user_driver::SendKey(&e, Qt::Key_A, Qt::ControlModifier);
    for (QChar ch : text) user_driver::SendChar(&e, ch);
}

}  // namespace

// Every window with OK and Cancel: a value it refuses (answered Retry), then
// Cancel, leaves the model as it was before the window opened. The clay layer
// holds the cone readings the layering gave it (qc 1.220 MPa, fs 0.05 MPa,
// u2 80 kPa, u3 10 kPa), so a lost reading shows as a changed layer.
TEST_F(PickListsTest, ARefusedValueThenCancelLeavesTheModelAsItWas) {
    TFRMMain& w = OpenAll(1);
    ApplyLayers(2);
    PickMaterialByList(1, 3);   // "SAND"
    PickMaterialByList(2, 10);  // "CLAY"
    Enter(layer_grid::EndDepth, 2, "3");
    Enter(layer_grid::EndDepth, 3, "8");
    w.CBCPT->click();
    ASSERT_TRUE(w.CBCPT->isChecked());
    BackToMain();
    ClickCell(layer_grid::CPTResistance, 3);
    ASSERT_TRUE(FRMCPTData->isVisible());
    TypeOver(*FRMCPTData->EDTCPTTip, QStringLiteral("1.22"));
    TypeOver(*FRMCPTData->EDTCPTSide, QStringLiteral("0.05"));
    TypeOver(*FRMCPTData->EDTCPTTipWater, QStringLiteral("80"));
    TypeOver(*FRMCPTData->EDTCPTSideWater, QStringLiteral("10"));
    user_driver::ClickOn(*FRMCPTData->BitBtn1);
    ASSERT_FALSE(FRMCPTData->isVisible());
    ASSERT_DOUBLE_EQ(Layers[2].CPTTip, 1220.0);
    ASSERT_TRUE(Layers[2].CPTTipAvailable && Layers[2].CPTSideAvailable && Layers[2].CPTTipWaterAvailable &&
                Layers[2].CPTSideWaterAvailable);

    struct Case {
        const char* window;
        const char* edit;  // the edit typed into
        const char* text;  // what is typed there
        const char* message;
    };
    const Case cases[] = {
        {"CPT values", "EDTCPTTip", "abc", "Tip resistance must be a positive real number"},
        {"CPT values", "EDTCPTTip", "1e12", "Tip resistance must not exceed 200 MPa"},
        {"CPT values", "EDTCPTTip", "-1", "Tip resistance must be a positive real number"},
        {"CPT values", "EDTCPTSide", "x", "Side resistance must be a positive real number"},
        {"CPT values", "EDTCPTSide", "1e12", "Side resistance must not exceed 200 MPa"},
        {"CPT values", "EDTCPTTipWater", "1.2.3", "Data Input Error for CPT Tip Water Pressure"},
        {"CPT values", "EDTCPTTipWater", "1e12",
         "Tip water pressure must lie between -200 and 200 MPa (-200000.0 kPa to 200000.0 kPa)"},
        {"CPT values", "EDTCPTSideWater", "?", "Data Input Error for CPT Side Water Pressure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.edit + " \"" + c.text + "\"");
        BackToMain();
        ClickCell(layer_grid::CPTResistance, 3);
        ASSERT_TRUE(FRMCPTData->isVisible());
        // The model as the window opened on it (the click on the cell has
        // brought the layers' derived values up to date).
        const TModelState before;
        // The other readings are typed anew, as a user mending the window does.
        TypeOver(*FRMCPTData->EDTCPTTip, QStringLiteral("2"));
        TypeOver(*FRMCPTData->EDTCPTSideWater, QStringLiteral("20"));
        auto* edit = FRMCPTData->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_NE(edit, nullptr);
        TypeOver(*edit, QString::fromLatin1(c.text));
        script->Then(platform::AnswerMessage(platform::TModalResult::Retry, QString::fromLatin1(c.message)));
        user_driver::ClickOn(*FRMCPTData->BitBtn1);
        EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        EXPECT_TRUE(FRMCPTData->isVisible()) << "a refusal keeps the window open to be mended";
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << "the refused text stays";
        EXPECT_TRUE(TModelState() == before) << "a refusal stores nothing";
        user_driver::ClickOn(*FRMCPTData->BitBtn2);
        EXPECT_FALSE(FRMCPTData->isVisible());
        EXPECT_TRUE(TModelState() == before) << "Cancel stores nothing";
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(Layers[i].CPTTip, before.layers[i].CPTTip) << "layer " << i;
            EXPECT_EQ(Layers[i].CPTTipAvailable, before.layers[i].CPTTipAvailable) << "layer " << i;
            EXPECT_EQ(Layers[i].CPTSideWater, before.layers[i].CPTSideWater) << "layer " << i;
        }
        // Opened again, the window shows the readings as stored.
        BackToMain();
        ClickCell(layer_grid::CPTResistance, 3);
        EXPECT_EQ(FRMCPTData->EDTCPTTip->text(), QStringLiteral("1.220"));
        EXPECT_EQ(FRMCPTData->EDTCPTSideWater->text(), QStringLiteral("10.000"));
        user_driver::ClickOn(*FRMCPTData->BitBtn2);
    }

    // The pick lists refuse nothing; a row chosen and then cancelled changes nothing either.
    struct ListCase {
        const char* window;
        int column;
        std::function<QDialog*()> list;
        std::function<TStringGrid*()> grid;
        std::function<QPushButton*()> cancel;
        int row;
    };
    const ListCase lists[] = {
        {"MATERIALS", layer_grid::SoilType, [] { return static_cast<QDialog*>(FRMMaterials); },
         [] { return FRMMaterials->SGRDMaterials; }, [] { return FRMMaterials->BitBtn2; }, 1},
        {"USCS CLASSIFICATION", layer_grid::USCSClassification, [] { return static_cast<QDialog*>(FRMUSCS); },
         [] { return FRMUSCS->SGRDUSCS; }, [] { return FRMUSCS->BitBtn2; }, 2},
    };
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.window);
        OpenList(c.column, 2);
        ASSERT_TRUE(c.list()->isVisible());
        const TModelState before;
        ClickGridCell(*c.grid(), 0, c.row);
        user_driver::ClickOn(*c.cancel());
        BackToMain();
        EXPECT_FALSE(c.list()->isVisible());
        EXPECT_TRUE(TModelState() == before) << "Cancel stores nothing";
        EXPECT_TRUE(Grid().isEnabled());
    }
}

// A pick list opens from its own cell only: a click into the layer grid's
// empty part below the rows leaves the current cell's list shut and the grid
// usable. Opened with the pointer at the screen's right edge the list lies
// wholly on the screen, and it stands over the main window (its transient
// parent), so a page change cannot hide it behind the window it belongs to.
TEST_F(PickListsTest, AListOpensOnlyFromItsCellAndLiesOnTheScreenOverItsWindow) {
    TFRMMain& w = OpenAll();
    ApplyLayers(2);
    OpenList(layer_grid::SoilType, 1);
    ASSERT_TRUE(FRMMaterials->isVisible());
    user_driver::ClickOn(*FRMMaterials->BitBtn2);
    BackToMain();
    ASSERT_FALSE(FRMMaterials->isVisible());
    ASSERT_EQ(Grid().Col(), layer_grid::SoilType);

    // Below the last row, under the current cell's column.
    const QRect last = Grid().CellRect(layer_grid::SoilType, Grid().RowCount() - 1);
    const QPoint below(last.center().x(), last.bottom() + 12);
    ASSERT_LT(below.y(), Grid().viewport()->height()) << "the grid has an empty part below its rows";
    ClickAt(Grid().viewport(), below);
    QApplication::processEvents();
    EXPECT_FALSE(FRMMaterials->isVisible()) << "a click on no cell opened the list of the current cell";
    EXPECT_TRUE(Grid().isEnabled());

    // The pointer at the right edge of the screen when the cell is clicked.
    QScreen* screen = w.screen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    for (const QPoint at : {QPoint(area.right() - 2, area.top() + 100), QPoint(area.right() - 2, area.bottom() - 2)}) {
        SCOPED_TRACE(std::to_string(at.x()) + ", " + std::to_string(at.y()));
        QCursor::setPos(at);
        ASSERT_EQ(QCursor::pos(), at);
        OpenList(layer_grid::SoilType, 2);
        ASSERT_TRUE(FRMMaterials->isVisible());
        EXPECT_TRUE(area.contains(FRMMaterials->frameGeometry()))
            << FRMMaterials->frameGeometry().x() << " " << FRMMaterials->frameGeometry().y() << " "
            << FRMMaterials->frameGeometry().width() << " x " << FRMMaterials->frameGeometry().height();
        ASSERT_NE(FRMMaterials->windowHandle(), nullptr);
        EXPECT_EQ(FRMMaterials->windowHandle()->transientParent(), w.windowHandle());
        user_driver::ClickOn(*FRMMaterials->BitBtn2);
        BackToMain();
    }
}

// Three layers given only their depths: the profile's status line names them;
// each soil type or USCS symbol picked from its list takes its layer off the
// line at once, before the layer grid is left.
TEST_F(PickListsTest, APickTakesItsLayerOffTheDepthsOnlyStatusAtOnce) {
    TFRMMain& w = OpenAll();
    ApplyLayers(3);
    using namespace layer_grid;
    TypeProfile({EndDepth}, {{"5"}, {"10"}, {"20"}});
    ASSERT_TRUE(LayerGeometryDefined);
    auto status = [&] { return w.LBLProfileStatus->text().toStdString(); };
    EXPECT_NE(status().find("(LAYERS 1, 2, 3 HAVE ONLY DEPTHS"), std::string::npos) << status();
    PickMaterialByList(1, 3);  // SAND
    EXPECT_NE(status().find("(LAYERS 2, 3 HAVE ONLY DEPTHS"), std::string::npos) << status();
    PickMaterialByList(2, 10);  // CLAY
    EXPECT_NE(status().find("(LAYER 3 HAS ONLY DEPTHS"), std::string::npos) << status();
    OpenList(USCSClassification, 3);
    ASSERT_TRUE(FRMUSCS->isVisible());
    ClickGridCell(*FRMUSCS->SGRDUSCS, 0, 0);
    FRMUSCS->BitBtn1->click();
    EXPECT_EQ(status(), "PROFILE COMPLETE: 3 LAYERS FROM 0.00 TO 20.00 ft.");
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        w.resize(size);
        SaveScreenshot(w, ("profile-status-after-picks-" + std::to_string(size.width()) + ".png").c_str());
    }
}
