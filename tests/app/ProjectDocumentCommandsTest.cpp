// The project document commands of the main window driven as the user drives
// them, every dialog answered by script: saving with its dialog and overwrite
// question, reading with the question about changed data, Clear Data, the
// slope section carried through a document, the slope drawing saved as a
// picture and printed, and the import of a CPT sounding, which clears first.
#include "app/AnsiText.h"
#include "app/ProjectDocument.h"
#include "model/BinaryFile.h"
#include "model/GlobalsSoil.h"
#include "model/NumberText.h"
#include "model/SoilProfile.h"
#include "model/GlobalsPages.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"
#include "platform/ControlHelpers.h"
#include "platform/LineChart.h"
#include "platform/MathImage.h"
#include "platform/PrintSetup.h"
#include "piles/ui/HelicalGridColumns.h"
#include "slope/SlopeInputs.h"
#include "slope/ui/SlopeGraphPicture.h"
#include "app/controls/ZKRulers.h"
#include "tests/app/DocumentBytes.h"
#include "tests/app/RandomDocument.h"
#include "tests/app/SiteDataPageFixture.h"
#include "tests/common/UserDriver.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>

#include <fstream>
#include <functional>

namespace {

using namespace sitedata_test;
using platform::AnswerFile;
using platform::AnswerMessage;
using platform::CancelFile;
using platform::TModalResult;

const QString kSaveTitle = QStringLiteral("SAVE DATA");
const QString kOpenTitle = QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT");
const QString kSelect = QStringLiteral("NOW SELECT DATA FILE TO OPEN");
const QString kOverwrite = QStringLiteral("File already exists!  Overwrite?");
const QString kReadQuestion = QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?");
const QString kClearQuestion = QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?");
const QString kExitQuestion = QStringLiteral("WOULD YOU LIKE TO SAVE YOUR GEOTECHNICAL DATA BEFORE YOU EXIT?");

std::vector<std::uint8_t> Bytes(const std::string& path) { return ReadWholeFile(path); }

// A fill model: the existing ground (line 1), one fill boundary resting on it,
// three phreatic points, one surface load, one fill and seismic loads whose
// values have more decimals than their edits show; the fill faces right.
TSlopeDocSection FillModel() {
    TSlopeDocSection s;
    s.FillMode = true;
    s.Lines = {TStoredSlopeLine{0, 0, {{0, 10}, {40, 10}, {80, 30}}},
               TStoredSlopeLine{1, 1, {{10, 10}, {20, 15}, {30, 10}}}};
    s.PhreaticPoints = {{0, 5}, {40, 6}, {80, 20}};
    s.Loads = {TStoredSurfaceLoad{{50, 15}, {60, 20}, 100, 200, TSlopeLoadOrientation::sloNormal, 0.25}};
    s.Fills = {TStoredFill{7, 120, 120, 125, 0, 200, 30}};
    s.SeismicIncluded = true;
    s.PGAh = 0.123;
    s.PGAv = 0.0456;
    s.QuasiStaticRatio = 0.5;
    s.ResidualFrictionRatio = 0.875;
    s.ResidualCohesionRatio = 0.625;
    s.HasFillFace = true;
    s.FillOnLeft = false;
    return s;
}

class DocumentCommandsTest : public SiteDataPageTest {
protected:
    std::string Path(const char* name) { return Folder->File(name); }
    static QString Q(const std::string& s) { return QString::fromStdString(s); }

    // The sand over clay profile with a water table at 3.456 ft, a dry unit
    // weight in the sand and a water content in the clay.
    void Profile() {
        SandOverClay();
        using namespace layer_grid;
        TypeProfile({DryUnitWeight, WaterContent}, {{"105.5", ""}, {"", "28"}});
        Window->CBWaterTable->click();
        TFRMMain& w = *Window;
        platform::SetEditText(*w.EDTWaterTableDepth, QStringLiteral("3.456"), [&] { w.EDTWaterTableDepthChange(); });
        ASSERT_DOUBLE_EQ(WaterTableDepth, 3.456);
        ASSERT_TRUE(DataModified);
    }

    void Save(const std::string& path) {
        script->Then(AnswerFile(Q(path), kSaveTitle));
        Window->SaveData1->trigger();
    }

    // File > Read with unchanged data: the hint, then the open dialog.
    void Read(const std::string& path) {
        script->Then(AnswerMessage(TModalResult::OK, kSelect)).Then(AnswerFile(Q(path), kOpenTitle));
        Window->ReadData1->trigger();
    }

    QString Caption(const std::string& path) {
        return QStringLiteral("Stratavon by Zelkor Engineering   ") + Q(path);
    }

    // A change as the user makes one: "CPT Avg Data Available" on and off.
    void Change() {
        Window->CBCPT->click();
        Window->CBCPT->click();
        ASSERT_TRUE(DataModified);
    }

    // File > Read, with the notice of layers weighed by their cone readings
    // answered should the document have such layers: nothing else is shown.
    void ReadTellingOfConeWeights(const std::string& path) {
        script = std::make_unique<platform::TDialogScript>();
        script->Then(AnswerMessage(TModalResult::OK, kSelect))
            .Then(AnswerFile(Q(path), kOpenTitle))
            .Then(AnswerMessage(TModalResult::OK, QStringLiteral("THE UNIT WEIGHTS OF THESE LAYERS ARE TAKEN FROM")));
        Window->ReadData1->trigger();
        EXPECT_TRUE(script->Failures().isEmpty()) << script->Transcript().toStdString();
        EXPECT_LE(script->Pending(), 1);
        for (const platform::TDialogRecord& shown : script->Shown())
            EXPECT_NE(shown.Type, platform::TMsgDlgType::Error) << shown.Text.toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }

