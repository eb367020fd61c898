/*
 * Turns the helical pile page's texts into a design input record, runs the pile design for the
 * chosen load directions, copies the result into the program's Helix* state, and builds the texts
 * the page's grids and labels show. UpdateHelicalPileDesign calls the reading and then, unless the
 * reading ended, RunHelicalPileDesign. The run checks its input record again through InputRefusal,
 * so it raises instead of returning messages for values the reading would have refused. Each
 * direction builds its own THelicalPile and divides its capacities by the force unit and the
 * factors of safety. Only CommitHelicalPileDesign writes the shared Helix* globals, and it should
 * be called after an update.
 */
#include "piles/HelicalPileDesignRun.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "model/FieldReading.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "piles/UHelicalPile.h"
#include "model/SoilProfile.h"

namespace {


// Typed loads to the structural unit of the shaft check: kips to lb, kN to N.
constexpr double kLoadToStructuralForce = 1000.0;
// The shaft utilization is shown with this factor.
constexpr double kShownShaftUtilizationFactor = 1.5;
// Factors of safety below this become 1.
constexpr double kSmallestFactorOfSafety = 1e-5;
// The shaft diameter and wall are at least this (in. or mm).
constexpr double kSmallestShaftDimension = 0.001;
// Plates closer than this many diameters get a warning.
constexpr double kPlateSpacingDiameters = 3.0;
// Decimals and precision of the numbers shown.
constexpr int kShownPrecision = 15;
constexpr int kCapacityDecimals = 2;
constexpr int kThicknessDecimals = 3;
constexpr int kUtilizationDecimals = 3;
constexpr int kShaftDiameterDecimals = 3;
constexpr int kShaftThicknessDecimals = 2;
// Columns of SGRHelixData and SGRHelixMinThickness.
constexpr int kColHelix = 0;
constexpr int kColPlateBearing = 3;
constexpr int kColIntervalSide = 4;
// Column 1 belongs to SGRHelixMinThickness; column 0 holds the helix number or direction label in
// both grids.
constexpr int kColMinThickness = 1;
// Rows of SGRHelixData: the shaft row, the first helix row.
constexpr int kShaftRow = 2;
constexpr int kFirstHelixRow = 3;
// Row of helix 1 in SGRHelixMinThickness; helix i goes to row i + 1.
constexpr int kFirstThicknessRow = 2;

const char* const kNotSizedText = "\u2014";

const char* const kPlateCountMessage = "Please provide a Positive Integer for the number of helix Plates";
const char* const kShaftLengthMessage = "Please provide a meaningful and positive number for the Helical Pile Shaft length";
const char* const kFractionRangeMessage = "THE ALLOWED FRACTION OF SHAFT FRICTION/ADHESION MUST BE BETWEEN 0 AND 1";
const char* const kNegativeCompressionMessage = "PLEASE PROVIDE A POSITIVE NUMBER FOR THE COMRRESSION LOAD";
const char* const kOverloadMessage = "THE APPLIED LOAD IS LARGER THAN THE PILE CAPACITY - PLEASE REDESIGN";
// Used only when tension overloads in Both mode; every other overload shows kOverloadMessage.
const char* const kOverloadTensionBothMessage = "THE APPLIED LOAD IS LARGER THEN THE PILE CAPACITY - PLEASE REDESIGN";

using TField = THelicalPileField;

// A number of an edit: its text with either decimal separator, or the value
// in use when the page gives no text for it.
TFieldReading ReadEdit(const THelicalPileTexts& Texts, TField Field, double InUse, const std::string& Message) {
    const std::optional<std::string>& text = Texts[Field];
    // An edit without text keeps the value in use and gives an empty message, so this path never
    // refuses.
    if (!text) return TFieldReading{InUse, {}, std::nullopt};
    return ReadNumberField(NormalizeDecimalSeparator(*text), Message);
}

std::string Fixed(double Value, int Digits) { return FloatToTextFixed(Value, kShownPrecision, Digits); }

// An integer: optional blanks around an optional sign and at most nine digits.
bool TryReadInteger(const std::string& Text, int& Value) {
    std::size_t b = 0, e = Text.size();
    while (b < e && Text[b] == ' ') ++b;
    while (e > b && Text[e - 1] == ' ') --e;
    bool negative = false;
    if (b < e && (Text[b] == '+' || Text[b] == '-')) negative = Text[b++] == '-';
    // An empty digit run (all blanks, or a lone sign) fails. The nine-digit limit keeps v * 10 +
    // digit inside int, since 999999999 fits.
    if (b == e || e - b > 9) return false;
    int v = 0;
    for (std::size_t i = b; i < e; ++i) {
        // Any other character fails, including a blank between digits, and Value is left
        // untouched. Example: " -12 " trims to "-12", sets negative, reads 12 and stores -12.
        if (!std::isdigit(static_cast<unsigned char>(Text[i]))) return false;
        v = v * 10 + (Text[i] - '0');
    }
    Value = negative ? -v : v;
    return true;
}

std::string HelixLabel(const THelicalPileGridTexts& Grid, int i) {
    // Helix i is 1-based and maps to grid row i - 1. When the grid gives no number for that row,
    // the index itself is used, e.g. "3".
    if (i - 1 < static_cast<int>(Grid.HelixNumbers.size())) return Grid.HelixNumbers[i - 1];
    return std::to_string(i);
}

std::string DiameterMessage(const std::string& Label) {
    return "Please provide a Positive Real Number for the Helix Plate diameter for helix number " + Label;
}
std::string DepthMessage(const std::string& Label) {
    return "Please provide a Positive Real Number for the Helix Plate depth for helix number " + Label;
}
std::string NarrowPlateMessage(const std::string& Label) {
    return "Please provide a Helix Plate diameter larger than the Shaft Diameter for helix number " + Label;
}
std::string OrderMessage(int i) {
    return "PLATE " + std::to_string(i) + " IS DEEPER THAN PLATE " + std::to_string(i + 1) +
           " THE HELIX PLATE DEPTHS MUST BE IN INCREASING ORDER";
}
std::string BelowShaftMessage(int i) {
    return "PLATE " + std::to_string(i) + " IS DEEPER THAN THE SHAFT DEPTH. THIS IS NOT ACCEPTABLE";
}
std::string SpacingWarning(int i) {
    return "PLATES " + std::to_string(i) + " AND " + std::to_string(i + 1) +
           " ARE CLOSER THAN THREE HELIX PLATE DIAMETERS. THE GEOMETRY IS ACCEPTED, BUT CONSIDER SPACING THEM MORE APART";
}

// The first refusal of the plate geometry, in the order of the reading.
std::optional<std::string> PlateRefusal(const THelicalPileDesignInput& In) {
    const int n = In.PlateCount;
    // Depths and Diameters keep slot 0 unused, so index i is helix i. The order check comes first:
    // depths 10 and 8 with a shaft of 9 report plate 1 as deeper than plate 2, not as below the
    // shaft.
    for (int i = 1; i < n; ++i)
        if (!(In.Depths[i] < In.Depths[i + 1])) return OrderMessage(i);
    for (int i = 1; i <= n; ++i)
        if (In.Depths[i] > In.ShaftLength) return BelowShaftMessage(i);
    return std::nullopt;
}

// Refusals of an input record that did not come through the reading.
std::optional<std::string> InputRefusal(const THelicalPileDesignInput& In) {
    // Repeats the reading's refusals for a record built without it, and also refuses NaN and
    // infinities. A yield strength of any finite sign passes; only a positive one turns the
    // structural check on.
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!finite(In.TipFS) || In.TipFS < kSmallestFactorOfSafety)
        return "Please provide a valid number for the factor of safety for the pile tip resistance";
    if (!finite(In.SideFS) || In.SideFS < kSmallestFactorOfSafety)
        return "Please provide a valid number for the factor of safety for the pile side resistance";
    if (!finite(In.SteelYield)) return "Please provide a valid number for the Yield Strength of the Pile Strength";
    if (!finite(In.CompressionLoad) || In.CompressionLoad < 0.0) return kNegativeCompressionMessage;
    if (!finite(In.TensionLoad) || In.TensionLoad < 0.0)
        return "THE APPLIED TENSION LOAD MUST BE A NUMBER NOT BELOW ZERO";
    if (!finite(In.ShaftLength)) return kShaftLengthMessage;
    if (!finite(In.ShaftDiameter) || In.ShaftDiameter < kSmallestShaftDimension)
        return "Please provide a valid number for the Helix Pile Shaft Diameter";
    // The wall may be at most half the diameter, which is a solid section. The reading clamps to
    // that limit instead of refusing.
    if (!finite(In.ShaftThickness) || In.ShaftThickness < kSmallestShaftDimension ||
        In.ShaftThickness > In.ShaftDiameter / 2.0)
        return "Please provide a valid number for the helix shaft wall thickness";
    if (!finite(In.ShaftFrictionFraction) || In.ShaftFrictionFraction < 0.0 || In.ShaftFrictionFraction > 1.0)
        return kFractionRangeMessage;
    // The vectors need more than PlateCount entries because slot 0 is unused. For 3 plates, sizes
    // of 4 or more are needed.
    if (In.PlateCount < 1 || In.PlateCount > MaxHelixPlates ||
        static_cast<int>(In.Diameters.size()) <= In.PlateCount || static_cast<int>(In.Depths.size()) <= In.PlateCount)
        return kPlateCountMessage;
    for (int i = 1; i <= In.PlateCount; ++i) {
        if (!finite(In.Diameters[i]) || !(In.Diameters[i] > 0.0)) return DiameterMessage(std::to_string(i));
        // The plate must be strictly wider than the shaft; an equal diameter is refused.
        if (!(In.Diameters[i] > In.ShaftDiameter)) return NarrowPlateMessage(std::to_string(i));
    }
    for (int i = 1; i <= In.PlateCount; ++i)
        if (!finite(In.Depths[i]) || !(In.Depths[i] > 0.0)) return DepthMessage(std::to_string(i));
    return PlateRefusal(In);
}

}  // namespace

