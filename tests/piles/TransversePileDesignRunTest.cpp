// The bending design run of the laterally loaded single pile without the
// window: the table, the diagram, "temppile3", the refused inputs, a failed
// solution and the search for the largest proportional loads, in both unit
// systems.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "piles/TransversePileDesignRun.h"
#include "tests/common/TestFolder.h"
#include "tests/piles/PileProfile.h"
#include "piles/ui/PileRunInputs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One layer from the surface to 60 ft or 20 m, no water table.
void SetSoil(uint8_t units, TMaterial material, double unitWeight, double cohesion, double phi) {
    SetGlobalsToLoadValues();
    UnitSystem = units;
    Layers.assign(2, TLayer{});
    LayerCount = 1;
    TLayer& l = Layers[1];
    l.bLayerDefined = true;
    l.MaterialType = material;
    l.Drained = material == TMaterial::Sand || material == TMaterial::Gravel;
    l.EndDepth = units == 1 ? 20.0 : 60.0;
    l.Length = l.EndDepth;
    l.AverageDepth = l.EndDepth / 2.0;
    l.UnitWeight = unitWeight;
    l.TotalUnitWeight = unitWeight;
    l.cohesion = cohesion;
    l.FrictionAngle = phi;
    l.OCR = 1.0;  // normally consolidated
    LayerGeometryDefined = true;
}

// Medium dense sand, phi = 32.
void Sand(uint8_t units) { SetSoil(units, TMaterial::Sand, units == 1 ? 18.0 : 115.0, 0.0, 32.0); }
// Soft clay, c = 200 psf, 100 pcf.
void SoftClay() { SetSoil(0, TMaterial::Clay, 100.0, 200.0, 0.0); }

// The page's defaults: a 1 ft (0.3 m) steel cylinder 10 ft (3 m) long,
// F_Y 50000 psi (345 MPa), H = 20 kips (60 kN).
TTransversePileDesignInput Defaults(uint8_t units) {
    const bool si = units == 1;
    TTransversePileDesignInput in;
    in.PileLength = si ? 3.0 : 10.0;
    in.Section.Shape = TPileShape::Cylindrical;
    in.Section.Width = si ? 0.3 : 1.0;
    in.Section.Area = kPi * in.Section.Width * in.Section.Width / 4.0;
    in.SteelStrength = si ? 345.0 : 50000.0;
    in.TopHLoad = si ? 60.0 : 20.0;
    in.Profile = CurrentSoilProfile();
    return in;
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class TransversePileDesignRunTest : public ::testing::Test {
protected:
    void SetUp() override { DecimalSeparator = '.'; }
    void TearDown() override {
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
    }
};

// The same pile straight from the engine.
TTransversePile EngineOf(const TTransversePileDesignInput& in, double modulus, bool& converged, double hFactor,
                         double mFactor) {
    const double ff = UnitSystem == 1 ? 1.0 : 1000.0;
    return TTransversePile(in.ElementCount, in.Material, in.Direction, in.PileLength, std::max(in.PileTopDepth, 0.0),
                           0.0, modulus, 1.0, in.TopNLoad * ff, hFactor * in.TopHLoad * ff,
                           mFactor * in.TopMLoad * ff, 0.0, 0.0, in.TopDisplacementFixed, in.TopRotationFixed,
                           converged, in.Section, in.Profile);
}

}  // namespace

TEST_F(TransversePileDesignRunTest, DefaultRunUSCustomary) {
    Sand(0);
    const TTransversePileDesignInput in = Defaults(0);
    const double pileModulus = PileModulus;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved);
    EXPECT_TRUE(r.Message.empty());
    EXPECT_GT(r.Iterations, 2);
    EXPECT_EQ(PileModulus, pileModulus);  // the run writes no global
    // Steel: E = 4.176e9 psf (29,000 ksi); strength 50000 psi x 144 = 7.2e6 psf; H = 20 x 1000 lb.
    EXPECT_DOUBLE_EQ(r.Modulus, 4.176e9);
    EXPECT_DOUBLE_EQ(r.MaterialStress, 7.2e6);
    EXPECT_DOUBLE_EQ(r.TopHLoad, 20000.0);

    bool converged = false;
    const TTransversePile pile = EngineOf(in, 4.176e9, converged, 1.0, 1.0);
    ASSERT_TRUE(converged);
    // 33 grid rows: the two heading rows and nodes 1, 21, .., 601 in rows 2..32.
    EXPECT_EQ(r.TableRowCount, 33);
    ASSERT_EQ(r.TableRows.size(), 31u);
    for (std::size_t k = 0; k < r.TableRows.size(); ++k) {
        EXPECT_EQ(r.TableRows[k].GridRow, static_cast<int>(k) + 2);
        EXPECT_EQ(r.TableRows[k].Node, 20 * static_cast<int>(k) + 1);
    }
    // Node 1: depth 0, B = 1 ft, I = pi/64 = 0.049087 ft^4, the top shear H and no moment.
    const auto& top = r.TableRows[0].Cells;
    EXPECT_EQ(top[0], "0.00");
    EXPECT_EQ(top[1], "1.00");
    EXPECT_EQ(top[2], "0.049087");
    EXPECT_EQ(top[3], FloatToTextFixed(pile.Kr[1] / 1000.0, 6, 0));
    EXPECT_EQ(top[4], FloatToTextFixed(pile.Defl[1] * 12.0, 6, 6));
    EXPECT_EQ(top[5], "20.0");
    EXPECT_EQ(top[6], "0.0");
    // Node 301 (5 ft) and the tip (10 ft, no shear and no moment).
    const auto& mid = r.TableRows[15].Cells;
    EXPECT_EQ(mid[0], "5.00");
    EXPECT_EQ(mid[5], FloatToTextFixed(pile.Vp[301] / 1000.0, 6, 1));
    EXPECT_EQ(mid[6], FloatToTextFixed(pile.Mp[301] / 1000.0, 6, 1));
    const auto& tip = r.TableRows[30].Cells;
    EXPECT_EQ(tip[0], "10.00");
    EXPECT_EQ(tip[5], "0.0");
    EXPECT_EQ(tip[6], "0.0");

    // The deflection diagram in inches over the depth below the pile top.
    EXPECT_EQ(r.ChartTitle, "PILE DEFLECTION  -  PILE LENGTH = 10.00 ft.");
    EXPECT_EQ(r.BottomAxisTitle, "PILE DEFLECTION (IN)");
    EXPECT_EQ(r.LeftAxisTitle, "PILE POINT DEPTH (FT)");
    EXPECT_EQ(r.PlottedQuantityCaption, "PILE DEFLECTION ");
    EXPECT_EQ(r.PlottedQuantityUnits, "in.");
    EXPECT_EQ(r.ChartHint, "DEFLECTION DIAGRAM OF THE PILE");
    ASSERT_EQ(r.PlotValues.size(), 602u);
    for (int i : {1, 100, 601}) {
        EXPECT_DOUBLE_EQ(r.PlotValues[i], pile.Defl[i] * 12.0);
        EXPECT_DOUBLE_EQ(r.Depth[i], (i - 1) * 10.0 / 600.0);
    }
    // The top moves with the load and the sand pushes back.
    EXPECT_GT(r.Defl[1], 0.0);
    EXPECT_GT(r.pr[101], 0.0);
}