    void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

// ---- saving and reading -------------------------------------------------------

// Every input of the profile, and so every result computed from it, comes
// back from the document: the layers with their derived values, both grids,
// the SPT settings, the water table to the last digit and the factor of safety.
TEST_F(DocumentCommandsTest, ARoundTripKeepsEveryInputAndResult) {
    Profile();
    TFRMMain& w = *Window;
    ShallowFoundationFS = 2.75;
    // The results with the water table, as the Strength Parameters page shows them.
    w.PerformMaterialsStrengthCalculations();
    const std::vector<TLayer> layers = Layers;
    ASSERT_FALSE(layers[2].Drained);
    // The strength grid's results (its drainage column is checked against the
    // layers below) and the layer grid's texts that are not typed numbers.
    auto gridCells = [&] {
        QStringList cells;
        for (int r = 0; r < w.SGrdStrength->RowCount(); ++r)
            for (int c = 0; c < w.SGrdStrength->ColCount(); ++c)
                if (c != strength_grid::Drainage) cells << w.SGrdStrength->Cells(c, r);
        for (int r = 0; r < w.SGrdProperties->RowCount(); ++r)
            for (int c : {layer_grid::LayerName, layer_grid::Thickness, layer_grid::SoilType, layer_grid::USCSClassification,
                          layer_grid::SPTBlows, layer_grid::PlasticityIndex, layer_grid::LiquidLimit,
                          layer_grid::DataCompatibility})
                cells << w.SGrdProperties->Cells(c, r);
        return cells;
    };
    const QStringList cells = gridCells();
    const double ce = SPTFactorCE, n60 = Layers[1].SPTN_60;
    ASSERT_GT(Layers[1].FrictionAngle, 25.0);  // the results are there

    const std::string path = Path("profile.zkd");
    Save(path);
    EXPECT_FALSE(DataModified);
    EXPECT_EQ(CurrentDataFile, path);
    EXPECT_EQ(w.windowTitle(), Caption(path));

    // Another profile in its place, unsaved.
    ApplyLayers(3);
    w.CBWaterTable->click();
    ASSERT_TRUE(DataModified);
    script->Then(AnswerMessage(TModalResult::No, kReadQuestion));
    Read(path);

    ASSERT_EQ(LayerCount, 2);
    EXPECT_EQ(Layers, layers);
    EXPECT_EQ(gridCells(), cells);
    // The typed numbers as the reader writes them, and the drainage of each layer.
    EXPECT_EQ(w.SGrdProperties->Cells(layer_grid::EndDepth, 3), QStringLiteral("20.00"));
    EXPECT_EQ(w.SGrdProperties->Cells(layer_grid::DryUnitWeight, 2), QStringLiteral("105.50"));
    EXPECT_EQ(w.SGrdProperties->Cells(layer_grid::WaterContent, 3), QStringLiteral("28.0"));
    EXPECT_EQ(w.SGrdStrength->Cells(strength_grid::Drainage, 2), QStringLiteral("DRAINED"));
    EXPECT_EQ(w.SGrdStrength->Cells(strength_grid::Drainage, 3), QStringLiteral("UNDRAINED"));
    EXPECT_TRUE(w.CBSPT->isChecked());
    EXPECT_TRUE(w.CBWaterTable->isChecked());
    EXPECT_EQ(WaterTableDepth, 3.456);
    EXPECT_EQ(w.EDTWaterTableDepth->text(), QStringLiteral("3.46"));
    EXPECT_EQ(ShallowFoundationFS, 2.75);
    EXPECT_EQ(SPTFactorCE, ce);
    EXPECT_EQ(Layers[1].SPTN_60, n60);
    EXPECT_FALSE(DataModified);
    EXPECT_EQ(CurrentDataFile, path);
    EXPECT_EQ(w.windowTitle(), Caption(path));
    EXPECT_FALSE(SPTForm->isVisible());
}

// Strengths typed by hand are kept with their values as typed and the
// strength sources come back as "Input Data".
TEST_F(DocumentCommandsTest, TypedStrengthsComeBackAsTyped) {
    Profile();
    TFRMMain& w = *Window;
    ManualInputWarning = false;
    platform::SetItemIndex(*w.RGGranularStrength, 2, [&] { w.RGGranularStrengthClick(); });
    ASSERT_TRUE(ManualStrengthInput);
    Layers[1].cohesion = 12.345;
    Layers[1].FrictionAngle = 33.333;
    Layers[2].cohesion = 1500.5;
    Layers[2].FrictionAngle = 0;
    Layers[2].OCR = 2.5;
    Layers[2].Cc = 0.3;
    Layers[2].Cr = 0.05;
    const std::string path = Path("typed.zkd");
    Save(path);
    // Written with the marker 1 and five reals a layer.
    const TProjectDocument d = DecodeProjectDocument(Bytes(path), MaterialNameCount);
    ASSERT_TRUE(d.Main.StrengthsPresent);
    EXPECT_EQ(d.Main.Strengths[1].cohesion, 1500.5);

    Layers[1].cohesion = 0;
    Layers[2].Cc = 0;
    Read(path);
    EXPECT_TRUE(ManualStrengthInput);
    EXPECT_EQ(w.RGGranularStrength->ItemIndex(), 2);
    EXPECT_EQ(w.RGFinesStrength->ItemIndex(), 4);
    EXPECT_EQ(Layers[1].cohesion, 12.345);
    EXPECT_EQ(Layers[1].FrictionAngle, 33.333);
    EXPECT_EQ(Layers[2].OCR, 2.5);
    EXPECT_EQ(Layers[2].Cc, 0.3);
    EXPECT_EQ(Layers[2].Cr, 0.05);
    EXPECT_EQ(w.SGrdStrength->Cells(6, 3), QStringLiteral("1500.50"));
}

// A document in SI read while the program is in US units: the program takes
// the document's unit system and every value as stored.
TEST_F(DocumentCommandsTest, ADocumentInOtherUnitsSwitchesTheUnitSystem) {
    TFRMMain& w = OpenAll(0);
    TProjectDocument d;
    d.Main.LayerCount = 2;
    TLayer sand, clay;
    sand.EndDepth = 3.05;
    sand.SoilType = "SAND";
    sand.MaterialType = TMaterial::Sand;
    sand.MaterialIndex = 4;
    clay = sand;
    clay.StartDepth = 3.05;
    clay.EndDepth = 7.5;
    clay.SoilType = "CLAY";
    clay.MaterialType = TMaterial::Clay;
    clay.MaterialIndex = 11;
    clay.PIAvailable = true;
    clay.PlasticityIndex = 25;
    d.Main.LayerBlocks = {sand, clay};
    d.Main.HasUnitSystem = true;
    d.Main.UnitSystemValue = 1;
    d.Main.HasFactorOfSafety = true;
    d.Main.FactorOfSafety = 3;
    const std::string path = Path("metric.zkd");
    WriteFile(path, EncodeProjectDocument(d));
    Read(path);
    EXPECT_EQ(UnitSystem, 1);
    EXPECT_EQ(w.RGUnits->ItemIndex(), 1);
    EXPECT_EQ(w.LBL01->text(), QStringLiteral("m"));
    EXPECT_EQ(Layers[1].EndDepth, 3.05);
    EXPECT_EQ(Layers[2].EndDepth, 7.5);
    EXPECT_EQ(w.SGrdProperties->Cells(layer_grid::EndDepth, 3), QStringLiteral("7.50"));
    // The page inputs start from the SI defaults.
    EXPECT_EQ(w.EDTMaxDepth->text(), QStringLiteral("1.6"));
    EXPECT_EQ(MaxFootingDepth, 1.5);
    EXPECT_EQ(MinPileDepth, 8);
}

// A file that is not a document, or one cut short, is refused with one
// message; the model, the file name, the caption and the flags stay.
TEST_F(DocumentCommandsTest, ADamagedFileChangesNothing) {
    Profile();
    TFRMMain& w = *Window;
    const std::string good = Path("good.zkd");
    Save(good);
    ApplyLayers(3);
    Change();
    const std::vector<std::uint8_t> bytes = Bytes(good);
    const struct {
        const char* Name;
        std::vector<std::uint8_t> File;
    } cases[] = {
        {"cut inside a layer", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 100)},
        {"text file", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'}},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<TLayer> before = Layers;
        const std::string path = Path("damaged.zkd");
        WriteFile(path, c.File);
        FoundationPageVisited = true;
        script->Then(AnswerMessage(TModalResult::No, kReadQuestion))
            .Then(AnswerMessage(TModalResult::OK, kSelect))
            .Then(AnswerFile(Q(path), kOpenTitle))
            .Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(DamagedDocumentMessage)));
        w.ReadData1->trigger();
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_EQ(LayerCount, 3);
        EXPECT_EQ(Layers, before);
        EXPECT_EQ(CurrentDataFile, good);
        EXPECT_EQ(w.windowTitle(), Caption(good));
        EXPECT_TRUE(DataModified);
        EXPECT_TRUE(FoundationPageVisited);
    }
}

