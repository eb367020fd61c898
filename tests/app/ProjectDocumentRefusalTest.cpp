// Documents that the reader refuses, read through the real window: each is
// refused with the damaged-document message before anything changes (the
// model, every page, the slope model, the file name, the caption and the
// modified flag compared as a whole before and after), and the next good
// document is read. Also the read, save and exit sequence that once wrote
// one document's layers over another's file, and the drainage chosen on the
// Strength Parameters page through Save, Clear Data and Read.
#include "app/ProjectDocument.h"
#include "tests/app/DocumentBytes.h"
#include "model/BinaryFile.h"
#include "model/InputRanges.h"
#include "model/ProgramError.h"
#include "model/GlobalsPages.h"
#include "model/SlopeGeometry.h"
#include "platform/StringGrid.h"
#include "tests/app/SiteDataPageFixture.h"
#include "tests/app/SiteWindowsTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace sitedata_test;
using platform::AnswerFile;
using platform::AnswerMessage;
using platform::TModalResult;

const QString kSaveTitle = QStringLiteral("SAVE DATA");
const QString kOpenTitle = QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT");
const QString kSelect = QStringLiteral("NOW SELECT DATA FILE TO OPEN");
const QString kOverwrite = QStringLiteral("File already exists!  Overwrite?");
const QString kExitQuestion = QStringLiteral("WOULD YOU LIKE TO SAVE YOUR GEOTECHNICAL DATA BEFORE YOU EXIT?");

std::string Bits(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", v);
    return buffer;
}

// A fill model: the ground, one fill boundary on it, three phreatic points,
// one load, one fill and seismic loads.
TSlopeDocSection FillModel() {
    TSlopeDocSection s;
    s.FillMode = true;
    s.Lines = {TStoredSlopeLine{0, 0, {{0, 10}, {40, 10}, {80, 30}}},
               TStoredSlopeLine{1, 1, {{10, 10}, {20, 15}, {30, 10}}}};
    s.PhreaticPoints = {{0, 5}, {40, 6}, {80, 20}};
    s.Loads = {TStoredSurfaceLoad{{50, 15}, {60, 20}, 100, 200, TSlopeLoadOrientation::sloNormal, 0.25}};
    s.Fills = {TStoredFill{7, 120, 120, 125, 0, 200, 30}};
    s.SeismicIncluded = true;
    s.PGAh = 0.12;
    s.PGAv = 0.05;
    s.QuasiStaticRatio = 0.5;
    s.ResidualFrictionRatio = 0.875;
    s.ResidualCohesionRatio = 0.625;
    s.HasFillFace = true;
    s.FillOnLeft = false;
    return s;
}

class DocumentRefusalTest : public SiteDataPageTest {
protected:
    std::string Path(const char* name) { return Folder->File(name); }
    static QString Q(const std::string& s) { return QString::fromStdString(s); }