// ---------------------------------------------------------------------------
// Inputs
// ---------------------------------------------------------------------------

THelicalPileTexts HelicalPileFirstShowTexts(uint8_t System) {
    THelicalPileTexts t;
    // Only System 1 gets the SI texts; every other value gets the US customary ones.
    const bool si = System == 1;
    t[TField::CompressionLoad] = si ? "45" : "10";
    t[TField::TensionLoad] = si ? "45" : "10";
    t[TField::ShaftLength] = si ? "9" : "30";
    t[TField::ShaftDiameter] = si ? "50" : "2";
    t[TField::ShaftThickness] = si ? "25" : "1";
    t[TField::SteelYield] = si ? "250" : "36000";
    t[TField::TipFS] = "2";
    t[TField::SideFS] = "2";
    t[TField::ShaftFrictionFraction] = "1";
    t[TField::PlateCount] = "1";
    return t;
}

THelicalPileInputReading ReadHelicalPileDesignInputs(const THelicalPileDesignInput& InUse,
                                                     const THelicalPileTexts& Texts, const THelicalPileGridTexts& Grid) {
    THelicalPileInputReading r;
    // The reading works on a copy of the values in use. The caller's record never changes, and
    // fields after an ending input keep their in-use values.
    r.Input = InUse;
    THelicalPileDesignInput& in = r.Input;
    in.LoadType = Grid.LoadType;
    const auto write = [&](TField field, const std::string& text) { r.Writes.push_back({field, text}); };
    const auto error = [&](const std::string& text) {
        r.Messages.push_back({THelicalMessageKind::Error, text});
    };
    // Records the error and sets Ended, then returns a copy of r so call sites can write return
    // end(...). Inside number the copy is dropped, and the caller returns r after seeing no value.
    const auto end = [&](const std::string& text) {
        error(text);
        r.Ended = true;
        return r;
    };
    double v = 0.0;

    // A number of an edit: an unreadable text writes Unreadable back and
    // ends the reading with the field's message.
    const auto number = [&](TField field, double inUse, const std::string& message,
                            const std::string& unreadable) -> std::optional<double> {
        const TFieldReading f = ReadEdit(Texts, field, inUse, message);
        // An unreadable text writes the given fallback text into the edit and ends the reading,
        // but still returns no value, so each caller must return at once.
        if (!f.Value) {
            write(field, unreadable);
            end(f.Message);
        }
        return f.Value;
    };
    // A factor of safety: below 1e-5 it becomes 1.
    const auto factor = [&](TField field, double& target, const std::string& message) {
        std::optional<double> f = number(field, target, message, "2");
        if (!f) return false;
        // Any value below 1e-5, zero and negatives included, becomes 1 and the edit shows "1". For
        // example, "-3" is stored as 1.
        if (*f < kSmallestFactorOfSafety) {
            f = 1.0;
            write(field, "1");
        }
        target = *f;
        return true;
    };
    std::optional<double> f;

    // Factors of safety.
    if (!factor(TField::TipFS, in.TipFS, "Please provide a valid number for the factor of safety for the pile tip resistance"))
        return r;
    if (!factor(TField::SideFS, in.SideFS,
                "Please provide a valid number for the factor of safety for the pile side resistance"))
        return r;

    // Yield strength: the structural check needs a positive one.
    f = number(TField::SteelYield, in.SteelYield,
               "Please provide a valid number for the Yield Strength of the Pile Strength",
               IsSI(in.Profile.UnitSystem) ? "250" : "36000");
    if (!f) return r;
    v = *f;
    in.SteelYield = v;
    in.StructuralCheck = v > 0.0;

    // Loads: an unreadable load is no load, and the run goes on.
    f = ReadEdit(Texts, TField::CompressionLoad, in.CompressionLoad, "").Value;
    if (f) {
        v = *f;
        in.CompressionLoadGiven = true;
        // The load is marked given before the sign test, so an ending negative load leaves
        // CompressionLoadGiven true in the returned record.
        if (v < 0.0) return end(kNegativeCompressionMessage);
        in.CompressionLoad = v;
    } else {
        in.CompressionLoadGiven = false;
        in.CompressionLoad = 0.0;
        write(TField::CompressionLoad, "");
    }
    f = ReadEdit(Texts, TField::TensionLoad, in.TensionLoad, "").Value;
    if (f) {
        v = *f;
        in.TensionLoadGiven = true;
        // The sign of a tension load is dropped, so "-12" reads as 12 and is never refused.
        in.TensionLoad = std::fabs(v);
    } else {
        in.TensionLoadGiven = false;
        in.TensionLoad = 0.0;
        write(TField::TensionLoad, "");
    }
    // Warnings are only given while the design is pending, and at most one is given because the
    // branches are chained. warn also clears the pending flag.
    if (in.DesignPending) {
        const auto warn = [&](const char* text) {
            r.Messages.push_back({THelicalMessageKind::Warning, text});
            in.DesignPending = false;
        };
        if (!in.CompressionLoadGiven && !in.TensionLoadGiven)
            warn("You have not provided a valid positive magnitude for the Applied Compression and Tension Loads. "
                 "No structural check will be performed for Tension");
        else if (!in.CompressionLoadGiven && in.LoadType != THelicalLoadType::Tension)
            warn("You have not provided a valid positive magnitude for the Applied Compression Load. "
                 "No structural check will be performed for Compression");
        else if (!in.TensionLoadGiven && in.LoadType != THelicalLoadType::Compression)
            warn("You have not provided a valid positive magnitude for the Applied Tension Load. "
                 "No structural check will be performed for Tension");
    }
    // Example: a yield of 36000 with both loads 0 turns the structural check off even though the
    // yield is positive.
    in.StructuralCheck = in.StructuralCheck && (in.CompressionLoad > 0.0 || in.TensionLoad > 0.0);
    in.LoadsFactored = Grid.LoadsFactored;

    // Shaft.
    f = number(TField::ShaftLength, in.ShaftLength, kShaftLengthMessage, "??");
    if (!f) return r;
    v = *f;
    in.ShaftLength = v;
    const TSoilProfile& profile = in.Profile;
    // A length shorter than StartDepth of profile layer 1 adds an error without ending the
    // reading. The run still goes ahead, and the error shows before the run's messages.
    if (profile.LayerCount >= 1 && static_cast<int>(profile.Layers.size()) > 1 && v < profile.Layers[1].StartDepth)
        error(kShaftLengthMessage);

    // An unreadable diameter writes the in-use diameter back with 3 decimals.
    f = number(TField::ShaftDiameter, in.ShaftDiameter, "Please provide a valid number for the Helix Pile Shaft Diameter",
               Fixed(in.ShaftDiameter, kShaftDiameterDecimals));
    if (!f) return r;
    v = *f;
    if (v < kSmallestShaftDimension) {
        v = kSmallestShaftDimension;
        write(TField::ShaftDiameter, Fixed(v, kShaftDiameterDecimals));
    }
    in.ShaftDiameter = v;

    f = number(TField::ShaftThickness, in.ShaftThickness, "Please provide a valid number for the helix shaft wall thickness",
               Fixed(in.ShaftThickness, kShaftThicknessDecimals));
    if (!f) return r;
    v = *f;
    // The wall is clamped to at least the smallest dimension, then to at most
    // half the diameter; the edit shows the final value once.
    bool clamped = false;
    if (v < kSmallestShaftDimension) {
        v = kSmallestShaftDimension;
        clamped = true;
    }
    // The lower clamp comes first, so a diameter clamped to 0.001 also caps the wall at 0.0005.
    // Example: diameter 2 and wall 1.5 clamp to 1, and "1.00" is written once.
    if (v > in.ShaftDiameter / 2.0) {
        v = in.ShaftDiameter / 2.0;
        clamped = true;
    }
    if (clamped) write(TField::ShaftThickness, Fixed(v, kShaftThicknessDecimals));
    in.ShaftThickness = v;

    f = number(TField::ShaftFrictionFraction, in.ShaftFrictionFraction,
               "Please provide a valid number for the Allowed Fraction of Shaft Friction/Adhesion", "0");
    if (!f) return r;
    v = *f;
    // Out-of-range fractions end the reading instead of being clamped, unlike the shaft wall.
    if (v < 0.0 || v > 1.0) return end(kFractionRangeMessage);
    in.ShaftFrictionFraction = v;

    // Plates.
    int n = in.PlateCount;
    // With no count text the count in use stands, but it still has to match the grid.
    const std::optional<std::string>& count = Texts[TField::PlateCount];
    // The count must equal the grid's helix rows in both columns. For example, "3" with two
    // diameter cells is refused with the plate count message.
    if ((count && !TryReadInteger(*count, n)) || n < 1 || n > MaxHelixPlates ||
        n != static_cast<int>(Grid.Diameters.size()) || n != static_cast<int>(Grid.Depths.size()))
        return end(kPlateCountMessage);
    in.PlateCount = n;
    // Slot 0 stays unused so that index i is helix i, as the run and PlateRefusal expect.
    in.Diameters.resize(n + 1, 0.0);
    in.Depths.resize(n + 1, 0.0);
    // All diameters are checked before any depth, so a bad diameter on helix 3 is reported before
    // a bad depth on helix 1.
    for (int i = 1; i <= n; ++i) {
        if (!TryTextToFloat(Grid.Diameters[i - 1], v) || !(v > 0.0)) return end(DiameterMessage(HelixLabel(Grid, i)));
        if (!(v > in.ShaftDiameter)) return end(NarrowPlateMessage(HelixLabel(Grid, i)));
        in.Diameters[i] = v;
    }
    for (int i = 1; i <= n; ++i) {
        if (!TryTextToFloat(Grid.Depths[i - 1], v) || !(v > 0.0)) return end(DepthMessage(HelixLabel(Grid, i)));
        in.Depths[i] = v;
    }
    if (const std::optional<std::string> refusal = PlateRefusal(in)) return end(*refusal);
    // s divides plate diameters, given in in. or mm, into the depth unit of ft or m.
    const double s = SmallLengthsPerLengthUnit(in.Profile.UnitSystem);
    for (int i = 1; i < n; ++i)
        if (in.Depths[i + 1] - in.Depths[i] < kPlateSpacingDiameters * std::min(in.Diameters[i], in.Diameters[i + 1]) / s)
            r.Messages.push_back({THelicalMessageKind::Warning, SpacingWarning(i)});
    // Clearing the pending flag means a later reading gives no missing-load warning.
    in.DesignPending = false;
    return r;
}