// A document holding values that no page accepts is refused with the value
// named, before anything changes: the layers, the unit system, the strength
// sources, the file name and the caption stay as they were. Such a document
// is built byte by byte here, since the save refuses to write it, naming the
// same value.
TEST_F(DocumentCommandsTest, ADocumentWithValuesNoPageAcceptsChangesNothing) {
    Profile();
    TFRMMain& w = *Window;
    const std::string good = Path("good.zkd");
    Save(good);
    ASSERT_FALSE(DataModified);
    const TProjectDocument saved = DecodeProjectDocument(Bytes(good), MaterialNameCount);
    // Strengths typed by hand, as the document holds them then.
    auto typed = [](TProjectDocument& d) {
        d.Main.StrengthsPresent = true;
        d.Main.Strengths = {{0, 30, 0, 0, 0}, {500, 0, 2, 0.3, 0.05}};
    };
    const struct {
        const char* Name;
        std::function<void(TProjectDocument&)> Spoil;
        const char* Message;
    } cases[] = {
        {"negative friction angle", [&](TProjectDocument& d) { typed(d); d.Main.Strengths[0].FrictionAngle = -10; },
         "LAYER 1: THE FRICTION ANGLE (-10.00) MUST BE BETWEEN 0.00 AND 50.00 DEGREES"},
        {"negative cohesion", [&](TProjectDocument& d) { typed(d); d.Main.Strengths[1].cohesion = -500; },
         "LAYER 2: THE COHESION (-500.00) MUST BE BETWEEN 0.00 AND 208854.34 psf"},
        {"OCR below 1", [&](TProjectDocument& d) { typed(d); d.Main.Strengths[1].OCR = 0.5; },
         "LAYER 2: THE OVERCONSOLIDATION RATIO (0.50) MUST BE BETWEEN 1.00 AND 100.00"},
        {"negative Cc", [&](TProjectDocument& d) { typed(d); d.Main.Strengths[1].Cc = -0.3; },
         "LAYER 2: THE COMPRESSION INDEX (-0.30) MUST BE BETWEEN 0.00 AND 20.00"},
        {"1e300", [](TProjectDocument& d) { d.Main.LayerBlocks[1].EndDepth = 1e300; },
         "LAYER 2: THE END DEPTH (1.00000000000000E+300) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {"dry unit weight in SI",
         [](TProjectDocument& d) {
             d.Main.UnitSystemValue = 1;
             d.Main.LayerBlocks[0].DryUnitWeight = 1717.5;
         },
         "LAYER 1: THE DRY UNIT WEIGHT (1717.50) MUST BE GREATER THAN 0 AND AT MOST 30.00 kN/m^3"},
        {"water table", [](TProjectDocument& d) { d.Main.WaterTableDepth = -3; },
         "THE WATER TABLE DEPTH (-3.00) MUST BE BETWEEN 0.00 AND 3280.84 ft."},
        {"SPT factor text",
         [](TProjectDocument& d) {
             d.Main.SPTAvailable = true;
             d.Main.SPT.CB = "1.2x";
         },
         "THE SPT FACTOR C_B (1.2x) IS NOT A NUMBER"},
    };
    const std::vector<TLayer> before = Layers;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProjectDocument d = saved;
        c.Spoil(d);
        try {
            EncodeProjectDocument(d);
            ADD_FAILURE() << "the save took it";
        } catch (const EProgramError& e) {
            EXPECT_EQ(std::string(e.what()), std::string(UnsavableDocumentPrefix) + c.Message);
        }
        const std::string path = Path("spoilt.zkd");
        WriteFile(path, UncheckedDocumentBytes(d));
        script->Then(AnswerMessage(TModalResult::OK, kSelect))
            .Then(AnswerFile(Q(path), kOpenTitle))
            .Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
        w.ReadData1->trigger();
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_EQ(script->Shown().back().Text,
                  QString::fromLatin1(DamagedDocumentMessage) + QStringLiteral(" (") + QString::fromLatin1(c.Message) +
                      QStringLiteral(")"));
        EXPECT_EQ(Layers, before);
        EXPECT_EQ(UnitSystem, 0);
        EXPECT_FALSE(ManualStrengthInput);
        EXPECT_EQ(CurrentDataFile, good);
        EXPECT_EQ(w.windowTitle(), Caption(good));
        EXPECT_FALSE(DataModified);
    }
    // A deeper layer's end typed above its start is a profile the layer grid
    // keeps (not complete yet): saved and read back as typed.
    TProjectDocument inverted = saved;
    inverted.Main.LayerBlocks[1].EndDepth = 5.0;
    const std::string invertedPath = Path("inverted.zkd");
    WriteFile(invertedPath, EncodeProjectDocument(inverted));
    Read(invertedPath);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(CurrentDataFile, invertedPath);
    EXPECT_EQ(Layers[2].StartDepth, 10.0);
    EXPECT_EQ(Layers[2].EndDepth, 5.0);
    EXPECT_FALSE(LayerGeometryDefined);
    // The same document with strengths inside their ranges is read.
    TProjectDocument d = saved;
    typed(d);
    const std::string path = Path("typed.zkd");
    WriteFile(path, EncodeProjectDocument(d));
    Read(path);
    EXPECT_TRUE(ManualStrengthInput);
    EXPECT_EQ(Layers[2].cohesion, 500);
    EXPECT_EQ(CurrentDataFile, path);
}

// A document that asks for the undrained strength from CPT averages it does
// not hold is read with the SPT data standing in, and the user is told so
// once the document is in: the layers are read, and both the stored source
// and its radio group say "Use SPT data".
TEST_F(DocumentCommandsTest, ADocumentAskingForMissingCPTDataIsReadOnTheSPTData) {
    Profile();
    TFRMMain& w = *Window;
    const std::string good = Path("good.zkd");
    Save(good);
    TProjectDocument d = DecodeProjectDocument(Bytes(good), MaterialNameCount);
    d.Main.CPTAvailable = false;
    SetStrengthSources(d.Main, 0, 1);
    ASSERT_EQ(d.Main.FinesSource, 1);
    d.Main.LayerBlocks[1].EndDepth = 30.0;
    const std::string path = Path("cpt-asked.zkd");
    WriteFile(path, EncodeProjectDocument(d));
    script->Then(AnswerMessage(TModalResult::OK, kSelect))
        .Then(AnswerFile(Q(path), kOpenTitle))
        .Then(AnswerMessage(TModalResult::OK, QStringLiteral("CPT data are not available")));
    w.ReadData1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(CurrentDataFile, path);
    EXPECT_EQ(Layers[2].EndDepth, 30.0);
    EXPECT_EQ(FinesStrengthSource, 0);
    EXPECT_EQ(w.RGFinesStrength->ItemIndex(), 0);
    EXPECT_FALSE(DataModified);
}


// The answers to the save dialog, the overwrite question and the question
// before reading, and what each leaves behind. A save that wrote nothing
// leaves the data changed, and a command that asked for it stops there.
TEST_F(DocumentCommandsTest, SaveAndReadQuestionsInEveryAnswer) {
    Profile();
    TFRMMain& w = *Window;
    const std::string old = Path("old.zkd");
    const std::string other = Path("other.zkd");
    Save(old);
    ApplyLayers(3);
    Save(other);
    ASSERT_EQ(DecodeProjectDocument(Bytes(other), MaterialNameCount).Main.LayerCount, 3);
    const std::vector<std::uint8_t> oldBytes = Bytes(old);

    struct TCase {
        const char* Name;
        std::function<void()> Run;
        bool Modified;  // DataModified afterwards
        int Layers;     // LayerCount afterwards
        std::string File;  // CurrentDataFile afterwards
    };
    const TCase cases[] = {
        {"save dialog cancelled",
         [&] { script->Then(CancelFile(kSaveTitle)); w.SaveData1->trigger(); }, true, 3, other},
        {"overwrite declined",
         [&] {
             script->Then(AnswerFile(Q(old), kSaveTitle)).Then(AnswerMessage(TModalResult::No, kOverwrite));
             w.SaveData1->trigger();
         },
         true, 3, other},
        {"overwrite cancelled",
         [&] {
             script->Then(AnswerFile(Q(old), kSaveTitle)).Then(AnswerMessage(TModalResult::Cancel, kOverwrite));
             w.SaveData1->trigger();
         },
         true, 3, other},
        {"read: Cancel", [&] {
             script->Then(AnswerMessage(TModalResult::Cancel, kReadQuestion));
             w.ReadData1->trigger();
         }, true, 3, other},
        {"read: No, then the open dialog cancelled", [&] {
             script->Then(AnswerMessage(TModalResult::No, kReadQuestion))
                 .Then(AnswerMessage(TModalResult::OK, kSelect))
                 .Then(CancelFile(kOpenTitle));
             w.ReadData1->trigger();
         }, true, 3, other},
        {"read: No", [&] {
             script->Then(AnswerMessage(TModalResult::No, kReadQuestion));
             Read(old);
         }, false, 2, old},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (LayerCount != 3) ApplyLayers(3);
        CurrentDataFile = other;
        Change();
        FoundationPageVisited = true;
        c.Run();
        EXPECT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
        EXPECT_EQ(DataModified, c.Modified);
        EXPECT_EQ(LayerCount, c.Layers);
        EXPECT_EQ(CurrentDataFile, c.File);
        // Only a read clears the page flags.
        EXPECT_EQ(FoundationPageVisited, c.Modified);
        EXPECT_EQ(Bytes(old), oldBytes);
    }
}

