// Creation, show and close of the main window: the defaults of every page in
// both unit systems, the first run, the reference files it refuses, the pages
// and menus it offers, and the close question.
#include "tests/app/MainWindowFixture.h"

#include "app/controls/LayerStrip.h"
#include "app/controls/ZKRulers.h"
#include "model/GlobalsPages.h"
#include "platform/Desktop.h"
#include "platform/RadioGroup.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <cmath>
#include <fstream>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

// One row of the edit defaults: the window member that `edit` points to must show the `us` text
// when UnitSystem is 0 and the `si` text when it is 1, and `name` labels a failed expectation.
struct EditDefault {
    const char* name;
    // A pointer to a TFRMMain member, so one static table serves whichever window a test opens;
    // ExpectDefaults reads it as (w.*edit).
    QLineEdit* TFRMMain::*edit;
    const char* us;
    const char* si;  // with the decimal separator ','
};

// The defaults table of the window's creation (edit texts).
const EditDefault kEditDefaults[] = {
    {"EDTMinDepth", &TFRMMain::EDTMinDepth, "3", "1"},
    {"EDTMaxDepth", &TFRMMain::EDTMaxDepth, "5", "1,6"},
    {"EDTMinFootWidth", &TFRMMain::EDTMinFootWidth, "3", "1"},
    {"EDTMaxFootWidth", &TFRMMain::EDTMaxFootWidth, "6", "2"},
    {"EDTMaxSettlement", &TFRMMain::EDTMaxSettlement, "1", "25"},
    {"EdtDepthOfPileTop", &TFRMMain::EdtDepthOfPileTop, "0", "0"},
    {"EDTMinPileDepth", &TFRMMain::EDTMinPileDepth, "25", "8"},
    {"EDTMaxPileDepth", &TFRMMain::EDTMaxPileDepth, "30", "10"},
    {"EdtPileWidth", &TFRMMain::EdtPileWidth, "1.5", "0,45"},
    {"EDTPileWallThickness", &TFRMMain::EDTPileWallThickness, "0.5", "12"},
    {"EDTFcp", &TFRMMain::EDTFcp, "3000", "20"},
    {"EDTFY", &TFRMMain::EDTFY, "50000", "350"},
    {"EDTFp", &TFRMMain::EDTFp, "1000", "7"},
    {"EDTTopHLoad", &TFRMMain::EDTTopHLoad, "20", "80"},
    {"EDTTopMLoad", &TFRMMain::EDTTopMLoad, "0", "0"},
    {"EDTActiveDepth", &TFRMMain::EDTActiveDepth, "10", "3"},
    {"EDTAcceptableSwell", &TFRMMain::EDTAcceptableSwell, "0.75", "20"},
    {"EdtMaxFlexWallDeflectionAB", &TFRMMain::EdtMaxFlexWallDeflectionAB, "1", "25"},
    {"EDTHorizontalAnchorSpacingAB", &TFRMMain::EDTHorizontalAnchorSpacingAB, "10", "3"},
    {"EDTFixedAnchorMovement", &TFRMMain::EDTFixedAnchorMovement, "0.5", "12"},
    {"EDTMinSlopeDepth", &TFRMMain::EDTMinSlopeDepth, "0.5", "0,15"},
    {"EDTSlopeGridSpacing", &TFRMMain::EDTSlopeGridSpacing, "1", "0,5"},
};

// Pairs a global double with the value it should hold after creation in each unit system. These
// are stored numbers, which can differ from the edit text in scale or rounding, as the
// MaxFootingDepth and PileTopHLoad rows note.
struct VariableDefault {
    const char* name;
    // Points at the global itself, so a check reads the value the window left there, not a value
    // copied when the table was built.
    double* variable;
    double us, si;
};