// ---------------------------------------------------------------------------
// Run
// ---------------------------------------------------------------------------

namespace {

// One direction: the pile, its allowed values, the comparison with the load
// and the structural check.
THelicalDirectionResult RunDirection(const THelicalPileDesignInput& In, bool compression) {
    const int n = In.PlateCount;
    const uint8_t units = In.Profile.UnitSystem;
    const double w = ForcePerForceUnit(units);
    const double s = SmallLengthsPerLengthUnit(units);
    DArray diameters(n + 1, 0.0);
    // THelicalPile takes diameters in the depth unit, so each plate diameter and the shaft
    // diameter are divided by s. Depths are passed unchanged.
    for (int i = 1; i <= n; ++i) diameters[i] = In.Diameters[i] / s;
    const THelicalPile pile(In.Profile, In.ShaftDiameter / s, n, diameters, In.Depths, 0.0, In.ShaftFrictionFraction,
                            compression);

    THelicalDirectionResult d;
    d.Compression = compression;
    d.HelixCapacities.assign(n + 1, 0.0);
    d.SideResistances.assign(n + 1, 0.0);
    // The allowed value is the ultimate value divided by w and the factor of safety. Example:
    // ultimate 40000 with w = 1000 and TipFS 2 gives 20.
    for (int i = 1; i <= n; ++i) d.HelixCapacities[i] = pile.UltimateHelixCapacity()[i] / (w * In.TipFS);
    // Index 0 is the shaft term and j is the interval below helix j, so N plates give N side
    // values, 0..N-1.
    for (int j = 0; j <= n - 1; ++j) d.SideResistances[j] = pile.SideResistance()[j] / (w * In.SideFS);
    d.TotalHelixCapacity = pile.TotalHelixCapacity() / (w * In.TipFS);
    d.TotalSideCapacity = pile.TotalSideCapacity() / (w * In.SideFS);
    // Example: H = 20 and S = 25 give a capacity of 20 with ByPlates true. H = 30 and S = 25 give
    // 25 with ByPlates false.
    d.Capacity = std::min(d.TotalHelixCapacity, d.TotalSideCapacity);
    d.ByPlates = d.TotalSideCapacity >= d.TotalHelixCapacity;
    d.AppliedLoad = compression ? In.CompressionLoad : In.TensionLoad;
    // The comparison is strict, so a load equal to the capacity passes.
    d.Overloaded = d.AppliedLoad > d.Capacity;
    d.PlateThicknesses.assign(n + 1, 0.0);
    const bool given = compression ? In.CompressionLoadGiven : In.TensionLoadGiven;
    // A direction without load has nothing to check (its plates would carry no pressure).
    if (d.Overloaded || !In.StructuralCheck || !given || !(d.AppliedLoad > 0.0)) return d;

    // This point is reached only for a direction that is not overloaded, has the check on, and has
    // a given positive load.
    d.StructuralCheckRan = true;
    // The typed load is multiplied by 1000 for the shaft check, while the plate design below gets
    // the load times w.
    HelicalShaftUtilization(In.LoadsFactored, d.ShaftUtilization, d.AppliedLoad * kLoadToStructuralForce,
                            In.ShaftDiameter, In.ShaftThickness, In.SteelYield);
    DArray capacities(n + 1, 0.0);
    // These capacities are divided by the factor of safety but not by w, so they stay in the
    // pile's force unit like the load and shaft term passed with them.
    for (int i = 1; i <= n; ++i) capacities[i] = pile.UltimateHelixCapacity()[i] / In.TipFS;
    // Plate diameters go in their typed in. or mm, not divided by s as for the pile.
    DesignHelixPlates(units, In.LoadsFactored, n, In.Diameters, d.AppliedLoad * w, In.ShaftDiameter,
                      d.SideResistances[0] * w, In.SteelYield, capacities, d.PlateThicknesses);
    return d;
}

// A direction without a structural check leaves the result untouched. Each checked direction
// overwrites the shown utilization, so in Both mode the tension check wins when it ran.
// Thicknesses keep the larger of the two directions.
void TakeStructuralCheck(THelicalPileDesignResult& r, const THelicalDirectionResult& d) {
    if (!d.StructuralCheckRan) return;
    r.StructuralCheckRan = true;
    // Example: u = 0.6 is shown as 0.9, which HelicalShaftUtilizationText reports as a failure
    // only above 1.
    r.ShownShaftUtilization = kShownShaftUtilizationFactor * d.ShaftUtilization;
    for (std::size_t i = 1; i < r.MinThicknesses.size(); ++i)
        r.MinThicknesses[i] = std::max(r.MinThicknesses[i], d.PlateThicknesses[i]);
}

}  // namespace