// Yes before reading saves first: to the file of the project, or, for an
// untitled project, through Save As, whose cancel stops the read.
TEST_F(DocumentCommandsTest, YesBeforeReadingSavesFirst) {
    Profile();
    TFRMMain& w = *Window;
    const std::string old = Path("old.zkd");
    Save(old);
    const std::string other = Path("other.zkd");
    ApplyLayers(3);
    Save(other);

    // Titled: the changes go into its file without a dialog, then the read.
    ApplyLayers(4);
    Change();
    script->Then(AnswerMessage(TModalResult::Yes, kReadQuestion));
    Read(old);
    EXPECT_EQ(DecodeProjectDocument(Bytes(other), MaterialNameCount).Main.LayerCount, 4);
    EXPECT_EQ(LayerCount, 2);
    EXPECT_EQ(CurrentDataFile, old);

    // Untitled (after Clear Data): Save As, cancelled, and the read stops.
    ASSERT_TRUE(w.BBTNClearDataClick());
    EXPECT_TRUE(CurrentDataFile.empty());
    ApplyLayers(2);
    Change();
    script->Then(AnswerMessage(TModalResult::Yes, kReadQuestion)).Then(CancelFile(kSaveTitle));
    w.ReadData1->trigger();
    EXPECT_TRUE(DataModified);
    EXPECT_TRUE(CurrentDataFile.empty());

    // Untitled, saved under a new name, then read.
    const std::string fresh = Path("fresh.zkd");
    script->Then(AnswerMessage(TModalResult::Yes, kReadQuestion)).Then(AnswerFile(Q(fresh), kSaveTitle));
    Read(other);
    EXPECT_EQ(DecodeProjectDocument(Bytes(fresh), MaterialNameCount).Main.LayerCount, 2);
    EXPECT_EQ(LayerCount, 4);
    EXPECT_EQ(CurrentDataFile, other);
}

// Clear Data: Cancel keeps everything; No clears; Yes saves first and clears
// only when the save wrote the document. The cleared project is untitled.
TEST_F(DocumentCommandsTest, ClearDataInEveryAnswer) {
    Profile();
    TFRMMain& w = *Window;
    const std::string path = Path("project.zkd");
    Save(path);
    w.CBCPT->click();
    ASSERT_TRUE(DataModified);

    script->Then(AnswerMessage(TModalResult::Cancel, kClearQuestion));
    w.BBTNClearData->click();
    EXPECT_EQ(LayerCount, 2);
    EXPECT_TRUE(DataModified);

    script->Then(AnswerMessage(TModalResult::Yes, kClearQuestion)).Then(CancelFile(kSaveTitle));
    w.BBTNClearData->click();
    EXPECT_EQ(LayerCount, 2);
    EXPECT_EQ(CurrentDataFile, path);

    const std::string saved = Path("saved.zkd");
    script->Then(AnswerMessage(TModalResult::Yes, kClearQuestion)).Then(AnswerFile(Q(saved), kSaveTitle));
    w.BBTNClearData->click();
    EXPECT_TRUE(DecodeProjectDocument(Bytes(saved), MaterialNameCount).Main.CPTAvailable);
    EXPECT_EQ(LayerCount, 1);

    // The cleared project: one empty layer, no switches, untitled, nothing to save.
    EXPECT_EQ(w.SGrdProperties->RowCount(), 3);
    EXPECT_EQ(w.SGrdProperties->Cells(layer_grid::EndDepth, 2), QString());
    EXPECT_FALSE(LayerGeometryDefined);
    EXPECT_FALSE(w.CBSPT->isChecked());
    EXPECT_FALSE(w.CBCPT->isChecked());
    EXPECT_EQ(w.RGGranularStrength->ItemIndex(), 0);
    EXPECT_TRUE(CurrentDataFile.empty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stratavon by Zelkor Engineering"));
    EXPECT_FALSE(DataModified);
    EXPECT_FALSE(PilePageVisited);

    // Unchanged data: no question.
    const std::size_t shown = script->Shown().size();
    w.BBTNClearData->click();
    EXPECT_EQ(script->Shown().size(), shown);
}

// Clear Data starts every page afresh: inputs typed into a page for the
// project before (and the outcome of a run there) give way to what a fresh
// window shows on that page once the new project enters it: the typed edits
// and, where the case names it, more of the page (choices, grids, outcomes,
// the stored values behind the edits).
struct ClearedPageCase {
    const char* Name;
    int Page;
    std::function<void(TFRMMain&)> Open;  // the sub-page the user goes to
    std::vector<std::pair<QLineEdit* TFRMMain::*, const char*>> Typed;
    std::function<void(TFRMMain&)> After;  // what the user does with the inputs
    std::function<QString(TFRMMain&)> More = {};  // more of the page than the typed edits
    bool ProfileFirst = true;  // the profile is typed before the page is entered (both times)
};

// What a grid shows: its size and every cell.
QString GridTexts(const TStringGrid& g) {
    QStringList cells{QStringLiteral("%1x%2").arg(g.ColCount()).arg(g.RowCount())};
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) cells << g.Cells(c, r);
    return cells.join(QLatin1Char(','));
}

QString EditTexts(std::initializer_list<const QLineEdit*> edits) {
    QStringList texts;
    for (const QLineEdit* e : edits) texts << e->text();
    return texts.join(QLatin1Char(','));
}

