// Checks and derivations of the Slope Stability page's inputs.
#include "slope/SlopeInputs.h"

#include "model/InputRanges.h"

#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SoilProfileRules.h"
#include "slope/CriticalCircleSearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double Degrees(double radians) { return RadiansToDegrees(radians); }

// The angles of the fixed orientations, in degrees.
constexpr double kVerticalDownDegrees = 0.0;
constexpr double kVerticalUpDegrees = 180.0;
constexpr double kHorizontalRightDegrees = 90.0;
constexpr double kHorizontalLeftDegrees = 270.0;

// On entering the page the grid spacing is at least this share of the
// larger range.
constexpr double kEntryGridShare = 0.01;
constexpr double kEntryGridStep = 0.01;

// The spacing Spacing as the grid field shows it, and that text written back.
TGridSpacingReading ShownGridSpacing(double Spacing, std::optional<double>& Shown) {
    TGridSpacingReading r;
    const std::string text = FloatToTextFixed(Spacing, 10, 2);
    double used = 0.0;
    if (TryTextToFloat(text, used) && used > 0.0) Shown = used;
    r.WriteBacks.push_back({TSlopeField::GridSpacing, text});
    return r;
}

// The text is the one a stored spacing is shown with (two decimals).
bool ShowsStoredSpacing(const std::string& Text, double Stored) {
    if (!(Stored > 0.0)) return false;
    // Leading and trailing spaces are trimmed, and the rest is compared with the two-decimal text
    // of Stored, so a field left as it was shown gives back the stored spacing at its full
    // precision rather than the rounded text. A zero or negative Stored, or a blank text, never
    // matches.
    const std::size_t first = Text.find_first_not_of(' ');
    const std::size_t last = Text.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    return Text.substr(first, last - first + 1) == FloatToTextFixed(Stored, 10, 2);
}

// The family of a material named Name by its last four letters.
bool MaterialOfName(const std::string& Name, TMaterial& Material) {
    // The comparison is case-sensitive and uses only the last four characters. For example, "SANDY
    // CLAY" ends in "CLAY" and gives Clay. Names shorter than four characters, or with any other
    // ending, return false and leave Material unchanged.
    if (Name.size() < 4) return false;
    const std::string ending = Name.substr(Name.size() - 4);
    if (ending == "AVEL") Material = TMaterial::Gravel;
    else if (ending == "SAND") Material = TMaterial::Sand;
    else if (ending == "SILT") Material = TMaterial::Silt;
    else if (ending == "CLAY") Material = TMaterial::Clay;
    else return false;
    return true;
}

// Never returns. The text is appended to the material's id, so every text passed here begins with
// ". ".
[[noreturn]] void FillFault(int Id, const char* text) {
    RaiseProgramError("ERROR IN MATERIAL WITH ID " + std::to_string(Id) + text);
}

}  // namespace

bool IsResidualRatio(TSeismicField Field) {
    return Field == TSeismicField::ResidualFriction || Field == TSeismicField::ResidualCohesion;
}

void CheckResidualRatios(const TSeismicInputs& In) {
    // Both ratios must be strictly positive. A NaN also fails the test and is refused.
    if (!(In.ResidualFrictionRatio > 0.0)) RaiseProgramError(ResidualFrictionMessage);
    if (!(In.ResidualCohesionRatio > 0.0)) RaiseProgramError(ResidualCohesionMessage);
}

const char* SeismicFieldMessage(TSeismicField Field) {
    switch (Field) {
        case TSeismicField::HorizontalPGA: return PGAhMessage;
        case TSeismicField::VerticalPGA: return PGAvMessage;
        case TSeismicField::QuasiStaticShare: return QuasiStaticRatioMessage;
        case TSeismicField::ResidualFriction: return ResidualFrictionMessage;
        case TSeismicField::ResidualCohesion:
        case TSeismicField::Count: break;
    }
    return ResidualCohesionMessage;
}

const TInputRange& SeismicFieldRange(TSeismicField Field) {
    switch (Field) {
        case TSeismicField::HorizontalPGA: return input_range::SeismicPGAh;
        case TSeismicField::VerticalPGA: return input_range::SeismicPGAv;
        case TSeismicField::QuasiStaticShare: return input_range::SeismicQuasiStaticRatio;
        case TSeismicField::ResidualFriction: return input_range::SeismicResidualFriction;
        case TSeismicField::ResidualCohesion:
        case TSeismicField::Count: break;
    }
    return input_range::SeismicResidualCohesion;
}

double SeismicFieldMaximum(TSeismicField Field) { return SeismicFieldRange(Field).High; }