THelicalPileDesignResult RunHelicalPileDesign(const THelicalPileDesignInput& Input) {
    // The profile and the input are checked first, and both raise, so a bad record returns no
    // partial result.
    RequireSoundSoilProfile(Input.Profile);
    if (const std::optional<std::string> refusal = InputRefusal(Input)) RaiseProgramError(*refusal);
    THelicalPileDesignResult r;
    r.Input = Input;
    // Only the result's copy is marked not pending; the caller's input is unchanged.
    r.Input.DesignPending = false;
    // Zeros mean no direction sized the plate, and TakeStructuralCheck can only raise them.
    r.MinThicknesses.assign(Input.PlateCount + 1, 0.0);
    const auto overload = [&](const char* text) {
        r.Messages.push_back({THelicalMessageKind::Error, text});
        r.Ended = true;
    };

    if (Input.LoadType != THelicalLoadType::Both) {
        const bool compression = Input.LoadType == THelicalLoadType::Compression;
        THelicalDirectionResult d = RunDirection(r.Input, compression);
        r.CompressionDone = compression;
        r.TensionDone = !compression;
        // An overloaded direction returns before its structural check, so nothing is taken from
        // it.
        TakeStructuralCheck(r, d);
        if (d.Overloaded) overload(kOverloadMessage);
        (compression ? r.CompressionResult : r.TensionResult) = std::move(d);
    } else {
        THelicalDirectionResult c = RunDirection(r.Input, true);
        r.CompressionDone = true;
        TakeStructuralCheck(r, c);
        // The flag is read before c is moved into the result.
        const bool stop = c.Overloaded;
        r.CompressionResult = std::move(c);
        if (stop) {
            overload(kOverloadMessage);
        } else {
            THelicalDirectionResult t = RunDirection(r.Input, false);
            r.TensionDone = true;
            TakeStructuralCheck(r, t);
            if (t.Overloaded) overload(kOverloadTensionBothMessage);
            r.TensionResult = std::move(t);
        }
    }
    // An overload hides the steel check panel even when one direction was checked.
    r.ShowSteelCheck = !r.Ended && r.Input.StructuralCheck;
    return r;
}

