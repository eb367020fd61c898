// The CPT values window: units by unit system, conversion to the stored
// pressure unit, availability, refusals, and the layer it stores into.
#include "app/CPTUnit.h"

#include "tests/app/SiteWindowsTestSupport.h"
#include "tests/platform/QtPrinters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class CPTWindow : public ::testing::Test {
protected:
    void SetUp() override { Profile(0); }
    // Three layers, with layer 2 selected.
    void Profile(uint8_t units) {
        site_test::ResetState(units);
        LayerCount = 3;
        Layers.assign(4, TLayer{});
        for (int i = 1; i <= 3; ++i) {
            Layers[i].StartDepth = 5.0 * (i - 1);
            Layers[i].EndDepth = 5.0 * i;
        }
        SelectedLayer = 2;
    }
    void Fill(TFRMCPTData& w, const char* tip, const char* side, const char* tipWater, const char* sideWater) {
        w.EDTCPTTip->setText(tip);
        w.EDTCPTSide->setText(side);
        w.EDTCPTTipWater->setText(tipWater);
        w.EDTCPTSideWater->setText(sideWater);
    }
};

TEST_F(CPTWindow, UnitListsFollowTheUnitSystem) {
    TFRMCPTData w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("CPT DATA"));
    for (QComboBox* c : {w.CBCPTTipUnits, w.CBCPTSideUnits, w.CBCPTTipWaterUnits, w.CBCPTSideWaterUnits}) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->count(), 5);
        EXPECT_EQ(c->itemText(3), QStringLiteral("MPa"));
    }
    CPTTipUnits = CPTTipWaterUnits = CPTSideUnits = CPTSideWaterUnits = 1;
    w.ShowForLayer(2);
    EXPECT_EQ(w.CBCPTTipUnits->currentText(), QStringLiteral("tsf"));
    EXPECT_EQ(w.CBCPTTipWaterUnits->currentText(), QStringLiteral("psi"));
    EXPECT_EQ(w.CBCPTSideUnits->currentText(), QStringLiteral("tsf"));
    EXPECT_EQ(w.CBCPTSideWaterUnits->currentText(), QStringLiteral("psi"));
    EXPECT_EQ(CPTTipUnits, 0);
    EXPECT_EQ(CPTTipWaterUnits, 2);
    EXPECT_EQ(CPTSideUnits, 0);
    EXPECT_EQ(CPTSideWaterUnits, 2);
    w.close();

    UnitSystem = 1;
    w.ShowForLayer(2);
    w.FormActivate();
    EXPECT_EQ(CPTTipUnits, 3);
    EXPECT_EQ(CPTTipWaterUnits, 4);
    EXPECT_EQ(CPTSideUnits, 3);
    EXPECT_EQ(CPTSideWaterUnits, 4);
    EXPECT_EQ(w.CBCPTSideWaterUnits->currentText(), QStringLiteral("kPa"));
}

TEST_F(CPTWindow, ReadingsAreConvertedToTheStoredUnit) {
    {
        // US: tip 1.5 tsf = 3000 psf, tip water 10 psi = 1440 psf, side 0.25 tsf
        // = 500 psf, side water 2 psi = 288 psf.
        TFRMCPTData w;
        w.ShowForLayer(2);
        Fill(w, "1.5", "0.25", "10", "2");
        w.BitBtn1->click();
        EXPECT_FALSE(w.isVisible());
        const TLayer& L = Layers[2];
        EXPECT_DOUBLE_EQ(L.CPTTip, 3000);
        EXPECT_DOUBLE_EQ(L.CPTTipWater, 1440);
        EXPECT_DOUBLE_EQ(L.CPTSide, 500);
        EXPECT_DOUBLE_EQ(L.CPTSideWater, 288);
        EXPECT_TRUE(L.CPTTipAvailable && L.CPTTipWaterAvailable && L.CPTSideAvailable && L.CPTSideWaterAvailable);
        // Opening again shows them in tsf and psi with three decimals.
        w.ShowForLayer(2);
        EXPECT_EQ(w.EDTCPTTip->text(), "1.500");
        EXPECT_EQ(w.EDTCPTTipWater->text(), "10.000");
        EXPECT_EQ(w.EDTCPTSide->text(), "0.250");
        EXPECT_EQ(w.EDTCPTSideWater->text(), "2.000");
        EXPECT_EQ(w.CBLayers->currentText(), "2");
        // A layer without readings shows "0.00".
        w.ShowForLayer(3);
        EXPECT_EQ(w.EDTCPTTip->text(), "0.00");
    }
    {
        // SI: tip 2 MPa = 2000 kPa, tip water 50 kPa.
        Profile(1);
        TFRMCPTData w;
        w.ShowForLayer(2);
        Fill(w, "2", "0.05", "50", "0");
        w.BitBtn1->click();
        EXPECT_DOUBLE_EQ(Layers[2].CPTTip, 2000);
        EXPECT_DOUBLE_EQ(Layers[2].CPTSide, 50);
        EXPECT_DOUBLE_EQ(Layers[2].CPTTipWater, 50);
        EXPECT_FALSE(Layers[2].CPTSideWaterAvailable);
    }
}