TEST_F(DocumentCommandsTest, ClearDataStartsEveryPageAfresh) {
    auto subPage = [](PileSubPage p) {
        return [p](TFRMMain& w) { user_driver::ClickTab(*w.PageControl3->tabBar(), static_cast<int>(p)); };
    };
    auto none = [](TFRMMain&) {};
    auto click = [](QAbstractButton* b) {
        user_driver::ClickOn(*b);
        QApplication::processEvents();
    };
    auto typeCell = [](TStringGrid& g, int c, int r, const char* text) {
        user_driver::ClickCell(g, c, r);
        if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
        user_driver::TypeText(&g, QString::fromLatin1(text));
        user_driver::TypeKey(&g, Qt::Key_Return);
        QApplication::processEvents();
    };
    auto wallOutcome = [](TFRMMain& w) {
        return EditTexts({w.EdtGWActiveEarthPressure, w.EdtGWPassiveEarthPressure, w.EdtGWSlideResistance,
                          w.EdtGWSlideFactorOfSafety, w.EdtGWOverturningMoment, w.EdtGWResistingMoment,
                          w.EdtGWOverturnFactorOfSafety, w.EdtGWBCFS, w.EDTGWBaseSettlement,
                          w.EDTGWBaseInclination});
    };
    const ClearedPageCase cases[] = {
        {"axial pile",
         pgPileBearingCapacity,
         subPage(PileSubPage::Axial),
         {{&TFRMMain::EDTMinPileDepth, "12"}, {&TFRMMain::EDTMaxPileDepth, "18"}, {&TFRMMain::EdtPileWidth, "2.25"}},
         none},
        {"lateral pile",
         pgPileBearingCapacity,
         subPage(PileSubPage::Lateral),
         {{&TFRMMain::EDTFcp, "4500"}, {&TFRMMain::EDTTopHLoad, "35"}, {&TFRMMain::EDTTopMLoad, "12"}},
         none},
        {"helical pile",
         pgPileBearingCapacity,
         [](TFRMMain& w) { w.RGPileShape->Button(static_cast<int>(TPileShape::Helical))->click(); },
         {{&TFRMMain::EdtAppliedCompressionLoadHelix, "45"}, {&TFRMMain::EdtHelixShaftLength, "33"}},
         none},
        // Two plates designed, with their steel checks: a fresh page has one
        // empty plate row and no outcome.
        {"helical plates and steel checks",
         pgPileBearingCapacity,
         [](TFRMMain& w) { w.RGPileShape->Button(static_cast<int>(TPileShape::Helical))->click(); },
         {{&TFRMMain::EdtNumberOfHelixPlates, "2"}},
         [&](TFRMMain& w) {
             typeCell(*w.SGRHelixData, helix_grid::Diameter, helix_grid::ShaftRow + 1, "12");
             typeCell(*w.SGRHelixData, helix_grid::Depth, helix_grid::ShaftRow + 1, "20");
             typeCell(*w.SGRHelixData, helix_grid::Diameter, helix_grid::ShaftRow + 2, "12");
             typeCell(*w.SGRHelixData, helix_grid::Depth, helix_grid::ShaftRow + 2, "25");
             click(w.BBTNPileAxialHelixDesign);
             EXPECT_TRUE(w.PNLHelixSteelCheck->isVisible());
         },
         [](TFRMMain& w) {
             return GridTexts(*w.SGRHelixData) + QStringLiteral(" | ") + GridTexts(*w.SGRHelixMinThickness) +
                    QStringLiteral(" | ") + w.LBLShaftUtilization->text() + w.LBLHelicalCompression->text() +
                    QString::number(int(w.PNLHelixSteelCheck->isVisible()));
         }},
        // The footing ranges and the outcome of a run with them.
        {"shallow footings",
         pgShallowBC,
         none,
         {{&TFRMMain::EDTMinDepth, "2"}, {&TFRMMain::EDTMaxFootWidth, "4"}},
         [&](TFRMMain& w) { click(w.BBTNFoundationDesign); },
         [](TFRMMain& w) {
             return GridTexts(*w.SGrdShallowBC) + QStringLiteral(" | %1 %2")
                                                      .arg(w.TCBearingCapacity->SeriesCount())
                                                      .arg(w.TCBearingCapacity->LeftAxis().Title());
         }},
        {"slope options",
         pgSlopeStability,
         none,
         {{&TFRMMain::EDTMinSlopeDepth, "2"}},
         none},
        // The refined search and the seismic inputs with the values stored
        // behind their edits.
        {"slope search and seismic inputs",
         pgSlopeStability,
         [](TFRMMain& w) { user_driver::ClickTab(*w.PageControl4->tabBar(), w.PageControl4->indexOf(w.TSSlopeSeismicLoads)); },
         {{&TFRMMain::EDTPGAh, "0.2"}, {&TFRMMain::EDTResidualFrictionRatio, "0.8"},
          {&TFRMMain::EDTResidualCohesionRatio, "0.7"}},
         [&](TFRMMain& w) {
             click(w.CBSlopeSeismicLoads);
             click(w.CBRefinedSearch);
         },
         [](TFRMMain& w) {
             return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                 .arg(w.CBSlopeStabilityMethod->currentIndex())
                 .arg(int(w.CBRefinedSearch->isChecked()))
                 .arg(int(w.CBSlopeSeismicLoads->isChecked()))
                 .arg(int(SlopeSeismicIncluded))
                 .arg(PGAh)
                 .arg(ResidualFrictionRatio)
                 .arg(ResidualCohesionRatio);
         }},
        {"gravity wall",
         pgGravityCantileverWalls,
         none,
         {{&TFRMMain::EdtConcrL1, "12"}, {&TFRMMain::EdtConcrT1, "2.5"}},
         [](TFRMMain& w) {
             w.BBTNGravityWallVerifyData->click();
             QApplication::processEvents();
             EXPECT_TRUE(GravityWallVerified);
         },
         wallOutcome},
        // The cantilever sub-page typed but never evaluated.
        {"cantilever wall",
         pgGravityCantileverWalls,
         [](TFRMMain& w) { user_driver::ClickTab(*w.PageControl5->tabBar(), w.PageControl5->indexOf(w.TSCantileverWall)); },
         {{&TFRMMain::EDTCWL1, "0.5"}, {&TFRMMain::EDTCWL2, "1"}, {&TFRMMain::EDTCWLK, "1"},
          {&TFRMMain::EDTCWBK, "0.5"}, {&TFRMMain::EDTCWBB, "2.5"}},
         none,
         wallOutcome},
        // The depth ruler beside the layer strip: hidden until the new
        // profile has its end depths.
        {"depth ruler",
         pgGeotechnicalData,
         none,
         {},
         [this](TFRMMain&) { SandClayGravelProfile("10", "20", "40"); },
         [](TFRMMain& w) {
             return QStringLiteral("%1 %2 %3").arg(int(w.VRDepth->isVisible())).arg(w.VRDepth->YMax()).arg(w.VRDepth->YDiv());
         },
         false},
    };
    for (const ClearedPageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetState();
        TFRMMain& w = Open();
        if (c.ProfileFirst) SandClayGravelProfile("10", "20", "40");
        auto enter = [&] {
            ClickPage(c.Page);
            c.Open(w);
            QApplication::processEvents();
        };
        auto shown = [&] {
            QStringList texts;
            for (const auto& [edit, text] : c.Typed) texts << (w.*edit)->text();
            if (c.More) texts << c.More(w);
            return texts.join(QStringLiteral(" | ")).toStdString();
        };
        enter();
        const std::string fresh = shown();

        // The project before: the inputs typed as the user types them.
        for (const auto& [edit, text] : c.Typed) {
            QLineEdit* e = w.*edit;
            e->setFocus();
            e->selectAll();
            for (QChar ch : QString::fromLatin1(text)) user_driver::SendChar(e, ch);
            QApplication::processEvents();
        }
        c.After(w);
        ASSERT_NE(shown(), fresh);

        script->Then(AnswerMessage(TModalResult::No, kClearQuestion));
        w.BBTNClearData->click();
        QApplication::processEvents();
        if (c.ProfileFirst) SandClayGravelProfile("10", "20", "40");
        enter();
        EXPECT_EQ(shown(), fresh);
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
        Window.reset();
        script = std::make_unique<platform::TDialogScript>();
    }
}

// Exit with Yes whose save is cancelled: the window stays and the data stay changed.
TEST_F(DocumentCommandsTest, ExitStaysWhenTheSaveItAskedForIsCancelled) {
    Profile();
    script->Then(AnswerMessage(TModalResult::Yes, kExitQuestion)).Then(CancelFile(kSaveTitle));
    Window->Exit1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(DataModified);
}

// ---- the slope section --------------------------------------------------------

