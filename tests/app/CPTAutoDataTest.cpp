// The window "AUTOMATED CPT LAYERS" opened from "CPT Full Data Available" on
// the real main window: a sounding file chosen in a scripted open dialog, its
// grid, the four charts, the layers put into the profile and taken over into
// the layer grid, the refusals that leave the profile as it was, the net area
// ratio questions, the warning on excessive water pressures and the window's
// unit switch. Expected numbers are hand calculations written beside them.
#include "tests/app/MainWindowFixture.h"

#include "app/CPTAutoData.h"
#include "model/CPTLayering.h"
#include "model/CPTSounding.h"
#include "model/SoilProfileRules.h"
#include "platform/ControlHelpers.h"
#include "platform/LineChart.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRadioButton>
#include <QTabWidget>

#include <charconv>
#include <fstream>
#include <algorithm>
#include <functional>
#include <vector>

using namespace mainwindow_test;
using platform::AnswerFile;
using platform::AnswerMessage;
using platform::CancelFile;
using platform::TModalResult;
using platform::TScriptedAnswer;

namespace {

// A number as the sounding file writes it: with a point, whatever the locale.
std::string Number(double v) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

struct TBand {
    int Count;
    double Tip, TipWater, Side;
};

// Records at depths k x Step (k = 1, 2, ...), one record a line, the bands
// one after another; the last line ends with a line end.
std::string SoundingText(const std::vector<TBand>& bands, double Step) {
    std::string text;
    int k = 0;
    for (const TBand& b : bands)
        for (int i = 0; i < b.Count; ++i) {
            ++k;
            text += Number(k * Step) + " " + Number(b.Tip) + "\t" + Number(b.TipWater) + " " + Number(b.Side) + "\r\n";
        }
    return text;
}

// One unit system's three-layer sounding and what its layering gives.
struct TThreeLayerCase {
    int Units;
    double Step;
    std::vector<TBand> Bands;
    const char* FirstRow[4];  // the grid's first record
    double EndDepths[3];
    double FirstQc;           // mean fitted tip of layer 1, in the file's unit
    double TipStored1;        // layer 1 tip resistance in the profile (psf or kPa)
    double SideStored1;
    double WaterStored2;
    double UnitWeights[3];    // pcf or kN/m^3
    const char* DepthTitle;
    const char* TipTitle;
    const char* WaterTitle;
    const char* SideTitle;
    const char* EndDepthCell2;  // the layer grid's end depth of layer 2
};

// Sand over clay over sand, 30 records each, at the window's default units.
// The window proposes round(90 / 20) = 4 -> 5 points per layer at least.
// Window 1..31 (30 x q, one q/10): E = 100 sqrt(78.387 / 3001) = 16.2 % > 15
// closes layer 1 at record 31; the window from the doubled record 31 to 61
// (30 x q/10, one 1.5 q) has E = 86 %, so layer 2 ends at record 61; layer 3
// runs to record 90. Layer 1 Qc = (30 q + q/10) / 31 = 301 q / 310.
// The side friction and water pressure of a layer are averaged over the same
// records as its tip: layer 2 over records 31..61, so u2 = (30 u + u3) / 31.
// SI (0.1 m, MPa): Qc1 = 9.70968 MPa = 9709.68 kPa, fs 0.05 MPa = 50 kPa,
// u2 6.02 / 31 MPa = 194.19 kPa; unit weights 9.81 (0.27 log Rf + 0.36 log QcPa +
// 1.236): Rf1 = 0.51495 %, QcPa1 = 9.70968 / 0.101325 = 95.827 -> 18.3595;
// Rf2 = 100 x (1.575 / 31) / (45 / 31) = 3.5 %, QcPa2 = 14.326 -> 17.6492; Rf3 =
// 0.5 %, QcPa3 = 148.04 -> 18.9927.
// US (0.5 ft, tsf, u psi): Qc1 = 97.0968 tsf = 194193.5 psf, fs 0.5 tsf = 1000
// psf, u2 602 / 31 psi = 2796.39 psf; with pa = 1.0581094 tsf and 62.4 pcf:
// 116.3597, 111.8416 (Rf2 3.5 %), 120.3873 pcf.
const TThreeLayerCase ThreeLayerCases[] = {
    {1, 0.1, {{30, 10.0, 0.01, 0.05}, {30, 1.0, 0.2, 0.05}, {30, 15.0, 0.02, 0.075}},
     {"0.100", "10.000", "0.010", "0.050"}, {3.1, 6.1, 9.0}, 301.0 / 31.0, 301000.0 / 31.0, 50.0, 6020.0 / 31.0,
     {18.35954, 17.64924, 18.99272}, "DEPTH m", "TIP RESISTANCE (MPA)", "TIP WATER PRESSURE (MPA)",
     "SIDE RESISTANCE (MPA)", "6.10"},
    {0, 0.5, {{30, 100.0, 1.0, 0.5}, {30, 10.0, 20.0, 0.5}, {30, 150.0, 2.0, 0.75}},
     {"0.500", "100.000", "1.000", "0.500"}, {15.5, 30.5, 45.0}, 3010.0 / 31.0, 6020000.0 / 31.0, 1000.0, 602.0 / 31.0 * 144.0,
     {116.35973, 111.84162, 120.38731}, "DEPTH ft.", "TIP RESISTANCE (TSF)", "TIP WATER PRESSURE (PSI)",
     "SIDE RESISTANCE (TSF)", "30.50"},
};

class CPTAutoDataTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        AskUnusualNetAreaRatio = true;
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        AskUnusualNetAreaRatio = true;
    }

    std::string WriteSounding(const std::string& name, const std::string& text) {
        const std::string path = Folder->File(name);
        std::ofstream out(path, std::ios::binary);
        out << text;
        return path;
    }

    // Opens the window with "CPT Full Data Available"; `inside` drives it,
    // then its close button closes it. The dialogs that `inside` opens are
    // answered by `answers`, in order.
    void RunWindow(std::function<void(TFRMCPTAutoData&)> inside, std::vector<TScriptedAnswer> answers = {}) {
        // Changed data: Clear Data's question comes first; No goes on without saving.
        if (DataModified)
            script->Then(platform::AnswerMessage(TModalResult::No,
                                                 QStringLiteral("WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?")));
        script->Then(platform::AnswerWindow("FRMCPTAutoData", [inside](QDialog& d) {
            auto& w = static_cast<TFRMCPTAutoData&>(d);
            inside(w);
            user_driver::ClickOn(*w.BitBtn3);
        }));
        for (TScriptedAnswer& a : answers) script->Then(a);
        user_driver::ClickOn(*Window->CBCPTFull);
        QApplication::processEvents();
    }

    // A two-layer profile typed by the user: 0 to 4 and 4 to 9.
    void TwoLayerProfile() {
        ApplyLayers(2);
        TypeProfile({layer_grid::EndDepth, layer_grid::SPTBlows}, {{"4", "10"}, {"9", "20"}});
        ASSERT_TRUE(LayerGeometryDefined);
    }

    // Replaces an edit's text key by key, then presses a key in it.
    static void TypeAndPress(QLineEdit& edit, const QString& text, int key) {
        edit.selectAll();
        for (QChar ch : text) user_driver::SendChar(&edit, ch);
        user_driver::SendKey(&edit, key);
    }

    static void ExpectSeries(const TLineSeries* s, int count, const char* what) {
        ASSERT_NE(s, nullptr) << what;
        EXPECT_EQ(s->Count(), count) << what;
    }
};

}  // namespace