    void Save(const std::string& path) {
        script->Then(AnswerFile(Q(path), kSaveTitle));
        Window->SaveData1->trigger();
    }
    void Read(const std::string& path) {
        script->Then(AnswerMessage(TModalResult::OK, kSelect)).Then(AnswerFile(Q(path), kOpenTitle));
        Window->ReadData1->trigger();
    }
    static void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // What the program holds: the globals a read sets, every layer, the slope
    // model as a document would store it, and the text of every grid cell,
    // edit and check box of the main window and the SPT window.
    std::string Dump() {
        TFRMMain& w = *Window;
        std::string out;
        auto put = [&out](const char* name, const std::string& v) { out += std::string(name) + '=' + v + '\n'; };
        put("LayerCount", std::to_string(LayerCount));
        put("UnitSystem", std::to_string(UnitSystem));
        put("WaterTable", std::to_string(WaterTableDefined) + ' ' + Bits(WaterTableDepth));
        put("FS", Bits(ShallowFoundationFS));
        put("SPT", Bits(SPTFactorCE) + ' ' + Bits(SPTFactorCB) + ' ' + Bits(SPTFactorCS) + ' ' + Bits(SPTFactorCR) +
                       ' ' + std::to_string(SPTDataType));
        put("Sources", std::to_string(GranularStrengthSource) + ' ' + std::to_string(FinesStrengthSource) + ' ' +
                           std::to_string(ManualStrengthInput));
        put("Geometry", std::to_string(LayerGeometryDefined));
        put("File", CurrentDataFile);
        put("Modified", std::to_string(DataModified));
        put("Title", w.windowTitle().toStdString());
        // Values of other pages that a unit switch converts, and its steps.
        std::string converted;
        for (double v : {UpstreamWaterDepth, FlexWallRetainedHeight, MaxAnchorForce, GravityH1, CantileverBB,
                         MinFootingDepth, MaxFootingWidth, MinPileDepth, PileWallThickness, ActiveDepth, AcceptableSwell,
                         PileCapWidth, HelixShaftLength, SlopeGridSpacing, FootingConcreteStrength, FootingWidthStep,
                         DepthStep})
            converted += Bits(v) + ' ';
        put("Converted", converted + std::to_string(CPTTipUnits));
        for (std::size_t i = 0; i < Layers.size(); ++i) {
            const TLayer& L = Layers[i];
            out += "layer " + std::to_string(i) + ": " + Bits(L.StartDepth) + ' ' + Bits(L.EndDepth) + ' ' +
                   L.SoilType.str() + ' ' + std::to_string(L.Drained) + ' ' + Bits(L.UnitWeight) + ' ' +
                   Bits(L.cohesion) + ' ' + Bits(L.FrictionAngle) + ' ' + std::to_string(L.SPTN_60) + ' ' +
                   Bits(L.OCR) + '\n';
        }
        const std::vector<std::uint8_t> slope = EncodeSlopeSection(CaptureSlopeSection());
        out += "slope " + std::string(slope.begin(), slope.end()) + '\n';
        put("FillCount", std::to_string(FillCount));
        std::vector<QWidget*> roots = {&w};
        if (SPTForm) roots.push_back(SPTForm);
        for (QWidget* root : roots) {
            for (const TStringGrid* g : root->findChildren<TStringGrid*>()) {
                out += "grid " + g->objectName().toStdString() + '\n';
                for (int r = 0; r < g->RowCount(); ++r)
                    for (int c = 0; c < g->ColCount(); ++c) out += g->Cells(c, r).toStdString() + '|';
                out += '\n';
            }
            for (const QLineEdit* e : root->findChildren<QLineEdit*>())
                out += "edit " + e->objectName().toStdString() + '=' + e->text().toStdString() + '\n';
            for (const QCheckBox* b : root->findChildren<QCheckBox*>())
                out += "check " + b->objectName().toStdString() + '=' + std::to_string(b->isChecked()) + '\n';
        }
        return out;
    }

    // Pictures of the window at both screen sizes (with STRATAVON_SCREENSHOT_DIR set).
    void Shots(const std::string& name) {
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
            Window->resize(size);
            QApplication::processEvents();
            const std::string file = name + "-" + std::to_string(size.width()) + ".png";
            user_driver::SaveScreenshot(*Window, file.c_str());
        }
    }

    // The sand over clay profile with its SPT settings and a fill model,
    // saved as one document.
    TProjectDocument GoodDocument() {
        SandOverClay();
        const std::string plain = Path("plain.zkd");
        Save(plain);
        TProjectDocument d = DecodeProjectDocument(ReadWholeFile(plain), MaterialNameCount);
        d.HasSlopeSection = true;
        d.Slope = FillModel();
        return d;
    }
};

// The bytes of a document cut at a length.
std::vector<std::uint8_t> CutAt(const std::vector<std::uint8_t>& bytes, std::size_t size) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(size, bytes.size()))};
}

}  // namespace