// A fill model through "Save Slope Data" and back: the model as it was, the
// fill count of the lines, the seismic values as stored (their edits show
// two decimals), and the slope tables showing the read model.
TEST_F(DocumentCommandsTest, AFillModelComesBackWhole) {
    Profile();
    TFRMMain& w = *Window;
    const std::string plain = Path("plain.zkd");
    Save(plain);
    EXPECT_FALSE(DecodeProjectDocument(Bytes(plain), MaterialNameCount).HasSlopeSection);
    platform::SetItemIndex(*w.RGCutOrFill, 1, [&] { w.RGCutOrFillClick(); });
    const TSlopeDocSection model = FillModel();
    ApplySlopeSection(model);
    ASSERT_TRUE(SlopeModelHasData());
    const std::string path = Path("slope.zkd");
    script->Then(AnswerFile(Q(path), kSaveTitle));
    w.SaveSlopeData1->trigger();
    const TProjectDocument written = DecodeProjectDocument(Bytes(path), MaterialNameCount);
    ASSERT_TRUE(written.HasSlopeSection);
    EXPECT_EQ(written.Slope, model);

    // Cleared, then read.
    ASSERT_TRUE(w.BBTNClearDataClick());
    ASSERT_EQ(SlopeLineCount, 0);
    Read(path);
    EXPECT_EQ(CaptureSlopeSection(), model);
    EXPECT_EQ(SlopeLineCount, 2);
    EXPECT_EQ(FillCount, SlopeLineCount);
    EXPECT_TRUE(GroundSurfaceDefined);
    EXPECT_TRUE(SlopeIsFill);
    EXPECT_EQ(w.RGCutOrFill->ItemIndex(), 1);
    EXPECT_EQ(w.RGLeftOrRight->ItemIndex(), 1);
    EXPECT_EQ(PGAh, 0.123);
    EXPECT_EQ(PGAv, 0.0456);
    EXPECT_EQ(ResidualFrictionRatio, 0.875);
    EXPECT_DOUBLE_EQ(SeismicKh, 0.0615);
    EXPECT_EQ(w.EDTPGAh->text(), QStringLiteral("0.12"));
    EXPECT_TRUE(w.CBSlopeSeismicLoads->isChecked());
    // The tables.
    ASSERT_EQ(w.CBCurrentSlope->count(), 2);
    EXPECT_EQ(w.CBCurrentSlope->itemText(1), QStringLiteral("FILL # 1"));
    EXPECT_EQ(w.sGRDSlopeCoordinates->Cells(1, 3), QStringLiteral("80.00"));
    EXPECT_EQ(w.SGRSlopePhreaticCoordinates->Cells(1, 4), QStringLiteral("20.00"));
    EXPECT_EQ(w.SGRSurfaceLoads->Cells(4, 2), QStringLiteral("200.00"));
    EXPECT_EQ(w.SGFillMaterials->Cells(fill_grid::MaterialType, 2), FromAnsi(MaterialNames[7].str()));
    EXPECT_EQ(w.SGFillMaterials->Cells(fill_grid::Cohesion, 2), QStringLiteral("200.00"));
    EXPECT_EQ(w.SGFillMaterials->Cells(fill_grid::FailureCriterion, 2), QStringLiteral("MOHR-COULOMB"));

    // Any save keeps the slope model, the one to the project's file before
    // reading another document too; a document without one clears it.
    Change();
    const std::string again = Path("again.zkd");
    Save(again);
    EXPECT_EQ(DecodeProjectDocument(Bytes(again), MaterialNameCount).Slope, model);
    Change();
    WriteFile(again, {});
    script->Then(AnswerMessage(TModalResult::Yes, kReadQuestion));
    Read(plain);
    EXPECT_EQ(DecodeProjectDocument(Bytes(again), MaterialNameCount).Slope, model);
    EXPECT_EQ(SlopeLineCount, 0);
    EXPECT_FALSE(SlopeModelHasData());
}

// The seismic values of a document are used as read by the first search on
// the slope page, never re-read from their two-decimal edits (0.123 would
// become 0.12, 0.875 would become 0.88).
TEST_F(DocumentCommandsTest, TheSearchUsesTheSeismicValuesAsRead) {
    Profile();
    TFRMMain& w = *Window;
    platform::SetItemIndex(*w.RGCutOrFill, 1, [&] { w.RGCutOrFillClick(); });
    ApplySlopeSection(FillModel());
    const std::string path = Path("slope.zkd");
    script->Then(AnswerFile(Q(path), kSaveTitle));
    w.SaveSlopeData1->trigger();
    ASSERT_TRUE(w.BBTNClearDataClick());
    Read(path);
    ASSERT_EQ(w.EDTResidualFrictionRatio->text(), QStringLiteral("0.88"));
    ClickPage(pgSlopeStability);
    w.BBTNSlopeFactorOfSafety->click();
    QApplication::processEvents();
    EXPECT_GT(FailureSurfaceCount, 0);
    EXPECT_EQ(PGAh, 0.123);
    EXPECT_EQ(PGAv, 0.0456);
    EXPECT_EQ(ResidualFrictionRatio, 0.875);
    EXPECT_EQ(ResidualCohesionRatio, 0.625);
    EXPECT_EQ(SeismicKh, 0.123 * 0.5);
}

// ---- the slope drawing --------------------------------------------------------

// "Save Slope Stability Graph" writes a real JPEG for ".jpg" and a PNG for
// ".png"; a declined overwrite writes nothing.
TEST_F(DocumentCommandsTest, TheSlopeDrawingIsSavedInTheFormatOfItsName) {
    TFRMMain& w = OpenAll();
    ApplySlopeSection(FillModel());
    w.PlotSlopes();
    const QString title = QStringLiteral("SAVE SLOPE STABILITY GRAPH ");
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Magic;
    } cases[] = {{"slope.jpg", {0xFF, 0xD8, 0xFF}}, {"slope.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Path(c.Name);
        script->Then(AnswerFile(Q(path), title));
        w.SaveSlopeStabilityGraph1->trigger();
        const std::vector<std::uint8_t> bytes = Bytes(path);
        ASSERT_GT(bytes.size(), c.Magic.size());
        EXPECT_TRUE(std::equal(c.Magic.begin(), c.Magic.end(), bytes.begin()));
        EXPECT_EQ(DataFolder, Folder->Folder());
        // The picture saved is the drawing with its title and units around it.
        const QImage saved(Q(path));
        EXPECT_EQ(saved.size(), SlopeGraphOfPage(w).size());
        EXPECT_GT(saved.height(), w.MISlopeStability->Picture().height());
        // Overwrite declined: the file stays.
        script->Then(AnswerFile(Q(path), title)).Then(AnswerMessage(TModalResult::No, kOverwrite));
        w.SaveSlopeStabilityGraph1->trigger();
        EXPECT_EQ(Bytes(path), bytes);
    }
}

// The picture fills 90 % of the page in the direction that limits it.
TEST(SlopeGraphPrintRectTest, FitsThePageInBothDirections) {
    const struct {
        int Pw, Ph, W, H;
        QRect Expected;
    } cases[] = {
        // Wide picture on a portrait page: the width limits, s = 0.9 x 1000 / 500 = 1.8.
        {1000, 1400, 500, 250, QRect(50, 70, 900, 450)},
        // Tall picture: the height limits, s = 0.9 x 1400 / 1400 = 0.9 (the width alone would give 1.8).
        {1000, 1400, 500, 1400, QRect(50, 70, 450, 1260)},
        // Landscape page, square picture: s = 0.9 x 800 / 400 = 1.8.
        {1200, 800, 400, 400, QRect(60, 40, 720, 720)},
    };
    for (const auto& c : cases) EXPECT_EQ(SlopeGraphPrintRect(c.Pw, c.Ph, c.W, c.H), c.Expected);
    EXPECT_TRUE(SlopeGraphPrintRect(1000, 1000, 0, 10).isNull());
}

// Cancel in the printer dialog prints nothing; OK prints one page.
TEST_F(DocumentCommandsTest, PrintingTheSlopeDrawing) {
    TFRMMain& w = OpenAll();
    ApplySlopeSection(FillModel());
    w.PlotSlopes();
    const QString pdf = Q(Path("slope.pdf"));
    QPrinter& printer = platform::Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const QString dialog = QString::fromLatin1(platform::kPrinterSetupDialogName);
    script->Then(platform::AnswerWindow(dialog, TModalResult::Cancel));
    w.PrintSlopeStabilityGraph1->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    script->Then(platform::AnswerWindow(dialog));
    w.PrintSlopeStabilityGraph1->trigger();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))), 1);
    EXPECT_EQ(printer.copyCount(), 1);
}

// ---- the CPT import clears first ----------------------------------------------

// "CPT Full Data Available" asks Clear Data's question first: Cancel stops
// the import before its window opens, and the user's layers and state stay.
TEST_F(DocumentCommandsTest, CancelBeforeACPTImportKeepsTheProfile) {
    Profile();
    TFRMMain& w = *Window;
    const std::vector<TLayer> before = Layers;
    FoundationPageVisited = true;
    script->Then(AnswerMessage(TModalResult::Cancel, kClearQuestion));
    user_driver::ClickOn(*w.CBCPTFull);
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_FALSE(w.CBCPTFull->isChecked());
    EXPECT_EQ(Layers, before);
    EXPECT_EQ(LayerCount, 2);
    EXPECT_TRUE(DataModified);
    EXPECT_TRUE(FoundationPageVisited);
    EXPECT_TRUE(w.CBSPT->isChecked());
}

}  // namespace