// The three-layer sounding in either unit system: grid, edits, the four
// charts with their titles and units, the layers in the profile while the
// window is open, and the layer grid rebuilt from them when it closes.
TEST_F(CPTAutoDataTest, ThreeLayerSoundingInBothUnitSystems) {
    for (const TThreeLayerCase& c : ThreeLayerCases) {
        SCOPED_TRACE(c.Units == 1 ? "SI" : "US");
        if (Window) Window.reset();
        ResetState();
        AskUnusualNetAreaRatio = true;
        TFRMMain& main = Open(c.Units);
        ASSERT_TRUE(main.CBCPTFull->isEnabled());
        const std::string path = WriteSounding("three layers.txt", SoundingText(c.Bands, c.Step));

        RunWindow(
            [&](TFRMCPTAutoData& w) {
                EXPECT_EQ(w.windowTitle(), QStringLiteral("AUTOMATED CPT LAYERS"));
                EXPECT_EQ(w.RGCPTUnits->ItemIndex(), c.Units);
                EXPECT_FALSE(w.BBTNProduceLayers->isEnabled());
                user_driver::ClickOn(*w.BitBtn1);

                EXPECT_TRUE(w.BBTNProduceLayers->isEnabled());
                EXPECT_EQ(w.EDTDataRead->text(), QStringLiteral("90"));
                EXPECT_EQ(w.EDTLayersCreated->text(), QStringLiteral("3"));
                EXPECT_EQ(w.EDTMinPointsPerLayer->text(), QStringLiteral("5"));
                // The grid: a caption row and the 90 records, with 3 decimals.
                EXPECT_EQ(w.SGCPTData->RowCount(), 91);
                EXPECT_EQ(w.SGCPTData->Cells(cpt_auto::TipWaterColumn, 0), QStringLiteral("TIP WATER PRESSURE U"));
                for (int col = 0; col < cpt_auto::ColumnCount; ++col)
                    EXPECT_EQ(w.SGCPTData->Cells(col, 1), QLatin1String(c.FirstRow[col])) << col;

                // Charts: titles, axis titles with units, depth growing downwards.
                EXPECT_EQ(w.CRTLayering->Title(), QStringLiteral("TIP RESISTANCE"));
                EXPECT_EQ(w.CRTTipResistance->Title(), QStringLiteral("TIP RESISTANCE"));
                EXPECT_EQ(w.CRTTipWaterPressure->Title(), QStringLiteral("TIP WATER PRESSURE"));
                EXPECT_EQ(w.CRTSideResistance->Title(), QStringLiteral("SIDE RESISTANCE"));
                for (TLineChart* chart : {w.CRTLayering, w.CRTTipResistance, w.CRTTipWaterPressure, w.CRTSideResistance}) {
                    EXPECT_EQ(chart->LeftAxis().Title(), QLatin1String(c.DepthTitle));
                    EXPECT_TRUE(chart->LeftAxis().Inverted());
                    EXPECT_EQ(chart->LeftAxis().Minimum(), 0.0);
                    EXPECT_FALSE(chart->LegendVisible());
                }
                EXPECT_EQ(w.CRTLayering->BottomAxis().Title(), QLatin1String(c.TipTitle));
                EXPECT_EQ(w.CRTTipResistance->BottomAxis().Title(), QLatin1String(c.TipTitle));
                EXPECT_EQ(w.CRTTipWaterPressure->BottomAxis().Title(), QLatin1String(c.WaterTitle));
                EXPECT_EQ(w.CRTSideResistance->BottomAxis().Title(), QLatin1String(c.SideTitle));
                // Data curves: every record; the layering curve holds the two
                // boundary records twice (92 points); the layer values two
                // points a layer.
                ExpectSeries(w.Series1, 92, "data curve of the layering chart");
                ExpectSeries(w.Series5, 92, "layering curve");
                ExpectSeries(w.Series2, 90, "tip data");
                ExpectSeries(w.Series3, 90, "side data");
                ExpectSeries(w.Series4, 90, "tip water data");
                ExpectSeries(w.Series6, 6, "tip layers");
                ExpectSeries(w.Series7, 6, "tip water layers");
                ExpectSeries(w.Series8, 6, "side layers");
                EXPECT_NEAR(w.Series6->XValue(0), c.FirstQc, 1e-9);
                EXPECT_NEAR(w.Series6->YValue(0), c.Step, 1e-12);
                EXPECT_NEAR(w.Series6->YValue(1), c.EndDepths[0], 1e-9);
                EXPECT_NEAR(w.Series8->XValue(4), c.Bands[2].Side, 1e-12);  // layer 3 side friction
                // Layer 2 water: records 31..61, the boundary record 61 of band 3 with them.
                EXPECT_NEAR(w.Series7->XValue(2), (30.0 * c.Bands[1].TipWater + c.Bands[2].TipWater) / 31.0, 1e-12);

                // The profile holds the layers while the window is open.
                ASSERT_EQ(LayerCount, 3);
                const char* uscs[] = {"SP", "CL", "SP"};
                for (int k = 1; k <= 3; ++k) {
                    EXPECT_NEAR(Layers[k].EndDepth, c.EndDepths[k - 1], 1e-9) << k;
                    EXPECT_EQ(Layers[k].USCSClassification, uscs[k - 1]) << k;
                    EXPECT_NEAR(Layers[k].TotalUnitWeight, c.UnitWeights[k - 1], 1e-3) << k;
                }
                EXPECT_TRUE(CPTLayersStored);
            },
            {AnswerFile(QString::fromStdString(path))});

        // Taken over: the layer grid, the strip and the strength choices.
        ASSERT_EQ(LayerCount, 3);
        EXPECT_EQ(main.EdtLayersApply->text(), QStringLiteral("3"));
        EXPECT_EQ(Grid().RowCount(), 5);
        EXPECT_TRUE(LayerGeometryDefined);
        EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 3), QLatin1String(c.EndDepthCell2));
        EXPECT_EQ(Grid().Cells(layer_grid::StartDepth, 3), Grid().Cells(layer_grid::EndDepth, 2));
        const char* soils[] = {"Sand", "Clay", "Sand"};
        const char* uscs[] = {"SP", "CL", "SP"};
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(Grid().Cells(layer_grid::SoilType, k + 1), QLatin1String(soils[k - 1])) << k;
            EXPECT_EQ(Grid().Cells(layer_grid::USCSClassification, k + 1), QLatin1String(uscs[k - 1])) << k;
        }
        EXPECT_NEAR(Layers[1].CPTTip, c.TipStored1, 1e-6);
        EXPECT_NEAR(Layers[1].CPTSide, c.SideStored1, 1e-9);
        EXPECT_NEAR(Layers[2].CPTTipWater, c.WaterStored2, 1e-9);
        EXPECT_TRUE(Layers[2].CPTTipAvailable && Layers[2].CPTSideAvailable && Layers[2].CPTTipWaterAvailable);
        EXPECT_TRUE(main.CBCPT->isChecked());
        EXPECT_FALSE(main.CBCPTFull->isChecked());
        EXPECT_EQ(main.RGGranularStrength->ItemIndex(), 1);
        EXPECT_EQ(main.RGFinesStrength->ItemIndex(), 1);
        EXPECT_EQ(main.RGUnits->ItemIndex(), c.Units);
        EXPECT_EQ(UnitSystem, c.Units);
        // The user's sounding is neither changed nor joined by a copy.
        EXPECT_FALSE(std::filesystem::exists(Folder->File("three layers_Backup.txt")));
    }
}