// Some rows hold another scale than their edit shows. For example, the FixedAnchorMovement edit
// reads "0.5" or "12", while the variable holds 0.5 / 12 ≈ 0.0417 or 0.012.
std::vector<VariableDefault> VariableDefaults() {
    return {
        {"MinFootingDepth", &MinFootingDepth, 3, 1},
        {"MaxFootingDepth", &MaxFootingDepth, 5, 1.5},  // 1.6 is shown, 1.5 stored
        {"MinFootingWidth", &MinFootingWidth, 3, 1},
        {"MaxFootingWidth", &MaxFootingWidth, 6, 2},
        {"PileTopDepth", &PileTopDepth, 0, 0},
        {"MinPileDepth", &MinPileDepth, 25, 8},
        {"MaxPileDepth", &MaxPileDepth, 30, 10},
        {"PileWidth", &PileWidth, 1.5, 0.45},
        {"PileWallThickness", &PileWallThickness, 0.5, 12},
        {"PileConcreteStrength", &PileConcreteStrength, 3000, 20},
        {"PileSteelStrength", &PileSteelStrength, 50000, 350},
        {"PileTimberStrength", &PileTimberStrength, 1000, 7},
        {"PileTopHLoad", &PileTopHLoad, 20000, 80},  // "20" kips shown, 20000 lb stored
        {"PileTopMLoad", &PileTopMLoad, 0, 0},
        {"ActiveDepth", &ActiveDepth, 10, 3},
        {"AcceptableSwell", &AcceptableSwell, 0.75, 20},
        {"PileCapXMax", &PileCapXMax, 20, 6},
        {"PileCapYMax", &PileCapYMax, 20, 6},
        {"PileCapWidth", &PileCapWidth, 20, 6},
        {"PileCapLength", &PileCapLength, 20, 6},
        {"GroupHorizontalLoad", &GroupHorizontalLoad, 20000, 90},
        {"GroupVerticalLoad", &GroupVerticalLoad, 200000, 900},
        {"WallTopDepth", &WallTopDepth, 0, 0},
        {"FlexWallRetainedHeight", &FlexWallRetainedHeight, 15, 5},
        {"FlexWallEmbedmentDepth", &FlexWallEmbedmentDepth, 25, 8},
        {"UpstreamWaterDepth", &UpstreamWaterDepth, 100, 30},
        {"DownstreamWaterDepth", &DownstreamWaterDepth, 100, 30},
        {"WallSteelStrength", &WallSteelStrength, 36000, 250},
        {"WallConcreteStrength", &WallConcreteStrength, 3000, 20},
        {"WallTimberStrength", &WallTimberStrength, 1000, 7},
        {"MaxAnchorForce", &MaxAnchorForce, 10000, 45},
        {"MinAnchorAngle", &MinAnchorAngle, 20, 20},
        {"AnchorHorizontalSpacing", &AnchorHorizontalSpacing, 10, 3},
        {"AnchorDiameter", &AnchorDiameter, 1, 25},
        {"AnchorLength", &AnchorLength, 40, 12},
        {"FlexWallMaxDeflection", &FlexWallMaxDeflection, 1, 25},
        {"FailureDeflection", &FailureDeflection, 40.0 / 12.0, 1.0},  // 40 in or 1000 mm, held in ft or m
        {"FixedAnchorMovement", &FixedAnchorMovement, 0.5 / 12.0, 0.012},  // 0.5 in or 12 mm
        {"FootingWidthStep", &FootingWidthStep, 0.5, 0.15},
        {"DepthStep", &DepthStep, 1.0, 0.3},
        {"FootingConcreteStrength", &FootingConcreteStrength, 4000, 30},
        {"FootingRebarYield", &FootingRebarYield, 60000, 420},
    };
}