// The checks run in order: a number is required, it must not be negative, zero is refused where
// the range excludes its low end, a subnormal value is refused, and finally the value must not
// exceed the range's High.
double SeismicFieldValue(TSeismicField Field, const std::string& Text) {
    const std::string message = SeismicFieldMessage(Field);
    const TFieldReading r = ReadNumberField(Text, message);
    if (!r.Value || *r.Value < 0.0) RaiseProgramError(message);
    const double v = *r.Value;
    // A residual ratio of 0 leaves the soil no strength while it shakes.
    if (SeismicFieldRange(Field).LowExcluded && !(v > 0.0)) RaiseProgramError(message);
    if (IsSubnormalNumber(v)) RaiseProgramError(message);
    const double most = SeismicFieldMaximum(Field);
    if (v > most) {
        // The message is cut before " Must" and a limit text is added, chosen only by whether the
        // maximum is 1. When the message has no " Must", find returns npos and the whole message
        // is kept.
        const std::string what = message.substr(0, message.find(" Must"));
        RaiseProgramError(what + (most == 1.0 ? " Must Not Exceed 1" : " Must Not Exceed 5 g"));
    }
    return v;
}

TSeismicInputs ValidateSeismicInputs(const TFieldTexts<TSeismicField>& Texts, const TSeismicInputs& Stored) {
    // A field with no text keeps its stored value. Fields are read in the order below, so the
    // first bad field is the one reported.
    auto value = [&Texts](TSeismicField Field, double stored) {
        const std::optional<std::string>& text = Texts[Field];
        return text ? SeismicFieldValue(Field, *text) : stored;
    };
    TSeismicInputs in;
    in.PGAh = value(TSeismicField::HorizontalPGA, Stored.PGAh);
    in.PGAv = value(TSeismicField::VerticalPGA, Stored.PGAv);
    in.QuasiStaticRatio = value(TSeismicField::QuasiStaticShare, Stored.QuasiStaticRatio);
    in.ResidualFrictionRatio = value(TSeismicField::ResidualFriction, Stored.ResidualFrictionRatio);
    in.ResidualCohesionRatio = value(TSeismicField::ResidualCohesion, Stored.ResidualCohesionRatio);
    return in;
}

const char* SlopeLimitMessage(TSlopeField Field) {
    switch (Field) {
        case TSlopeField::XMin: return "PLEASE PROVIDE A VALID NUMBER FOR THE MINIMUM X VALUE";
        case TSlopeField::XMax: return "PLEASE PROVIDE A VALID NUMBER FOR THE MAXIMUM X VALUE";
        case TSlopeField::YMin: return "PLEASE PROVIDE A VALID NUMBER FOR THE MINIMUM Y VALUE";
        case TSlopeField::YMax: return "PLEASE PROVIDE A VALID NUMBER FOR THE MAXIMUM Y VALUE";
        default: break;
    }
    // Any field other than the four limits ends here, so no value is returned for it.
    RaiseProgramError(kUnmappedFieldMessage);
}

TSlopeWindow ReadSlopeLimits(const TFieldTexts<TSlopeField>& Texts, const TSlopeWindow& Stored, uint8_t Units) {
    auto limit = [&Texts, Units](TSlopeField Field, double stored) {
        const std::optional<std::string>& text = Texts[Field];
        // An absent field keeps the stored limit. A typed limit must parse and lie within the
        // coordinate range in the given Units.
        if (!text) return stored;
        const TFieldReading r = ReadNumberField(*text, SlopeLimitMessage(Field));
        if (!r.Value) RaiseProgramError(r.Message);
        // A typed limit lies within the range of the slope model's
        // coordinates, so every point picked in the drawing does.
        RequireInRange(input_range::SlopeCoordinate, *r.Value, Units);
        return *r.Value;
    };
    TSlopeWindow w;
    w.XMin = limit(TSlopeField::XMin, Stored.XMin);
    w.XMax = limit(TSlopeField::XMax, Stored.XMax);
    w.YMin = limit(TSlopeField::YMin, Stored.YMin);
    w.YMax = limit(TSlopeField::YMax, Stored.YMax);
    // The order is checked only after all four limits are read, so a typed limit is compared with
    // the stored other one. Equal limits are refused.
    if (w.XMin >= w.XMax) RaiseProgramError(XLimitsOrderMessage);
    if (w.YMin >= w.YMax) RaiseProgramError(YLimitsOrderMessage);
    return w;
}

std::optional<double> ReadMinimumFailureDepth(const TFieldTexts<TSlopeField>& Texts) {
    const std::optional<std::string>& text = Texts[TSlopeField::MinimumDepth];
    if (!text) return std::nullopt;
    // TextToFloat is used without a parse check. Zero is accepted; only a negative depth is
    // refused.
    const double depth = TextToFloat(*text);
    if (depth < 0.0) RaiseProgramError(MinimumDepthMessage);
    return depth;
}