// Soundings that cannot be layered are refused with a message; the profile
// the user typed stays as it was, and so do the window's grid and buttons.
TEST_F(CPTAutoDataTest, RefusedSoundingsLeaveTheProfileAsItWas) {
    struct TRefusal {
        const char* Name;
        const char* Text;
        const char* Message;
    };
    const TRefusal refusals[] = {
        // The record and its line, the number's column, and the columns in the file's order.
        {"letter", "1 10 0 0.1\n2 abc 0 0.1\n3 10 0 0.1\n",
         "RECORD 2 OF THE CPT DATA FILE (LINE 2): 'abc' IS NOT A NUMBER FOR ITS TIP RESISTANCE (qc). EACH RECORD OF A "
         "CPT DATA FILE HOLDS 4 NUMBERS, IN THIS ORDER: DEPTH, TIP RESISTANCE (qc), TIP WATER PRESSURE (u), SIDE "
         "FRICTION (fs)"},
        {"comma", "1 10 0 0,1\n2 10 0 0.1\n3 10 0 0.1\n",
         "RECORD 1 OF THE CPT DATA FILE (LINE 1): '0,1' IS NOT A NUMBER FOR ITS SIDE FRICTION (fs) (DECIMALS ARE "
         "WRITTEN WITH A POINT). EACH RECORD OF A CPT DATA FILE HOLDS 4 NUMBERS, IN THIS ORDER: DEPTH, TIP RESISTANCE "
         "(qc), TIP WATER PRESSURE (u), SIDE FRICTION (fs)"},
        {"short record", "1 10 0 0.1\n2 10 0 0.1\n3 10 0\n",
         "RECORD 3 OF THE CPT DATA FILE (LINE 3) ENDS AFTER 3 NUMBERS. EACH RECORD OF A CPT DATA FILE HOLDS 4 NUMBERS, "
         "IN THIS ORDER: DEPTH, TIP RESISTANCE (qc), TIP WATER PRESSURE (u), SIDE FRICTION (fs)"},
        {"two records", "1 10 0 0.1\n2 10 0 0.1\n", CPTTooFewRecordsMessage},
        // Listed bottom-up: every record after the first is shallower, so the
        // trailing records are dropped down to one.
        {"bottom-up", "4 10 0 0.1\n3 10 0 0.1\n2 10 0 0.1\n1 10 0 0.1\n", CPTTooFewRecordsMessage},
        {"depth going back", "1 10 0 0.1\n2 10 0 0.1\n1.5 10 0 0.1\n3 10 0 0.1\n",
         "THE DEPTHS OF THE CPT SOUNDING MUST INCREASE: RECORD 3 IS AT 1.500, RECORD 2 AT 2.000"},
        {"empty", "", CPTTooFewRecordsMessage},
        // What the layer grid cannot hold, so that the document could not be
        // saved: a depth above the ground surface, one below the deepest site
        // (a sounding in millimetres), a negative tip, a tip beyond 200 MPa
        // (2088.543 tsf).
        {"above the surface", "-0.5 10 0 0.1\n0.5 10 0 0.1\n1 10 0 0.1\n",
         "RECORD 1 OF THE CPT SOUNDING IS AT A NEGATIVE DEPTH (-0.500): DEPTHS ARE MEASURED DOWN FROM THE GROUND "
         "SURFACE"},
        {"millimetres", "1500 10 0 0.1\n2500 10 0 0.1\n3500 10 0 0.1\n",
         "RECORD 3 OF THE CPT SOUNDING IS AT 3500.000 ft: A DEPTH MUST LIE BETWEEN 0 AND 3280.840 ft"},
        {"negative tip", "1 10 0 0.1\n2 -1 0 0.1\n3 10 0 0.1\n",
         "RECORD 2 OF THE CPT SOUNDING HOLDS A NEGATIVE TIP RESISTANCE (-1.000)"},
        {"tip beyond a cone", "1 10 0 0.1\n2 3000 0 0.1\n3 10 0 0.1\n",
         "RECORD 2 OF THE CPT SOUNDING HOLDS A TIP RESISTANCE OF 3000.000: IT MUST LIE BETWEEN 0 AND 2088.543 TSF"},
    };
    TFRMMain& main = Open();
    TwoLayerProfile();
    const std::vector<TLayer> before = Layers;
    for (const TRefusal& r : refusals) {
        SCOPED_TRACE(r.Name);
        const std::string path = WriteSounding(std::string(r.Name) + ".txt", r.Text);
        RunWindow(
            [&](TFRMCPTAutoData& w) {
                user_driver::ClickOn(*w.BitBtn1);
                EXPECT_FALSE(w.BBTNProduceLayers->isEnabled());
                EXPECT_TRUE(w.Sounding().Records.empty());
                EXPECT_EQ(w.SGCPTData->Cells(0, 1), QString());
                EXPECT_EQ(w.Series2->Count(), 0);
                EXPECT_FALSE(w.LayersProduced());
            },
            {AnswerFile(QString::fromStdString(path)), AnswerMessage(TModalResult::OK, QLatin1String(r.Message))});
        ASSERT_EQ(LayerCount, 2);
        EXPECT_EQ(Layers, before);
        EXPECT_EQ(Grid().RowCount(), 4);
        EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 3), QStringLiteral("9"));
        EXPECT_FALSE(main.CBCPTFull->isChecked());
    }
}

// A sounding read, then a refused one: the window keeps the sounding, its
// layering and the profile it gave. A pressure unit chosen afterwards in
// which the readings would lie beyond a cone's reach (10,000 psf read as tsf
// is 20,000,000 psf, beyond 4,177,087 psf) is refused and the list goes back.
TEST_F(CPTAutoDataTest, ARefusalAfterASoundingKeepsTheWindowAndTheProfile) {
    Open(0);
    const std::string good = WriteSounding("psf.txt", SoundingText({{30, 10000.0, 1.0, 500.0}}, 0.5));
    const std::string deep = WriteSounding("deep.txt", "1 10 0 0.1\n2 10 0 0.1\n4000 10 0 0.1\n");
    const char* tooDeep = "RECORD 3 OF THE CPT SOUNDING IS AT 4000.000 ft: A DEPTH MUST LIE BETWEEN 0 AND 3280.840 ft";
    const char* asTsf =
        "RECORD 1 OF THE CPT SOUNDING HOLDS A TIP RESISTANCE OF 10000.000: IT MUST LIE BETWEEN 0 AND 2088.543 TSF";
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            // The tip and side in psf: one step down each list from TSF.
            for (QComboBox* list : {w.CBCPTTipUnits, w.CBCPTSideUnits}) {
                list->setFocus();
                user_driver::SendKey(list, Qt::Key_Down);
                ASSERT_EQ(list->currentText(), QStringLiteral("PSF"));
            }
            user_driver::ClickOn(*w.BitBtn1);
            ASSERT_EQ(w.EDTDataRead->text(), QStringLiteral("30"));
            ASSERT_EQ(LayerCount, 1);
            const std::vector<TLayer> layered = Layers;
            const TCPTSounding sounding = w.Sounding();
            EXPECT_DOUBLE_EQ(Layers[1].EndDepth, 15.0);
            EXPECT_DOUBLE_EQ(Layers[1].CPTTip, 10000.0);

            user_driver::ClickOn(*w.BitBtn1);  // deep.txt, refused
            EXPECT_EQ(w.Sounding(), sounding);
            EXPECT_EQ(w.EDTDataRead->text(), QStringLiteral("30"));
            EXPECT_EQ(w.SGCPTData->Cells(cpt_auto::DepthColumn, 30), QStringLiteral("15.000"));
            EXPECT_EQ(w.Series2->Count(), 30);
            EXPECT_EQ(Layers, layered);

            w.CBCPTTipUnits->setFocus();
            user_driver::SendKey(w.CBCPTTipUnits, Qt::Key_Up);  // TSF, refused
            EXPECT_EQ(w.CBCPTTipUnits->currentText(), QStringLiteral("PSF"));
            EXPECT_EQ(CPTTipUnits, 1);
            EXPECT_EQ(Layers, layered);
            // What the window holds is a profile the document keeps.
            const std::vector<TLayer> blocks(Layers.begin() + 1, Layers.begin() + 1 + LayerCount);
            EXPECT_EQ(StoredLayersProblem(blocks, {}, false, 0.0, 0), "");
        },
        {AnswerFile(QString::fromStdString(good)), AnswerFile(QString::fromStdString(deep)),
         AnswerMessage(TModalResult::OK, QLatin1String(tooDeep)),
         AnswerMessage(TModalResult::Yes, QStringLiteral("TAKEN AS TSF INSTEAD OF PSF")),
         AnswerMessage(TModalResult::OK, QLatin1String(asTsf))});
    EXPECT_EQ(LayerCount, 1);
    EXPECT_DOUBLE_EQ(Layers[1].CPTTip, 10000.0);
}

// Under a comma as the system's decimal separator the sounding file is still
// read with its points, while the window's edits and grid use the comma.
TEST_F(CPTAutoDataTest, CommaSeparatorSystem) {
    DecimalSeparator = ',';
    Open(1);
    const TThreeLayerCase& c = ThreeLayerCases[0];
    const std::string path = WriteSounding("three layers.txt", SoundingText(c.Bands, c.Step));
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            EXPECT_EQ(w.EDTNetAreaRatio->text(), QStringLiteral("0,80"));
            w.EDTAllowedError->setText(QStringLiteral("15,0"));
            user_driver::ClickOn(*w.BitBtn1);
            EXPECT_EQ(w.EDTLayersCreated->text(), QStringLiteral("3"));
            EXPECT_EQ(w.SGCPTData->Cells(cpt_auto::DepthColumn, 1), QStringLiteral("0,100"));
            EXPECT_EQ(w.SGCPTData->Cells(cpt_auto::TipColumn, 1), QStringLiteral("10,000"));
        },
        {AnswerFile(QString::fromStdString(path))});
    ASSERT_EQ(LayerCount, 3);
    EXPECT_NEAR(Layers[2].EndDepth, 6.1, 1e-9);
    EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 3), QStringLiteral("6,10"));
}