// `si` picks the column for both tables, so callers must pass the unit system the window actually
// came up in, which for a first run is the first-run choice rather than the Open argument.
void ExpectDefaults(TFRMMain& w, bool si) {
    // Text is compared exactly, so with a decimal comma an SI text such as "1,6" must match
    // character for character, and a period would fail.
    for (const auto& d : kEditDefaults)
        EXPECT_EQ((w.*d.edit)->text().toStdString(), si ? d.si : d.us) << d.name;
    // EXPECT_DOUBLE_EQ allows four units in the last place, so 40.0 / 12.0 here matches a stored
    // value computed by the same division.
    for (const auto& d : VariableDefaults()) EXPECT_DOUBLE_EQ(*d.variable, si ? d.si : d.us) << d.name;
    // In both unit systems the failure circle label starts empty.
    EXPECT_TRUE(w.LblFailureCircleXYR->text().isEmpty());
}

// Replaces the whole file with exactly these bytes. Binary mode stops newline translation from
// changing them, which matters for the damaged reference files planted below.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Reads the entire file as raw bytes. A missing file gives an empty vector, because the stream
// fails at once.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(MainWindowTest, CreationDefaultsInUSCustomaryUnits) {
    TFRMMain& w = Open(0);
    // Asserted rather than expected, because after a failed creation the widget checks below have
    // nothing meaningful to read.
    ASSERT_TRUE(w.CreatedOK());
    EXPECT_EQ(UnitSystem, 0);
    ExpectDefaults(w, false);
    EXPECT_EQ(w.RGUnits->ItemIndex(), 0);
    EXPECT_TRUE(EditHandlersActive);
    EXPECT_TRUE(SPTFormOnCheck);
    EXPECT_FALSE(FoundationPageVisited || ShallowPageVisited || PilePageVisited);
    EXPECT_FALSE(GroupAxialDone || GroupLateralDone);
    // The strength source starts at index 0 and the conservatism at 1, both in the globals and in
    // the radio groups that show them.
    EXPECT_EQ(GranularStrengthSource, 0);
    EXPECT_EQ(FinesStrengthSource, 0);
    EXPECT_EQ(GranularConservatism, 1);
    EXPECT_EQ(FinesConservatism, 1);
    EXPECT_EQ(w.RGGranularStrength->ItemIndex(), 0);
    EXPECT_EQ(w.RGFinesStrength->ItemIndex(), 0);
    EXPECT_EQ(w.RGGranularAggressiveness->ItemIndex(), 1);
    EXPECT_EQ(w.RGFinesAggressiveness->ItemIndex(), 1);
    // Help opens on context 110, from the help collection in the test's own program folder.
    EXPECT_EQ(w.HelpContext, 110);
    EXPECT_EQ(w.HelpFile.toStdString(), Folder->File("StratavonHelp.qhc"));
    // Only the concrete strength panel shows, which agrees with the pile material index 1 checked
    // below.
    EXPECT_FALSE(w.PNLConcreteStrength->isHidden());
    EXPECT_TRUE(w.PNLSteelStrength->isHidden());
    EXPECT_TRUE(w.PNLTimberStrength->isHidden());
    // Open processes events after show, so the first-show work has already run and left the window
    // maximised.
    EXPECT_FALSE(FirstShowPending);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    // The reference lists: the materials file and the two section tables.
    EXPECT_GT(MaterialNameCount, 0);
    // The gravel and clay lists must share entries with the full symbol list: gravel index 1 with
    // symbol 1, and clay index 3 with symbol 25.
    EXPECT_GE(USCSSymbolCount, 25);
    EXPECT_EQ(USCSGravelSymbols[1], USCSSymbols[1]);
    EXPECT_EQ(USCSClaySymbols[3], USCSSymbols[25]);
    // With no HP section chosen, the selector's current text is its prompt.
    EXPECT_EQ(w.CBHPPiles->currentText(), QStringLiteral("SELECT HP PILE"));
    // Enabled only for a steel pile: the page opens on a concrete one.
    EXPECT_EQ(w.RGPileMaterial->ItemIndex(), 1);
    // isEnabledTo is judged relative to the pile page, so it tests the combo's own enabling even
    // though that page is not the current tab.
    EXPECT_FALSE(w.CBHPPiles->isEnabledTo(w.TSPileBearingCapacity));
    // The list holds exactly HPPileCount items.
    EXPECT_EQ(w.CBHPPiles->count(), HPPileCount);
    // No section is chosen; the selector offers the named sections of the
    // table (the file's sections, "STIFF" and "CUSTOM"), each with its index.
    EXPECT_EQ(w.CBSheetPiles->currentIndex(), -1);
    EXPECT_EQ(w.CBSheetPiles->placeholderText(), QStringLiteral("SELECT SHEET PILE"));
    // Walks the whole section table in order; each section with a non-empty USAName must be the
    // next item, and its data must be its table index. For example, if table entry 2 had no name,
    // the third item would hold data 3.
    int named = 0;
    for (int i = 0; i < SheetPileCount; ++i)
        if (!SheetPiles[static_cast<std::size_t>(i)].USAName.empty()) {
            ASSERT_LT(named, w.CBSheetPiles->count());
            EXPECT_EQ(w.CBSheetPiles->itemData(named).toInt(), i);
            ++named;
        }
    // No item lies beyond the named sections, and the last named one is "CUSTOM".
    EXPECT_EQ(w.CBSheetPiles->count(), named);
    EXPECT_EQ(w.CBSheetPiles->itemText(named - 1), QStringLiteral("CUSTOM"));
}