TEST_F(TransversePileDesignRunTest, ResultFileUSCustomary) {
    Sand(0);
    const TTransversePileDesignResult r = RunTransversePileDesign(Defaults(0));
    const std::string bytes = TransversePileFileText(r);
    std::vector<std::string> lines = Lines(bytes);
    ASSERT_GT(TrailingNoteLines(bytes), 0u);
    lines.resize(lines.size() - TrailingNoteLines(bytes));
    ASSERT_EQ(lines.size(), 15u + 601u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::vector<std::string> head = {
        "sep=;",
        "TRANSVERSELY LOADED PILE",
        "",
        "PILE LENGTH;10.00;ft.",
        "PILE MATERIAL;STEEL",
        "PILE TYPE;DRIVEN",
        "PILE SHAPE;CYLINDRICAL",
        "PILE WIDTH (OR OUTER DIAMETER);1.000;ft.",
        "MATERIAL STRENGTH;50000.0000;PSI",
        "MODULUS OF ELASTICITY;29000.000;KSI",
        "TOP LOAD;20.000;kips",
        "TOP MOMENT;0.000;k-ft",
        "",
        "DEPTH;PILE WIDTH; PILE MOMENT OF INERTIA; SECANT STIFFNESS; DEFLECTION; SHEAR FORCE; BENDING MOMENT; SOIL "
        "REACTION",
        "ft.;ft.;ft^4;k/ft^2;in.;kips;k-ft;LBS/FT"};
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
    EXPECT_EQ(lines[15], "0.0000;1.000000;0.049087;" + FloatToTextFixed(r.Kr[1] / 1000.0, 10, 4) + ";" +
                             FloatToTextFixed(r.Defl[1] * 12.0, 10, 6) + ";20.0000;0.0000;" +
                             FloatToTextFixed(r.pr[1], 10, 4));
    EXPECT_EQ(lines.back().substr(0, 8), "10.0000;");
    EXPECT_EQ(std::count(lines.back().begin(), lines.back().end(), ';'), 7);

    // With a comma decimal separator every number follows it.
    DecimalSeparator = ',';
    const std::vector<std::string> comma = Lines(TransversePileFileText(r));
    EXPECT_EQ(comma[3], "PILE LENGTH;10,00;ft.");
    EXPECT_EQ(comma[15].substr(0, 16), "0,0000;1,000000;");
}

TEST_F(TransversePileDesignRunTest, DefaultRunAndFileSI) {
    // Steel in SI: E = 4.176e9 x 0.0478802588889 = 1.999480e8 kPa = 199.948 GPa;
    // 345 MPa x 1000 = 345,000 kPa; H = 60 kN.
    Sand(1);
    const TTransversePileDesignInput in = Defaults(1);
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved);
    EXPECT_NEAR(r.Modulus, 1.999480e8, 100.0);
    EXPECT_DOUBLE_EQ(r.MaterialStress, 345000.0);
    EXPECT_DOUBLE_EQ(r.TopHLoad, 60.0);
    bool converged = false;
    const TTransversePile pile = EngineOf(in, r.Modulus, converged, 1.0, 1.0);
    ASSERT_TRUE(converged);
    EXPECT_EQ(r.ChartTitle, "PILE DEFLECTION  -  PILE LENGTH = 3.00 m");
    EXPECT_EQ(r.BottomAxisTitle, "PILE DEFLECTION (MM)");
    EXPECT_EQ(r.LeftAxisTitle, "PILE POINT DEPTH (M)");
    EXPECT_EQ(r.PlottedQuantityUnits, "mm");
    EXPECT_DOUBLE_EQ(r.PlotValues[1], pile.Defl[1] * 1000.0);
    // I = pi 0.3^4 / 64 = 3.976e-4 m^4; shear at the top 60 kN.
    EXPECT_EQ(r.TableRows[0].Cells[2], "0.000398");
    EXPECT_EQ(r.TableRows[0].Cells[4], FloatToTextFixed(pile.Defl[1] * 1000.0, 6, 6));
    EXPECT_EQ(r.TableRows[0].Cells[5], "60.0");
    EXPECT_EQ(r.TableRows[0].Cells[3], FloatToTextFixed(pile.Kr[1], 6, 0));

    const std::vector<std::string> lines = Lines(TransversePileFileText(r));
    EXPECT_EQ(lines[3], "PILE LENGTH;3.00;m");
    EXPECT_EQ(lines[7], "PILE WIDTH (OR OUTER DIAMETER);0.300;m");
    EXPECT_EQ(lines[8], "MATERIAL STRENGTH;345.0000;MPa");
    EXPECT_EQ(lines[9], "MODULUS OF ELASTICITY;199.948;GPa");
    EXPECT_EQ(lines[10], "TOP LOAD;60.000;kN");
    EXPECT_EQ(lines[11], "TOP MOMENT;0.000;kNm");
    EXPECT_EQ(lines[14], "m;m;m^4;kN/m^2;mm;kN;kNm;kN/M");
    EXPECT_EQ(lines[15].substr(0, 25), "0.0000;0.300000;0.000398;");
}