// Cancel in the open dialog changes nothing: no layering, the profile stays.
TEST_F(CPTAutoDataTest, CancelledOpenDialogChangesNothing) {
    TFRMMain& main = Open();
    TwoLayerProfile();
    const std::vector<TLayer> before = Layers;
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            user_driver::ClickOn(*w.BitBtn1);
            EXPECT_FALSE(w.BBTNProduceLayers->isEnabled());
            EXPECT_FALSE(w.SoundingLoaded);
        },
        {CancelFile()});
    EXPECT_EQ(LayerCount, 2);
    EXPECT_EQ(Layers, before);
    EXPECT_FALSE(main.CBCPTFull->isChecked());
    EXPECT_FALSE(main.CBCPT->isChecked());
    // Nothing was cleared, so the data still count as changed.
    EXPECT_TRUE(DataModified);
}

// "Read Raw CPT Data" in the File menu opens the same window.
TEST_F(CPTAutoDataTest, FileMenuOpensTheWindow) {
    TFRMMain& main = Open();
    ASSERT_TRUE(main.ReadRawCPTData1->isEnabled());
    bool opened = false;
    script->Then(platform::AnswerWindow("FRMCPTAutoData", [&](QDialog& d) {
        opened = true;
        user_driver::ClickOn(*static_cast<TFRMCPTAutoData&>(d).BitBtn3);
    }));
    main.ReadRawCPTData1->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(main.CBCPTFull->isChecked());
}

// The defaults the window proposes for "MIN POINTS PER LAYER": round(n / 20),
// halves to even, at least 5: 100 -> 5, 130 -> 6 (6.5), 150 -> 8 (7.5), 1000 -> 50.
TEST_F(CPTAutoDataTest, MinimumOfPointsProposedForTheSounding) {
    const std::pair<int, const char*> cases[] = {{100, "5"}, {130, "6"}, {150, "8"}, {1000, "50"}};
    Open();
    for (const auto& c : cases) {
        const int count = c.first;
        const char* const expected = c.second;
        SCOPED_TRACE(count);
        const std::string path =
            WriteSounding("uniform.txt", SoundingText({{count, 10.0, 0.01, 0.05}}, 0.02));
        RunWindow(
            [&](TFRMCPTAutoData& w) {
                user_driver::ClickOn(*w.BitBtn1);
                EXPECT_EQ(w.EDTMinPointsPerLayer->text(), QLatin1String(expected));
                // A uniform sounding never exceeds the allowance: one layer
                // from the first to the last depth, the profile's reaching up
                // to the surface.
                EXPECT_EQ(w.EDTLayersCreated->text(), QStringLiteral("1"));
                EXPECT_NEAR(w.Layering().CPTLayers[1].StartDepth, 0.02, 1e-12);
                EXPECT_EQ(Layers[1].StartDepth, 0.0);
                EXPECT_NEAR(Layers[1].EndDepth, 0.02 * count, 1e-9);
            },
            {AnswerFile(QString::fromStdString(path))});
        EXPECT_EQ(LayerCount, 1);
    }
}

// Enter in "MIN POINTS PER LAYER" or "ALLOWED  AVERAGING ERROR (%)" and the
// choice of a simulation power layer the sounding again.
// 80 records, qc 10 in records 1..39 and 100 from 40, allowed 15 %, at least
// 20 points: window 1..40 has mean (39 x 10 + 100) / 40 = 12.25 and E =
// 100 sqrt(7897.5 / 13900) = 75 % > 15 with 39 > 20 points, so layer 1 ends at
// record 40 (0.40 m) with Qc 12.25 and layer 2 holds the 100s.
TEST_F(CPTAutoDataTest, EnterAndTheSimulationPowerLayerAgain) {
    Open(1);
    const std::string path = WriteSounding("break.txt", SoundingText({{39, 10.0, 0.0, 0.1}, {41, 100.0, 0.0, 0.1}}, 0.01));
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            user_driver::ClickOn(*w.BitBtn1);
            ASSERT_TRUE(w.SoundingLoaded);
            TypeAndPress(*w.EDTMinPointsPerLayer, QStringLiteral("20"), Qt::Key_Return);
            EXPECT_TRUE(w.isVisible());  // the key is consumed: it closes nothing
            ASSERT_EQ(w.EDTLayersCreated->text(), QStringLiteral("2"));
            EXPECT_NEAR(w.Layering().CPTLayers[1].EndDepth, 0.40, 1e-12);
            EXPECT_NEAR(w.Layering().CPTLayers[1].Qc, 12.25, 1e-12);
            EXPECT_NEAR(w.Layering().CPTLayers[2].Qc, 100.0, 1e-12);
            EXPECT_NEAR(w.Series6->XValue(0), 12.25, 1e-12);
            EXPECT_EQ(LayerCount, 2);

            // An allowance no window exceeds: one layer.
            TypeAndPress(*w.EDTAllowedError, QStringLiteral("1000"), Qt::Key_Enter);
            EXPECT_EQ(w.EDTLayersCreated->text(), QStringLiteral("1"));
            EXPECT_EQ(LayerCount, 1);

            // Back to 15 %, then the straight-line fit chosen in the list.
            w.EDTAllowedError->setText(QStringLiteral("15"));
            w.CBSimulationPower->setCurrentIndex(1);
            emit w.CBSimulationPower->activated(1);
            EXPECT_EQ(w.SimulationPower, 1);
            EXPECT_GE(w.Layering().LayerCount, 2);
            EXPECT_NEAR(w.Layering().CPTLayers[1].EndDepth, 0.40, 0.05);
        },
        {AnswerFile(QString::fromStdString(path))});
    EXPECT_GE(LayerCount, 2);
}

// The net area ratio: a text that is no number and a value above 1 are
// refused; an unusual value is asked about until the user first says Yes.
TEST_F(CPTAutoDataTest, NetAreaRatioRefusalsAndQuestions) {
    Open();
    TwoLayerProfile();
    const std::vector<TLayer> before = Layers;
    const std::string path = WriteSounding("s.txt", SoundingText({{30, 100.0, 1.0, 0.5}, {30, 10.0, 2.0, 0.5}}, 0.5));
    const QString low = QStringLiteral("LESS THAN 0.5");
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            w.EDTNetAreaRatio->setText(QStringLiteral("0.4"));
            user_driver::ClickOn(*w.BitBtn1);  // the question: No
            EXPECT_TRUE(w.SoundingLoaded);
            EXPECT_FALSE(w.LayersProduced());
            EXPECT_EQ(Layers, before);
            user_driver::ClickOn(*w.BBTNProduceLayers);  // Cancel
            EXPECT_FALSE(w.LayersProduced());
            user_driver::ClickOn(*w.BBTNProduceLayers);  // Yes
            EXPECT_TRUE(w.LayersProduced());
            EXPECT_FALSE(AskUnusualNetAreaRatio);
            w.EDTNetAreaRatio->setText(QStringLiteral("0.3"));  // no question now
            user_driver::ClickOn(*w.BBTNProduceLayers);
            w.EDTNetAreaRatio->setText(QStringLiteral("1.2"));
            user_driver::ClickOn(*w.BBTNProduceLayers);
            w.EDTNetAreaRatio->setText(QStringLiteral("a"));
            user_driver::ClickOn(*w.BBTNProduceLayers);
            w.EDTNetAreaRatio->setText(QStringLiteral("0.80"));
            w.EDTMinPointsPerLayer->setText(QStringLiteral("x"));
            user_driver::ClickOn(*w.BBTNProduceLayers);
        },
        {AnswerFile(QString::fromStdString(path)), AnswerMessage(TModalResult::No, low),
         AnswerMessage(TModalResult::Cancel, low), AnswerMessage(TModalResult::Yes, low),
         AnswerMessage(TModalResult::OK, QLatin1String(NetAreaRatioRangeMessage)),
         AnswerMessage(TModalResult::OK, QStringLiteral("THE NET AREA RATIO a MUST BE A POSITIVE REAL NUMBER")),
         AnswerMessage(TModalResult::OK, QStringLiteral("THE MIN POINTS PER LAYER MUST BE A WHOLE NUMBER: 'x' IS NOT ONE"))});
    // The first question about the ratio: a warning with Yes, No and Cancel.
    const auto& shown = script->Shown();
    const auto question = std::find_if(shown.begin(), shown.end(), [&](const auto& r) { return r.Text.contains(low); });
    ASSERT_NE(question, shown.end());
    EXPECT_EQ(question->Type, platform::TMsgDlgType::Warning);
    EXPECT_EQ(question->Buttons, platform::mbYesNoCancel);
    // Taken over from the accepted layering: 30 records of 100 tsf over 30 of
    // 10 at 0.5 ft close layer 1 at record 31 (E = 16.2 % > 15), 15.5 ft.
    ASSERT_EQ(LayerCount, 2);
    EXPECT_NEAR(Layers[1].EndDepth, 15.5, 1e-9);
    EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 2), QStringLiteral("15.50"));
}