TEST_F(MainWindowTest, CreationDefaultsInSIUnitsWithADecimalComma) {
    // Set before Open, because creation formats the edit texts and the SI column expects commas.
    DecimalSeparator = ',';
    TFRMMain& w = Open(1);
    EXPECT_EQ(UnitSystem, 1);
    ExpectDefaults(w, true);
    EXPECT_EQ(w.RGUnits->ItemIndex(), 1);
    // The unit labels follow the system: metres on the form, and kN/m^3 in the dry unit weight
    // column of the grid's unit row.
    EXPECT_EQ(w.LBL01->text(), QStringLiteral("m"));
    EXPECT_EQ(Grid().Cells(6, 1), QStringLiteral("kN/m^3"));
}

TEST_F(MainWindowTest, LayerGridAtCreation) {
    TFRMMain& w = Open();
    TStringGrid& g = Grid();
    // Layers are indexed by layer number from 1, so one layer needs two entries.
    EXPECT_EQ(LayerCount, 1);
    ASSERT_EQ(Layers.size(), 2u);
    // Two heading rows (captions, then units) plus one row per layer give 3 rows for a single
    // layer; the fixed column holds layer names.
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.ColCount(), 14);
    EXPECT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_TRUE(g.HasOption(TStringGrid::goEditing));
    EXPECT_TRUE(g.HasOption(TStringGrid::goTabs));
    // Trailing spaces are part of the headings, and the column 4 width below is measured on the
    // padded text.
    const char* headings[] = {"", "Start Depth", "End Depth", "Thickness", "Soil Type          ",
                              "USCS Classification", "Dry Unit Weight", "SPT Blows", "Density/Stiffness",
                              "CPT Resistance", "W", "PI", "LL", "Data Compatibil."};
    const char* units[] = {"", "ft.", "ft.", "ft.", "SELECTION", "SELECTION", "pcf", "per/ft.", "SELECTION",
                           " ", "%", "%", "%", ""};
    // Row 0 holds the captions and row 1 the units for all 14 columns.
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(g.Cells(c, 0).toStdString(), headings[c]) << c;
        EXPECT_EQ(g.Cells(c, 1).toStdString(), units[c]) << c;
    }
    // Layer rows start at row 2. Layer 1's name carries two trailing spaces, and its start depth
    // is "0".
    EXPECT_EQ(g.Cells(0, 2), QStringLiteral("Layer 1  "));
    EXPECT_EQ(g.Cells(1, 2), QStringLiteral("0"));
    EXPECT_EQ(g.Cells(9, 2), QStringLiteral("CPT Data"));
    // Column widths after the resize rules: column 0 fits "Layer 100", the
    // others follow their headings.
    const QFont& f = g.font();
    // Column 0 fits the widest name expected, "Layer 100", plus 2 pixels. The others are a factor
    // of their heading width rounded to nearest: a 40 px heading with factor 1.19 gives
    // lround(47.6) = 48.
    EXPECT_EQ(g.ColWidths(0), MeasureTextWidth(QStringLiteral("Layer 100"), f) + 2);
    EXPECT_EQ(g.ColWidths(2), static_cast<int>(std::lround(1.19 * MeasureTextWidth(QStringLiteral("End Depth"), f))));
    EXPECT_EQ(g.ColWidths(4),
              static_cast<int>(std::lround(1.1 * MeasureTextWidth(QStringLiteral("Soil Type          "), f))));
    EXPECT_EQ(g.ColWidths(11), static_cast<int>(std::lround(3.9 * MeasureTextWidth(QStringLiteral("PI"), f))));
    // The strength grid.
    TStringGrid& s = *w.SGrdStrength;
    // The strength grid uses the same layer name in row 2, column 0.
    EXPECT_EQ(s.ColCount(), 11);
    EXPECT_EQ(s.Cells(1, 0), QStringLiteral("DRAINAGE CONDITIONS"));
    EXPECT_EQ(s.Cells(2, 0), QStringLiteral("       N_60       "));
    EXPECT_EQ(s.Cells(10, 0), QStringLiteral("  Cr  "));
    EXPECT_EQ(s.Cells(0, 2), QStringLiteral("Layer 1  "));
    // Its name column fits "Layer 10000", with no margin added.
    EXPECT_EQ(s.ColWidths(0), MeasureTextWidth(QStringLiteral("Layer 10000"), s.font()));
    // The strip: the white background and one layer panel; no ruler yet.
    ASSERT_EQ(w.PNLLayerArray.size(), 3u);
    EXPECT_NE(w.PNLLayerArray[1], nullptr);
    EXPECT_EQ(w.IMGLayerArray[1]->ResourceName(), QStringLiteral("sand300"));
    EXPECT_EQ(w.LBLLayerArray[1]->Caption(), QStringLiteral("Layer 1"));
    // Until the layer geometry is defined, the depth ruler stays hidden with a 100 maximum.
    EXPECT_FALSE(w.VRDepth->isVisible());
    EXPECT_DOUBLE_EQ(w.VRDepth->YMax(), 100);
    EXPECT_FALSE(LayerGeometryDefined);
}