TGridSpacingReading ReadEntryGridSpacing(const TFieldTexts<TSlopeField>& Texts, double XRange, double YRange,
                                         double Stored) {
    const std::optional<std::string>& text = Texts[TSlopeField::GridSpacing];
    double typed = 0.0;
    // A missing or unreadable text gives an empty reading, with no spacing and no write-back.
    if (!text || !TryTextToFloat(*text, typed)) return {};
    if (ShowsStoredSpacing(*text, Stored)) typed = Stored;
    double spacing = typed;
    // The spacing must be at least one percent of the larger range. For example, ranges of 250 and
    // 80 give a least value of 2.5, so a typed 1 becomes 2.5.
    const double least = std::max(XRange, YRange) * kEntryGridShare;
    if (spacing < least) {
        spacing = least;
        if (spacing > kEntryGridStep) spacing = RoundToMultiple(spacing, kEntryGridStep);
    }
    std::optional<double> shown;
    TGridSpacingReading r = ShownGridSpacing(spacing, shown);
    // The model takes the spacing as the field will show it, so a 2.5 that is shown as 2.50 is
    // stored as 2.5. Only when the text does not read back as positive is the unrounded value
    // kept.
    r.Spacing = shown ? *shown : spacing;
    // An unchanged stored spacing keeps its own precision instead of the two-decimal value.
    if (spacing == Stored && shown) r.Spacing = Stored;
    return r;
}

TGridSpacingReading ReadDrawnGridSpacing(const TFieldTexts<TSlopeField>& Texts, double XRange, double YRange,
                                         double Stored) {
    const std::optional<std::string>& text = Texts[TSlopeField::GridSpacing];
    double typed = 0.0;
    if (!text || !TryTextToFloat(*text, typed)) return {};
    if (ShowsStoredSpacing(*text, Stored)) typed = Stored;
    // Unlike ReadEntryGridSpacing, the spacing here comes from DrawnGridSpacing.
    const double spacing = DrawnGridSpacing(typed, XRange, YRange);
    std::optional<double> shown;
    TGridSpacingReading r = ShownGridSpacing(spacing, shown);
    // Spacing stays empty when the shown text does not read back as a positive number.
    r.Spacing = shown;
    if (spacing == Stored && shown) r.Spacing = Stored;
    return r;
}

void FillCellInput(TFill& Fill, int Column, const std::string& Text, uint8_t Units) {
    using namespace fill_grid;
    // Cells of other columns are ignored. An empty unit weight cell is also skipped, so the fill
    // keeps its value.
    if (Column != UnitWeight && Column != SaturatedUnitWeight && Column != Cohesion && Column != FrictionAngle) return;
    if (Column == UnitWeight && Text.empty()) return;
    const double v = TextToFloat(Text);
    const TInputRange& range = Column == UnitWeight            ? input_range::FillUnitWeight
                               : Column == SaturatedUnitWeight ? input_range::FillSaturatedUnitWeight
                               : Column == Cohesion            ? input_range::FillCohesion
                                                               : input_range::FillFrictionAngle;
    // Above the range: refused with the range's message (below it the
    // column's own message follows).
    if (v >= 0.0) RequireInRange(range, v, Units);
    switch (Column) {
        case UnitWeight:
            if (v < 0.0) RaiseProgramError("UNIT WEIGHT MUST BE A POSITIVE NUMBER");
            // The unit weight goes to both TotalUnitWeight and UnitWeight.
            Fill.TotalUnitWeight = v;
            Fill.UnitWeight = v;
            break;
        case SaturatedUnitWeight:
            if (v < 0.0) RaiseProgramError("SATURATED UNIT WEIGHT MUST BE A POSITIVE NUMBER");
            Fill.SaturatedUnitWeight = v;
            break;
        case Cohesion:
            if (v < 0.0) RaiseProgramError("COHESION MUST BE A NON-NEGATIVE NUMBER");
            Fill.cohesion = v;
            break;
        default:
            if (v < 0.0) RaiseProgramError("FRICTION ANGLE MUST BE A NON-NEGATIVE NUMBER");
            Fill.FrictionAngle = v;
            break;
    }
}