TEST_F(DocumentRefusalTest, EveryDamagedDocumentIsRefusedAndChangesNothing) {
    const TProjectDocument good = GoodDocument();
    const std::string goodPath = Path("good.zkd");
    WriteFile(goodPath, EncodeProjectDocument(good));
    Read(goodPath);
    ASSERT_EQ(CurrentDataFile, goodPath);
    ASSERT_EQ(SlopeLineCount, 2);
    // A change not yet saved: the modified flag must stay set through a refusal.
    Window->CBCPT->click();
    Window->CBCPT->click();
    ASSERT_TRUE(DataModified);

    using TSpoil = std::function<void(TProjectDocument&)>;
    auto main = [](TSpoil spoil) { return spoil; };
    const std::size_t mainBytes = EncodeMainSection(good.Main, false).size();
    const struct {
        const char* Name;
        TSpoil Spoil;
        // Applied to the encoded bytes after the spoil, when given.
        std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&)> Cut;
    } cases[] = {
        {"swapped layers (layer 1 starting at 10)",
         main([](TProjectDocument& d) { std::swap(d.Main.LayerBlocks[0], d.Main.LayerBlocks[1]); }), {}},
        {"FS -5", main([](TProjectDocument& d) { d.Main.FactorOfSafety = -5; }), {}},
        {"FS 0", main([](TProjectDocument& d) { d.Main.FactorOfSafety = 0; }), {}},
        {"FS 1e300", main([](TProjectDocument& d) { d.Main.FactorOfSafety = 1e300; }), {}},
        {"FS 1e-10", main([](TProjectDocument& d) { d.Main.FactorOfSafety = 1e-10; }), {}},
        {"FS 1e-300", main([](TProjectDocument& d) { d.Main.FactorOfSafety = 1e-300; }), {}},
        {"layer 1 starting at 5", main([](TProjectDocument& d) { d.Main.LayerBlocks[0].StartDepth = 5; }), {}},
        {"phreatic X decreasing",
         main([](TProjectDocument& d) { std::swap(d.Slope.PhreaticPoints[0], d.Slope.PhreaticPoints[2]); }), {}},
        {"phreatic points 1e-7 apart", main([](TProjectDocument& d) { d.Slope.PhreaticPoints[1].X = 1e-7; }), {}},
        {"load angle 370 degrees",
         main([](TProjectDocument& d) { d.Slope.Loads[0].OrientationAngle = 370.0 * 3.141592653589793 / 180.0; }), {}},
        {"fill unit weight 400 pcf", main([](TProjectDocument& d) { d.Slope.Fills[0].TotalUnitWeight = 400; }), {}},
        {"101 fills", main([](TProjectDocument& d) { d.Slope.Fills.assign(101, d.Slope.Fills[0]); }), {}},
        {"CE 1e308", main([](TProjectDocument& d) { d.Main.SPT.CE = "1e308"; }), {}},
        {"CB 0", main([](TProjectDocument& d) { d.Main.SPT.CB = "0"; }), {}},
        {"CS -1", main([](TProjectDocument& d) { d.Main.SPT.CS = "-1"; }), {}},
        {"CR 50", main([](TProjectDocument& d) { d.Main.SPT.CR = "50"; }), {}},
        {"SPT type 3", main([](TProjectDocument& d) { d.Main.SPT.SPTType = 3; }), {}},
        {"hammer 4", main([](TProjectDocument& d) { d.Main.SPT.EnergyEquipment = 4; }), {}},
        {"rod length 7", main([](TProjectDocument& d) { d.Main.SPT.RodLength = 7; }), {}},
        {"no unit system", {}, [&](const std::vector<std::uint8_t>& b) { return CutAt(b, mainBytes - 12); }},
        {"no factor of safety", {}, [&](const std::vector<std::uint8_t>& b) { return CutAt(b, mainBytes - 8); }},
        {"factor of safety cut short", {}, [&](const std::vector<std::uint8_t>& b) { return CutAt(b, mainBytes - 3); }},
        {"cut after the slope marker", {}, [&](const std::vector<std::uint8_t>& b) { return CutAt(b, mainBytes + 4); }},
        {"phreatic Y 1e300", main([](TProjectDocument& d) { d.Slope.PhreaticPoints[1].Y = 1e300; }), {}},
        {"slope point X -1e9", main([](TProjectDocument& d) { d.Slope.Lines[0].Points[0].X = -1e9; }), {}},
        {"1001 phreatic points",
         main([](TProjectDocument& d) {
             d.Slope.PhreaticPoints.clear();
             for (int i = 0; i < 1001; ++i) d.Slope.PhreaticPoints.push_back({0.08 * i, 5});
         }),
         {}},
        {"101 surface loads",
         main([](TProjectDocument& d) { d.Slope.Loads.assign(101, d.Slope.Loads[0]); }), {}},
        {"load of 1e12", main([](TProjectDocument& d) { d.Slope.Loads[0].QEnd = 1e12; }), {}},
        {"fill cohesion -1", main([](TProjectDocument& d) { d.Slope.Fills[0].cohesion = -1; }), {}},
        {"fill friction angle 90", main([](TProjectDocument& d) { d.Slope.Fills[0].FrictionAngle = 90; }), {}},
        {"fill unit weight 1e6", main([](TProjectDocument& d) { d.Slope.Fills[0].SaturatedUnitWeight = 1e6; }), {}},
        {"PGAh 7", main([](TProjectDocument& d) { d.Slope.PGAh = 7; }), {}},
        {"residual ratio -0.5", main([](TProjectDocument& d) { d.Slope.ResidualCohesionRatio = -0.5; }), {}},
        {"bytes after the slope section", {},
         [](const std::vector<std::uint8_t>& b) {
             std::vector<std::uint8_t> more = b;
             more.insert(more.end(), {1, 2, 3, 4});
             return more;
         }},
    };
    const std::string before = Dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProjectDocument d = good;
        if (c.Spoil) c.Spoil(d);
        std::vector<std::uint8_t> bytes = UncheckedDocumentBytes(d);
        if (c.Cut) bytes = c.Cut(bytes);
        const std::string path = Path("damaged.zkd");
        WriteFile(path, bytes);
        script->Then(AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")))
            .Then(AnswerMessage(TModalResult::OK, kSelect))
            .Then(AnswerFile(Q(path), kOpenTitle))
            .Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(DamagedDocumentMessage)));
        Window->ReadData1->trigger();
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_TRUE(script->Shown().back().Text.startsWith(QString::fromLatin1(DamagedDocumentMessage)))
            << script->Shown().back().Text.toStdString();
        EXPECT_EQ(Dump(), before);
    }
    Shots("after-refused-documents");
    // The good document is read again after all of them.
    script->Then(AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")));
    Read(goodPath);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_FALSE(DataModified);
    EXPECT_EQ(CurrentDataFile, goodPath);
    EXPECT_EQ(SlopeLineCount, 2);
    EXPECT_EQ(CaptureSlopeSection(), FillModel());
}

