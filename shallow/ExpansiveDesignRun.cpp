/*
 * Turns the Expansive Soil page's edit texts into an input record, checks each footing and pile
 * row of that record against the swelling of the active zone, and copies a finished run into the
 * program state. Control goes through ReadExpansiveDesignInputs, then RunExpansiveDesign, then
 * CommitExpansiveDesign, and only the last of these writes globals. Footing rows search over
 * pressure, first bracketing in steps of the swelling pressure and then halving on the heave. Pile
 * rows search over tip depth by halving on the uplift margin. A row whose search fails records its
 * status and fails, and the other rows are still computed.
 */
#include "shallow/ExpansiveDesignRun.h"

#include "model/EstimateNotices.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfile.h"
#include "shallow/SwellingU.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The length of a long footing in widths.
constexpr double kLongFootingLengthRatio = 20.0;
// The largest share of the allowed pile load that acts as permanent load.
constexpr double kMaxPermanentLoadPercent = 100.0;

}  // namespace

int ReadWaterContentRangePoints(const std::string& Text) {
    // Only blanks are trimmed, so a tab or newline stays in the text and makes it unreadable.
    std::size_t first = Text.find_first_not_of(' ');
    std::size_t last = Text.find_last_not_of(' ');
    const std::string t = first == std::string::npos ? std::string() : Text.substr(first, last - first + 1);
    const char* begin = t.data();
    const char* end = t.data() + t.size();
    // std::from_chars does not take a leading '+', so one is skipped. " +7 " reads as 7, "-3" as
    // -3, and "++5" or "7x" raises the error.
    if (begin != end && *begin == '+') ++begin;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // An empty text, a value too large for int, or trailing characters all raise EProgramError,
    // which names the untrimmed text.
    if (t.empty() || ec != std::errc() || ptr != end) RaiseProgramError("'" + Text + "' IS NOT A VALID INTEGER VALUE");
    return value;
}

// Starts from a copy of InUse, so any field whose text is absent keeps its value in use. Messages
// and writes pile up in the order the fields are read.
TExpansiveInputReading ReadExpansiveDesignInputs(const TExpansiveDesignInput& InUse,
                                                 const TFieldTexts<TExpansiveField>& Texts) {
    using F = TExpansiveField;
    TExpansiveInputReading R;
    R.Input = InUse;
    TExpansiveDesignInput& In = R.Input;
    auto read = [&](F Field, const char* Message) {
        return ReadNumberField(NormalizeDecimalSeparator(*Texts[Field]), Message);
    };
    // A text that is no number: its message, and the text its edit shows instead.
    auto rewrite = [&](F Field, const TFieldReading& Reading, const std::string& Text) {
        R.Messages.push_back(Reading.Message);
        R.Writes.push_back({Field, Text});
    };

    if (Texts[F::Swell]) {
        const TFieldReading f = read(F::Swell, "Please provide a valid number for Acceptable Swell");
        // The value is clamped, not rejected: "0" or "-1" becomes MinAcceptableSwell.
        if (f.Value)
            In.AcceptableSwell = std::max(*f.Value, MinAcceptableSwell);
        else
            rewrite(F::Swell, f, FloatToTextFixed(In.AcceptableSwell, 3, 1));
    }
    if (Texts[F::ActiveZoneDepth]) {
        const TFieldReading f = read(F::ActiveZoneDepth, "Please provide a valid number for Active Depth");
        if (f.Value)
            In.ActiveDepth = std::max(*f.Value, 0.0);
        else
            rewrite(F::ActiveZoneDepth, f, FloatToTextFixed(In.ActiveDepth, 3, 1));
    }
    if (Texts[F::WaterContentPoints]) {
        try {
            In.WaterContentRangePoints = ReadWaterContentRangePoints(*Texts[F::WaterContentPoints]);
        } catch (const EProgramError& e) {
            R.Error = e.what();
            // Ending here skips the pile percentage. Messages and values already read for swell
            // and depth stay in R.
            return R;
        }
    }
    if (Texts[F::PileCapacityAvailable]) {
        TFieldReading f =
            read(F::PileCapacityAvailable, "Please provide a valid number for % of Pile Capacity Available");
        // Above 100 is treated like an unreadable text: "150" loses its value, gets its own
        // message, and falls to the "0.0" write below.
        if (f.Value && *f.Value > kMaxPermanentLoadPercent) {
            // The permanent load cannot exceed the allowed load of the pile.
            f.Value.reset();
            f.Message = "Please provide a % of Pile Capacity Available of at most 100";
        }
        if (f.Value) {
            // The percentage becomes a share: 20 gives 0.2, and -5 gives 0.
            In.PermanentLoadShare = std::max(*f.Value, 0.0) / 100.0;
        } else {
            rewrite(F::PileCapacityAvailable, f, "0.0");
            In.PermanentLoadShare = 0.0;
        }
    }
    return R;
}

double ExpansiveFootingLength(TFootingShape Shape, double Width, double LBRatio) {
    switch (Shape) {
        case TFootingShape::SquareFooting: return Width;
        case TFootingShape::RectangularFooting: return Width * LBRatio;
        case TFootingShape::LongFooting: return kLongFootingLengthRatio * Width;
    }
    // Reached only for a shape value outside the three cases.
    return Width;
}