TEST_F(MainWindowTest, PagesAndMenus) {
    TFRMMain& w = Open();
    const char* captions[] = {"Geotechnical Data", "Strength Parameters", "Shallow Bearing Capacity",
                              "Pile Bearing Capacity", "Expansive Soil", "Flexible Walls", "Slope Stability",
                              "Helical Piles - \u03B2", "Gravity Walls - \u03B2"};
    // The tab order must match the pg constants, because SelectPage and the tests below compare
    // currentIndex with them.
    ASSERT_EQ(w.PageControl1->count(), 9);
    QWidget* pages[] = {w.TSGeotechnicalData, w.TSStrengthParameters, w.TSShallowBC, w.TSPileBearingCapacity,
                        w.TSExpansive, w.TSFlexibleWalls, w.TSSlopeStability, w.TSHelicalPiles,
                        w.TSGravityCantileverWalls};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.PageControl1->tabText(i), QString::fromUtf8(captions[i]));
        EXPECT_EQ(w.PageControl1->widget(i), pages[i]);
        EXPECT_TRUE(w.PageControl1->isTabVisible(i));
        EXPECT_TRUE(w.PageControl1->isTabEnabled(i)) << i;
    }
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    // The pile page's inner tabs open on the axial sub-page.
    EXPECT_EQ(w.PageControl3->currentIndex(), PileSubPageIndex(PileSubPage::Axial));
    // Only what is built is offered.
    EXPECT_TRUE(w.Exit1->isEnabled());
    EXPECT_TRUE(w.SaveBearingCapacityData1->isEnabled());
    EXPECT_TRUE(w.SaveStrengthDataandParameters1->isEnabled());
    for (QAction* a : {w.PrintGeotechnicalData1, w.PrintBCGraph1, w.AmethystKamriBrown1, w.Windows1,
                       w.UsersManual1, w.AboutStratavon1, w.ReadRawCPTData1, w.ReadData1, w.SaveData1,
                       w.SaveSlopeData1, w.SaveSlopeStabilityGraph1, w.PrintSlopeStabilityGraph1})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // The theme menu offers 15 entries.
    EXPECT_EQ(w.Selectatheme1->actions().size(), 15);
    EXPECT_TRUE(w.RGUnits->isEnabled());
    EXPECT_TRUE(w.CBRefreshData->isEnabled());
    EXPECT_TRUE(w.CBCPTFull->isEnabled());
    EXPECT_TRUE(w.BBTNClearData->isEnabled());
    EXPECT_TRUE(w.BBTNExit->isEnabled());
}