// Read a fill-slope document, then one with an SPT factor CE of 1e308, then
// one with typed strengths; tick the water table and exit saving: the
// refused document leaves the first as it was, the third is read, and the
// save writes the third document's file, never the first.
TEST_F(DocumentRefusalTest, ARefusedReadNeverLeadsASaveOverAnotherFile) {
    const TProjectDocument good = GoodDocument();
    const std::string fillPath = Path("fill.zkd");
    WriteFile(fillPath, EncodeProjectDocument(good));
    const std::vector<std::uint8_t> fillBytes = ReadWholeFile(fillPath);
    TProjectDocument huge = good;
    huge.Main.SPT.CE = "1e308";
    const std::string hugePath = Path("huge.zkd");
    WriteFile(hugePath, UncheckedDocumentBytes(huge));
    TProjectDocument typed = good;
    typed.HasSlopeSection = false;
    typed.Main.StrengthsPresent = true;
    typed.Main.Strengths = {{0, 33.5, 0, 0, 0}, {750, 0, 2.5, 0.3125, 0.0625}};
    const std::string typedPath = Path("typed.zkd");
    WriteFile(typedPath, EncodeProjectDocument(typed));

    Read(fillPath);
    ASSERT_EQ(CurrentDataFile, fillPath);
    script->Then(AnswerMessage(TModalResult::OK, kSelect))
        .Then(AnswerFile(Q(hugePath), kOpenTitle))
        .Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(DamagedDocumentMessage)));
    Window->ReadData1->trigger();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(CurrentDataFile, fillPath);
    EXPECT_EQ(SPTFactorCE, 1.0);
    Read(typedPath);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(CurrentDataFile, typedPath);
    EXPECT_TRUE(ManualStrengthInput);
    EXPECT_EQ(Layers[2].cohesion, 750);

    Window->CBWaterTable->click();
    ASSERT_TRUE(DataModified);
    script->Then(AnswerMessage(TModalResult::Yes, kExitQuestion))
        .Then(AnswerFile(Q(typedPath), kSaveTitle))
        .Then(AnswerMessage(TModalResult::Yes, kOverwrite));
    Window->Exit1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(ReadWholeFile(fillPath), fillBytes) << "the fill-slope document is as it was";
    const TProjectDocument saved = DecodeProjectDocument(ReadWholeFile(typedPath), MaterialNameCount);
    EXPECT_TRUE(saved.Main.WaterTableDefined);
    EXPECT_TRUE(saved.Main.StrengthsPresent);
    ASSERT_EQ(saved.Main.Strengths.size(), 2u);
    EXPECT_EQ(saved.Main.Strengths[1].cohesion, 750);
}