TEST_F(TransversePileDesignRunTest, EachDiagramAndItsTexts) {
    Sand(0);
    const struct {
        TLateralDiagram diagram;
        const char *title, *axis, *caption, *units, *hint;
    } cases[] = {
        {TLateralDiagram::ShearForce, "PILE SHEAR FORCE DIAGRAM  -  PILE LENGTH = 10.00 ft.", "SHEAR FORCE (KIPS)",
         "SHEAR FORCE ", "kips", "SHEAR FORCE DIAGRAM OF THE PILE"},
        {TLateralDiagram::BendingMoment, "PILE BENDING MOMENT DIAGRAM  -  PILE LENGTH = 10.00 ft.",
         "BENDING MOMENT (K-FT)", "BENDING MOMENT ", "k-ft", "BENDING MOMENT DIAGRAM OF THE PILE"},
        {TLateralDiagram::Pressure, "PILE LATERAL PRESSURES  -  PILE LENGTH = 10.00 ft.", "LATERAL PRESSURE (LBS/FT)",
         "LATERAL PRESURE ", "lbs/ft", "LATERAL PRESSURE DIAGRAM OF THE PILE"},
    };
    for (const auto& c : cases) {
        TTransversePileDesignInput in = Defaults(0);
        in.Diagram = c.diagram;
        const TTransversePileDesignResult r = RunTransversePileDesign(in);
        ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved);
        EXPECT_EQ(r.ChartTitle, c.title);
        EXPECT_EQ(r.BottomAxisTitle, c.axis);
        EXPECT_EQ(r.PlottedQuantityCaption, c.caption);
        EXPECT_EQ(r.PlottedQuantityUnits, c.units);
        EXPECT_EQ(r.ChartHint, c.hint);
        const double expected = c.diagram == TLateralDiagram::ShearForce      ? r.Vp[200] / 1000.0
                                : c.diagram == TLateralDiagram::BendingMoment ? r.Mp[200] / 1000.0
                                                                              : r.pr[200];
        EXPECT_DOUBLE_EQ(r.PlotValues[200], expected);
    }
    SetSoil(1, TMaterial::Sand, 18.0, 0.0, 32.0);
    TTransversePileDesignInput in = Defaults(1);
    in.Diagram = TLateralDiagram::Pressure;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    EXPECT_EQ(r.BottomAxisTitle, "LATERAL PRESSURE(kN/M)");
    EXPECT_EQ(r.PlottedQuantityUnits, "kN/m");
    in.Diagram = TLateralDiagram::BendingMoment;
    EXPECT_EQ(RunTransversePileDesign(in).BottomAxisTitle, "BENDING MOMENT (kNM)");
}

TEST_F(TransversePileDesignRunTest, MaterialsGiveTheirModuli) {
    // Concrete f'c = 3000 psi: E = 57000 sqrt(3000) = 3,122,019 psi = 3122.019 ksi (x 144 psf);
    //   SI f'c = 20 MPa: 4.73 sqrt(20) = 21.153 GPa.
    // Timber: 1.44e8 psf = 1000 ksi; SI x 0.0478802588889 = 6.894757e6 kPa = 6.895 GPa.
    const struct {
        uint8_t units;
        TPileMaterial material;
        double strength;
        const char *name, *strengthLine, *modulusLine;
    } cases[] = {
        {0, TPileMaterial::Concrete, 3000.0, "CONCRETE", "MATERIAL STRENGTH;3000.0000;PSI",
         "MODULUS OF ELASTICITY;3122.019;KSI"},
        {1, TPileMaterial::Concrete, 20.0, "CONCRETE", "MATERIAL STRENGTH;20.0000;MPa",
         "MODULUS OF ELASTICITY;21.153;GPa"},
        {0, TPileMaterial::Timber, 1000.0, "TIMBER", "MATERIAL STRENGTH;1000.0000;PSI",
         "MODULUS OF ELASTICITY;1000.000;KSI"},
        {1, TPileMaterial::Timber, 7.0, "TIMBER", "MATERIAL STRENGTH;7.0000;MPa", "MODULUS OF ELASTICITY;6.895;GPa"},
    };
    for (const auto& c : cases) {
        Sand(c.units);
        TTransversePileDesignInput in = Defaults(c.units);
        in.Material = c.material;
        in.ConcreteStrength = in.TimberStrength = c.strength;
        in.TopHLoad = c.units == 1 ? 20.0 : 5.0;
        in.PileType = TPileType::Drilled;
        const TTransversePileDesignResult r = RunTransversePileDesign(in);
        ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved) << c.name;
        const std::vector<std::string> lines = Lines(TransversePileFileText(r));
        EXPECT_EQ(lines[4], std::string("PILE MATERIAL;") + c.name);
        EXPECT_EQ(lines[5], "PILE TYPE;DRILLED SHAFT");
        EXPECT_EQ(lines[8], c.strengthLine);
        EXPECT_EQ(lines[9], c.modulusLine);
    }
}