TEST_F(MainWindowTest, FirstRunTakesTheUnitChoiceAndOffersTheManualOnlyWhenItExists) {
    // Without the manual in the program folder nothing is offered.
    FirstRun = true;
    FirstRunUnitChoice = 1;
    DecimalSeparator = ',';
    TFRMMain& w = Open(0);
    EXPECT_EQ(UnitSystem, 1);
    EXPECT_EQ(w.RGUnits->ItemIndex(), 1);
    EXPECT_DOUBLE_EQ(FootingConcreteStrength, 30);
    EXPECT_DOUBLE_EQ(FootingRebarYield, 420);
    ExpectDefaults(w, true) ;
    // No message at all, because no manual file exists in the folder.
    EXPECT_TRUE(script->Shown().empty());
}

TEST_F(MainWindowTest, FirstRunOffersTheManual) {
    FirstRun = true;
    // A four-byte stub is enough, because the offer depends on the file existing. The recorder
    // lists each document the window asks the desktop to open.
    WriteBytes(Folder->Path() / "UsersManual.pdf", {'%', 'P', 'D', 'F'});
    platform::TDesktopRecorder desktop;
    // Answering Yes to the manual question must produce exactly one document, the manual's path.
    script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("\"User's Manual\"")));
    Open(0);
    ASSERT_EQ(desktop.Documents().size(), 1);
    EXPECT_TRUE(desktop.Documents()[0].endsWith(QStringLiteral("UsersManual.pdf")));
}

TEST_F(MainWindowTest, FirstRunDecliningTheManualSaysWhereToFindIt) {
    FirstRun = true;
    WriteBytes(Folder->Path() / "UsersManual.pdf", {'%', 'P', 'D', 'F'});
    platform::TDesktopRecorder desktop;
    // Two dialogs in order: the offer declined with No, then an OK notice naming the Help menu
    // path. No document is opened.
    script->Then(platform::AnswerMessage(TModalResult::No))
        .Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("\"Help|Users Manual\"")));
    Open(0);
    EXPECT_TRUE(desktop.Documents().empty());
}

// A damaged materials file: its window is shown and the program is to end.
TEST_F(MainWindowTest, DamagedMaterialsFilesEndTheCreation) {
    // Each case starts from the real file, so it damages only one thing.
    const auto good = ReadBytes(Folder->Path() / "MATERIALS CLASSIFICATION.zkc");
    ASSERT_GT(good.size(), 100u);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    // Keeps only the first half of the file.
    cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))});
    {
        auto b = good;
        // Only this byte changes, and the rest of the file stays as shipped.
        b[3] = 0x10;  // a name count of about 268 million
        cases.push_back({"oversized count", b});
    }
    // The empty byte list is unused for this case: the file is removed rather than written empty.
    cases.push_back({"missing", {}});
    for (const auto& c : cases) {
        // Open is not used here, so each case resets to load state itself. That clears the
        // terminate flag, so Terminated() reflects this case only.
        ResetState();
        if (std::string(c.what) == "missing")
            std::filesystem::remove(Folder->Path() / "MATERIALS CLASSIFICATION.zkc");
        else
            WriteBytes(Folder->Path() / "MATERIALS CLASSIFICATION.zkc", c.bytes);
        // The window is built directly and never shown, because creation is expected to stop
        // before it is usable.
        WriteSettings(0);
        platform::TDialogScript inner;
        // A separate script answers the error window by name with Close, and the case passes only
        // if that script reports no problems.
        inner.Then(platform::AnswerWindow(QStringLiteral("FRMMaterialsMissing"), TModalResult::Close));
        auto w = std::make_unique<TFRMMain>();
        EXPECT_FALSE(w->CreatedOK()) << c.what;
        // Besides the failed creation, the program is marked to end.
        EXPECT_TRUE(platform::Terminated()) << c.what;
        EXPECT_TRUE(inner.Problems().isEmpty()) << c.what << ": " << inner.Problems().toStdString();
    }
}

