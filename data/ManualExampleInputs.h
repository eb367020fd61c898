#pragma once
// The inputs of the User's Manual's worked examples, as the manual has the
// user type them: the texts typed into the pages' grids and edits. The
// manual-examples test types them through the real window and checks the
// figures; the maker of the manual's pictures types the same ones before it
// grabs each page, so a picture shows what the section's steps give.
// Depths and unit weights are in the unit system of the example (US unless
// said otherwise).

namespace manual_example {

// A site of one layer from the ground: on the Geotechnical Data page its soil
// picked from the materials list, its end depth, dry unit weight and W (and
// LL where given) typed; on the Strength Parameters page its friction angle
// and cohesion typed where given (nullptr: not typed).
struct TOneLayerSite {
    const char* Soil;
    const char* EndDepth;
    const char* DryUnitWeight;
    const char* WaterContent;
    const char* LiquidLimit;
    const char* FrictionAngle;
    const char* Cohesion;
};

// Sections 5 and 6: sand 0-60 ft, 100 pcf and W 15 % (115.0 pcf), phi 30.
inline constexpr TOneLayerSite kFootingSite{"SAND", "60", "100", "15", nullptr, "30", nullptr};
// Section 7, laterally loaded piles: sand 0-60 ft, 115.0 pcf, phi 32.
inline constexpr TOneLayerSite kLateralPileSite{"SAND", "60", "100", "15", nullptr, "32", nullptr};
// Section 8: clay 0-20 ft, 100 pcf, W 20 % and LL 60 % (120.0 pcf), c 1500 psf.
inline constexpr TOneLayerSite kExpansiveSite{"CLAY", "20", "100", "20", "60", nullptr, "1500"};
// Section 9: sand 0-100 ft, 100 pcf and W 20 % (120.0 pcf), phi 32.
inline constexpr TOneLayerSite kFlexibleWallSite{"SAND", "100", "100", "20", nullptr, "32", nullptr};
// Section 10, in SI: one layer 0-50 m, 15 kN/m^3 and W 20 % (18.0 kN/m^3), phi' 30 and c' 5 kPa.
inline constexpr TOneLayerSite kSlopeSite{"SAND", "50", "15", "20", nullptr, "30", "5"};
// Section 11: clay 0-40 ft, 100 pcf and W 20 % (120.0 pcf), c 1000 psf.
inline constexpr TOneLayerSite kHelicalSite{"CLAY", "40", "100", "20", nullptr, nullptr, "1000"};
// Section 12: sand 0-60 ft, 100 pcf and W 10 % (110.0 pcf), phi 30.
inline constexpr TOneLayerSite kWallSite{"SAND", "60", "100", "10", nullptr, "30", nullptr};

// Section 5's ranges on the Shallow Bearing Capacity page (also those of
// Sections 6 and 8): embedment, width, factor of safety, allowed settlement.
struct TFootingRanges {
    const char* MinDepth;
    const char* MaxDepth;
    const char* MinWidth;
    const char* MaxWidth;
    const char* FactorOfSafety;
    const char* MaxSettlement;
};
inline constexpr TFootingRanges kFootingRanges{"2", "4", "3", "8", "3", "1"};
// The footing whose row Sections 5 and 8 read, as the grids show its embedment and width.
inline constexpr const char* kFootingRowEmbedment = "2.00";
inline constexpr const char* kFootingRowWidth = "4.00";
// Section 8: the prescribed pressure of the footings, the active zone and the acceptable swell.
inline constexpr const char* kExpansivePressure = "3000";
inline constexpr const char* kExpansiveActiveDepth = "8";
inline constexpr const char* kExpansiveAcceptableSwell = "1";

// Sections 2 and 3: the example profile, three layers with their soil and
// USCS class picked, the texts of each layer's end depth, blow count, W, PI
// and LL ("" not typed); SPT with the automatic hammer, the 4 in borehole,
// the standard sampler and the rod length "10 to 13 ft." (the items of the
// SPT window's four groups); water at 8 ft.
struct TProfileLayer {
    const char* Soil;
    const char* USCS;
    const char* EndDepth;
    const char* Blows;
    const char* WaterContent;
    const char* PlasticityIndex;
    const char* LiquidLimit;
};
inline constexpr TProfileLayer kExampleProfile[3] = {{"SILTY SAND", "SM", "3", "12", "", "", ""},
                                                     {"CLAY", "CL", "10", "8", "28", "25", "50"},
                                                     {"SANDY GRAVEL", "GW", "20", "35", "", "", ""}};
inline constexpr int kExampleSPTChoices[4] = {2, 0, 0, 0};  // energy, borehole, sampler, rod length
inline constexpr const char* kExampleWaterTable = "8";

// Section 7, axially loaded piles: the example profile with the gravel to 60
// ft, each layer's dry unit weight and W typed ("" not typed), the strengths
// typed (phi, c, phi); a driven steel cylinder of 1 ft, its top at 2 ft,
// lengths 20 to 30 ft, factors of safety 3 (tip) and 2 (side).
inline constexpr const char* kPileGravelEnd = "60";
inline constexpr const char* kPileDryUnitWeights[3][2] = {{"100", ""}, {"93.75", ""}, {"104", "25"}};
inline constexpr const char* kPileFrictionAngle1 = "34";
inline constexpr const char* kPileCohesion2 = "1000";
inline constexpr const char* kPileFrictionAngle3 = "38";
struct TAxialPile {
    const char* Width;
    const char* Top;
    const char* MinLength;
    const char* MaxLength;
    const char* TipFS;
    const char* SideFS;
};
inline constexpr TAxialPile kAxialPile{"1", "2", "20", "30", "3", "2"};
// Its group in the pile group window: rows, columns, both spacings (ft), the
// vertical load (kips), the eccentricities and the transition coefficient.
struct TAxialGroup {
    const char* Rows;
    const char* Columns;
    const char* Spacing;
    const char* VerticalLoad;
    const char* Eccentricity;
    const char* TransitionCoefficient;
};
inline constexpr TAxialGroup kAxialGroup{"3", "3", "3", "300", "0", "2"};

// Section 7, laterally loaded single pile: a steel cylinder of 1 ft from the
// ground, 10 ft long (the Maximum and the Minimum Depth of Embedment), F_Y
// 50,000 psi, 20 kips and no moment at its free top.
inline constexpr const char* kLateralPileWidth = "1";
inline constexpr const char* kLateralPileTop = "0";
inline constexpr const char* kLateralPileLength = "10";
inline constexpr const char* kLateralPileGroupLength = "20";
inline constexpr const char* kLateralPileFY = "50000";
inline constexpr const char* kLateralTopLoad = "20";
inline constexpr const char* kLateralTopMoment = "0";

// Section 9: the sheet pile chosen in its list.
inline constexpr const char* kSheetPile = "PZ27";

// Section 10: the 2:1 cut, drawn with four clicks (m) and then typed exactly
// in "Coordinates of Slope Points".
inline constexpr double kSlopeClicks[4][2] = {{0, -10}, {5, -10}, {15, 0}, {25, 0}};
inline constexpr const char* kSlopePoints[4][2] = {{"-30", "-10"}, {"0", "-10"}, {"20", "0"}, {"50", "0"}};

// Section 11: a 3 in shaft with two plates (diameter in, depth ft), 5 kips in
// compression and in tension.
inline constexpr const char* kHelixPlateCount = "2";
inline constexpr const char* kHelixShaftDiameter = "3";
inline constexpr const char* kHelixCompression = "5";
inline constexpr const char* kHelixTension = "5";
inline constexpr const char* kHelixPlates[2][2] = {{"12", "3"}, {"15", "8"}};

// Section 13: the sounding, 80 records every 0.1 m from the ground: qc 1 MPa
// and fs 0.04 MPa to 3.9 m, then 10 and 0.05 MPa (depth, qc, u, fs).
inline constexpr int kSoundingRecords = 80;
inline constexpr int kSoundingFirstOfLayer2 = 40;

}  // namespace manual_example
