// Unit captions of the main window in both unit systems.
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>

using namespace mainwindow_test;

namespace {

struct LabelCaption {
    const char* name;
    QLabel* TFRMMain::*label;
    const char* us;
    const char* si;
};

const LabelCaption kLabels[] = {
    {"LBL01", &TFRMMain::LBL01, "ft.", "m"},
    {"LBL02", &TFRMMain::LBL02, "ft.", "m"},
    {"LBLOverburdenUnits", &TFRMMain::LBLOverburdenUnits, "ft.", "m"},
    {"LBL06", &TFRMMain::LBL06, "in.", "mm"},
    {"LBL102", &TFRMMain::LBL102, "psi", "MPa"},
    {"LblMaxAllowedPressure", &TFRMMain::LblMaxAllowedPressure, "psf", "kPa"},
    {"LBLEccentricityB", &TFRMMain::LBLEccentricityB, "ECCENTRICITY IN B (ft.)", "ECCENTRICITY IN B (m)"},
    {"LBLEccentricityL", &TFRMMain::LBLEccentricityL, "ECCENTRICITY IN L (ft.)", "ECCENTRICITY IN L (m)"},
    {"LBL10", &TFRMMain::LBL10, "ft.", "m"},
    {"LBL11", &TFRMMain::LBL11, "ft^2", "m^2"},
    {"LBL14", &TFRMMain::LBL14, "in.", "mm"},
    {"LBL20", &TFRMMain::LBL20, "ft.", "m"},
    {"LBL27", &TFRMMain::LBL27, "ft.", "m"},
    {"LBL34", &TFRMMain::LBL34, "in.", "mm"},
    {"LBL41", &TFRMMain::LBL41, "psi", "MPa"},
    {"LBL48", &TFRMMain::LBL48, "kips", "kN"},
    {"LBL49", &TFRMMain::LBL49, "k-ft", "kNm"},
    {"LBL50", &TFRMMain::LBL50, "kips", "kN"},
    {"LBLFixedTopDisplacement", &TFRMMain::LBLFixedTopDisplacement, "in.", "mm"},
    {"LBL57", &TFRMMain::LBL57, "ft.", "m"},
    {"LBL103", &TFRMMain::LBL103, "psi", "MPa"},
    {"LBL58", &TFRMMain::LBL58, "kips", "kN"},
    {"Lbl66", &TFRMMain::Lbl66, "ft.", "m"},
    {"LBL70", &TFRMMain::LBL70, "in.", "mm"},
    {"LBL108", &TFRMMain::LBL108, "ft.", "m"},
    {"LblHelixShaftLengthUnits", &TFRMMain::LblHelixShaftLengthUnits, "ft.", "m"},
    {"LblHelixShaftThicknessUnits", &TFRMMain::LblHelixShaftThicknessUnits, "in.", "mm"},
    {"LBLHelicalTensionUnits", &TFRMMain::LBLHelicalTensionUnits, "kips", "kN"},
    {"LBL133", &TFRMMain::LBL133, "psi", "MPa"},
    {"Label175", &TFRMMain::Label175, "ft.", "m"},
    {"Label154", &TFRMMain::Label154, "psf", "kPa"},
    {"Label152", &TFRMMain::Label152, "pcf", "kN/m^3"},
    {"LblGWEarthPressure", &TFRMMain::LblGWEarthPressure, "lb/ft", "kN/m"},
    {"Label184", &TFRMMain::Label184, "lb-ft/ft", "kN m/m"},
};

struct GridCaption {
    const char* name;
    TStringGrid* TFRMMain::*grid;
    int col;
    const char* us;
    const char* si;
};

const GridCaption kGrids[] = {
    {"SGrdProperties", &TFRMMain::SGrdProperties, 1, "ft.", "m"},
    {"SGrdProperties", &TFRMMain::SGrdProperties, 3, "ft.", "m"},
    {"SGrdProperties", &TFRMMain::SGrdProperties, 5, "SELECTION", "SELECTION"},
    {"SGrdProperties", &TFRMMain::SGrdProperties, 6, "pcf", "kN/m^3"},
    {"SGrdProperties", &TFRMMain::SGrdProperties, 7, "per/ft.", "per/30cm"},
    {"SGrdProperties", &TFRMMain::SGrdProperties, 9, " ", " "},
    {"SGrdProperties", &TFRMMain::SGrdProperties, 12, "%", "%"},
    {"SGrdStrength", &TFRMMain::SGrdStrength, 1, "SELECTION", "SELECTION"},
    {"SGrdStrength", &TFRMMain::SGrdStrength, 2, "Blows per ft.", "Blows per 30 cm"},
    {"SGrdStrength", &TFRMMain::SGrdStrength, 3, "pcf", "kN/m^3"},
    {"SGrdStrength", &TFRMMain::SGrdStrength, 6, "psf", "kPa"},
    {"SGrdStrength", &TFRMMain::SGrdStrength, 7, "DEGREES", "DEGREES"},
    {"SGrdStrength", &TFRMMain::SGrdStrength, 10, " ", " "},
    {"SGrdShallowBC", &TFRMMain::SGrdShallowBC, 1, "ft.", "m"},
    {"SGrdShallowBC", &TFRMMain::SGrdShallowBC, 2, "psf", "kPa"},
    {"SGrdShallowBC", &TFRMMain::SGrdShallowBC, 3, "in.", "mm"},
    {"SGrdShallowBC", &TFRMMain::SGrdShallowBC, 5, "in./in.", "mm/mm"},
    {"SGRDPileAxialBC", &TFRMMain::SGRDPileAxialBC, 0, "ft.", "m"},
    {"SGRDPileAxialGroupBC", &TFRMMain::SGRDPileAxialGroupBC, 3, "kips", "kN"},
    {"SGRDSelectPileGroup", &TFRMMain::SGRDSelectPileGroup, 1, "in.", "mm"},
    {"SGRDTransversePile", &TFRMMain::SGRDTransversePile, 2, "ft^4", "m^4"},
    {"SGRDTransversePile", &TFRMMain::SGRDTransversePile, 3, "k/ft^2", "kN/m^2"},
    {"SGRDLateralPileGroup", &TFRMMain::SGRDLateralPileGroup, 4, "in.", "mm"},
    {"SGRDLateralPileGroup", &TFRMMain::SGRDLateralPileGroup, 6, "k-ft", "kNm"},
    {"sGRDExpansivePiles", &TFRMMain::sGRDExpansivePiles, 5, "ft.", "m"},
    {"sGRDExpansivePiles", &TFRMMain::sGRDExpansivePiles, 2, "kips", "kN"},
    {"SGRHelixData", &TFRMMain::SGRHelixData, 1, "in.", "mm"},
    {"SGRHelixData", &TFRMMain::SGRHelixData, 2, "ft.", "m"},
    {"SGRHelixData", &TFRMMain::SGRHelixData, 4, "kips", "kN"},
};

void ExpectCaptions(TFRMMain& w, bool si) {
    for (const auto& c : kLabels) EXPECT_EQ((w.*c.label)->text().toStdString(), si ? c.si : c.us) << c.name;
    for (const auto& c : kGrids)
        EXPECT_EQ((w.*c.grid)->Cells(c.col, 1).toStdString(), si ? c.si : c.us) << c.name << " col " << c.col;
    EXPECT_EQ(w.CBBearingLoad->text().toStdString(), si ? "SHOW BEARING LOAD (kN)" : "SHOW BEARING LOAD (KIPS)");
    EXPECT_EQ(SmallLengthDecimals, si ? 1 : 2);
}

}  // namespace

TEST_F(MainWindowTest, UnitCaptionsInBothUnitSystems) {
    TFRMMain& w = Open(0);
    ExpectCaptions(w, false);
    UnitSystem = 1;
    w.SetLabels();
    ExpectCaptions(w, true);
    UnitSystem = 0;
    w.SetLabels();
    ExpectCaptions(w, false);
}

TEST_F(MainWindowTest, UnitCaptionsOfACreationInSI) {
    TFRMMain& w = Open(1);
    ExpectCaptions(w, true);
}

TEST_F(MainWindowTest, BearingLoadSwitchesTheAllowedPressureToAForce) {
    TFRMMain& w = Open(0);
    w.CBBearingLoad->setChecked(true);
    w.SetLabels();
    EXPECT_EQ(w.SGrdShallowBC->Cells(2, 1), QStringLiteral("kips"));
    EXPECT_EQ(w.LblMaxAllowedPressure->text(), QStringLiteral("kips"));
}