namespace {

// Pictures of a read document's pages and of the File menu (written when
// STRATAVON_SCREENSHOT_DIR is set).
TEST_F(DocumentCommandsTest, ScreenshotsOfAReadDocument) {
    Profile();
    TFRMMain& w = *Window;
    platform::SetItemIndex(*w.RGCutOrFill, 1, [&] { w.RGCutOrFillClick(); });
    TSlopeDocSection model = FillModel();
    // The model in the profile's depths: ground at the surface, a fill on it.
    model.Lines = {TStoredSlopeLine{0, 0, {{-10, 0}, {10, 0}, {30, 0}}},
                   TStoredSlopeLine{1, 1, {{0, 0}, {8, 4}, {14, 4}, {22, 0}}}};
    model.PhreaticPoints = {{-10, -3}, {10, -2.5}, {30, -3}};
    model.Loads = {TStoredSurfaceLoad{{9, 4}, {13, 4}, 200, 200, TSlopeLoadOrientation::sloVerticalD, 0}};
    ApplySlopeSection(model);
    const std::string path = Path("screens.zkd");
    script->Then(AnswerFile(Q(path), kSaveTitle));
    w.SaveSlopeData1->trigger();
    ASSERT_TRUE(w.BBTNClearDataClick());
    Read(path);
    SaveScreenshot(w, "document-read-geotechnical.png");
    ClickPage(pgSlopeStability);
    SaveScreenshot(w, "document-read-slope.png");
    w.PageControl4->setCurrentWidget(w.TSFillMaterial);
    SaveScreenshot(w, "document-read-slope-fills.png");
    w.File1->popup(w.mapToGlobal(QPoint(10, 30)));
    QApplication::processEvents();
    SaveScreenshot(*w.File1, "document-file-menu.png");
    w.File1->hide();
    EXPECT_EQ(CaptureSlopeSection(), model);
}

}  // namespace

// The strength sources chosen come back from the document, so a project read
// back gives the same results: for each choice (with and without "CPT Avg Data
// Available"), Save -> Clear Data -> Read leaves both choices, every layer's
// strength parameters and the strength grid as they were before the save.
TEST_F(DocumentCommandsTest, SaveClearReadKeepsTheStrengthSourcesAndResults) {
    struct TChoice {
        bool CPT;
        int Granular, Fines;
    };
    // 0 SPT, 1 CPT, 2 PI, 3 LI (fines); the flag alone gives 1/1 or 0/0.
    const TChoice choices[] = {{true, 0, 0}, {true, 0, 2}, {true, 0, 3}, {true, 1, 1},
                               {false, 0, 0}, {false, 0, 2}, {false, 0, 3}};
    for (const TChoice& c : choices) {
        SCOPED_TRACE(testing::Message() << (c.CPT ? "CPT averages, " : "") << "granular " << c.Granular << ", fines "
                                        << c.Fines);
        SiteWindows.clear();
        Window.reset();
        ResetState();
        SandOverClay();
        TFRMMain& w = *Window;
        if (c.CPT) w.CBCPT->click();
        Choose(*w.RGGranularStrength, c.Granular);
        Choose(*w.RGFinesStrength, c.Fines);
        ASSERT_EQ(w.RGGranularStrength->ItemIndex(), c.Granular);
        ASSERT_EQ(w.RGFinesStrength->ItemIndex(), c.Fines);
        w.PerformMaterialsStrengthCalculations();
        const std::vector<TLayer> layers = Layers;
        QStringList strengths;
        for (int r = 0; r < w.SGrdStrength->RowCount(); ++r)
            for (int col = 0; col < w.SGrdStrength->ColCount(); ++col)
                if (col != strength_grid::Drainage) strengths << w.SGrdStrength->Cells(col, r);

        const std::string path = Path("choices.zkd");
        script->Then(AnswerFile(Q(path), kSaveTitle));
        if (std::filesystem::exists(path)) script->Then(AnswerMessage(TModalResult::Yes, kOverwrite));
        w.SaveData1->trigger();
        ASSERT_FALSE(DataModified);
        w.BBTNClearData->click();
        ASSERT_EQ(LayerCount, 1);
        Read(path);

        ASSERT_EQ(LayerCount, 2);
        EXPECT_EQ(w.CBCPT->isChecked(), c.CPT);
        EXPECT_EQ(w.RGGranularStrength->ItemIndex(), c.Granular);
        EXPECT_EQ(w.RGFinesStrength->ItemIndex(), c.Fines);
        w.PerformMaterialsStrengthCalculations();
        // The strength parameters every page works with. (The drainage of
        // each layer is derived from its material by the reader.)
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Layers[k].cohesion, layers[k].cohesion);
            EXPECT_EQ(Layers[k].FrictionAngle, layers[k].FrictionAngle);
            EXPECT_EQ(Layers[k].OCR, layers[k].OCR);
            EXPECT_EQ(Layers[k].Cc, layers[k].Cc);
            EXPECT_EQ(Layers[k].Cr, layers[k].Cr);
            EXPECT_EQ(Layers[k].SPTN_60, layers[k].SPTN_60);
        }
        QStringList after;
        for (int r = 0; r < w.SGrdStrength->RowCount(); ++r)
            for (int col = 0; col < w.SGrdStrength->ColCount(); ++col)
                if (col != strength_grid::Drainage) after << w.SGrdStrength->Cells(col, r);
        EXPECT_EQ(after, strengths);
    }
}

// The sources travel in the upper bytes of the CPT flag, and only where they
// differ from what the flag alone gives: a document of the usual choices keeps
// its bytes (flag 1 with 1/1, flag 0 with 0/0), one with SPT sources under CPT
// averages stores 1 + (0 + 1) x 256 + (0 + 1) x 65536 = 65793.
TEST(StrengthSourcesInTheCPTFlag, OnlyChoicesTheFlagDoesNotGiveAreStored) {
    struct TCase {
        bool CPT;
        int Granular, Fines;
        int32_t Field;
    };
    const TCase cases[] = {{true, 1, 1, 1}, {false, 0, 0, 0}, {true, 0, 0, 65793},
                           {false, 0, 3, 0 + 256 + 4 * 65536}, {true, 2, 4, 1 + 3 * 256 + 5 * 65536}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Field);
        TMainSection s;
        s.LayerCount = 1;
        s.LayerBlocks.assign(1, TLayer{});
        s.CPTAvailable = c.CPT;
        SetStrengthSources(s, c.Granular, c.Fines);
        const std::vector<std::uint8_t> bytes = EncodeMainSection(s, false);
        // Field 12 follows the layer count and the SPT flag (no SPT settings).
        int32_t field = 0;
        for (int i = 0; i < 4; ++i) field |= int32_t(bytes[8 + i]) << (8 * i);
        EXPECT_EQ(field, c.Field);
        const TMainSection back = DecodeMainSection(bytes, TMainSectionKind::Document);
        EXPECT_EQ(back.CPTAvailable, c.CPT);
        const bool stored = c.Field > 1;
        EXPECT_EQ(back.GranularSource, stored ? c.Granular : -1);
        EXPECT_EQ(back.FinesSource, stored ? c.Fines : -1);
    }
}