TEST_F(TransversePileDesignRunTest, SectionsInTheTableAndFile) {
    // An HP14x89 loaded along Y: the weak axis Iy = 326 in^4 = 326 / 20736 = 0.015721 ft^4 is what the
    // analysis uses and what the grid and the file show.
    Sand(0);
    TTransversePileDesignInput in = Defaults(0);
    in.Section.Shape = TPileShape::HP;
    in.Section.Width = 14.0 / 12.0;
    in.Section.HPIx = 904.0;
    in.Section.HPIy = 326.0;
    in.HPSectionName = "HP14X89";
    in.Direction = TTransverseDirection::Y;
    TTransversePileDesignResult r = RunTransversePileDesign(in);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved);
    EXPECT_EQ(r.TableRows[0].Cells[2], "0.015721");
    std::vector<std::string> lines = Lines(TransversePileFileText(r));
    EXPECT_EQ(lines[6], "PILE SHAPE;HP;HP14X89");
    EXPECT_EQ(lines[15].substr(0, 25), "0.0000;1.166667;0.015721;");
    in.Direction = TTransverseDirection::X;  // strong axis: 904 / 20736 = 0.043596
    EXPECT_EQ(RunTransversePileDesign(in).TableRows[0].Cells[2], "0.043596");

    // A pipe, B = 1 ft, 0.5 in wall: I = pi (1 - 0.916667^4) / 64 = 0.014428 ft^4.
    in = Defaults(0);
    in.Section.Shape = TPileShape::Pipe;
    in.Section.WallThickness = 0.5;
    r = RunTransversePileDesign(in);
    EXPECT_EQ(r.TableRows[0].Cells[2], "0.014428");
    lines = Lines(TransversePileFileText(r));
    EXPECT_EQ(lines[6], "PILE SHAPE;PIPE;0.500;in.");
    in.Section.Shape = TPileShape::Square;  // 1/12
    lines = Lines(TransversePileFileText(RunTransversePileDesign(in)));
    EXPECT_EQ(lines[6], "PILE SHAPE;SQUARE");
    EXPECT_EQ(lines[15].substr(0, 25), "0.0000;1.000000;0.083333;");
}

