// The texts of the pages' edits and grid cells through their readers, over
// any text. The first byte chooses the reader, the second the decimal
// separator (bit 0), the unit system (bit 1) and the reader's switches (the
// other bits); the rest is the controls' texts, one a line, in the order of
// the reader's text record (a line that is not there is a text the user left
// as the program wrote it, or "1" where every text is read).
//
// Whatever the texts, a reading either refuses (an error, a message that
// ends the reading) or hands the run values that are finite numbers within
// the range its header gives.
#include "tests/fuzz/FuzzCheck.h"

#include "model/CPTLayering.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "piles/AxialPileDesignRun.h"
#include "piles/HelicalPileDesignRun.h"
#include "piles/PileGroup.h"
#include "piles/TransversePileDesignRun.h"
#include "shallow/ExpansiveDesignRun.h"
#include "slope/SlopeInputs.h"
#include "walls/FlexibleWallInputs.h"
#include "piles/ui/PileRunInputs.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each value is checked on its own, so the first non-finite one aborts with the text of the check.
bool Finite(double v) { return std::isfinite(v); }
void AllFinite(std::initializer_list<double> values) {
    for (const double v : values) FUZZ_CHECK(Finite(v));
}

// The texts of one input, handed out in order.
class TTexts {
public:
    // Splits the bytes on '\n' only. The last piece is always kept, so an empty input gives one
    // empty line and "a\nb\n" gives "a", "b" and "". A '\r' stays inside its line's text.
    TTexts(const std::uint8_t* data, std::size_t size) {
        std::string line;
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == '\n') {
                Lines_.push_back(line);
                line.clear();
            } else {
                line += char(data[i]);
            }
        }
        Lines_.push_back(line);
    }
    bool More() const { return Next_ < Lines_.size(); }
    // Past the last line this returns "1" without moving on, so a reader that takes every field
    // still gets a number text for each.
    std::string Text() { return More() ? Lines_[Next_++] : std::string("1"); }
    // Past the last line this gives no text, which the field readers take as a text left as the
    // program wrote it.
    std::optional<std::string> Optional() {
        if (!More()) return std::nullopt;
        return Lines_[Next_++];
    }
    // A count of rows for a grid, 0 .. limit.
    std::size_t Count(std::size_t limit) {
        // The row count is the first byte of the line modulo limit + 1. "A" (65) with limit 8
        // gives 65 % 9 = 2 rows, and an empty line gives 0. Once the lines run out, "1" (49) gives
        // 49 % 9 = 4.
        const std::string t = Text();
        return t.empty() ? 0 : std::size_t(std::uint8_t(t[0])) % (limit + 1);
    }

private:
    std::vector<std::string> Lines_;
    std::size_t Next_ = 0;
};

void FuzzAxialPile(TTexts& t) {
    TFieldTexts<TAxialPileField> texts;
    for (std::size_t i = 0; i < FieldCount<TAxialPileField>; ++i) texts[static_cast<TAxialPileField>(i)] = t.Optional();
    // No check of the reading's outcome comes before the checks below, so even a reading that
    // reports a problem must hand back finite values and positive factors of safety.
    const TAxialPileInputReading r = ReadAxialPileDesignInputs(TAxialPileDesignInput{}, texts);
    const TAxialPileDesignInput& in = r.Input;
    AllFinite({in.Width, in.WallThickness, in.Perimeter, in.CrossSectionalArea, in.TipCrossSectionalArea,
               in.MinPileDepth, in.MaxPileDepth, in.PileTopDepth, in.PileTipFS, in.PileSideFS,
               in.MaxPileSettlement});
    FUZZ_CHECK(in.PileTipFS > 0.0 && in.PileSideFS > 0.0);
    FUZZ_CHECK(in.PileTopDepth >= 0.0);
}

void FuzzPileGroup(TTexts& t, unsigned switches) {
    // The dialog's state before: a 20 x 20 cap of 3 x 3 piles, its spacings
    // following from it.
    TPileGroupGeometry current;
    // Bits 0 and 1 of the switches set the dialog's two options before reading.
    current.CapDimensions = (switches & 1) != 0;
    current.UsesEccentricity = (switches & 2) != 0;
    current.SpacingX = current.CapWidth / current.Columns;
    current.SpacingY = current.CapLength / current.Rows;
    TFieldTexts<TPileGroupField> texts;
    for (std::size_t i = 0; i < FieldCount<TPileGroupField>; ++i) texts[static_cast<TPileGroupField>(i)] = t.Optional();
    // The unit system here is the one the entry point took from bit 1 of the second byte.
    const TPileGroupReading r = ReadPileGroupGeometry(current, texts, 1.0, UnitSystem);
    const TPileGroupGeometry& g = r.Geometry;
    AllFinite({g.CapWidth, g.CapLength, g.SpacingX, g.SpacingY, g.EccentricityX, g.EccentricityY, g.MomentX,
               g.MomentY});
    // Finiteness must hold for every reading, but counts, sizes and spacings are bounded only when
    // the reading is valid.
    if (r.Valid()) {
        FUZZ_CHECK(g.Rows >= 1 && g.Columns >= 1);
        FUZZ_CHECK(g.CapWidth > 0.0 && g.CapLength > 0.0);
        FUZZ_CHECK(g.SpacingX >= 0.0 && g.SpacingY >= 0.0);
    }
}