// The index properties a new user may type at the edges of their ranges, in
// the clay of the sand over clay profile (US units, SPT on, blow counts in
// both layers): W 0.3 / PI 5.1 / LL 5.1, W 1 / PI 5.05 / LL 5.05 and W 1e-100
// / PI 24 / LL 24. Each is saved without a word and read back whole, with
// nothing refused, under "Use LI data" as well: the clay's cohesion from its
// liquidity index is then taken at the plastic limit (5 %: LL - PI is below
// it), 1.7 x 83.5 kPa = 2964.69 psf, and the page marks it and says why.
TEST_F(DocumentCommandsTest, IndexPropertiesAtTheirEdgesAreSavedAndReadBack) {
    SandOverClay();
    TFRMMain& w = *Window;
    struct Case {
        const char *w, *pi, *ll;
    } const cases[] = {{"0.3", "5.1", "5.1"}, {"1", "5.05", "5.05"}, {"1e-100", "24", "24"}};
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("W ") + c.w + " PI " + c.pi + " LL " + c.ll);
        script = std::make_unique<platform::TDialogScript>();
        using namespace layer_grid;
        // LL first, then PI: the limits pass through PI > LL on the way.
        Enter(LiquidLimit, 3, QString::fromLatin1(c.ll));
        Enter(PlasticityIndex, 3, QString::fromLatin1(c.pi));
        Enter(WaterContent, 3, QString::fromLatin1(c.w));
        ASSERT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
        ASSERT_TRUE(Layers[2].WaterContentAvailable && Layers[2].PIAvailable && Layers[2].LLAvailable);
        const std::vector<TLayer> typed = Layers;
        const std::string path = Path(("edge" + std::to_string(++k) + ".zkd").c_str());
        Save(path);
        ASSERT_EQ(script->Problems(), QString());
        ASSERT_FALSE(DataModified);
        Read(path);
        ASSERT_EQ(script->Problems(), QString()) << script->Transcript().toStdString();
        // Only the two questions of the save and the read were shown.
        for (const platform::TDialogRecord& shown : script->Shown())
            EXPECT_NE(shown.Type, platform::TMsgDlgType::Error) << shown.Text.toStdString();
        EXPECT_EQ(CurrentDataFile, path);
        ASSERT_EQ(LayerCount, 2);
        EXPECT_EQ(Layers, typed);
    }
    // Under "Use LI data" the clay's cohesion is the strength at the plastic
    // limit, marked on the page with its reason; saved and read back too.
    ClickPage(pgStrengthParameters);
    Choose(*w.RGFinesStrength, 3);
    EXPECT_NEAR(Layers[2].cohesion, 1.7 * 83.5 * 20.885434273034566, 1e-6);
    EXPECT_EQ(w.SGrdStrength->Cells(strength_grid::Cohesion, 3), QStringLiteral("2964.7"));
    EXPECT_TRUE(w.LBLStrengthStatus->isVisible());
    EXPECT_TRUE(w.LBLStrengthStatus->text().contains(
        QStringLiteral("LAYER 2: THE WATER CONTENT (0.0 %) IS BELOW THE PLASTIC LIMIT (5.0 %, TAKEN AS 5 %: LL - PI IS "
                       "0.0 %): THE COHESION FROM THE LIQUIDITY INDEX IS TAKEN AT THE PLASTIC LIMIT (LI 0), 2964.7 psf")))
        << w.LBLStrengthStatus->text().toStdString();
    EXPECT_TRUE(w.SGrdStrength->property("EstimateMarkedCells").toStringList().contains(
        QStringLiteral("%1,3").arg(strength_grid::Cohesion)));
    const std::vector<TLayer> byLI = Layers;
    const std::string path = Path("edge-li.zkd");
    Save(path);
    Read(path);
    ASSERT_EQ(script->Problems(), QString()) << script->Transcript().toStdString();
    EXPECT_EQ(Layers, byLI);
    EXPECT_EQ(FinesStrengthSource, 3);
}

// The read's whole trial over random page-valid documents, with index
// properties at the edges of their ranges in fine layers with blow counts:
// each document written as a save writes it is read through File > Read
// (decoded, tried on the model and on the slope page) with nothing refused,
// saved again by the program with nothing refused, and that file is read
// again.
TEST_F(DocumentCommandsTest, EveryPageValidDocumentPassesTheReadsWholeTrial) {
    OpenAll();
    int fineWithBlows = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const uint8_t units = static_cast<uint8_t>(seed % 2);
        SCOPED_TRACE("seed " + std::to_string(seed));
        random_document::TRandom g(seed * 7727u);
        TProjectDocument d = random_document::RandomDocument(g, units);
        // Materials of the program's own materials table.
        for (TLayer& L : d.Main.LayerBlocks) L.MaterialIndex = std::min(L.MaterialIndex, MaterialNameCount);
        for (TStoredFill& f : d.Slope.Fills) f.MaterialIndex = std::min(f.MaterialIndex, MaterialNameCount);
        for (const TLayer& L : d.Main.LayerBlocks)
            if (!IsGranular(L.MaterialType) && L.SPTDataAvailable && L.PIAvailable && L.LLAvailable) ++fineWithBlows;
        const std::string path = Path(("random" + std::to_string(seed) + ".zkd").c_str());
        WriteFile(path, EncodeProjectDocument(d));
        DataModified = false;
        ReadTellingOfConeWeights(path);
        for (const platform::TDialogRecord& shown : script->Shown())
            ASSERT_NE(shown.Type, platform::TMsgDlgType::Error) << shown.Text.toStdString();
        ASSERT_EQ(CurrentDataFile, path);
        const std::string again = Path(("again" + std::to_string(seed) + ".zkd").c_str());
        Save(again);
        ASSERT_TRUE(script->Failures().isEmpty()) << script->Transcript().toStdString();
        ASSERT_EQ(CurrentDataFile, again);
        ReadTellingOfConeWeights(again);
        for (const platform::TDialogRecord& shown : script->Shown())
            ASSERT_NE(shown.Type, platform::TMsgDlgType::Error) << shown.Text.toStdString();
        script = std::make_unique<platform::TDialogScript>();
    }
    EXPECT_GT(fineWithBlows, 10);
}

// A document whose clay has cone readings typed in the CPT values window
// reads back with the unit weight of those readings, not of its USCS
// classification: its first read names the layer with both weights, once;
// a second read of the same document says nothing.
TEST_F(DocumentCommandsTest, TheFirstReadNamesTheLayersWeighedByTheirCone) {
    OpenAll(1);
    TProjectDocument d;
    d.Main.LayerCount = 2;
    d.Main.LayerBlocks.resize(2);
    TLayer& sand = d.Main.LayerBlocks[0];
    sand.EndDepth = 2;
    sand.MaterialIndex = 4;
    sand.SoilType = "SAND";
    sand.MaterialType = TMaterial::Sand;
    sand.SPTDataAvailable = true;
    sand.SPTBlowCount = 12;
    TLayer& clay = d.Main.LayerBlocks[1];
    clay.StartDepth = 2;
    clay.EndDepth = 5;
    clay.MaterialIndex = 11;
    clay.SoilType = "CLAY";
    clay.MaterialType = TMaterial::Clay;
    clay.USCSAvailable = true;
    clay.USCSClassification = "CL";
    clay.CPTTipAvailable = clay.CPTSideAvailable = true;
    clay.CPTTip = 1220;  // kPa
    clay.CPTSide = 40;
    d.Main.HasUnitSystem = true;
    d.Main.UnitSystemValue = 1;
    d.Main.HasFactorOfSafety = true;
    d.Main.FactorOfSafety = 3;
    const std::string path = Path("cone.zkd");
    WriteFile(path, EncodeProjectDocument(d));
    script->Then(AnswerMessage(TModalResult::OK, kSelect))
        .Then(AnswerFile(Q(path), kOpenTitle))
        .Then(AnswerMessage(TModalResult::OK, QStringLiteral("THE UNIT WEIGHTS OF THESE LAYERS ARE TAKEN FROM")));
    Window->ReadData1->trigger();
    ASSERT_EQ(script->Problems(), QString()) << script->Transcript().toStdString();
    // The weights the model holds: by the cone, and by the USCS symbol CL
    // (94 pcf dry, no water content: 94 x 0.157087 = 14.77 kN/m^3).
    const TSoilProfile p = CurrentSoilProfile();
    double cone = 0;
    ASSERT_TRUE(EstimateUnitWeightByCPT(p, p.Layers[2], cone));
    EXPECT_EQ(Layers[2].UnitWeight, cone);
    const QString text = script->Shown().back().Text;
    EXPECT_TRUE(text.contains(QStringLiteral("LAYER 2: %1 kN/m^3 FROM ITS CONE READINGS (BY ITS USCS CLASSIFICATION 14.8 "
                                             "kN/m^3)")
                                  .arg(QString::fromStdString(FloatToTextFixed(cone, 6, 1)))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("LAYER 1")));
    // Once: the next read of the document says nothing of it.
    Read(path);
    EXPECT_EQ(script->Problems(), QString()) << script->Transcript().toStdString();
}