TEST_F(TransversePileDesignRunTest, RefusedInputs) {
    Sand(0);
    const struct {
        TPileMaterial material;
        const char* message;
    } strengths[] = {{TPileMaterial::Steel, kSteelStrengthMessage},
                     {TPileMaterial::Concrete, kConcreteStrengthMessage},
                     {TPileMaterial::Timber, kTimberStrengthMessage}};
    for (const auto& c : strengths) {
        TTransversePileDesignInput in = Defaults(0);
        in.Material = c.material;
        in.SteelStrength = in.ConcreteStrength = in.TimberStrength = -1.0;
        try {
            RunTransversePileDesign(in);
            ADD_FAILURE() << c.message;
        } catch (const EProgramError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_STREQ(kTopMomentMessage, "PLEASE PROVIDE A VALID NUMBER FOR THE TOP MOMENT OF THE PILE");
    // A zero strength is accepted (a concrete pile then has no bending stiffness).
    TTransversePileDesignInput in = Defaults(0);
    in.SteelStrength = 0.0;
    EXPECT_EQ(RunTransversePileDesign(in).MaterialStress, 0.0);

    in = Defaults(0);
    in.PileLength = 0.0;
    EXPECT_THROW(RunTransversePileDesign(in), EProgramError);
    in = Defaults(0);
    in.TopHLoad = std::nan("");
    EXPECT_THROW(RunTransversePileDesign(in), EProgramError);
    // Physical ranges: 1e306 kips is 1e309 lb, beyond a double; a steel of 1e9 psi.
    const struct {
        void (*edit)(TTransversePileDesignInput&);
        const char* message;
    } ranges[] = {
        {[](TTransversePileDesignInput& i) { i.TopHLoad = 1e306; },
         "THE LATERAL PILE ANALYSIS CANNOT RUN: THE LATERAL LOAD AT THE PILE TOP MUST LIE BETWEEN -10000000 AND "
         "10000000 kips"},
        {[](TTransversePileDesignInput& i) { i.TopMLoad = -2e9; },
         "THE LATERAL PILE ANALYSIS CANNOT RUN: THE MOMENT AT THE PILE TOP MUST LIE BETWEEN -1000000000 AND "
         "1000000000 k-ft"},
        {[](TTransversePileDesignInput& i) { i.SteelStrength = 1e9; },
         "THE LATERAL PILE ANALYSIS CANNOT RUN: THE STEEL STRENGTH MUST LIE BETWEEN -1000000 AND 1000000 psi"},
    };
    for (const auto& c : ranges) {
        in = Defaults(0);
        c.edit(in);
        try {
            RunTransversePileDesign(in);
            ADD_FAILURE() << c.message;
        } catch (const EProgramError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    UnitSystem = 2;
    try {
        RunTransversePileDesign(Defaults(0));
        ADD_FAILURE();
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), "Error 10004 - Please Report this Error to Zelkor Engineering");
    }
}

TEST_F(TransversePileDesignRunTest, NegativeTopDepthCountsAsZero) {
    // Water from 6 ft down: the sand below it has the lower initial modulus.
    Sand(0);
    WaterTableDefined = true;
    WaterTableDepth = 6.0;
    TTransversePileDesignInput in = Defaults(0);
    in.TopHLoad = 5.0;  // well below the plateau of the curves, where their modulus counts
    in.PileTopDepth = -3.0;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    EXPECT_EQ(r.PileTopDepth, 0.0);
    in.PileTopDepth = 0.0;
    EXPECT_EQ(RunTransversePileDesign(in).Defl, r.Defl);
    // With its top 5 ft down the pile lies mostly below the water (the overburden and the depth
    // of the curves count from the pile top): it moves more.
    in.PileTopDepth = 5.0;
    const TTransversePileDesignResult deeper = RunTransversePileDesign(in);
    EXPECT_EQ(deeper.PileTopDepth, 5.0);
    EXPECT_GT(deeper.Defl[1], r.Defl[1]);
}

TEST_F(TransversePileDesignRunTest, NoLoadGivesZeroResults) {
    Sand(0);
    TTransversePileDesignInput in = Defaults(0);
    in.TopHLoad = 0.0;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved);
    EXPECT_EQ(r.Iterations, 1);
    for (const TTransversePileTableRow& row : r.TableRows) {
        EXPECT_EQ(row.Cells[4], "0.000000");
        EXPECT_EQ(row.Cells[5], "0.0");
        EXPECT_EQ(row.Cells[6], "0.0");
    }
}

TEST_F(TransversePileDesignRunTest, FailedSolutionAndTheProportionalLoadSearch) {
    // A 10 ft pile, B = 1 ft, in soft clay (c = 200 psf) under 40 kips and 20 k-ft: the soil can give at
    // most 9 c B L = 18 kips, so the solution fails.
    SoftClay();
    TTransversePileDesignInput in = Defaults(0);
    in.TopHLoad = 40.0;
    in.TopMLoad = 20.0;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    EXPECT_EQ(r.Outcome, TTransversePileOutcome::NotConverged);
    EXPECT_TRUE(r.SearchOffered);
    EXPECT_EQ(r.Message, kNotConvergedQuestion);
    EXPECT_TRUE(r.TableRows.empty());
    EXPECT_EQ(r.ChartTitle, "PILE DEFLECTION  -  PILE LENGTH = 10.00 ft.");  // the frame is drawn anyway
    EXPECT_THROW(TransversePileFileText(r), EProgramError);

    const double typedH = PileTopHLoad;
    const TProportionalLoadSearchResult s = SearchMaxProportionalLoads(in);
    EXPECT_EQ(PileTopHLoad, typedH);  // the search writes no global
    EXPECT_GT(s.Factor, 0.0);
    EXPECT_LT(s.Factor, 1.0);
    // The factor converged and one 1 % up failed (the bracket is closed to half a per cent of
    // it); the loads are 99 % of it, and within the soil's whole capacity of 18 kips.
    bool converged = false;
    EngineOf(in, 4.176e9, converged, s.Factor, s.Factor);
    EXPECT_TRUE(converged);
    EngineOf(in, 4.176e9, converged, 1.01 * s.Factor, 1.01 * s.Factor);
    EXPECT_FALSE(converged);
    // The loads as the message shows them, to three significant digits (kips and k-ft of 10 to
    // 99.9: one decimal), and the run solves at them.
    EXPECT_TRUE(s.Found);
    EXPECT_NEAR(s.TopHLoad, 0.99 * s.Factor * 40.0 * 1000.0, 50.0);
    EXPECT_NEAR(s.TopMLoad, 0.99 * s.Factor * 20.0 * 1000.0, 50.0);
    TTransversePileDesignInput reported = in;
    reported.TopHLoad = s.TopHLoad / 1000.0;
    reported.TopMLoad = s.TopMLoad / 1000.0;
    EXPECT_EQ(RunTransversePileDesign(reported).Outcome, TTransversePileOutcome::Solved);
    EXPECT_LT(s.TopHLoad, 18000.0);
    // Three significant digits: 2 decimals from 1 to 9.99, 1 from 10 to 99.9.
    auto decimals = [](double v) { return v < 1.0 ? 3 : v < 10.0 ? 2 : v < 100.0 ? 1 : 0; };
    EXPECT_EQ(s.Message, "MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = " +
                             FloatToTextFixed(s.TopHLoad / 1000.0, 15, decimals(s.TopHLoad / 1000.0)) +
                             "  AND  M = " + FloatToTextFixed(s.TopMLoad / 1000.0, 15, decimals(s.TopMLoad / 1000.0)));

    // The search solves the run's pile: with the top held against rotation it finds a larger factor.
    in.TopRotationFixed = true;
    const TProportionalLoadSearchResult fixedHead = SearchMaxProportionalLoads(in);
    EngineOf(in, 4.176e9, converged, fixedHead.Factor, fixedHead.Factor);
    EXPECT_TRUE(converged);
    EngineOf(in, 4.176e9, converged, 1.01 * fixedHead.Factor, 1.01 * fixedHead.Factor);
    EXPECT_FALSE(converged);
}

TEST_F(TransversePileDesignRunTest, SearchInSIReportsKilonewtons) {
    SetSoil(1, TMaterial::Clay, 16.0, 10.0, 0.0);
    TTransversePileDesignInput in = Defaults(1);
    in.TopHLoad = 300.0;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::NotConverged);
    const TProportionalLoadSearchResult s = SearchMaxProportionalLoads(in);
    EXPECT_NEAR(s.TopHLoad, 0.99 * s.Factor * 300.0, 0.05);
    // At most 9 c B L = 9 x 10 x 0.3 x 3 = 81 kN.
    EXPECT_LT(s.TopHLoad, 81.0);
    EXPECT_GT(s.TopHLoad, 10.0);
    EXPECT_EQ(s.Message, "MAX PROPORTIONAL TRANSVERSE LOADS WITHIN 1% ARE:  H = " +
                             FloatToTextFixed(s.TopHLoad, 15, 1) + "  AND  M = 0");
}

TEST_F(TransversePileDesignRunTest, PrescribedDeflectionOffersNoSearch) {
    // The top held 200 in (16.7 ft) out on a 10 ft pile: the top lies beyond the pile length.
    Sand(0);
    TTransversePileDesignInput in = Defaults(0);
    in.TopDisplacementFixed = true;
    in.TopFixedDisplacement = 200.0;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    EXPECT_EQ(r.Outcome, TTransversePileOutcome::NotConverged);
    EXPECT_FALSE(r.SearchOffered);
    EXPECT_EQ(r.Message, kNotConvergedNoSearchMessage);
    try {
        SearchMaxProportionalLoads(in);
        ADD_FAILURE();
    } catch (const EProgramError& e) {
        EXPECT_STREQ(e.what(), kNotConvergedNoSearchMessage);
    }
    // Held at 0.5 in: the top shear is what holds it, not the typed 20 kips.
    in.TopFixedDisplacement = 0.5;
    const TTransversePileDesignResult held = RunTransversePileDesign(in);
    ASSERT_EQ(held.Outcome, TTransversePileOutcome::Solved);
    EXPECT_NEAR(held.Defl[1], 0.5 / 12.0, 1e-9);
    EXPECT_EQ(held.TopFixedDisplacement, 0.5 / 12.0);
    EXPECT_NE(held.TableRows[0].Cells[5], "20.0");
}