void FuzzTransversePile(TTexts& t, unsigned switches) {
    TFieldTexts<TTransversePileField> texts;
    // Text, not Optional, is used here, so a field with no line reads as "1" instead of the
    // program's own text.
    for (std::size_t i = 0; i < FieldCount<TTransversePileField>; ++i)
        texts[static_cast<TTransversePileField>(i)] = t.Text();
    TTransversePileDesignInput in;
    in.PileLength = 30.0;
    (void)switches;
    // The reader fills the input in place. A refusal leaves by EProgramError, which the entry
    // point catches, so the checks below run only on texts it took.
    ReadTransversePileTexts(texts, in);
    AllFinite({in.PileTopDepth, in.ConcreteStrength, in.SteelStrength, in.TimberStrength, in.TopNLoad, in.TopHLoad,
               in.TopMLoad, in.TopFixedDisplacement});
    FUZZ_CHECK(in.PileTopDepth >= 0.0);
}

void FuzzHelicalPile(TTexts& t, std::uint8_t units, unsigned switches) {
    // Starts from the first-show texts of the unit system, and a field is overwritten only while
    // lines remain, so a short input keeps the shown texts.
    THelicalPileTexts texts = HelicalPileFirstShowTexts(units);
    for (std::size_t i = 0; i < FieldCount<THelicalPileField>; ++i)
        if (t.More()) texts[static_cast<THelicalPileField>(i)] = t.Text();
    THelicalPileGridTexts grid;
    const std::size_t rows = t.Count(8);
    for (std::size_t i = 0; i < rows; ++i) {
        grid.HelixNumbers.push_back(t.Text());
        grid.Diameters.push_back(t.Text());
        grid.Depths.push_back(t.Text());
    }
    // switches % 3 picks the load type from the low bits, while bit 2 separately marks the loads
    // as factored.
    grid.LoadType = THelicalLoadType(switches % 3);
    grid.LoadsFactored = (switches & 4) != 0;
    const THelicalPileInputReading r = ReadHelicalPileDesignInputs(CurrentHelicalPileDesignInput(), texts, grid);
    // A reading that ended with a message hands nothing to a run, so nothing is checked.
    if (r.Ended) return;
    const THelicalPileDesignInput& in = r.Input;
    AllFinite({in.TipFS, in.SideFS, in.SteelYield, in.CompressionLoad, in.TensionLoad, in.ShaftLength,
               in.ShaftDiameter, in.ShaftThickness, in.ShaftFrictionFraction});
    FUZZ_CHECK(in.TipFS > 0.0 && in.SideFS > 0.0);
    FUZZ_CHECK(in.CompressionLoad >= 0.0 && in.TensionLoad >= 0.0);
    FUZZ_CHECK(in.ShaftFrictionFraction >= 0.0 && in.ShaftFrictionFraction <= 1.0);
    FUZZ_CHECK(in.ShaftThickness <= in.ShaftDiameter / 2);
    FUZZ_CHECK(in.PlateCount >= 1 && in.PlateCount <= MaxHelixPlates);
    // The plate arrays are used from index 1, so their size must exceed the plate count.
    FUZZ_CHECK(int(in.Diameters.size()) > in.PlateCount && int(in.Depths.size()) > in.PlateCount);
    for (int i = 1; i <= in.PlateCount; ++i) {
        AllFinite({in.Diameters[std::size_t(i)], in.Depths[std::size_t(i)]});
        FUZZ_CHECK(in.Diameters[std::size_t(i)] > in.ShaftDiameter);
        FUZZ_CHECK(in.Depths[std::size_t(i)] > 0.0);
        // Plate depths must increase strictly from the first plate down.
        if (i > 1) FUZZ_CHECK(in.Depths[std::size_t(i)] > in.Depths[std::size_t(i) - 1]);
    }
}