// Reading messages come first and run messages after them. When the reading ends, Result stays
// empty and the run is never called.
THelicalPileUpdate UpdateHelicalPileDesign(const THelicalPileDesignInput& InUse, const THelicalPileTexts& Texts,
                                           const THelicalPileGridTexts& Grid) {
    THelicalPileUpdate u;
    u.Reading = ReadHelicalPileDesignInputs(InUse, Texts, Grid);
    u.Messages = u.Reading.Messages;
    if (u.Reading.Ended) {
        u.Ended = true;
        return u;
    }
    // A reading that added errors without ending, such as a short shaft, still runs.
    u.Result = RunHelicalPileDesign(u.Reading.Input);
    u.Messages.insert(u.Messages.end(), u.Result->Messages.begin(), u.Result->Messages.end());
    u.Ended = u.Result->Ended;
    return u;
}

void CommitHelicalPileDesign(const THelicalPileUpdate& Update) {
    // Without a result, the reading's record is committed: values read up to the ending input and
    // in-use values after it.
    const THelicalPileDesignInput& in = Update.Result ? Update.Result->Input : Update.Reading.Input;
    HelixTipFS = in.TipFS;
    HelixSideFS = in.SideFS;
    HelixSteelYield = in.SteelYield;
    HelixCompressionLoad = in.CompressionLoad;
    HelixTensionLoad = in.TensionLoad;
    HelixCompressionLoadGiven = in.CompressionLoadGiven;
    HelixTensionLoadGiven = in.TensionLoadGiven;
    HelixLoadsFactored = in.LoadsFactored;
    HelixStructuralCheck = in.StructuralCheck;
    HelixShaftLength = in.ShaftLength;
    HelixShaftDiameter = in.ShaftDiameter;
    HelixShaftThickness = in.ShaftThickness;
    HelixPlateCount = in.PlateCount;
    HelixDiameters = in.Diameters;
    HelixDepths = in.Depths;
    // The pending flag committed is false once the reading reached the plates or the run went
    // ahead.
    HelixDesignPending = in.DesignPending;
}