void ValidateFill(int Id, const TFillRowTexts& Texts, TFill& Fill, uint8_t Units) {
    // The checks run in column order, and the first failure raises with the fill's id. Earlier
    // values may already have been written into Fill by then.
    if (Texts.Material.empty()) FillFault(Id, ". PLEASE IDENTIFY THE TYPE OF THE MATERIAL");
    TMaterial material = Fill.MaterialType;
    if (!MaterialOfName(Texts.Material, material)) FillFault(Id, ". PLEASE IDENTIFY THE TYPE OF THE MATERIAL");
    Fill.MaterialType = material;
    double v = 0.0;
    if (!TryTextToFloat(Texts.UnitWeight, v) || v <= 0.0) FillFault(Id, ". UNIT WEIGHT MUST BE A POSITIVE NUMBER");
    Fill.TotalUnitWeight = v;
    Fill.UnitWeight = v;
    if (!TryTextToFloat(Texts.SaturatedUnitWeight, v) || v <= 0.0)
        FillFault(Id, ". SATURATED UNIT WEIGHT MUST BE A POSITIVE NUMBER");
    Fill.SaturatedUnitWeight = v;
    // The saturated unit weight must be at least the total unit weight. For example, a total of 18
    // with a saturated 17 is refused.
    if (v < Fill.TotalUnitWeight) FillFault(Id, ". SATURATED UNIT WEIGHT CANNOT BE LESS THAN TOTAL UNIT WEIGTH");
    if (!TryTextToFloat(Texts.Cohesion, v) || v < 0.0) FillFault(Id, ". COHESION MUST BE A NON-NEGATIVE NUMBER");
    Fill.cohesion = v;
    if (!TryTextToFloat(Texts.FrictionAngle, v) || v < 0.0)
        FillFault(Id, ". FRICTION ANGLE MUST BE A NON-NEGATIVE NUMBER");
    Fill.FrictionAngle = v;
    // Each value within the range the fill table and the document take.
    const std::pair<const TInputRange*, double> values[] = {
        {&input_range::FillUnitWeight, Fill.TotalUnitWeight},
        {&input_range::FillSaturatedUnitWeight, Fill.SaturatedUnitWeight},
        {&input_range::FillCohesion, Fill.cohesion},
        {&input_range::FillFrictionAngle, Fill.FrictionAngle}};
    // The range checks run only after every value has parsed and passed its sign check. The first
    // value outside its range is reported.
    for (const auto& [range, value] : values)
        if (const std::string problem = RangeProblem(*range, value, Units); !problem.empty())
            FillFault(Id, (". " + problem).c_str());
}

double LoadOrientationDegrees(TSlopeLoadOrientation Orientation, const TSlopeSurfaceLoad& Load,
                              const TSlopeLineObj& Ground) {
    // The fixed orientations return constant angles. Normal follows the ground under the load, and
    // Angle converts the load's own angle from radians.
    switch (Orientation) {
        case TSlopeLoadOrientation::sloVerticalD: return kVerticalDownDegrees;
        case TSlopeLoadOrientation::sloVerticalU: return kVerticalUpDegrees;
        case TSlopeLoadOrientation::sloHorizontalR: return kHorizontalRightDegrees;
        case TSlopeLoadOrientation::sloHorizontalL: return kHorizontalLeftDegrees;
        case TSlopeLoadOrientation::sloNormal: {
            // The ground segment closest to the load's midpoint gives the slope s.
            const tD2Point middle{0.5 * (Load.pStart.X + Load.pEnd.X), 0.5 * (Load.pStart.Y + Load.pEnd.Y)};
            double distance = 0.0;
            const double s = Ground.Slope(Ground.ClosestSLLine(middle, distance));
            // Flat ground gives 0, which is straight down. For s = 1, atan(1) is 45, so the result
            // is 90 - 45 = 45. For s = -1 the result is -90 + 45 = -45.
            if (s == 0.0) return 0.0;
            return (s > 0.0 ? 90.0 : -90.0) - Degrees(std::atan(1.0 / s));
        }
        case TSlopeLoadOrientation::sloAngle: return Degrees(Load.OrientationAngle);
    }
    return 0.0;
}

tD2Point InsertionPoint(const TSlopeLineObj& Line, int K) {
    // K must index an existing point of Line, otherwise the call is refused.
    if (K < 0 || K >= Line.SLPointsCounter()) RaiseProgramError("NO POINT HAS BEEN SELECTED TO INSERT A POINT BEFORE");
    const tD2Point& p = Line.SLPoints[static_cast<std::size_t>(K)];
    // A point before the first vertex is placed one unit to its left at the same height. Any other
    // K gives the midpoint with point K - 1. For example, (0,0) and (4,2) with K = 1 give (2,1).
    if (K == 0) return {p.X - 1.0, p.Y};
    const tD2Point& q = Line.SLPoints[static_cast<std::size_t>(K - 1)];
    return {0.5 * (p.X + q.X), 0.5 * (p.Y + q.Y)};
}