TEST_F(TransversePileDesignRunTest, DeflectionBeyondThePileLength) {
    // Top pinned (deflection 0) under 1000 k-ft on a 10 ft pile in soft clay: the soil's moment
    // about the top is at most 9 c B L^2 / 2 = 90 k-ft, so the pile swings about its top. The
    // secant iterations settle with the tip far beyond the pile length, where the secant moduli
    // are so small that the soil terms are lost beside the bending terms: that is no solution,
    // and the run fails without a search (the top is held).
    SoftClay();
    TTransversePileDesignInput in = Defaults(0);
    in.TopHLoad = 0.0;
    in.TopMLoad = 1000.0;
    in.TopDisplacementFixed = true;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    EXPECT_EQ(r.Outcome, TTransversePileOutcome::NotConverged);
    EXPECT_EQ(r.Message, kNotConvergedNoSearchMessage);
    EXPECT_FALSE(r.SearchOffered);
    EXPECT_TRUE(r.TableRows.empty());
    // Below the soil's 90 k-ft the pile stands.
    in.TopMLoad = 50.0;
    EXPECT_EQ(RunTransversePileDesign(in).Outcome, TTransversePileOutcome::Solved);
}

// The run works on the profile of its input: with the program's layers, water
// table and unit system changed after the input was gathered (a soft clay in
// SI units), the run, its search, its file and its chart texts are those of
// the sand the input carries, bit for bit.
TEST_F(TransversePileDesignRunTest, TheRunReadsTheProfileOfItsInput) {
    Sand(0);
    TTransversePileDesignInput in = Defaults(0);
    in.Diagram = TLateralDiagram::BendingMoment;
    const TTransversePileDesignResult onSand = RunTransversePileDesign(in);
    ASSERT_EQ(onSand.Outcome, TTransversePileOutcome::Solved);
    TTransversePileDesignInput heavy = in;
    heavy.TopHLoad = 200.0;
    const TProportionalLoadSearchResult searchOnSand = SearchMaxProportionalLoads(heavy);

    SetSoil(1, TMaterial::Clay, 16.0, 10.0, 0.0);
    WaterTableDefined = true;
    WaterTableDepth = 1.0;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved);
    EXPECT_EQ(r.Defl, onSand.Defl);
    EXPECT_EQ(r.Mp, onSand.Mp);
    EXPECT_EQ(r.PlotValues, onSand.PlotValues);
    EXPECT_EQ(r.ChartTitle, "PILE BENDING MOMENT DIAGRAM  -  PILE LENGTH = 10.00 ft.");
    EXPECT_EQ(r.BottomAxisTitle, "BENDING MOMENT (K-FT)");
    EXPECT_EQ(r.PlottedQuantityUnits, "k-ft");
    EXPECT_EQ(TransversePileFileText(r), TransversePileFileText(onSand));
    const TProportionalLoadSearchResult search = SearchMaxProportionalLoads(heavy);
    EXPECT_EQ(search.Factor, searchOnSand.Factor);
    EXPECT_EQ(search.Message, searchOnSand.Message);
}

TEST_F(TransversePileDesignRunTest, CommitCopiesTheRunIntoTheProgramState) {
    Sand(0);
    TTransversePileDesignInput in = Defaults(0);
    in.TopHLoad = 10.0;
    in.TopNLoad = 20.0;
    in.TopMLoad = 5.0;
    in.Diagram = TLateralDiagram::BendingMoment;
    PileDepthsChanged = true;
    const TTransversePileDesignResult r = RunTransversePileDesign(in);
    ASSERT_EQ(r.Outcome, TTransversePileOutcome::Solved);
    CommitTransversePileDesign(r);
    EXPECT_EQ(PileTopHLoad, 10000.0);
    EXPECT_EQ(PileTopMLoad, 5000.0);
    EXPECT_EQ(PileTopNLoad, 20000.0);
    EXPECT_EQ(PileModulus, 4.176e9);
    EXPECT_EQ(PileSteelStress, 7.2e6);
    EXPECT_EQ(SelectedPileLength, 10.0);
    EXPECT_FALSE(PileDepthsChanged);
    EXPECT_TRUE(LateralTraceReady);
    EXPECT_EQ(LateralTraceValues, r.PlotValues);
    EXPECT_EQ(LateralTraceDepths, r.Depth);
    EXPECT_EQ(PlottedQuantityCaption, "BENDING MOMENT ");
    EXPECT_EQ(PlottedQuantityUnits, "k-ft");

    // A failed run clears the read-out and keeps the last diagram's arrays; the typed loads stay.
    SoftClay();
    LateralTraceValues = r.PlotValues;
    in = Defaults(0);
    in.TopHLoad = 40.0;
    const TTransversePileDesignResult failed = RunTransversePileDesign(in);
    SearchMaxProportionalLoads(in);
    CommitTransversePileDesign(failed);
    EXPECT_FALSE(LateralTraceReady);
    EXPECT_EQ(LateralTraceValues, r.PlotValues);
    EXPECT_EQ(PileTopHLoad, 40000.0);
}

TEST_F(TransversePileDesignRunTest, ResultFileOnlyAfterASolvedRun) {
    TestProgramFolder folder;
    const std::string path = folder.File("temppile3");
    RemoveTransversePileFile(path);  // nothing there: no error
    Sand(0);
    const TTransversePileDesignResult r = RunTransversePileDesign(Defaults(0));
    WriteTransversePileFile(path, r);
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), TransversePileFileText(r));
    file.close();

    SoftClay();
    TTransversePileDesignInput in = Defaults(0);
    in.TopHLoad = 40.0;
    WriteTransversePileFile(path, RunTransversePileDesign(in));
    EXPECT_FALSE(std::filesystem::exists(path)) << "a failed run leaves nothing to save";
}