// An import that read its readings in MPa and kPa left those unit indexes
// behind; under US units the window still shows tsf and psi: 3000 psf =
// 1.5 tsf, 1440 psf = 10 psi, 500 psf = 0.25 tsf, 288 psf = 2 psi.
TEST_F(CPTWindow, FirstOpeningAfterAnImportShowsTheUnitSystemsUnits) {
    TLayer& L = Layers[2];
    L.CPTTip = 3000;
    L.CPTTipWater = 1440;
    L.CPTSide = 500;
    L.CPTSideWater = 288;
    L.CPTTipAvailable = L.CPTTipWaterAvailable = L.CPTSideAvailable = L.CPTSideWaterAvailable = true;
    CPTTipUnits = CPTSideUnits = 3;
    CPTTipWaterUnits = CPTSideWaterUnits = 4;
    TFRMCPTData w;
    w.ShowForLayer(2);
    EXPECT_EQ(w.CBCPTTipUnits->currentText(), QStringLiteral("tsf"));
    EXPECT_EQ(w.EDTCPTTip->text(), "1.500");
    EXPECT_EQ(w.EDTCPTTipWater->text(), "10.000");
    EXPECT_EQ(w.EDTCPTSide->text(), "0.250");
    EXPECT_EQ(w.EDTCPTSideWater->text(), "2.000");
    // OK stores the shown values back unchanged.
    w.BitBtn1->click();
    EXPECT_DOUBLE_EQ(L.CPTTip, 3000);
    EXPECT_DOUBLE_EQ(L.CPTSideWater, 288);
}

TEST_F(CPTWindow, EmptyAndTinyReadingsAreStoredButNotAvailable) {
    TFRMCPTData w;
    w.ShowForLayer(2);
    Layers[2].CPTSideWater = 99;
    Layers[2].CPTSideWaterAvailable = true;
    // Tip 0.000001 tsf = 0.002 psf: stored, counts as available (above 1e-5);
    // side 0.000000004 tsf = 8e-6 psf: at most 1e-5, stored but not available.
    Fill(w, "0.000001", "0.000000004", "", "");
    TDialogScript script;  // no message expected
    w.BitBtn1->click();
    EXPECT_EQ(script.Problems(), "") << script.Transcript();
    EXPECT_EQ(w.EDTCPTTipWater->text(), "0.00");
    EXPECT_EQ(w.EDTCPTSideWater->text(), "0.00");
    const TLayer& L = Layers[2];
    EXPECT_DOUBLE_EQ(L.CPTTip, 0.002);
    EXPECT_TRUE(L.CPTTipAvailable);
    EXPECT_DOUBLE_EQ(L.CPTSide, 8e-6);
    EXPECT_FALSE(L.CPTSideAvailable);
    EXPECT_EQ(L.CPTSideWater, 0.0);
    EXPECT_FALSE(L.CPTSideWaterAvailable);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(CPTWindow, EachRefusedReadingShowsItsMessageAndNothingIsStored) {
    struct Case {
        const char* tip;
        const char* side;
        const char* tipWater;
        const char* sideWater;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "0.5", "10", "1", "Tip resistance must be a positive real number"},
        {"-1", "0.5", "10", "1", "Tip resistance must be a positive real number"},
        {"1", "0.5", "1.2.3", "1", "Data Input Error for CPT Tip Water Pressure"},
        {"1", "x", "10", "1", "Side resistance must be a positive real number"},
        {"1", "-0.5", "10", "1", "Side resistance must be a positive real number"},
        {"1", "0.5", "10", "?", "Data Input Error for CPT Side Water Pressure"},
        // Beyond 200 MPa (2088.5 tsf, a water pressure 29007.5 psi either way).
        {"3000", "0.5", "10", "1", "Tip resistance must not exceed 200 MPa (2088.5 tsf)"},
        {"1", "2500", "10", "1", "Side resistance must not exceed 200 MPa (2088.5 tsf)"},
        {"1", "0.5", "-30000", "1", "Tip water pressure must lie between -200 and 200 MPa (-29007.5 psi to 29007.5 psi)"},
        // A number smaller than any measured value is said to be one, in the
        // words of the document's check.
        {"1e-320", "0.5", "10", "1",
         "THE CPT TIP RESISTANCE (1E-320) IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A MEASURED VALUE"},
        {"1", "0.5", "10", "-1e-315",
         "THE CPT SIDE WATER PRESSURE (-1E-315) IS SMALLER THAN ANY MEASURED VALUE: TYPE 0 OR A MEASURED VALUE"},
    };
    for (const Case& c : cases) {
        SetUp();
        Layers[2].CPTTip = 4000;
        Layers[2].CPTSide = 700;
        Layers[2].CPTTipWater = 20;
        Layers[2].CPTSideWater = 30;
        Layers[2].CPTTipAvailable = Layers[2].CPTSideAvailable = true;
        Layers[2].CPTTipWaterAvailable = Layers[2].CPTSideWaterAvailable = true;
        TFRMCPTData w;
        w.ShowForLayer(2);
        Fill(w, c.tip, c.side, c.tipWater, c.sideWater);
        TDialogScript script;
        script.Then(AnswerMessage(TModalResult::Retry, c.message));
        w.BitBtn1->click();
        EXPECT_EQ(script.Problems(), "") << c.message << script.Transcript();
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0].Type, TMsgDlgType::Error);
        EXPECT_EQ(script.Shown()[0].Buttons, unsigned(mbRetry));
        EXPECT_TRUE(w.isVisible()) << c.message;
        EXPECT_FALSE(w.bCanClose);
        // A refusal stores nothing: the refused reading and the accepted ones
        // keep their values and flags.
        const TLayer& L = Layers[2];
        EXPECT_EQ(L.CPTTip, 4000) << c.message;
        EXPECT_EQ(L.CPTSide, 700) << c.message;
        EXPECT_EQ(L.CPTTipWater, 20) << c.message;
        EXPECT_EQ(L.CPTSideWater, 30) << c.message;
        EXPECT_TRUE(L.CPTTipAvailable && L.CPTSideAvailable && L.CPTTipWaterAvailable && L.CPTSideWaterAvailable)
            << c.message;
    }
}