// The clay set drained on the Strength Parameters page (31.7 degrees, no
// cohesion) comes back drained after Save, Clear Data and Read, with the
// same strengths; the sand keeps the drainage of its material.
TEST_F(DocumentRefusalTest, TheDrainageChosenComesBackFromTheDocument) {
    SandOverClay();
    user_driver::ClickTab(*Window->PageControl1->tabBar(), pgStrengthParameters);
    TStringGrid& g = *Window->SGrdStrength;
    ClickGridCell(g, 1, 3);
    ASSERT_EQ(g.Cells(1, 3), QStringLiteral("DRAINED"));
    ASSERT_TRUE(Layers[2].Drained);
    const double phi = Layers[2].FrictionAngle;
    const double c = Layers[2].cohesion;
    ASSERT_EQ(g.Cells(7, 3), QStringLiteral("31.7"));
    const std::string path = Path("drained.zkd");
    Save(path);
    Window->BBTNClearData->click();
    ASSERT_EQ(LayerCount, 1);
    Read(path);
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_EQ(LayerCount, 2);
    EXPECT_TRUE(Layers[1].Drained);
    EXPECT_TRUE(Layers[2].Drained);
    EXPECT_EQ(Layers[2].FrictionAngle, phi);
    EXPECT_EQ(Layers[2].cohesion, c);
    user_driver::ClickTab(*Window->PageControl1->tabBar(), pgStrengthParameters);
    EXPECT_EQ(g.Cells(1, 3), QStringLiteral("DRAINED"));
    EXPECT_EQ(g.Cells(7, 3), QStringLiteral("31.7"));
    EXPECT_EQ(g.Cells(6, 3), QStringLiteral("0.0"));
    Shots("drained-clay-read");
    // Undrained again: the document then stores nothing beyond the material.
    ClickGridCell(g, 1, 3);
    ASSERT_FALSE(Layers[2].Drained);
    const std::string plain = Path("plain-again.zkd");
    Save(plain);
    EXPECT_TRUE(DecodeProjectDocument(ReadWholeFile(plain), MaterialNameCount).Main.LayerDrainage.empty());
    Window->BBTNClearData->click();
    Read(plain);
    EXPECT_FALSE(Layers[2].Drained);
    EXPECT_EQ(g.Cells(6, 3), QStringLiteral("699.0"));
}

