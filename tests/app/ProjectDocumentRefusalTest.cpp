// Documents that the reader refuses, read through the real window: each is
// refused with the damaged-document message before anything changes (the
// model, every page, the slope model, the file name, the caption and the
// modified flag compared as a whole before and after), and the next good
// document is read. Also the read, save and exit sequence that once wrote
// one document's layers over another's file, and the drainage chosen on the
// Strength Parameters page through Save, Clear Data and Read.
#include "app/ProjectDocument.h"
#include "model/BinaryFile.h"
#include "model/GlobalsPages.h"
#include "model/SlopeGeometry.h"
#include "platform/StringGrid.h"
#include "tests/app/SiteDataPageFixture.h"

#include <QAction>
#include <QCheckBox>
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
        {"swapped layers", main([](TProjectDocument& d) { std::swap(d.Main.LayerBlocks[0], d.Main.LayerBlocks[1]); }), {}},
        {"gap between layers", main([](TProjectDocument& d) { d.Main.LayerBlocks[1].StartDepth = 12; }), {}},
        {"overlapping layers", main([](TProjectDocument& d) { d.Main.LayerBlocks[1].StartDepth = 8; }), {}},
        {"FS -5", main([](TProjectDocument& d) { d.Main.FactorOfSafety = -5; }), {}},
        {"FS 0", main([](TProjectDocument& d) { d.Main.FactorOfSafety = 0; }), {}},
        {"FS 1e300", main([](TProjectDocument& d) { d.Main.FactorOfSafety = 1e300; }), {}},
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
        std::vector<std::uint8_t> bytes = EncodeProjectDocument(d);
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
    WriteFile(hugePath, EncodeProjectDocument(huge));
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