TEST_F(MainWindowTest, MissingSectionTablesEndTheCreation) {
    struct Case {
        const char* file;
        const char* window;
    } cases[] = {{"AISC Shapes Database v14.1-HP.zkc", "FRMHPPilesMissing"},
                 {"Standard Sheet Piles.zkc", "FRMSheetPilesMissing"}};
    for (const auto& c : cases) {
        ResetState();
        // All three files are restored first, because the previous case removed the other table.
        CopyReferenceFiles();
        std::filesystem::remove(Folder->Path() / c.file);
        WriteSettings(0);
        platform::TDialogScript inner;
        inner.Then(platform::AnswerWindow(QString::fromLatin1(c.window), TModalResult::Close));
        auto w = std::make_unique<TFRMMain>();
        // For the section tables, only the failed creation and the answered window are checked,
        // not termination.
        EXPECT_FALSE(w->CreatedOK()) << c.file;
        EXPECT_TRUE(inner.Problems().isEmpty()) << inner.Problems().toStdString() << inner.Transcript().toStdString();
    }
}

TEST_F(MainWindowTest, SelectingAPageFromCodeRunsNoPageEntry) {
    TFRMMain& w = Open();
    ASSERT_FALSE(LayerGeometryDefined);
    // From code: the page is shown, without the refusal of an incomplete profile.
    w.SelectPage(pgStrengthParameters);
    EXPECT_EQ(w.PageControl1->currentIndex(), pgStrengthParameters);
    EXPECT_TRUE(script->Shown().empty());
    // Back on page 0, so the click below comes from the first page.
    w.SelectPage(pgGeotechnicalData);
    // By the user: the page entry refuses it.
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("PLEASE DEFINE THE GEOMETRY OF EACH LAYER")));
    QTabBar* bar = w.PageControl1->tabBar();
    ClickAt(bar, bar->tabRect(pgStrengthParameters).center());
    QApplication::processEvents();
    EXPECT_EQ(w.PageControl1->currentIndex(), pgGeotechnicalData);
    EXPECT_EQ(script->Shown().size(), 1u);
    // A disabled page cannot be chosen: each page in turn with its tab
    // disabled, as the window shows a page without its calculations.
    for (int page = pgStrengthParameters; page < w.PageControl1->count(); ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(w.PageControl1->isTabEnabled(page));
        w.PageControl1->setTabEnabled(page, false);
        ClickAt(bar, bar->tabRect(page).center());
        QApplication::processEvents();
        EXPECT_EQ(w.PageControl1->currentIndex(), pgGeotechnicalData);
        EXPECT_EQ(script->Shown().size(), 1u);
        w.PageControl1->setTabEnabled(page, true);
    }
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