void FuzzExpansive(TTexts& t) {
    TFieldTexts<TExpansiveField> texts;
    for (std::size_t f = 0; f < FieldCount<TExpansiveField>; ++f) texts[static_cast<TExpansiveField>(f)] = t.Text();
    const TExpansiveInputReading r = ReadExpansiveDesignInputs(TExpansiveDesignInput{}, texts);
    // A reading with an error hands nothing on, so only accepted input is checked.
    if (!r.Error.empty()) return;
    const TExpansiveDesignInput& in = r.Input;
    AllFinite({in.ActiveDepth, in.AcceptableSwell, in.PermanentLoadShare});
    FUZZ_CHECK(in.AcceptableSwell >= MinAcceptableSwell);
    FUZZ_CHECK(in.ActiveDepth >= 0.0);
    FUZZ_CHECK(in.PermanentLoadShare >= 0.0 && in.PermanentLoadShare <= 1.0);
}

void FuzzFlexibleWall(TTexts& t, std::uint8_t units, unsigned switches) {
    TFlexWallPageTexts texts;
    for (auto* field : {&texts.DepthOfWallTop, &texts.RetainedHeight, &texts.EmbedmentDepth,
                        &texts.UpstreamWaterDepth, &texts.DownstreamWaterDepth, &texts.SurchargeCount})
        if (t.More()) *field = t.Text();
    const std::size_t surcharges = t.Count(4);
    // A braced list evaluates its elements left to right, so the three texts of a row fill its
    // cells in order.
    for (std::size_t i = 0; i < surcharges; ++i) texts.Surcharges.push_back({t.Text(), t.Text(), t.Text()});
    for (auto* field : {&texts.WallFY, &texts.StressFS, &texts.ActiveLF, &texts.WaterLF, &texts.DistributedLF,
                        &texts.LinearLF, &texts.MaxDeflection, &texts.MaxAnchorForce, &texts.MinAnchorAngle,
                        &texts.HorizontalSpacing, &texts.AnchorDiameter, &texts.AnchorLength,
                        &texts.MaxDeflectionAB, &texts.HorizontalSpacingAB, &texts.FixedAnchorMovement})
        if (t.More()) *field = t.Text();
    // Bits 0 to 2 of the switches set anchors, braces and whether the sheet pile comes from the
    // list.
    texts.UseAnchors = (switches & 1) != 0;
    texts.UseBraces = (switches & 2) != 0;
    const bool fromList = (switches & 4) != 0;
    const std::size_t anchors = t.Count(3);
    for (std::size_t i = 0; i < anchors; ++i) {
        std::array<std::string, 9> row;
        for (auto& cell : row) cell = t.Text();
        texts.AnchorRows.push_back(row);
    }
    const TFlexWallPageReading r = ReadFlexWallPage(texts, FlexWallDefaultInput(units, TSheetPile{}), fromList, units);
    if (!r.Error.empty()) return;
    const TFlexWallDesignInput& in = r.Input;
    AllFinite({in.WallTopDepth, in.RetainedHeight, in.EmbedmentDepth, in.UpstreamWaterDepth, in.DownstreamWaterDepth,
               in.SteelStrength, in.StressFS, in.ActiveLF, in.WaterLF, in.DistributedLF, in.LinearLF,
               in.MaxDeflection, in.MaxAnchorForce, in.MinAnchorAngle, in.AnchorHorizontalSpacing, in.AnchorDiameter,
               in.AnchorLength, in.FixedAnchorMovement});
    for (const TSurfacePressure& s : in.Surcharges) AllFinite({s.Magnitude, s.Width, s.DistanceToWall});
    for (const TFlexWallAnchorRow& a : in.AnchorList)
        AllFinite({a.Diameter, a.Length, a.Angle, a.Force, a.Depth, a.HSpacing, a.Displacement});

    // One more text is read after the page, with the retained height plus the embedment depth
    // passed in. The value must be finite and non-negative whether or not the page's values were
    // usable.
    const TFailureDeflectionReading d = ReadFailureDeflection(t.Text(), in.RetainedHeight + in.EmbedmentDepth, units);
    FUZZ_CHECK(Finite(d.Value));
    FUZZ_CHECK(d.Value >= 0.0);
}