// The values of the issue where they are typed: a C_E of 2.5 or a C_B of 0
// keeps the SPT window open with the range's message, and the factors stay;
// a save while the window shows one refuses, naming it, and writes nothing.
// A start of layer 1 at 5 ft is refused when the cell is left; a start of
// layer 2 at 11 ft under a layer ending at 10 ft (a profile not complete) is
// saved and read back as typed.
TEST_F(DocumentRefusalTest, ValuesTheReaderRefusesAreRefusedWhereTyped) {
    SandOverClay();
    Window->CBSPT->click();  // off
    Window->CBSPT->click();  // on: the window opens
    ASSERT_TRUE(SPTForm->isVisible());
    // A box is typed into as the user does: its tab chosen, the box clicked.
    auto typeInto = [](int tab, QLineEdit& box, const QString& text) {
        user_driver::ClickTab(*SPTForm->PCSPT->tabBar(), tab);
        site_test::ClickOn(box);
        site_test::TypeInto(box, text);
    };
    const struct {
        int Tab;
        QLineEdit* Box;
        const char* Text;
        const char* What;
    } factors[] = {{0, SPTForm->EdtCE, "2.5", input_range::SPTFactorCE.What},
                   {1, SPTForm->EDTCB, "0", input_range::SPTFactorCB.What}};
    for (const auto& f : factors) {
        SCOPED_TRACE(f.Text);
        typeInto(f.Tab, *f.Box, QString::fromLatin1(f.Text));
        EXPECT_EQ(SPTFactorCE, 1.0);
        EXPECT_EQ(SPTFactorCB, 1.0);
        script->Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(f.What)));
        SPTForm->BBTNSPTClose->click();
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_TRUE(SPTForm->isVisible());
        EXPECT_EQ(SPTFactorCE, 1.0);
        EXPECT_EQ(SPTFactorCB, 1.0);
        // Saved while the window shows it: refused, naming it; nothing written.
        const std::string path = Path("refused.zkd");
        script->Then(AnswerFile(Q(path), kSaveTitle))
            .Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(UnsavableDocumentPrefix) + f.What));
        Window->SaveData1->trigger();
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_FALSE(QFileInfo::exists(Q(path)));
        EXPECT_TRUE(CurrentDataFile.empty());
        // Saved over a file that exists: refused before the overwrite
        // question is asked, and the file keeps its bytes.
        const std::string existing = Path("existing.zkd");
        {
            QFile file(Q(existing));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        script->Then(AnswerFile(Q(existing), kSaveTitle))
            .Then(AnswerMessage(TModalResult::OK, QString::fromLatin1(UnsavableDocumentPrefix) + f.What));
        Window->SaveData1->trigger();
        EXPECT_EQ(script->Pending(), 0);
        {
            QFile file(Q(existing));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray("kept"));
        }
        EXPECT_TRUE(CurrentDataFile.empty());
        typeInto(f.Tab, *f.Box, QStringLiteral("1.0"));
    }
    typeInto(0, *SPTForm->EdtCE, QStringLiteral("1.67"));
    SPTForm->BBTNSPTClose->click();
    EXPECT_FALSE(SPTForm->isVisible());
    EXPECT_DOUBLE_EQ(SPTFactorCE, 1.67);
    BackToMain();

    using namespace layer_grid;
    // Layer 1 starts at the ground surface.
    TypeInto(StartDepth, 2, QStringLiteral("5"));
    script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("LAYER 1: THE START DEPTH (5.00) MUST BE 0: LAYER 1 STARTS AT THE GROUND SURFACE")));
    Leave();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(Layers[1].StartDepth, 0);
    // Layer 2 typed to start at 11 ft under a layer ending at 10 ft: a
    // profile not complete yet, as the grid shows it, and read back so.
    TypeInto(StartDepth, 3, QStringLiteral("11"));
    Leave();
    EXPECT_EQ(Layers[2].StartDepth, 11);
    EXPECT_FALSE(LayerGeometryDefined);
    // What is left reads back.
    const std::string path = Path("typed.zkd");
    Save(path);
    ASSERT_EQ(CurrentDataFile, path);
    Window->BBTNClearData->click();
    ASSERT_EQ(LayerCount, 1);
    Read(path);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(CurrentDataFile, path);
    ASSERT_EQ(LayerCount, 2);
    EXPECT_EQ(Layers[2].StartDepth, 11);
    EXPECT_EQ(Layers[1].EndDepth, 10);
    EXPECT_DOUBLE_EQ(SPTFactorCE, 1.67);
}