TEST_F(CPTWindow, NegativeWaterPressuresAreStored) {
    TFRMCPTData w;
    w.ShowForLayer(2);
    Fill(w, "1", "0.1", "-2", "-1");
    w.BitBtn1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_DOUBLE_EQ(Layers[2].CPTTipWater, -288);
    EXPECT_TRUE(Layers[2].CPTTipWaterAvailable);
    EXPECT_DOUBLE_EQ(Layers[2].CPTSideWater, -144);
}

TEST_F(CPTWindow, StoresIntoTheLayerItWasOpenedFor) {
    TFRMCPTData w;
    w.ShowForLayer(2);
    SelectedLayer = 3;  // row 4 (layer 3) selected while the window is open
    Fill(w, "1.5", "0.1", "0", "0");
    w.BitBtn1->click();
    EXPECT_DOUBLE_EQ(Layers[2].CPTTip, 3000);
    EXPECT_TRUE(Layers[2].CPTTipAvailable);
    EXPECT_FALSE(Layers[3].CPTTipAvailable);
    EXPECT_EQ(Layers[3].CPTTip, 0.0);
}

TEST_F(CPTWindow, CancelStoresNothing) {
    TFRMCPTData w;
    w.ShowForLayer(2);
    Fill(w, "1.5", "0.1", "0", "0");
    w.BitBtn2->click();
    EXPECT_TRUE(w.bCancel);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Layers[2].CPTTipAvailable);
    EXPECT_EQ(Layers[2].CPTTip, 0.0);
}

TEST_F(CPTWindow, TheUnitChoiceIsDisabledWhileActiveAndGetsItsStateBack) {
    QWidget units;
    TFRMCPTData w;
    w.SetUnitChoice(&units);
    w.ShowForLayer(2);
    w.FormActivate();
    w.FormActivate();  // activated again (after a message box, say)
    EXPECT_FALSE(units.isEnabled());
    EXPECT_EQ(w.CBLayers->count(), 3);
    EXPECT_EQ(w.CBLayers->currentText(), "2");
    w.BitBtn2->click();
    EXPECT_TRUE(units.isEnabled());

    // A unit choice that was disabled before stays disabled.
    units.setEnabled(false);
    w.ShowForLayer(1);
    w.FormActivate();
    w.BitBtn2->click();
    EXPECT_FALSE(units.isEnabled());
}

TEST_F(CPTWindow, ALayerThatIsGoneIsRefused) {
    TFRMCPTData w;
    w.ShowForLayer(3);
    LayerCount = 2;
    Layers.resize(3);
    EXPECT_THROW(w.validateForm(), std::exception);
    EXPECT_THROW(w.ShowForLayer(5), std::exception);
}

}  // namespace