double ExpansiveAllowedPressure(const TExpansiveFootingRow& Row, TFootingShape Shape, double LBRatio,
                                bool AllowedIsLoad, uint8_t Units) {
    if (!AllowedIsLoad) return Row.Allowed;
    // A long footing's load is per unit length, so its area is B. A rectangular footing with B = 2
    // and LBRatio = 1.5 has area 2 × 3 = 6.
    const double area = Shape == TFootingShape::LongFooting
                            ? Row.Width
                            : Row.Width * ExpansiveFootingLength(Shape, Row.Width, LBRatio);
    // The negated test also refuses a NaN width.
    if (!(area > 0.0)) RaiseProgramError("EVERY FOOTING OF THE EXPANSIVE SOIL CHECK NEEDS A POSITIVE WIDTH");
    return Row.Allowed * ForcePerForceUnit(Units) / area;
}

TFootingSwellCheck CheckFootingSwell(const TSoilProfile& Profile, double Width, double Length, double Depth,
                                     double AllowedPressure, double Acceptable, double ZoneDepth) {
    // Converts the heave from profile lengths to in. or mm, so that it compares with Acceptable.
    const double f = SmallLengthsPerLengthUnit(Profile.UnitSystem);
    TFootingSwellCheck c;
    auto heave = [&](double pressure) {
        ++c.HeaveEvaluations;
        return FoundationHeaveOfZone(Profile, Width, Length, Depth, pressure, ZoneDepth) * f;
    };
    c.FreeSwell = heave(0.0);
    // The test is strict: a free swell equal to the acceptable swell still goes to the search.
    // With no load needed, the footing fails only on a negative allowed pressure.
    if (Acceptable > c.FreeSwell) {
        c.MinPressure = 0.0;
        c.Fails = AllowedPressure < 0.0;
        return c;
    }

    // A pressure at which the heave is below the acceptable swell.
    const double ps = SwellingPressureOfZone(Profile, Depth, ZoneDepth);
    double hi = 0.0;
    bool bracketed = false;
    // Tries ps, 2 ps, 3 ps, and so on. With ps = 1000, a heave of 1.2 at 1000 and 0.5 at 2000
    // against 0.75 sets hi to 2000.
    for (int j = 1; j <= MaxPressureBracketSteps && !bracketed; ++j) {
        hi = j * ps;
        bracketed = heave(hi) < Acceptable;
    }
    if (!bracketed) {
        c.Status = TSwellSearchStatus::NoBracket;
        c.Fails = true;
        return c;
    }

    // Halving between no load and that pressure.
    double lo = 0.0;
    // The search takes the heave to fall as pressure rises, so a heave above the acceptable swell
    // moves lo up. From 0 to 2000, mid is 1000, a heave of 1.2 sets lo to 1000, and the next mid
    // is 1500.
    for (int k = 1; k <= MaxPressureHalvings; ++k) {
        const double mid = (lo + hi) / 2.0;
        const double s = heave(mid);
        if (std::fabs(s - Acceptable) < SwellTolerance) {
            c.MinPressure = mid;
            c.Fails = AllowedPressure < mid;
            return c;
        }
        if (s > Acceptable)
            lo = mid;
        else
            hi = mid;
    }
    // MinPressure stays 0 here and is not a result.
    c.Status = TSwellSearchStatus::NoConvergence;
    c.Fails = true;
    return c;
}

double PileUpliftMargin(const TAxialPile& Pile, double TopDepth, double ZoneDepth, double PermanentLoad,
                        double TipDepth) {
    // A positive result means the permanent load plus the resistance below the zone outweighs the
    // uplift.
    return PermanentLoad - Pile.PullOutForce(TopDepth, ZoneDepth, TipDepth) +
           Pile.PullOutCapacity(TopDepth, ZoneDepth, TipDepth);
}

TPileUpliftCheck CheckPileUplift(const TAxialPile& Pile, double TopDepth, double ZoneDepth,
                                 double PermanentLoad, double RowLength) {
    TPileUpliftCheck c;
    auto margin = [&](double tip) { return PileUpliftMargin(Pile, TopDepth, ZoneDepth, PermanentLoad, tip); };
    // The tip can be no shallower than the active zone, so a margin that holds there needs no
    // search.
    if (margin(ZoneDepth) > 0.0) {
        c.RequiredLength = ZoneDepth;
        c.Fails = c.RequiredLength > RowLength;
        return c;
    }
    double lo = ZoneDepth;
    // With ZoneDepth = 10 the search spans 10 to 2000.
    double hi = DeepestTipFactor * ZoneDepth;
    bool positiveSeen = false;
    for (int k = 1; k <= MaxTipHalvings; ++k) {
        const double mid = (lo + hi) / 2.0;
        const double g = margin(mid);
        // A positive margin means this depth suffices, so the interval narrows toward shallower
        // tips.
        if (g > 0.0) {
            hi = mid;
            positiveSeen = true;
        } else {
            lo = mid;
        }
        if (std::fabs(g) < UpliftTolerance || std::fabs(hi - lo) < UpliftTolerance) {
            // If no trial depth ever gave a positive margin and the last margin is not near zero,
            // the interval collapsed against the deepest tip.
            if (!positiveSeen && std::fabs(g) >= UpliftTolerance) {
                // Every depth tried up to the deepest tip leaves the pile lifted.
                c.Status = TSwellSearchStatus::NoBracket;
                c.Fails = true;
                return c;
            }
            // The depth where the loop stopped, within UpliftTolerance of the zero margin or of
            // the interval.
            c.RequiredLength = mid;
            c.Fails = c.RequiredLength > RowLength;
            return c;
        }
    }
    c.Status = TSwellSearchStatus::NoConvergence;
    c.Fails = true;
    return c;
}

