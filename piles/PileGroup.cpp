#include "piles/PileGroup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "model/FieldReading.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

namespace {

constexpr double kSinglePileSum = 1e-7;
// Spacing given to a single row or column: far enough that it acts alone.
constexpr double kSingleLineSpacingWidths = 50.0;

[[noreturn]] void RaiseCode(int Code) {
    RaiseProgramError("Error " + std::to_string(Code) + " - Please Report this Error to Zelkor Engineering");
}

// From in. or mm to ft or m.
double WallFactor(const TPileGroupSection& S, int Code) {
    if (S.Units == 0) return 1.0 / kInchesPerFoot;
    if (S.Units == 1) return 1.0 / kMillimetresPerMetre;
    RaiseCode(Code);
}

// From in.^4 to ft^4 or m^4.
double InertiaFactor(const TPileGroupSection& S, int Code) {
    if (S.Units == 0) return 1.0 / std::pow(kInchesPerFoot, 4);
    if (S.Units == 1) return 1.0 / std::pow(kInchesPerMetre, 4);
    RaiseCode(Code);
}

double AreaOf(const TPileGroupSection& S, int UnitCode, int InertiaCode, int ShapeCode) {
    const double c = WallFactor(S, UnitCode);
    const double f = InertiaFactor(S, InertiaCode);
    const double B = S.Width;
    const double t = c * S.WallThickness;
    switch (S.Shape) {
        case TPileShape::Cylindrical: return std::numbers::pi * B * B / 4.0;
        case TPileShape::Square: return B * B;
        case TPileShape::Pipe: return std::numbers::pi * (B * B - (B - 2.0 * t) * (B - 2.0 * t)) / 4.0;
        case TPileShape::HP: return std::sqrt(f) * S.HPArea;
        case TPileShape::Other: return S.Area;
        default: RaiseCode(ShapeCode);
    }
}

double OwnInertiaOf(const TPileGroupSection& S, bool AboutX, int UnitCode, int InertiaCode, int ShapeCode) {
    const double c = WallFactor(S, UnitCode);
    const double f = InertiaFactor(S, InertiaCode);
    const double B = S.Width;
    const double t = c * S.WallThickness;
    const double Di = B - 2.0 * t;
    switch (S.Shape) {
        case TPileShape::Cylindrical: return std::numbers::pi * std::pow(B, 4) / 64.0;
        case TPileShape::Square: return std::pow(B, 4) / 12.0;
        case TPileShape::Pipe: return std::numbers::pi * (std::pow(B, 4) - std::pow(Di, 4)) / 64.0;
        case TPileShape::HP: return f * (AboutX ? S.HPIx : S.HPIy);
        case TPileShape::Other: return 0.0;
        default: RaiseCode(ShapeCode);
    }
}

// Sum of A d^2 over `Lines` lines of `Others` piles each at spacing s about the centroid.
double LineSum(double A, int Lines, int Others, double s) {
    double sum = 0.0;
    for (int i = 0; i < Lines; ++i) {
        const double d = (i - (Lines - 1) / 2.0) * s;
        sum += Others * A * d * d;
    }
    return sum;
}

double GroupInertia(const TPileGroupSection& S, bool AboutX) {
    CheckPileGroupCount(S.Rows, S.Columns);
    const int unitCode = AboutX ? 10013 : 10010;
    const int inertiaCode = AboutX ? 10006 : 10007;
    const double own = OwnInertiaOf(S, AboutX, unitCode, inertiaCode, AboutX ? 10014 : 10011);
    const double A = AreaOf(S, unitCode, inertiaCode, AboutX ? 10015 : 10012);
    const int n = S.Rows * S.Columns;
    double sum = AboutX ? LineSum(A, S.Rows, S.Columns, S.SpacingY) : LineSum(A, S.Columns, S.Rows, S.SpacingX);
    if (S.TopFixed) sum += n * own;
    return sum < kSinglePileSum ? own : sum;
}


std::optional<int> ReadInteger(const std::string& Text) {
    int v = 0;
    const char* first = Text.data();
    const char* last = first + Text.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return v;
}

bool Given(const std::optional<std::string>& Text) { return Text.has_value() && !Text->empty(); }

}  // namespace

std::string PileGroupCountMessage(long long Rows, long long Columns) {
    if (Rows < 1) return "NUMBER OF ROWS MUST BE A POSITIVE NUMBER";
    if (Columns < 1) return "NUMBER OF COLUMNS MUST BE A POSITIVE NUMBER";
    if (Rows > MaxGroupPiles || Columns > MaxGroupPiles || Rows * Columns > MaxGroupPiles)
        return "THE PILE GROUP MAY HAVE AT MOST " + std::to_string(MaxGroupPiles) + " PILES (ROWS x COLUMNS)";
    return {};
}

void CheckPileGroupCount(long long Rows, long long Columns) {
    const std::string m = PileGroupCountMessage(Rows, Columns);
    if (!m.empty()) RaiseProgramError(m);
}