// Tip water pressures above the tip resistance: the warning, and the layers
// are not taken over; a unit list that makes them plausible stores them.
// SI defaults read u in MPa: u 2 MPa against qc 1.5 MPa is refused; as kPa
// the same numbers are 2 kPa against 1500 kPa.
TEST_F(CPTAutoDataTest, ExcessiveWaterPressuresAreNotTakenOver) {
    Open(1);
    TwoLayerProfile();
    const std::vector<TLayer> before = Layers;
    const std::string path = WriteSounding("wet.txt", SoundingText({{40, 1.5, 2.0, 0.02}}, 0.05));
    const QString warning = QStringLiteral("THE WATER PRESSURES APPEAR TO BE EXCESSIVE");
    RunWindow([&](TFRMCPTAutoData& w) {
        user_driver::ClickOn(*w.BitBtn1);
        EXPECT_TRUE(w.LayersProduced());
        EXPECT_FALSE(CPTLayersStored);
    },
              {AnswerFile(QString::fromStdString(path)), AnswerMessage(TModalResult::OK, warning)});
    EXPECT_EQ(LayerCount, 2);
    EXPECT_EQ(Layers, before);
    EXPECT_EQ(Grid().RowCount(), 4);

    RunWindow([&](TFRMCPTAutoData& w) {
        user_driver::ClickOn(*w.BitBtn1);
        w.CBCPTTipWaterUnits->setCurrentIndex(4);  // kPA
        emit w.CBCPTTipWaterUnits->activated(4);
        EXPECT_TRUE(CPTLayersStored);
        EXPECT_EQ(CPTTipWaterUnits, 4);
    },
              {AnswerFile(QString::fromStdString(path)), AnswerMessage(TModalResult::OK, warning),
               AnswerMessage(TModalResult::Yes, QStringLiteral("TAKEN AS kPA INSTEAD OF MPA"))});
    ASSERT_EQ(LayerCount, 1);
    EXPECT_NEAR(Layers[1].CPTTipWater, 2.0, 1e-12);
    EXPECT_NEAR(Layers[1].CPTTip, 1500.0, 1e-9);
}

// The window's unit switch with "Convert Data": feet to metres and tsf to
// MPa, the sounding layered again, and back. The window's unit choice is
// offered as the main window's is; code drives it here.
TEST_F(CPTAutoDataTest, UnitSwitchOfTheWindowConvertsTheSounding) {
    Open(0);
    // Depths 0.5 .. 45 ft; tsf for tip and side, psi for u.
    const std::string path = WriteSounding(
        "us.txt", SoundingText({{30, 100.0, 1.0, 0.5}, {30, 10.0, 20.0, 0.5}, {30, 150.0, 2.0, 0.75}}, 0.5));
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            EXPECT_TRUE(w.RGCPTUnits->isEnabled());
            user_driver::ClickOn(*w.BitBtn1);
            platform::SetComboIndex(*w.CBDepth, 0);  // "FT"
            w.CBCPTRefreshData->setChecked(true);
            platform::SetItemIndex(*w.RGCPTUnits, 1, [&w] { w.RGCPTUnitsClick(); });
            // 0.5 ft x 0.3048 = 0.1524 m; 100 tsf x 0.0957605 = 9.57605 MPa
            // (1 tsf = 2000 lb/ft^2 x 47.880259 Pa = 95.7605 kPa); 1 psi =
            // 0.00689476 MPa.
            EXPECT_EQ(w.CBDepth->currentText(), QStringLiteral("M"));
            EXPECT_EQ(w.CBCPTTipUnits->currentText(), QStringLiteral("MPA"));
            EXPECT_EQ(w.CBCPTTipWaterUnits->currentText(), QStringLiteral("MPA"));
            EXPECT_EQ(CPTAutoUnitSystem, 1);
            const TCPTRecord& first = w.Sounding().Records.front();
            EXPECT_NEAR(first.Depth, 0.1524, 1e-12);
            EXPECT_NEAR(first.Tip, 9.57605, 1e-4);
            EXPECT_NEAR(first.TipWater, 0.00689476, 1e-8);
            EXPECT_EQ(w.Sounding().Records.size(), 90u);
            EXPECT_EQ(w.SGCPTData->Cells(cpt_auto::DepthColumn, 1), QStringLiteral("0.152"));
            EXPECT_EQ(w.SGCPTData->Cells(cpt_auto::TipColumn, 0), QStringLiteral("TIP RESISTANCE Qc"));
            // Layered again in metres: the boundaries stay at records 31 and 61.
            ASSERT_EQ(w.Layering().LayerCount, 3);
            EXPECT_NEAR(Layers[1].EndDepth, 15.5 * 0.3048, 1e-9);
            EXPECT_EQ(w.CRTLayering->LeftAxis().Title(), QStringLiteral("DEPTH m"));

            platform::SetItemIndex(*w.RGCPTUnits, 0, [&w] { w.RGCPTUnitsClick(); });
            EXPECT_EQ(w.CBDepth->currentText(), QStringLiteral("FT"));
            EXPECT_EQ(w.CBCPTTipUnits->currentText(), QStringLiteral("TSF"));
            EXPECT_EQ(w.CBCPTTipWaterUnits->currentText(), QStringLiteral("PSI"));
            EXPECT_NEAR(w.Sounding().Records.front().Depth, 0.5, 1e-12);
            EXPECT_NEAR(w.Sounding().Records.front().Tip, 100.0, 1e-9);
            EXPECT_NEAR(w.Sounding().Records.back().Depth, 45.0, 1e-9);

            // Without conversion only the lists change; the grid stays empty.
            w.CBCPTRefreshData->setChecked(false);
            platform::SetItemIndex(*w.RGCPTUnits, 1, [&w] { w.RGCPTUnitsClick(); });
            EXPECT_EQ(w.CBCPTTipUnits->currentText(), QStringLiteral("MPA"));
            EXPECT_EQ(w.SGCPTData->Cells(cpt_auto::DepthColumn, 1), QString());
            EXPECT_NEAR(w.Sounding().Records.front().Depth, 0.5, 1e-12);
            platform::SetItemIndex(*w.RGCPTUnits, 0, [&w] { w.RGCPTUnitsClick(); });
        },
        {AnswerFile(QString::fromStdString(path))});
    EXPECT_EQ(Window->RGUnits->ItemIndex(), 0);
    EXPECT_TRUE(Window->CBRefreshData->isChecked());
}

namespace {

// A noisy sand over clay over sand: 300 records at 0.05 m, the tip scattered
// by up to +-8 % about 9, 1.2 and 14 MPa, breaks after 5.0 and 10.0 m. Within
// a layer the scatter alone gives an error near 8 / sqrt(3) = 4.6 % < 15 %.
// Past the first break, 100 records of 9 and m of 1.2 have the mean
// (900 + 1.2 m) / (100 + m) and, without scatter, E = 8.6 % for m = 1,
// 12.1 % for m = 2 and 14.8 % for m = 3; with the scatter the error passes
// 15 % within about three records, so the boundary lies within 0.25 m of the
// break (and likewise at the second).
std::string NoisyThreeLayerText() {
    std::string text;
    uint32_t state = 12345u;
    for (int k = 1; k <= 300; ++k) {
        const double depth = 0.05 * k;
        const int band = k <= 100 ? 0 : (k <= 200 ? 1 : 2);
        const double tip = band == 1 ? 1.2 : (band == 0 ? 9.0 : 14.0);
        state = state * 1664525u + 1013904223u;
        const double scatter = (static_cast<double>(state >> 8) / 16777216.0 * 2.0 - 1.0) * 0.08;
        text += Number(depth) + " " + Number(tip * (1 + scatter)) + " " + Number(0.01 + 0.1 * band) + " " +
                Number((band == 1 ? 0.04 : 0.06) * (1 - scatter)) + "\n";
    }
    return text;
}

}  // namespace