TExpansiveDesignResult RunExpansiveDesign(const TExpansiveDesignInput& Input) {
    const TExpansiveDesignInput& In = Input;
    RequireSoundSoilProfile(In.Profile);
    auto tooMany = [](std::size_t n, const char* what) {
        if (n > static_cast<std::size_t>(MaxExpansiveRows))
            RaiseProgramError("THE EXPANSIVE SOIL CHECK OF " + std::to_string(n) + " " + what +
                              " EXCEEDS THE LIMIT OF " + std::to_string(MaxExpansiveRows) +
                              " - PLEASE NARROW THE RANGES OF THE DESIGN");
    };
    // Every row of both lists is checked before any computation, so a refused input yields no
    // partial result.
    if (In.CheckFootings) {
        tooMany(In.Footings.size(), "FOOTINGS");
        for (const TExpansiveFootingRow& r : In.Footings)
            if (!(r.Width > 0.0)) RaiseProgramError("EVERY FOOTING OF THE EXPANSIVE SOIL CHECK NEEDS A POSITIVE WIDTH");
    }
    if (In.CheckPiles) {
        tooMany(In.Piles.size(), "PILES");
        for (const TExpansivePileRow& r : In.Piles)
            if (!(r.Length > 0.0)) RaiseProgramError("EVERY PILE OF THE EXPANSIVE SOIL CHECK NEEDS A POSITIVE LENGTH");
    }

    TExpansiveDesignResult R;
    R.Input = In;
    // The footings' grid shows their settlements from the Shallow page's run.
    R.EstimateNotices = RunEstimateNotices(In.Profile, In.CheckFootings && !In.Footings.empty());
    if (In.CheckFootings) {
        R.Footings.reserve(In.Footings.size());
        for (const TExpansiveFootingRow& r : In.Footings) {
            const double L = ExpansiveFootingLength(In.Shape, r.Width, In.LBRatio);
            const double allowed =
                ExpansiveAllowedPressure(r, In.Shape, In.LBRatio, In.AllowedAreLoads, In.Profile.UnitSystem);
            R.Footings.push_back(
                CheckFootingSwell(In.Profile, r.Width, L, r.Depth, allowed, In.AcceptableSwell, In.ActiveDepth));
        }
    }
    if (In.CheckPiles) {
        const TExpansivePileSection& s = In.Pile;
        // Converts allowed loads from kips or kN into the force unit of the pile's margins.
        const double loadFactor = ForcePerForceUnit(In.Profile.UnitSystem);
        R.Piles.reserve(In.Piles.size());
        for (const TExpansivePileRow& r : In.Piles) {
            const TAxialPile pile(In.Profile, s.Width, s.TipWidth, r.Length, s.TopDepth, s.CrossSectionalArea,
                                  s.TipCrossSectionalArea, s.Perimeter, s.WallThickness, s.PlugRatio, s.Modulus,
                                  s.PileType, s.PileMaterial, s.PileShape, s.HPTable, s.HPIndex, 1.0,
                                  s.UserSection);
            // An allowed load of 50 with a share of 0.2 gives a permanent load of 10, times
            // loadFactor.
            const double permanent = r.AllowedLoad * In.PermanentLoadShare * loadFactor;
            R.Piles.push_back(CheckPileUplift(pile, s.TopDepth, In.ActiveDepth, permanent, r.Length));
        }
    }
    return R;
}

void CommitExpansiveDesign(const TExpansiveDesignResult& Result) {
    ActiveDepth = Result.Input.ActiveDepth;
    AcceptableSwell = Result.Input.AcceptableSwell;
    WaterContentRangePoints = Result.Input.WaterContentRangePoints;
    // The warning arrays only grow. Entries past this run's row count keep what they held before.
    auto store = [](std::vector<bool>& warnings, std::size_t i, bool fails) {
        // With size 2 and i = 4, the array grows to 5, and its new entries are false until set.
        if (warnings.size() <= i) warnings.resize(i + 1, false);
        warnings[i] = fails;
    };
    for (std::size_t i = 0; i < Result.Footings.size(); ++i)
        store(ExpansiveShallowWarnings, i, Result.Footings[i].Fails);
    for (std::size_t i = 0; i < Result.Piles.size(); ++i) store(ExpansivePileWarnings, i, Result.Piles[i].Fails);
}