TEST_F(MainWindowTest, ExitWithUnchangedDataClosesWithoutAQuestion) {
    TFRMMain& w = Open();
    // Both temporary paths are pointed into the test folder and filled with one byte, so deletion
    // on close can be checked.
    TempFootingBCPath = Folder->File("tempFootingBC");
    TempFileFWPath = Folder->File("TempFile_FW");
    WriteBytes(TempFootingBCPath, {'x'});
    WriteBytes(TempFileFWPath, {'y'});
    // Removed first, so the file's presence after closing shows that the close wrote it, at the
    // expected 316 bytes.
    std::filesystem::remove(Folder->Path() / "Settings.zkc");
    ASSERT_FALSE(DataModified);
    // With DataModified false, Exit closes without any question.
    w.Exit1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(script->Shown().empty());
    // The close handler: settings written, temporary files gone, no layers.
    EXPECT_EQ(std::filesystem::file_size(Folder->Path() / "Settings.zkc"), 316u);
    EXPECT_FALSE(std::filesystem::exists(TempFootingBCPath));
    EXPECT_FALSE(std::filesystem::exists(TempFileFWPath));
    // Closing also releases every layer.
    EXPECT_EQ(LayerCount, 0);
    EXPECT_TRUE(Layers.empty());
}

TEST_F(MainWindowTest, ChangedDataAskForEveryWayOfClosing) {
    TFRMMain& w = Open();
    // Entering 5 as layer 1's value in column 2 marks the data modified.
    Enter(2, 2, "5");
    ASSERT_TRUE(DataModified);
    const QString question = QStringLiteral("WOULD YOU LIKE TO SAVE YOUR GEOTECHNICAL DATA BEFORE YOU EXIT?");

    // Cancel keeps the window and the data, by the menu, the button and the title bar.
    script->Then(platform::AnswerMessage(TModalResult::Cancel, question));
    w.Exit1->trigger();
    script->Then(platform::AnswerMessage(TModalResult::Cancel, question));
    w.BBTNExit->click();
    script->Then(platform::AnswerMessage(TModalResult::Cancel, question));
    w.close();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(LayerCount, 1);
    EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 5);
    ASSERT_EQ(script->Shown().size(), 3u);
    // The question offers saving, leaving without saving, or staying.
    for (const auto& r : script->Shown()) EXPECT_EQ(r.Buttons, platform::mbYesNoCancel);
    // No closes.
    script->Then(platform::AnswerMessage(TModalResult::No, question));
    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(LayerCount, 0);
}

TEST_F(MainWindowTest, RestoringFromMaximisedTakesMostOfTheScreen) {
    TFRMMain& w = Open();
    ASSERT_TRUE(w.isMaximized());
    w.showNormal();
    QApplication::processEvents();
    QScreen* s = w.screen();
    ASSERT_NE(s, nullptr);
    // 95 % of the screen's width (the test screen may be narrower than the
    // window's smallest layout), 90 % of its work area's height.
    EXPECT_EQ(w.width(), std::max(static_cast<int>(std::lround(0.95 * s->geometry().width())),
                                  w.minimumSizeHint().width()));
    EXPECT_EQ(w.height(), static_cast<int>(std::lround(0.9 * s->availableGeometry().height())));
}

TEST_F(MainWindowTest, RestoredWindowKeepsItsTitleBarOnTheScreen) {
    TFRMMain& w = Open();
    ASSERT_TRUE(w.isMaximized());
    w.showNormal();
    QApplication::processEvents();
    QScreen* s = w.screen();
    ASSERT_NE(s, nullptr);
    const QRect work = s->availableGeometry();
    // frameGeometry includes the title bar, so the top check covers it.
    const QRect frame = w.frameGeometry();
    // The frame's top (the title bar) and left edge lie in the work area, and
    // the frame stands in its middle where it fits.
    EXPECT_GE(frame.top(), work.top());
    EXPECT_GE(frame.left(), work.left());
    EXPECT_LE(frame.bottom(), work.bottom());
    // Horizontal centring is checked only when the frame fits, with one pixel allowed for halving
    // odd sizes.
    if (frame.width() <= work.width()) {
        EXPECT_LE(std::abs(frame.center().x() - work.center().x()), 1);
    }
    EXPECT_LE(std::abs(frame.center().y() - work.center().y()), 1);
}