TEST_F(CPTAutoDataTest, NoisySoundingIsLayeredAtItsBreaks) {
    Open(1);
    const std::string path = WriteSounding("noisy.txt", NoisyThreeLayerText());
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            user_driver::ClickOn(*w.BitBtn1);
            EXPECT_EQ(w.EDTMinPointsPerLayer->text(), QStringLiteral("15"));  // 300 / 20
            ASSERT_EQ(w.Layering().LayerCount, 3);
        },
        {AnswerFile(QString::fromStdString(path))});
    ASSERT_EQ(LayerCount, 3);
    EXPECT_NEAR(Layers[1].EndDepth, 5.0, 0.25);
    EXPECT_NEAR(Layers[2].EndDepth, 10.0, 0.25);
    EXPECT_NEAR(Layers[3].EndDepth, 15.0, 1e-9);
    const TMaterial materials[] = {TMaterial::Sand, TMaterial::Clay, TMaterial::Sand};
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Layers[k].MaterialType, materials[k - 1]) << k;
}

// Pictures of the window with a layered sounding, both pages, at two sizes.
namespace {
// The texts a chart draws (axis labels and titles, its title), as laid out.
QStringList ChartTexts(TLineChart& chart) {
    QApplication::processEvents();
    chart.PlotArea();  // applies pending axis changes and lays the chart out
    QStringList texts;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            texts << text->toPlainText();
    return texts;
}
}  // namespace

// Every label of the GRAPHS page's charts is shown whole at both screen
// sizes: none is cut short with an ellipsis. The side resistance of the
// sounding runs from about 0.037 to 0.065 MPa, whose labels in steps of 0.005
// MPa ("0.040") were cut to "0..." in the narrow charts of the page.
TEST_F(CPTAutoDataTest, TheGraphsShowEveryAxisLabelWhole) {
    Open(1);
    const std::string path = WriteSounding("noisy.txt", NoisyThreeLayerText());
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            user_driver::ClickOn(*w.BitBtn1);
            user_driver::ClickTab(*w.PageControl1->tabBar(), 1);
            for (QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(1280, 800)}) {
                SCOPED_TRACE(size.width());
                w.setWindowState(Qt::WindowNoState);
                w.resize(size);
                QApplication::processEvents();
                for (TLineChart* chart : {w.CRTTipResistance, w.CRTTipWaterPressure, w.CRTSideResistance}) {
                    const QStringList texts = ChartTexts(*chart);
                    int numbers = 0;
                    for (const QString& t : texts) {
                        EXPECT_FALSE(t.contains(QStringLiteral("...")) || t.contains(QChar(0x2026)))
                            << chart->Title().toStdString() << ": " << t.toStdString();
                        bool isNumber = false;
                        t.toDouble(&isNumber);
                        numbers += isNumber;
                    }
                    // Both axes carry at least three labelled ticks each.
                    EXPECT_GE(numbers, 6) << chart->Title().toStdString() << ": "
                                          << texts.join(QStringLiteral(" | ")).toStdString();
                }
            }
        },
        {AnswerFile(QString::fromStdString(path))});
}

TEST_F(CPTAutoDataTest, Screenshots) {
    Open(1);
    const std::string path = WriteSounding("noisy.txt", NoisyThreeLayerText());
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            user_driver::ClickOn(*w.BitBtn1);
            for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
                w.setWindowState(Qt::WindowNoState);
                w.resize(size);
                QApplication::processEvents();
                const std::string suffix = std::to_string(size.width());
                platform::SetPageIndex(*w.PageControl1, 0);
                SaveScreenshot(w, ("cpt-layering-data-" + suffix + ".png").c_str());
                platform::SetPageIndex(*w.PageControl1, 1);
                SaveScreenshot(w, ("cpt-layering-graphs-" + suffix + ".png").c_str());
            }
        },
        {AnswerFile(QString::fromStdString(path))});
}