// ---------------------------------------------------------------------------
// Texts of the page
// ---------------------------------------------------------------------------

int ReadNumberOfHelixPlates(const std::string& Text) {
    int n = 0;
    // A count above MaxHelixPlates is returned as it is; the reading refuses it later.
    if (!TryReadInteger(Text, n) || n < 1) RaiseProgramError("Number of Helixes must be a POSITIVE INTEGER NUMBER");
    return n;
}

// Example: 2 plates give 7 rows, with helix rows 3 and 4 and the direction totals in rows 5 and 6.
int HelixGridRowCount(int N) { return N + 5; }

std::vector<THelicalGridCell> HelicalGridResultCells(const THelicalPileDesignResult& Result) {
    std::vector<THelicalGridCell> cells;
    const int n = Result.Input.PlateCount;
    // Example: with 2 plates, compression totals go in row 5 and tension totals in row 6.
    const int compressionRow = n + kFirstHelixRow;
    const int tensionRow = n + kFirstHelixRow + 1;
    const auto totals = [&](const THelicalDirectionResult& d) {
        const int row = d.Compression ? compressionRow : tensionRow;
        cells.push_back({kColHelix, row, d.Compression ? "COMPRESSION" : "TENSION"});
        cells.push_back({kColPlateBearing, row, Fixed(d.TotalHelixCapacity, kCapacityDecimals)});
        cells.push_back({kColIntervalSide, row, Fixed(d.TotalSideCapacity, kCapacityDecimals)});
    };
    // Both mode writes only the totals rows, and tension's row stays untouched when an overloaded
    // compression stopped the run.
    if (Result.Input.LoadType == THelicalLoadType::Both) {
        if (Result.CompressionResult) totals(*Result.CompressionResult);
        if (Result.TensionResult) totals(*Result.TensionResult);
        return cells;
    }
    // Outside Both mode at most one direction ran, so whichever result is present gives the cells.
    const THelicalDirectionResult* d = Result.CompressionResult ? &*Result.CompressionResult
                                       : Result.TensionResult   ? &*Result.TensionResult
                                                                : nullptr;
    if (!d) return cells;
    // The shaft term goes into both result columns of the shaft row.
    const std::string shaft = Fixed(d->SideResistances[0], kCapacityDecimals);
    cells.push_back({kColPlateBearing, kShaftRow, shaft});
    cells.push_back({kColIntervalSide, kShaftRow, shaft});
    for (int i = 1; i <= n; ++i)
        cells.push_back({kColPlateBearing, i + kShaftRow, Fixed(d->HelixCapacities[i], kCapacityDecimals)});
    // The deepest helix has no interval below it, so column 4 of row N + 2 gets no value.
    for (int j = 1; j <= n - 1; ++j)
        cells.push_back({kColIntervalSide, j + kShaftRow, Fixed(d->SideResistances[j], kCapacityDecimals)});
    // Both labels are written, but only the run direction's row gets totals.
    cells.push_back({kColHelix, compressionRow, "COMPRESSION"});
    cells.push_back({kColHelix, tensionRow, "TENSION"});
    const int row = d->Compression ? compressionRow : tensionRow;
    cells.push_back({kColPlateBearing, row, Fixed(d->TotalHelixCapacity, kCapacityDecimals)});
    cells.push_back({kColIntervalSide, row, Fixed(d->TotalSideCapacity, kCapacityDecimals)});
    return cells;
}

std::vector<THelicalGridCell> HelicalMinThicknessCells(const THelicalPileDesignResult& Result) {
    std::vector<THelicalGridCell> cells;
    for (int i = 1; i <= Result.Input.PlateCount; ++i) {
        // Helix 1 lands in row 2 and helix N in row N + 1.
        const int row = i + kFirstThicknessRow - 1;
        const double t = Result.MinThicknesses[i];
        cells.push_back({kColHelix, row, std::to_string(i)});
        // A thickness of zero means no direction sized the plate, and the not-sized text is shown
        // instead.
        cells.push_back({kColMinThickness, row, t > 0.0 ? Fixed(t, kThicknessDecimals) : kNotSizedText});
    }
    return cells;
}

std::string HelicalCapacityText(double Capacity) { return Fixed(Capacity, kCapacityDecimals); }

THelicalShaftUtilizationText HelicalShaftUtilizationText(double ShownUtilization) {
    // Only values strictly above 1 count as failure, so exactly 1 is shown as a number.
    if (ShownUtilization > 1.0) return {"SHAFT FAILURE!", true};
    return {Fixed(ShownUtilization, kUtilizationDecimals), false};
}