// A read that fails at any step after its checks leaves the program exactly
// as it was (the model, every page with the inputs typed on it, the file
// name and caption, the modified flag), so that Exit and Save write the
// document that was open, and the same document is read whole when no step
// fails. The other document is in the same unit system, and in the other one:
// its read switches the units, and the switch back must not leave an input of
// another page rewritten (a typed "2" shown as "2.00", an edit's text
// replaced by the value stored behind it).
TEST_F(DocumentRefusalTest, AReadFailingAtAnyStepLeavesTheProgramAsItWas) {
    const TProjectDocument good = GoodDocument();
    const std::string fillPath = Path("fill.zkd");
    WriteFile(fillPath, EncodeProjectDocument(good));
    TProjectDocument other = good;
    other.HasSlopeSection = false;
    other.Main.LayerBlocks[0].EndDepth = 3;
    other.Main.LayerBlocks[1].StartDepth = 3;
    other.Main.LayerBlocks[1].EndDepth = 6;
    other.Main.FactorOfSafety = 2.5;
    const std::string otherPath = Path("other.zkd");
    WriteFile(otherPath, EncodeProjectDocument(other));
    TProjectDocument otherUnits = other;
    otherUnits.Main.UnitSystemValue = 1;
    const std::string otherUnitsPath = Path("other-si.zkd");
    WriteFile(otherUnitsPath, EncodeProjectDocument(otherUnits));
    Read(fillPath);
    ASSERT_EQ(CurrentDataFile, fillPath);
    // Inputs typed on other pages and not yet run, in the way the pages show
    // them: a wall's water depth and a factor of safety typed in whole
    // numbers, a pile length with three decimals.
    ASSERT_EQ(UnitSystem, 0);
    auto type = [](QLineEdit* e, const QString& text) {
        e->selectAll();
        for (QChar ch : text) user_driver::SendChar(e, ch);
    };
    type(Window->EDTUpstreamWaterHwu, QStringLiteral("5"));
    type(Window->EDTFlexWallStressFS, QStringLiteral("2"));
    type(Window->EDTFlexWallRetainedHeightH, QStringLiteral("12.125"));
    ASSERT_EQ(Window->EDTUpstreamWaterHwu->text(), QStringLiteral("5"));
    const std::vector<std::uint8_t> fillBytes = ReadWholeFile(fillPath);
    const std::string before = Dump();

    static TDocumentReadStep failAt;
    for (const std::string& path : {otherPath, otherUnitsPath}) {
        SCOPED_TRACE(path);
        for (TDocumentReadStep step : {TDocumentReadStep::SlopeCleared, TDocumentReadStep::UnitsSwitched,
                                       TDocumentReadStep::LayersApplied, TDocumentReadStep::PagesRefreshed,
                                       TDocumentReadStep::SlopeRead, TDocumentReadStep::PageDefaultsWritten,
                                       TDocumentReadStep::Done}) {
            SCOPED_TRACE(static_cast<int>(step));
            failAt = step;
            DocumentReadStepCheck = [](TDocumentReadStep s) {
                if (s == failAt) RaiseProgramError("THE STEP FAILED");
            };
            script->Then(AnswerMessage(TModalResult::OK, kSelect))
                .Then(AnswerFile(Q(path), kOpenTitle))
                .Then(AnswerMessage(TModalResult::OK, QStringLiteral("THE STEP FAILED")));
            Window->ReadData1->trigger();
            DocumentReadStepCheck = nullptr;
            EXPECT_EQ(script->Pending(), 0);
            EXPECT_EQ(Dump(), before);
        }
    }
    // With no step failing, the document of the other units is read whole.
    Read(otherUnitsPath);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_EQ(CurrentDataFile, otherUnitsPath);
    EXPECT_EQ(UnitSystem, 1);
    EXPECT_EQ(Layers[1].EndDepth, 3);
    Read(fillPath);
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_EQ(UnitSystem, 0);
    // Exit after a failed read and a change saves the document that was open.
    failAt = TDocumentReadStep::SlopeRead;
    DocumentReadStepCheck = [](TDocumentReadStep s) {
        if (s == failAt) RaiseProgramError("THE STEP FAILED");
    };
    script->Then(AnswerMessage(TModalResult::OK, kSelect))
        .Then(AnswerFile(Q(otherPath), kOpenTitle))
        .Then(AnswerMessage(TModalResult::OK, QStringLiteral("THE STEP FAILED")));
    Window->ReadData1->trigger();
    DocumentReadStepCheck = nullptr;
    Window->CBWaterTable->click();
    ASSERT_TRUE(DataModified);
    script->Then(AnswerMessage(TModalResult::Yes, kExitQuestion))
        .Then(AnswerFile(Q(fillPath), kSaveTitle))
        .Then(AnswerMessage(TModalResult::Yes, kOverwrite));
    Window->Exit1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(script->Pending(), 0);
    const TProjectDocument saved = DecodeProjectDocument(ReadWholeFile(fillPath), MaterialNameCount);
    EXPECT_TRUE(saved.Main.WaterTableDefined);
    EXPECT_EQ(saved.Main.UnitSystemValue, 0);
    EXPECT_EQ(saved.Main.LayerBlocks[0].EndDepth, 10);
    ASSERT_TRUE(saved.HasSlopeSection);
    EXPECT_EQ(saved.Slope.Lines, good.Slope.Lines);
    EXPECT_NE(ReadWholeFile(fillPath).size(), 0u);
    (void)fillBytes;
}