namespace {

// How the window is left.
enum class TImportPath { Abandoned, Cancelled, Refused, Excessive, TakenOver };
// What is done with the window's own "UNITS" after reading (or instead of it).
enum class TWindowUnits { Kept, Converted, NotConverted };

const char* PathName(TImportPath p) {
    switch (p) {
        case TImportPath::Abandoned: return "abandoned";
        case TImportPath::Cancelled: return "cancelled";
        case TImportPath::Refused: return "refused";
        case TImportPath::Excessive: return "excessive water";
        case TImportPath::TakenOver: return "taken over";
    }
    return "";
}

// Factor of a length from the system `from` into `into` (1 ft = 0.3048 m),
// and of a pressure (1 psf = 0.0478802588889 kPa).
double LengthFactor(int from, int into) { return from == into ? 1.0 : (into == 1 ? 0.3048 : 1.0 / 0.3048); }
double PressureFactor(int from, int into) {
    return from == into ? 1.0 : (into == 1 ? 0.0478802588889 : 1.0 / 0.0478802588889);
}

::testing::AssertionResult Relatively(double actual, double expected, double tolerance) {
    if (std::abs(actual - expected) <= tolerance * std::abs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

}  // namespace

// Every way of leaving the window, from either unit system, with the window's
// units kept, switched with "Convert Data" or switched without it. The
// profile the program holds afterwards is the same physical profile in the
// units then in force: the user's own two layers (0-4 and 4-9 ft or m, blow
// counts 10 and 20) when nothing was taken over, with every switch of the
// main window as it was; the sounding's layers, and nothing of the user's,
// when it was.
TEST_F(CPTAutoDataTest, EveryImportPathKeepsThePhysicalProfileAndTheSwitches) {
    const TImportPath paths[] = {TImportPath::Abandoned, TImportPath::Cancelled, TImportPath::Refused,
                                 TImportPath::Excessive, TImportPath::TakenOver};
    const TWindowUnits choices[] = {TWindowUnits::Kept, TWindowUnits::Converted, TWindowUnits::NotConverted};
    for (int start : {0, 1})
        for (TWindowUnits choice : choices)
            for (TImportPath path : paths)
                for (bool cptBefore : {false, true}) {
                    SCOPED_TRACE(std::string(start == 1 ? "SI" : "US") + ", window units " +
                                 (choice == TWindowUnits::Kept        ? "kept"
                                  : choice == TWindowUnits::Converted ? "converted"
                                                                      : "not converted") +
                                 ", " + PathName(path) + (cptBefore ? ", CPT averages checked" : ""));
                    if (Window) Window.reset();
                    ResetState();
                    AskUnusualNetAreaRatio = true;
                    TFRMMain& main = Open(start);
                    TwoLayerProfile();
                    if (cptBefore) user_driver::ClickOn(*main.CBCPT);
                    ASSERT_EQ(main.CBCPT->isChecked(), cptBefore);
                    const std::vector<TLayer> before = Layers;
                    const bool stripBefore = main.CBShowLayers->isChecked();
                    const bool sptBefore = main.CBSPT->isChecked();
                    const int granularBefore = main.RGGranularStrength->ItemIndex();
                    const int finesBefore = main.RGFinesStrength->ItemIndex();
                    const uint8_t unitsBefore[4] = {CPTTipUnits, CPTTipWaterUnits, CPTSideUnits, CPTSideWaterUnits};
                    const bool modifiedBefore = DataModified;
                    const int target = choice == TWindowUnits::Kept ? start : 1 - start;

                    const TThreeLayerCase& c = ThreeLayerCases[start == 1 ? 0 : 1];
                    // US: 1.5 tsf = 3000 psf against 30 psi = 4320 psf; SI: 1.5 MPa against 2 MPa.
                    const std::string wet = SoundingText({{40, 1.5, start == 1 ? 2.0 : 30.0, 0.02}}, 0.05);
                    const QString warning = QLatin1String(CPTExcessiveWaterPressureMessage);
                    std::vector<TScriptedAnswer> answers;
                    switch (path) {
                        case TImportPath::Abandoned: break;
                        case TImportPath::Cancelled: answers.push_back(CancelFile()); break;
                        case TImportPath::Refused:
                            answers.push_back(AnswerFile(QString::fromStdString(
                                WriteSounding("bad.txt", "1 10 0 0.1\n2 abc 0 0.1\n3 10 0 0.1\n"))));
                            answers.push_back(AnswerMessage(
                                TModalResult::OK,
                                QString::fromStdString(CPTRecordNotANumberMessage(2, 2, 1, "abc"))));
                            break;
                        case TImportPath::Excessive:
                            answers.push_back(AnswerFile(QString::fromStdString(WriteSounding("wet.txt", wet))));
                            answers.push_back(AnswerMessage(TModalResult::OK, warning));
                            // Layered again after the conversion: the same warning.
                            if (choice == TWindowUnits::Converted) answers.push_back(AnswerMessage(TModalResult::OK, warning));
                            break;
                        case TImportPath::TakenOver:
                            answers.push_back(AnswerFile(QString::fromStdString(
                                WriteSounding("three layers.txt", SoundingText(c.Bands, c.Step)))));
                            break;
                    }
                    RunWindow(
                        [&](TFRMCPTAutoData& w) {
                            if (path != TImportPath::Abandoned) user_driver::ClickOn(*w.BitBtn1);
                            if (choice == TWindowUnits::Kept) return;
                            w.CBCPTRefreshData->setChecked(choice == TWindowUnits::Converted);
                            {
                                // On the button's circle: the rest of its row is no part of it.
                                QRadioButton* button = w.RGCPTUnits->Button(target);
                                user_driver::ClickAt(button, QPoint(6, button->height() / 2));
                            }
                            EXPECT_EQ(CPTAutoUnitSystem, target);
                        },
                        answers);

                    EXPECT_EQ(UnitSystem, target);
                    EXPECT_EQ(main.RGUnits->ItemIndex(), target);
                    EXPECT_FALSE(main.CBCPTFull->isChecked());
                    const double fL = LengthFactor(start, target);
                    if (path != TImportPath::TakenOver) {
                        // The user's profile, converted with everything else.
                        ASSERT_EQ(LayerCount, 2);
                        ASSERT_EQ(Layers.size(), 3u);
                        EXPECT_TRUE(Relatively(Layers[1].EndDepth, 4.0 * fL, 1e-14));
                        EXPECT_TRUE(Relatively(Layers[2].StartDepth, 4.0 * fL, 1e-14));
                        EXPECT_TRUE(Relatively(Layers[2].EndDepth, 9.0 * fL, 1e-14));
                        EXPECT_EQ(Layers[1].SPTBlowCount, 10);
                        EXPECT_EQ(Layers[2].SPTBlowCount, 20);
                        if (target == start) {
                            EXPECT_EQ(Layers, before);
                        }
                        // The grid shows it: 4 ft = 1.2192 m, 4 m = 13.1234 ft.
                        const QString end1 = target == start ? QStringLiteral("4")
                                             : target == 1   ? QStringLiteral("1.22")
                                                             : QStringLiteral("13.12");
                        EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 2), end1);
                        EXPECT_EQ(Grid().Cells(layer_grid::StartDepth, 3), end1);
                        EXPECT_EQ(Grid().RowCount(), 4);
                        // Every switch as it was.
                        EXPECT_EQ(main.CBCPT->isChecked(), cptBefore);
                        EXPECT_EQ(main.CBShowLayers->isChecked(), stripBefore);
                        EXPECT_EQ(main.CBSPT->isChecked(), sptBefore);
                        EXPECT_EQ(main.RGGranularStrength->ItemIndex(), granularBefore);
                        EXPECT_EQ(main.RGFinesStrength->ItemIndex(), finesBefore);
                        EXPECT_EQ(DataModified, modifiedBefore);
                        if (target == start) {
                            EXPECT_EQ(CPTTipUnits, unitsBefore[0]);
                            EXPECT_EQ(CPTTipWaterUnits, unitsBefore[1]);
                            EXPECT_EQ(CPTSideUnits, unitsBefore[2]);
                            EXPECT_EQ(CPTSideWaterUnits, unitsBefore[3]);
                        }
                        continue;
                    }
                    // The sounding's layers in the units in force: layer 1 ends
                    // at 15.5 ft or 3.1 m; its tip 194193.5 psf or 9709.68 kPa.
                    ASSERT_EQ(LayerCount, 3);
                    EXPECT_TRUE(Relatively(Layers[1].EndDepth, c.EndDepths[0] * fL, 1e-9));
                    EXPECT_TRUE(Relatively(Layers[3].EndDepth, c.EndDepths[2] * fL, 1e-9));
                    // The window's own conversion of a sounding uses the CPT
                    // factors (1 MPa = 145.038 psi): a few parts in a million.
                    const double fP = PressureFactor(start, target);
                    EXPECT_TRUE(Relatively(Layers[1].CPTTip, c.TipStored1 * fP, 1e-5));
                    EXPECT_TRUE(Relatively(Layers[1].CPTSide, c.SideStored1 * fP, 1e-5));
                    EXPECT_TRUE(Relatively(Layers[2].CPTTipWater, c.WaterStored2 * fP, 1e-5));
                    // Nothing of the user's layers comes along.
                    for (int k = 1; k <= 3; ++k) {
                        EXPECT_FALSE(Layers[k].SPTDataAvailable) << k;
                        EXPECT_EQ(Layers[k].SPTBlowCount, 0) << k;
                        EXPECT_EQ(Grid().Cells(layer_grid::SPTBlows, k + 1), QString()) << k;
                    }
                    EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 2),
                              QString::fromStdString(FloatToTextFixed(Layers[1].EndDepth, 6, 2)));
                    EXPECT_TRUE(main.CBCPT->isChecked());
                    EXPECT_EQ(main.RGGranularStrength->ItemIndex(), 1);
                    EXPECT_EQ(main.RGFinesStrength->ItemIndex(), 1);
                    EXPECT_TRUE(DataModified);
                }
}

// A three-layer project with SPT counts, a water content and Atterberg limits
// is replaced by a sounding's layers: none of them reaches the new layers (the
// document is cleared before they are stored).
TEST_F(CPTAutoDataTest, TakenOverLayersCarryNothingOfThePreviousProject) {
    Open(1);
    SandClayGravelProfile("3", "6", "9");
    ASSERT_TRUE(Layers[2].PIAvailable);
    const TThreeLayerCase& c = ThreeLayerCases[0];
    const std::string path = WriteSounding("three layers.txt", SoundingText(c.Bands, c.Step));
    RunWindow([&](TFRMCPTAutoData& w) { user_driver::ClickOn(*w.BitBtn1); }, {AnswerFile(QString::fromStdString(path))});
    ASSERT_EQ(LayerCount, 3);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const TLayer& L = Layers[k];
        EXPECT_FALSE(L.SPTDataAvailable);
        EXPECT_FALSE(L.WaterContentAvailable);
        EXPECT_FALSE(L.PIAvailable);
        EXPECT_FALSE(L.LLAvailable);
        EXPECT_EQ(L.SPTN_60, 0.0);
        for (int col : {layer_grid::SPTBlows, layer_grid::WaterContent, layer_grid::PlasticityIndex,
                        layer_grid::LiquidLimit, layer_grid::DataCompatibility})
            EXPECT_EQ(Grid().Cells(col, k + 1).trimmed(), QString()) << col;
    }
    EXPECT_FALSE(Window->CBSPT->isChecked());
}

// Pictures of the main window after a US sounding was taken over with the
// window switched to "Metric" without "Convert Data", at two sizes (saved
// when STRATAVON_SCREENSHOT_DIR names a folder).
TEST_F(CPTAutoDataTest, ScreenshotsOfLayersTakenOverIntoOtherUnits) {
    Open(0);
    TwoLayerProfile();
    const TThreeLayerCase& c = ThreeLayerCases[1];
    const std::string path = WriteSounding("three layers.txt", SoundingText(c.Bands, c.Step));
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            user_driver::ClickOn(*w.BitBtn1);
            w.CBCPTRefreshData->setChecked(false);
            QRadioButton* metric = w.RGCPTUnits->Button(1);
            user_driver::ClickAt(metric, QPoint(6, metric->height() / 2));
        },
        {AnswerFile(QString::fromStdString(path))});
    ASSERT_EQ(UnitSystem, 1);
    // 15.5 ft = 4.7244 m.
    EXPECT_EQ(Grid().Cells(layer_grid::EndDepth, 2), QStringLiteral("4.72"));
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        Window->resize(size);
        QApplication::processEvents();
        SaveScreenshot(*Window, ("cpt-taken-over-si-" + std::to_string(size.width()) + ".png").c_str());
    }
}