void CheckPileGroupSpacingsAndLoads(double SpacingX, double SpacingY, double VerticalLoad, double HorizontalLoad,
                                    uint8_t Units) {
    // A single line's spacing is 50 pile widths, beyond the largest cap for wide piles.
    const double largestSpacing = kSingleLineSpacingWidths * 30.0;
    for (double s : {SpacingX, SpacingY})
        if (!(s > 0.0) || !(s <= largestSpacing))
            RaiseProgramError("THE SPACINGS OF THE PILE GROUP MUST BE POSITIVE NUMBERS NOT ABOVE " +
                              FloatToTextFixed(largestSpacing, 10, 0) + " " + LengthUnitLabel(Units));
    const double limit = MaxGroupLoad * ForcePerForceUnit(Units);
    for (double f : {VerticalLoad, HorizontalLoad})
        if (!(std::fabs(f) <= limit))
            RaiseProgramError("THE LOADS OF THE PILE GROUP MUST NOT EXCEED " + FloatToTextFixed(MaxGroupLoad, 10, 0) +
                              " " + ForceUnitLabel(Units));
}

std::string PileGroupOverlapMessage(double SpacingX, double SpacingY, double Width, uint8_t Units) {
    const std::string unit = LengthUnitLabel(Units);
    const std::pair<double, const char*> spacings[] = {{SpacingX, "X"}, {SpacingY, "Y"}};
    for (const auto& [s, axis] : spacings)
        if (s < Width)
            return std::string("THE PILE SPACING IN THE ") + axis + " DIRECTION (" + FloatToTextFixed(s, 10, 2) + " " +
                   unit + ") MUST NOT BE LESS THAN THE PILE WIDTH (" + FloatToTextFixed(Width, 10, 2) + " " + unit +
                   ")";
    return {};
}

void CheckPileGroupOverlap(double SpacingX, double SpacingY, double Width, uint8_t Units) {
    const std::string m = PileGroupOverlapMessage(SpacingX, SpacingY, Width, Units);
    if (!m.empty()) RaiseProgramError(m);
}

double PileGroupSingleArea(const TPileGroupSection& S) { return AreaOf(S, 10008, 10007, 10009); }
double PileGroupSingleInertiaX(const TPileGroupSection& S) { return OwnInertiaOf(S, true, 10013, 10006, 10014); }
double PileGroupSingleInertiaY(const TPileGroupSection& S) { return OwnInertiaOf(S, false, 10010, 10007, 10011); }

double GroupInertiaX(const TPileGroupSection& S) { return GroupInertia(S, true); }
double GroupInertiaY(const TPileGroupSection& S) { return GroupInertia(S, false); }
double GroupPolarInertia(const TPileGroupSection& S) { return GroupInertiaX(S) + GroupInertiaY(S); }
double GroupPileArea(const TPileGroupSection& S) {
    CheckPileGroupCount(S.Rows, S.Columns);
    return S.Rows * S.Columns * PileGroupSingleArea(S);
}