// --- reading the page's texts --------------------------------------------------------

namespace {

using TF = TTransversePileField;
using TWrites = std::vector<TFieldWrite<TTransversePileField>>;

TFieldTexts<TTransversePileField> DefaultTexts() {
    TFieldTexts<TTransversePileField> t;
    t[TF::TopDepth] = "0";
    t[TF::ConcreteStrength] = "3000";
    t[TF::SteelStrength] = "50000";
    t[TF::TimberStrength] = "1000";
    t[TF::TopNLoad] = "0";
    t[TF::TopHLoad] = "20";
    t[TF::TopMLoad] = "0";
    t[TF::TopFixedDisplacement] = "0";
    return t;
}

// Values in use before the texts are read.
TTransversePileDesignInput HeldValues() {
    TTransversePileDesignInput in;
    in.PileTopDepth = 1.0;
    in.ConcreteStrength = 4000.0;
    in.SteelStrength = 36000.0;
    in.TimberStrength = 800.0;
    in.TopNLoad = 1.0;
    in.TopHLoad = 2.0;
    in.TopMLoad = 3.0;
    in.TopFixedDisplacement = 0.25;
    return in;
}

}  // namespace

TEST_F(TransversePileDesignRunTest, ReadingTheDefaultTexts) {
    TTransversePileDesignInput in = HeldValues();
    const TTransversePileTextReading reading = ReadTransversePileTexts(DefaultTexts(), in);
    EXPECT_TRUE(reading.Messages.empty());
    EXPECT_TRUE(reading.WriteBack.empty());
    EXPECT_EQ(in.PileTopDepth, 0.0);
    EXPECT_EQ(in.ConcreteStrength, 3000.0);
    EXPECT_EQ(in.SteelStrength, 50000.0);
    EXPECT_EQ(in.TimberStrength, 1000.0);
    EXPECT_EQ(in.TopHLoad, 20.0);
    EXPECT_EQ(in.TopNLoad, 0.0);
    EXPECT_EQ(in.TopMLoad, 0.0);
    EXPECT_EQ(in.TopFixedDisplacement, 0.0);
    // Either decimal separator is read.
    TFieldTexts<TTransversePileField> t = DefaultTexts();
    t[TF::TopHLoad] = "12,5";
    t[TF::TopDepth] = "2.5";
    ReadTransversePileTexts(t, in);
    EXPECT_EQ(in.TopHLoad, 12.5);
    EXPECT_EQ(in.PileTopDepth, 2.5);
}