// The units the file's columns are taken in stand beside the lists. After a
// sounding is read (SI: 10 MPa sand) and converted to US (1 MPa = 10.443 tsf,
// so 104.43 tsf), choosing PSF for the tip resistance asks first: the figures
// are not converted. No puts the list back and the layers stay; Yes stores
// the figures as psf.
TEST_F(CPTAutoDataTest, AnotherUnitForTheFiguresReadIsAskedAbout) {
    Open(1);
    const std::string path = WriteSounding("sand.txt", SoundingText({{40, 10.0, 0.0, 0.08}}, 0.1));
    std::vector<TLayer> converted;
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            EXPECT_EQ(w.LBLFileUnits->text(), QStringLiteral("UNITS OF THE FILE'S COLUMNS: DEPTH M, qc MPA, u MPA, fs MPA"));
            user_driver::ClickOn(*w.BitBtn1);
            ASSERT_TRUE(w.LayersProduced());
            // A click on the box of "Convert Data" (its left end).
            user_driver::ClickAt(w.CBCPTRefreshData, QPoint(8, w.CBCPTRefreshData->height() / 2));
            ASSERT_TRUE(w.CBCPTRefreshData->isChecked());
            QAbstractButton* us = w.RGCPTUnits->Button(0);
            user_driver::ClickAt(us, QPoint(8, us->height() / 2));
            QApplication::processEvents();
            ASSERT_EQ(CPTAutoUnitSystem, 0);
            EXPECT_EQ(w.LBLFileUnits->text(), QStringLiteral("UNITS OF THE FILE'S COLUMNS: DEPTH FT, qc TSF, u PSI, fs TSF"));
            // 10 MPa = 10 000 kPa / 95.7605 kPa per tsf = 104.427 tsf = 208 854 psf.
            EXPECT_NEAR(w.Sounding().Records.front().Tip, 104.427, 1e-3);
            ASSERT_GE(LayerCount, 1);
            EXPECT_NEAR(Layers[1].CPTTip, 208854.0, 2.0);
            converted = Layers;

            // PSF, one step down the list from TSF: No keeps everything.
            w.CBCPTTipUnits->setFocus();
            user_driver::SendKey(w.CBCPTTipUnits, Qt::Key_Down);
            QApplication::processEvents();
            EXPECT_EQ(w.CBCPTTipUnits->currentText(), QStringLiteral("TSF"));
            EXPECT_EQ(CPTTipUnits, 0);
            EXPECT_EQ(Layers, converted);
            EXPECT_EQ(w.LBLFileUnits->text(), QStringLiteral("UNITS OF THE FILE'S COLUMNS: DEPTH FT, qc TSF, u PSI, fs TSF"));

            // Yes: the figures are psf now, 104.427 psf.
            user_driver::SendKey(w.CBCPTTipUnits, Qt::Key_Down);
            QApplication::processEvents();
            EXPECT_EQ(w.CBCPTTipUnits->currentText(), QStringLiteral("PSF"));
            EXPECT_EQ(CPTTipUnits, 1);
            EXPECT_NEAR(Layers[1].CPTTip, 104.427, 1e-3);
            EXPECT_EQ(w.CRTLayering->BottomAxis().Title(), QStringLiteral("TIP RESISTANCE (PSF)"));
            EXPECT_EQ(w.LBLFileUnits->text(), QStringLiteral("UNITS OF THE FILE'S COLUMNS: DEPTH FT, qc PSF, u PSI, fs TSF"));
            for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
                w.setWindowState(Qt::WindowNoState);
                w.resize(size);
                QApplication::processEvents();
                SaveScreenshot(w, ("cpt-layering-file-units-" + std::to_string(size.width()) + ".png").c_str());
            }
        },
        {AnswerFile(QString::fromStdString(path)),
         AnswerMessage(TModalResult::No, QStringLiteral("TAKEN AS PSF INSTEAD OF TSF")),
         AnswerMessage(TModalResult::Yes, QStringLiteral("TAKEN AS PSF INSTEAD OF TSF"))});
    const auto& shown = script->Shown();
    const auto question = std::find_if(shown.begin(), shown.end(),
                                       [](const auto& r) { return r.Text.contains("ARE NOT CONVERTED"); });
    ASSERT_NE(question, shown.end());
    EXPECT_EQ(question->Type, platform::TMsgDlgType::Confirmation);
}

// Refused layering inputs, typed and run with Enter: each is named in its
// message, and the chart no longer shows the layering of the inputs before
// (its layering curve, the layers' curves and their count are emptied); the
// profile keeps the layers of the last layering that went ahead.
TEST_F(CPTAutoDataTest, ARefusedLayeringNamesItsFieldAndClearsTheChart) {
    struct Case {
        bool allowedError;  // typed into the allowed error, else into the min points
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {true, "-5", "THE ALLOWED AVERAGING ERROR MUST NOT BE NEGATIVE"},
        {true, "abc", "THE ALLOWED AVERAGING ERROR (%) MUST BE A NUMBER: 'abc' IS NOT ONE"},
        {false, "-1", "THE MIN POINTS PER LAYER MUST NOT BE NEGATIVE"},
        {false, "2.5", "THE MIN POINTS PER LAYER MUST BE A WHOLE NUMBER: '2.5' IS NOT ONE"},
    };
    Open(1);
    const std::string path =
        WriteSounding("two.txt", SoundingText({{39, 1.0, 0.0, 0.1}, {41, 10.0, 0.0, 0.1}}, 0.1));
    std::vector<TScriptedAnswer> answers{AnswerFile(QString::fromStdString(path))};
    for (const Case& c : cases) answers.push_back(AnswerMessage(TModalResult::OK, QLatin1String(c.message)));
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            user_driver::ClickOn(*w.BitBtn1);
            ASSERT_EQ(w.EDTLayersCreated->text(), QStringLiteral("2"));
            const std::vector<TLayer> layered = Layers;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.typed);
                ASSERT_GT(w.Series5->Count(), 0);
                QLineEdit& edit = c.allowedError ? *w.EDTAllowedError : *w.EDTMinPointsPerLayer;
                const QString kept = edit.text();
                edit.setFocus();
                TypeAndPress(edit, QString::fromLatin1(c.typed), Qt::Key_Return);
                EXPECT_EQ(w.Series5->Count(), 0) << "the layering curve of the inputs before";
                for (const TLineSeries* s : {w.Series6, w.Series7, w.Series8}) EXPECT_EQ(s->Count(), 0);
                EXPECT_EQ(w.EDTLayersCreated->text(), QString());
                EXPECT_GT(w.Series1->Count() + w.Series2->Count(), 0) << "the readings stay";
                EXPECT_EQ(Layers, layered);
                // Mended, the layering is back.
                TypeAndPress(edit, kept, Qt::Key_Return);
                EXPECT_EQ(w.EDTLayersCreated->text(), QStringLiteral("2"));
                EXPECT_GT(w.Series5->Count(), 0);
            }
        },
        answers);
}

// The open dialog of a sounding starts in the folder of the last document
// saved (not the program's folder): a name chosen there without its folder is
// found there. The sounding's folder is the data folder from then on.
TEST_F(CPTAutoDataTest, TheOpenDialogStartsInTheDataFolder) {
    Open(1);
    const std::filesystem::path data = Folder->Path() / "site data";
    std::filesystem::create_directories(data);
    script->Then(AnswerFile(QString::fromStdString((data / "project").string()), QStringLiteral("SAVE DATA")));
    Window->SaveData1->trigger();
    ASSERT_EQ(script->Pending(), 0) << script->Transcript().toStdString();
    ASSERT_NE(DataFolder.find("site data"), std::string::npos) << DataFolder;
    WriteSounding("site data/sand.txt", SoundingText({{40, 10.0, 0.0, 0.08}}, 0.1));
    RunWindow(
        [&](TFRMCPTAutoData& w) {
            user_driver::ClickOn(*w.BitBtn1);
            EXPECT_TRUE(w.LayersProduced());
            EXPECT_EQ(w.EDTDataRead->text(), QStringLiteral("40"));
        },
        {AnswerFile(QStringLiteral("sand.txt"), QStringLiteral("OPEN CPT DATA FILE"))});
}