TPileGroupReading ReadPileGroupGeometry(const TPileGroupGeometry& Current, const TFieldTexts<TPileGroupField>& Texts,
                                        double SinglePileWidth, uint8_t Units) {
    TPileGroupReading R;
    R.Geometry = Current;
    TPileGroupGeometry& G = R.Geometry;

    const std::string unit = " " + LengthUnitLabel(Units);
    // A positive real up to Limit into Target; false with the message when refused.
    auto positive = [&R, &unit, &Texts](TPileGroupField Field, double& Target, const char* Message,
                                        const char* What) {
        const std::optional<std::string>& Text = Texts[Field];
        if (!Given(Text)) return true;
        const std::optional<double> v = ReadNumberField(*Text, Message).Value;
        if (!v || *v <= 0.0) {
            R.Message = Message;
            return false;
        }
        if (!(*v <= MaxGroupCapSize)) {
            R.Message = std::string(What) + " MUST NOT EXCEED " + FloatToTextFixed(MaxGroupCapSize, 10, 0) + unit;
            return false;
        }
        Target = *v;
        return true;
    };
    // A count whose group, with the other count in force, stays within MaxGroupPiles.
    auto count = [&R, &Texts](TPileGroupField Field, int& Target, const char* Message, int Other, bool IsRows) {
        const std::optional<std::string>& Text = Texts[Field];
        if (!Given(Text)) return true;
        const std::optional<int> v = ReadInteger(*Text);
        if (!v || *v < 1) {
            // A number that is not whole is named as such: a count is never
            // rounded or cut to the digits it holds.
            double typed = 0.0;
            if (!v && TryTextToFloat(NormalizeDecimalSeparator(*Text), typed) && std::isfinite(typed) && typed > 0.0 &&
                typed != std::floor(typed))
                R.Message = std::string(IsRows ? "NUMBER OF ROWS" : "NUMBER OF COLUMNS") +
                            " MUST BE A WHOLE NUMBER: '" + *Text + "' IS NOT A WHOLE NUMBER OF PILES";
            else
                R.Message = Message;
            return false;
        }
        const std::string m = IsRows ? PileGroupCountMessage(*v, std::max(Other, 1))
                                     : PileGroupCountMessage(std::max(Other, 1), *v);
        if (!m.empty()) {
            R.Message = m;
            return false;
        }
        Target = *v;
        return true;
    };
    auto real = [&R, &Texts](TPileGroupField Field, double& Target, const char* Message, double Limit,
                             const std::string& What) {
        const std::optional<std::string>& Text = Texts[Field];
        if (!Given(Text)) return true;
        const TFieldReading f = ReadNumberField(*Text, Message);
        if (!f.Value) {
            R.Message = f.Message;
            return false;
        }
        const std::optional<double> v = f.Value;
        if (!(std::fabs(*v) <= Limit)) {
            R.Message = What + " MUST LIE BETWEEN -" + FloatToTextFixed(Limit, 10, 0) + " AND " +
                        FloatToTextFixed(Limit, 10, 0);
            return false;
        }
        Target = *v;
        return true;
    };

    if (G.CapDimensions) {
        if (!positive(TPileGroupField::Width, G.CapWidth, "CAP WIDTH MUST BE A POSITIVE NUMBER!", "CAP WIDTH")) return R;
        if (!positive(TPileGroupField::Length, G.CapLength, "CAP LENGTH MUST BE A POSITIVE NUMBER!", "CAP LENGTH")) return R;
    } else {
        if (!positive(TPileGroupField::XSpacing, G.SpacingX, "SPACING OF PILES IN THE X DIRECTION MUST BE A POSITIVE NUMBER!",
                      "SPACING OF PILES IN THE X DIRECTION"))
            return R;
        if (!positive(TPileGroupField::YSpacing, G.SpacingY, "SPACING OF PILES IN THE Y DIRECTION MUST BE A POSITIVE NUMBER!",
                      "SPACING OF PILES IN THE Y DIRECTION"))
            return R;
    }
    if (!count(TPileGroupField::Rows, G.Rows, "NUMBER OF ROWS MUST BE A POSITIVE NUMBER", G.Columns, true)) return R;
    if (!count(TPileGroupField::Columns, G.Columns, "NUMBER OF COLUMNS MUST BE A POSITIVE NUMBER", G.Rows, false)) return R;

    if (G.CapDimensions) {
        G.SpacingX = G.Columns >= 2 ? G.CapWidth / G.Columns : kSingleLineSpacingWidths * SinglePileWidth;
        G.SpacingY = G.Rows >= 2 ? G.CapLength / G.Rows : kSingleLineSpacingWidths * SinglePileWidth;
    } else {
        // The cap the spacings make keeps within the largest cap.
        const double width = G.Columns * G.SpacingX;
        const double length = G.Rows * G.SpacingY;
        if (!(width <= MaxGroupCapSize) || !(length <= MaxGroupCapSize)) {
            R.Message = "THE CAP THAT THE SPACINGS MAKE MUST NOT EXCEED " + FloatToTextFixed(MaxGroupCapSize, 10, 0) +
                        unit + " ON A SIDE";
            return R;
        }
        G.CapWidth = width;
        G.CapLength = length;
    }
    // Neighbouring piles may touch but not overlap.
    // The refusal is of the layout as a whole: none of it is kept.
    if (std::string m = PileGroupOverlapMessage(G.SpacingX, G.SpacingY, SinglePileWidth, Units); !m.empty()) {
        R.Message = std::move(m);
        R.Geometry = Current;
        return R;
    }

    R.GeometryPassed = true;
    const std::string moment = " (" + MomentUnitLabel(Units) + ")";
    if (G.UsesEccentricity) {
        if (!real(TPileGroupField::EccentricityX, G.EccentricityX, "ECCENTRICITY IN X DIRECTION MUST BE A REAL NUMBER!",
                  MaxGroupCapSize, "ECCENTRICITY IN X DIRECTION (" + LengthUnitLabel(Units) + ")"))
            return R;
        if (!real(TPileGroupField::EccentricityY, G.EccentricityY, "ECCENTRICITY IN Y DIRECTION MUST BE A REAL NUMBER!",
                  MaxGroupCapSize, "ECCENTRICITY IN Y DIRECTION (" + LengthUnitLabel(Units) + ")"))
            return R;
    } else {
        if (!real(TPileGroupField::MomentY, G.MomentY, "MOMENT ABOUT Y MUST BE A REAL NUMBER!", MaxGroupMoment,
                  "MOMENT ABOUT Y" + moment))
            return R;
        if (!real(TPileGroupField::MomentX, G.MomentX, "MOMENT ABOUT X MUST BE A REAL NUMBER!", MaxGroupMoment,
                  "MOMENT ABOUT X" + moment))
            return R;
    }
    return R;
}

double PileGroupCentreX(const TPileGroupGeometry& G, int Column) {
    if (G.CapDimensions && G.Columns == 1) return G.CapWidth / 2.0;
    return G.SpacingX / 2.0 + Column * G.SpacingX;
}

double PileGroupCentreY(const TPileGroupGeometry& G, int Row) {
    if (G.CapDimensions && G.Rows == 1) return G.CapLength / 2.0;
    return G.SpacingY / 2.0 + Row * G.SpacingY;
}