TEST_F(TransversePileDesignRunTest, ReadingRefusedTexts) {
    struct TCase {
        const char* name;
        TPileMaterial material;
        bool displacementFixed;
        void (*edit)(TFieldTexts<TTransversePileField>&);
        std::vector<std::string> messages;
        void (*check)(const TTransversePileDesignInput&, const TTransversePileTextReading&);
    };
    const TCase cases[] = {
        {"DepthNotANumber", TPileMaterial::Steel, false, [](TFieldTexts<TTransversePileField>& t) { t[TF::TopDepth] = "abc"; },
         {kPileTopDepthMessage},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading& r) {
             EXPECT_EQ(in.PileTopDepth, 0.0);
             EXPECT_EQ(r.WriteBack, (TWrites{{TF::TopDepth, "0"}}));
         }},
        {"NegativeDepth", TPileMaterial::Steel, false, [](TFieldTexts<TTransversePileField>& t) { t[TF::TopDepth] = "-2"; }, {},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading& r) {
             EXPECT_EQ(in.PileTopDepth, 0.0);
             EXPECT_EQ(r.WriteBack, (TWrites{{TF::TopDepth, "0"}}));
         }},
        {"NegativeSteel", TPileMaterial::Steel, false, [](TFieldTexts<TTransversePileField>& t) { t[TF::SteelStrength] = "-5"; },
         {kSteelStrengthMessage},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading&) {
             EXPECT_EQ(in.SteelStrength, 36000.0);  // the value held before
             EXPECT_EQ(in.TimberStrength, 1000.0);  // the following texts are read
         }},
        {"SteelNotANumber", TPileMaterial::Steel, false, [](TFieldTexts<TTransversePileField>& t) { t[TF::SteelStrength] = "x"; },
         {kSteelStrengthMessage},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading&) {
             EXPECT_EQ(in.SteelStrength, 36000.0);
             EXPECT_EQ(in.TimberStrength, 800.0);  // reading the strengths stopped at the steel
         }},
        {"ConcreteTextStopsTheOthers", TPileMaterial::Steel, false,
         [](TFieldTexts<TTransversePileField>& t) {
             t[TF::ConcreteStrength] = "x";
             t[TF::SteelStrength] = "40000";
             t[TF::TimberStrength] = "900";
         },
         {},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading&) {
             EXPECT_EQ(in.ConcreteStrength, 4000.0);
             EXPECT_EQ(in.SteelStrength, 40000.0);  // the chosen material's own text
             EXPECT_EQ(in.TimberStrength, 800.0);
         }},
        {"NegativeConcrete", TPileMaterial::Concrete, false,
         [](TFieldTexts<TTransversePileField>& t) { t[TF::ConcreteStrength] = "-1"; }, {kConcreteStrengthMessage},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading&) {
             EXPECT_EQ(in.ConcreteStrength, 4000.0);
         }},
        {"NegativeTimber", TPileMaterial::Timber, false, [](TFieldTexts<TTransversePileField>& t) { t[TF::TimberStrength] = "-1"; },
         {kTimberStrengthMessage},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading&) {
             EXPECT_EQ(in.TimberStrength, 800.0);
         }},
        {"Loads", TPileMaterial::Steel, false,
         [](TFieldTexts<TTransversePileField>& t) {
             t[TF::TopNLoad] = "n";
             t[TF::TopHLoad] = "h";
             t[TF::TopMLoad] = "m";
         },
         {kTopAxialLoadMessage, kTopLateralLoadMessage, kTopMomentMessage},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading&) {
             EXPECT_EQ(in.TopNLoad, 1.0);
             EXPECT_EQ(in.TopHLoad, 2.0);
             EXPECT_EQ(in.TopMLoad, 3.0);
         }},
        {"FreeDisplacementText", TPileMaterial::Steel, false,
         [](TFieldTexts<TTransversePileField>& t) { t[TF::TopFixedDisplacement] = ""; }, {},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading& r) {
             EXPECT_EQ(in.TopFixedDisplacement, 0.0);
             EXPECT_EQ(r.WriteBack, (TWrites{{TF::TopFixedDisplacement, "0"}}));
         }},
        {"PrescribedDisplacementText", TPileMaterial::Steel, true,
         [](TFieldTexts<TTransversePileField>& t) { t[TF::TopFixedDisplacement] = "?"; }, {kTopDisplacementMessage},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading& r) {
             EXPECT_EQ(in.TopFixedDisplacement, 0.25);
             EXPECT_TRUE(r.WriteBack.empty());
         }},
        {"MessagesInTheRunsOrder", TPileMaterial::Timber, true,
         [](TFieldTexts<TTransversePileField>& t) {
             t[TF::TopFixedDisplacement] = "?";
             t[TF::TopMLoad] = "m";
             t[TF::TimberStrength] = "-3";
             t[TF::TopDepth] = "d";
         },
         {kPileTopDepthMessage, kTimberStrengthMessage, kTopMomentMessage, kTopDisplacementMessage},
         [](const TTransversePileDesignInput&, const TTransversePileTextReading&) {}},
        {"BothResetInTheRunsOrder", TPileMaterial::Steel, false,
         [](TFieldTexts<TTransversePileField>& t) {
             t[TF::TopFixedDisplacement] = "?";
             t[TF::TopDepth] = "-1";
         },
         {},
         [](const TTransversePileDesignInput&, const TTransversePileTextReading& r) {
             EXPECT_EQ(r.WriteBack, (TWrites{{TF::TopDepth, "0"}, {TF::TopFixedDisplacement, "0"}}));
         }},
        {"FieldsWithoutTextKeepTheirValues", TPileMaterial::Steel, false,
         [](TFieldTexts<TTransversePileField>& t) { t = TFieldTexts<TTransversePileField>{}; }, {},
         [](const TTransversePileDesignInput& in, const TTransversePileTextReading& r) {
             const TTransversePileDesignInput held = HeldValues();
             EXPECT_EQ(in.PileTopDepth, held.PileTopDepth);
             EXPECT_EQ(in.ConcreteStrength, held.ConcreteStrength);
             EXPECT_EQ(in.SteelStrength, held.SteelStrength);
             EXPECT_EQ(in.TimberStrength, held.TimberStrength);
             EXPECT_EQ(in.TopNLoad, held.TopNLoad);
             EXPECT_EQ(in.TopHLoad, held.TopHLoad);
             EXPECT_EQ(in.TopMLoad, held.TopMLoad);
             EXPECT_EQ(in.TopFixedDisplacement, held.TopFixedDisplacement);
             EXPECT_TRUE(r.WriteBack.empty());
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTransversePileDesignInput in = HeldValues();
        in.Material = c.material;
        in.TopDisplacementFixed = c.displacementFixed;
        TFieldTexts<TTransversePileField> texts = DefaultTexts();
        c.edit(texts);
        const TTransversePileTextReading reading = ReadTransversePileTexts(texts, in);
        EXPECT_EQ(reading.Messages, c.messages);
        c.check(in, reading);
    }
}

TEST_F(TransversePileDesignRunTest, InputFromTheProgramState) {
    // Stored lb, lb-ft and ft become the typed kips, k-ft and in.
    SetGlobalsToLoadValues();
    SelectedPileLength = 15.0;
    PileTopHLoad = 20000.0;
    PileTopMLoad = 5000.0;
    PileTopNLoad = 100000.0;
    PileTopFixedDisplacement = 0.5 / 12.0;
    PileMaterial = TPileMaterial::Timber;
    PileTimberStrength = 1200.0;
    GroupLoadOrientation = TTransverseDirection::Y;
    const TTransversePileDesignInput in = TransversePileInputFromProgramState();
    EXPECT_EQ(in.PileLength, 15.0);
    EXPECT_EQ(in.TopHLoad, 20.0);
    EXPECT_EQ(in.TopMLoad, 5.0);
    EXPECT_EQ(in.TopNLoad, 100.0);
    EXPECT_DOUBLE_EQ(in.TopFixedDisplacement, 0.5);
    EXPECT_EQ(in.Material, TPileMaterial::Timber);
    EXPECT_EQ(in.TimberStrength, 1200.0);
    EXPECT_EQ(in.Direction, TTransverseDirection::Y);
    EXPECT_EQ(in.ElementCount, 600);
    EXPECT_EQ(in.ResultRowStride, 20);
    EXPECT_EQ(in.Section.Width, PileWidth);
    EXPECT_EQ(in.Profile.UnitSystem, 0);
    EXPECT_EQ(in.Profile.LayerCount, LayerCount);
    UnitSystem = 1;
    PileTopHLoad = 90.0;
    PileTopFixedDisplacement = 0.012;
    const TTransversePileDesignInput si = TransversePileInputFromProgramState();
    EXPECT_EQ(si.TopHLoad, 90.0);
    EXPECT_DOUBLE_EQ(si.TopFixedDisplacement, 12.0);
    EXPECT_EQ(si.Profile.UnitSystem, 1);
}