void FuzzSlope(TTexts& t) {
    TFieldTexts<TSeismicField> seismic;
    for (const TSeismicField field : {TSeismicField::HorizontalPGA, TSeismicField::VerticalPGA,
                                      TSeismicField::QuasiStaticShare, TSeismicField::ResidualFriction,
                                      TSeismicField::ResidualCohesion})
        seismic[field] = t.Text();
    // A refused seismic set is skipped, and the fill below is read regardless.
    try {
        const TSeismicInputs in = ValidateSeismicInputs(seismic, TSeismicInputs{});
        for (const double v : {in.PGAh, in.PGAv, in.QuasiStaticRatio, in.ResidualFrictionRatio,
                               in.ResidualCohesionRatio, in.Kh(), in.Kv()}) {
            FUZZ_CHECK(Finite(v));
            FUZZ_CHECK(v >= 0.0);
        }
    } catch (const EProgramError&) {
    }

    // A fill typed cell by cell, then checked before a search.
    TFill fill;
    // The fill starts at 120 and 125, so every check below holds before any cell is typed.
    fill.UnitWeight = fill.TotalUnitWeight = 120.0;
    fill.SaturatedUnitWeight = 125.0;
    for (const int column : {fill_grid::UnitWeight, fill_grid::SaturatedUnitWeight, fill_grid::Cohesion,
                             fill_grid::FrictionAngle}) {
        try {
            // The same checks follow each cell whether it was accepted or refused, so a refused
            // cell must leave the fill within its ranges.
            FillCellInput(fill, column, t.Text(), UnitSystem);
        } catch (const EProgramError&) {
        }
        AllFinite({fill.UnitWeight, fill.TotalUnitWeight, fill.SaturatedUnitWeight, fill.cohesion,
                   fill.FrictionAngle});
        FUZZ_CHECK(fill.UnitWeight >= 0.0 && fill.SaturatedUnitWeight >= 0.0);
        FUZZ_CHECK(fill.cohesion >= 0.0 && fill.FrictionAngle >= 0.0);
    }
    TFillRowTexts row;
    for (auto* field : {&row.Material, &row.UnitWeight, &row.SaturatedUnitWeight, &row.Cohesion, &row.FrictionAngle})
        *field = t.Text();
    try {
        // The row is checked as row 1, and a refusal ends this reader with nothing further
        // checked.
        ValidateFill(1, row, fill, UnitSystem);
    } catch (const EProgramError&) {
        return;
    }
    AllFinite({fill.UnitWeight, fill.TotalUnitWeight, fill.SaturatedUnitWeight, fill.cohesion, fill.FrictionAngle});
    // Only a fill the check accepts must have a positive total unit weight and a saturated one at
    // least as large.
    FUZZ_CHECK(fill.TotalUnitWeight > 0.0);
    FUZZ_CHECK(fill.SaturatedUnitWeight >= fill.TotalUnitWeight);
    FUZZ_CHECK(fill.cohesion >= 0.0 && fill.FrictionAngle >= 0.0);
}

void FuzzSingleValues(TTexts& t) {
    // Each reader is tried on its own text, so a refusal of one does not stop the next.
    try {
        const double a = NetAreaRatioFromText(t.Text());
        FUZZ_CHECK(Finite(a));
        FUZZ_CHECK(a >= 0.0 && a <= 1.0);
    } catch (const EProgramError&) {
    }
    try {
        FUZZ_CHECK(ReadNumberOfHelixPlates(t.Text()) >= 1);
    } catch (const EProgramError&) {
    }
    try {
        (void)ReadWaterContentRangePoints(t.Text());
    } catch (const EProgramError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The global state is reset for every input, so a separator, unit system or table left by an
    // earlier input cannot affect this one.
    SetGlobalsToLoadValues();
    DecimalSeparator = (data[1] & 1) ? ',' : '.';
    const std::uint8_t units = std::uint8_t((data[1] >> 1) & 1);
    UnitSystem = units;
    // The six remaining bits give switches from 0 to 63, and each reader uses only the bits it
    // needs.
    const unsigned switches = data[1] >> 2;
    TTexts texts(data + 2, size - 2);
    try {
        // Cases 0 to 6 each take one page, and 7 falls to the default; a first byte of 15 gives 15
        // % 8 = 7, the single values.
        switch (data[0] % 8) {
            case 0: FuzzAxialPile(texts); break;
            case 1: FuzzPileGroup(texts, switches); break;
            case 2: FuzzTransversePile(texts, switches); break;
            case 3: FuzzHelicalPile(texts, units, switches); break;
            case 4: FuzzExpansive(texts); break;
            case 5: FuzzFlexibleWall(texts, units, switches); break;
            case 6: FuzzSlope(texts); break;
            default: FuzzSingleValues(texts); break;
        }
    } catch (const EProgramError&) {
        // A refusal with the program's message: nothing reaches a run.
    }
    return 0;
}