// The endings the document accepts: a value after the factor of safety that
// is 0 or negative (not the slope marker), and a value after the strengths
// that is not the slope marker, are ignored.
TEST_F(DocumentRefusalTest, EndingsAfterTheFactorOfSafetyAndTheStrengthsAreIgnored) {
    const TProjectDocument good = GoodDocument();
    TProjectDocument plain = good;
    plain.HasSlopeSection = false;
    const std::vector<std::uint8_t> main = EncodeProjectDocument(plain);
    TProjectDocument typed = plain;
    typed.Main.StrengthsPresent = true;
    typed.Main.Strengths = {{0, 33.5, 0, 0, 0}, {750, 0, 2.5, 0.3125, 0.0625}};
    const std::vector<std::uint8_t> withStrengths = EncodeProjectDocument(typed);
    auto plus = [](std::vector<std::uint8_t> bytes, int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return bytes;
    };
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        bool Strengths;
    } cases[] = {{"0 after the factor of safety", plus(main, 0), false},
                 {"-7 after the factor of safety", plus(main, -7), false},
                 {"0 and 5 after the factor of safety", plus(plus(main, 0), 5), false},
                 {"9 after the strengths", plus(withStrengths, 9), true},
                 {"-1 after the strengths", plus(withStrengths, -1), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Path("ending.zkd");
        WriteFile(path, c.Bytes);
        Window->CBCPT->click();
        Window->CBCPT->click();
        ASSERT_TRUE(DataModified);
        script->Then(AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER DOCUMENT?")));
        Read(path);
        EXPECT_EQ(script->Pending(), 0);
        EXPECT_EQ(CurrentDataFile, path);
        EXPECT_EQ(ManualStrengthInput, c.Strengths);
        EXPECT_EQ(LayerCount, 2);
    }
}
