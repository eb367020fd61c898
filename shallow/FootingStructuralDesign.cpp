#include "shallow/FootingStructuralDesign.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "model/FieldReading.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "shallow/FootingStructuralComputations.h"

int SelectedRebarIndex = 1;
std::array<bool, RebarSizeCount + 1> XBarsMinimum{};
std::array<bool, RebarSizeCount + 1> YBarsMinimum{};

namespace {

constexpr int kTextPrecision = 10;
// Load factors of the ACI and the Eurocode combinations, and the factor of
// an even split of the load into dead and live parts (0.5 1.2 + 0.5 1.6, and
// 0.5 1.35 + 0.5 1.5).
constexpr double kAciDead = 1.2, kAciLive = 1.6, kAciSplit = 1.4;
constexpr double kEcDead = 1.35, kEcLive = 1.5, kEcSplit = 1.425;
// Factor of the load that resets an unreadable factored load.
constexpr double kResetLoadFactor = 1.4;


// Constants of the run in one unit system.
struct TRunUnits {
    double k;          // small length to length unit
    double LoadFactor; // edit unit to design unit
    double MinThickness;
    double Step;       // thickness step
    double RaiseStep;  // thickness raise step
    double Cover;      // clear cover of the bottom layer
    double u;          // small lengths per length unit
};

TRunUnits RunUnits(uint8_t System) {
    const double u = SmallLengthsPerLengthUnit(System);
    const double load = ForcePerForceUnit(System);  // kips to lb, kN as kN
    if (IsSI(System)) return {1.0 / u, load, 200.0, 10.0, 50.0, 75.0, u};
    return {1.0 / u, load, 8.0, 0.5, 2.0, 3.0, u};
}

std::string Fixed(double Value, int Digits) { return FloatToTextFixed(Value, kTextPrecision, Digits); }

double NumberOrZero(const std::string& Text) {
    double value = 0.0;
    if (!TryTextToFloat(NormalizeDecimalSeparator(Text), value)) return 0.0;
    return value;
}

using SF = TFootingStructuralField;

// The text of a field as the run reads it.
std::string TextOf(const TFootingStructuralDesignInput& In, SF Field) { return In.Texts[Field].value_or(""); }

// A field read as a number with either decimal separator.
TFieldReading ReadField(const TFootingStructuralDesignInput& In, SF Field, const std::string& Message) {
    return ReadNumberField(NormalizeDecimalSeparator(TextOf(In, Field)), Message);
}

// A field that must be a number: otherwise the number parser's error.
double RequireNumberField(const TFootingStructuralDesignInput& In, SF Field) {
    const std::string text = TextOf(In, Field);
    const char* name = Field == SF::ConcreteStrength ? "NOMINAL STRENGTH OF CONCRETE"
                       : Field == SF::YieldStrength  ? "NOMINAL YIELD STRENGTH OF STEEL"
                       : Field == SF::ColumnWidth    ? "COLUMN WIDTH"
                       : Field == SF::ColumnLength   ? "COLUMN LENGTH"
                                                     : "FOOTING INPUT";
    const TFieldReading f = ReadField(In, Field, NotANumberMessage(text, name));
    if (!f.Value) RaiseProgramError(f.Message);
    return *f.Value;
}

// A field that reads as 0 when its text is no number.
double NumberFieldOrZero(const TFootingStructuralDesignInput& In, SF Field) {
    return ReadField(In, Field, std::string()).Value.value_or(0.0);
}

// Writes Text into Field: in place of an earlier write of the field, else after the others.
void WriteField(TFootingStructuralDesignResult& R, SF Field, const std::string& Text) {
    for (TFootingStructuralWrite& w : R.Writes)
        if (w.Field == Field) {
            w.Text = Text;
            return;
        }
    R.Writes.push_back({Field, Text});
}

// Ends a run with a refusal: its message, and of the run's write-backs only
// the footing's own size and the reset of the refused edit (Field; none when
// the refusal names no edit). Whatever else the run had corrected so far
// keeps its text, so a refused input changes nothing else in the window.
void Refuse(TFootingStructuralDesignResult& R, std::string Message, std::optional<SF> Field = std::nullopt) {
    R.Status = TFootingStructuralStatus::Refused;
    R.Message = std::move(Message);
    std::erase_if(R.Writes, [&](const TFootingStructuralWrite& w) {
        return w.Field != SF::FootingB && w.Field != SF::FootingL && w.Field != Field;
    });
}

void EmptyRow(std::array<std::string, RebarColCount>& Row) {
    for (int c = RebarColCoverY; c <= RebarColThickness; ++c) Row[c].clear();
}

// The service stress factor (D + Lv)/F; a combination that is not positive
// takes the code's even split of the load.
double ServiceRatio(double D, double Lv, int Code) {
    const double F = FactoredFootingLoad(Code, D, Lv);
    if (F > 0.0) return (D + Lv) / F;
    return 1.0 / EvenSplitLoadFactor(Code);
}

// Number of bar spacings over a run: ceil(run / s), 0 when there is no run,
// no positive spacing, or more spacings than one footing can hold.
int BarCount(double Run, double s) {
    if (!(Run > 0.0) || !(s > 0.0)) return 0;
    const double n = std::ceil(Run / s);
    if (!(n <= MaxPlacedBars)) return 0;
    return static_cast<int>(n);
}

// The spacing limit of one pair (s, r): s is cut to the limit, and true is
// returned when it was.
bool LimitSpacing(double& s, double r, int Code, double h, double fy, double ratio, uint8_t System) {
    const double limited = LimitedBarSpacing(Code, s, r, h, fy, ratio, System);
    if (limited < s) {
        s = limited;
        return true;
    }
    return false;
}

}  // namespace

std::array<TRebarSize, RebarSizeCount> RebarSeries(uint8_t System, uint8_t MetricChoice) {
    static const char* const usNames[] = {"4", "5", "6", "7", "8", "9", "10", "11"};
    static const double usDiameters[] = {0.500, 0.625, 0.750, 0.875, 1.000, 1.128, 1.270, 1.410};
    static const char* const euNames[] = {"12", "14", "16", "20", "25", "28", "32", "40"};
    static const double euDiameters[] = {12, 14, 16, 20, 25, 28, 32, 40};
    static const char* const caNames[] = {"10M", "15M", "20M", "25M", "30M", "35M", "45M", "55M"};
    static const double caDiameters[] = {11.3, 16.0, 19.5, 25.2, 29.9, 35.7, 43.7, 56.4};
    std::array<TRebarSize, RebarSizeCount> series;
    for (int i = 0; i < RebarSizeCount; ++i) {
        if (!IsSI(System)) {
            series[i] = {usNames[i], usDiameters[i], Fixed(usDiameters[i], 3)};
        } else if (MetricChoice == 1) {
            series[i] = {caNames[i], caDiameters[i], Fixed(caDiameters[i], 1)};
        } else {
            series[i] = {euNames[i], euDiameters[i], Fixed(euDiameters[i], 0)};
        }
    }
    return series;
}

TStrengthRange ConcreteStrengthRange(int Code, uint8_t System) {
    if (Code == EurocodeConcreteCode) return {12.0, 90.0};
    return IsSI(System) ? TStrengthRange{17.0, 100.0} : TStrengthRange{2500.0, 15000.0};
}

TStrengthRange YieldStrengthRange(int Code, uint8_t System) {
    if (Code == EurocodeConcreteCode) return {400.0, 600.0};
    return IsSI(System) ? TStrengthRange{280.0, 550.0} : TStrengthRange{40000.0, 80000.0};
}

double FactoredFootingLoad(int Code, double Dead, double Live) {
    if (Code == EurocodeConcreteCode) return kEcDead * Dead + kEcLive * Live;
    return kAciDead * Dead + kAciLive * Live;
}

double EvenSplitLoadFactor(int Code) { return Code == EurocodeConcreteCode ? kEcSplit : kAciSplit; }

double StartingFootingThickness(int Code, const TSelectedFooting& Footing, double c1, double c2, double fc,
                                double fy, uint8_t System) {
    const bool longFooting = Footing.Shape == TFootingShape::LongFooting;
    return CeilToMultiple(RequiredFootingThickness(Code, longFooting, c1, c2, kAciSplit * Footing.Pressure, fc, fy,
                                                   Footing.B, Footing.L, System),
                          RunUnits(System).Step);
}

TFootingStructuralDesignResult RunFootingStructuralDesign(const TFootingStructuralDesignInput& In) {
    TFootingStructuralDesignResult R;
    const TSelectedFooting& F = In.Footing;
    const uint8_t System = In.System;
    const TRunUnits U = RunUnits(System);
    const bool longFooting = F.Shape == TFootingShape::LongFooting;
    const bool rectangular = F.Shape == TFootingShape::RectangularFooting;
    R.Code = In.Code;
    R.LoadsEdited = In.LoadsEdited;
    R.SelectedRebarIndex = In.SelectedRebarIndex;

    // The bar names and diameters are written whatever follows.
    const std::array<TRebarSize, RebarSizeCount> series = RebarSeries(System, In.MetricChoice);
    for (int i = 0; i < RebarSizeCount; ++i) {
        R.Sizes[i].Size = series[i];
        R.Table[i][RebarColName] = series[i].Name;
        R.Table[i][RebarColDiameter] = series[i].DiameterText;
    }

    if (!(F.B > 0.0) || !(F.L > 0.0)) RaiseProgramError("THE SELECTED FOOTING HAS NO SIZE");
    WriteField(R, SF::FootingB, Fixed(F.B, 2));
    WriteField(R, SF::FootingL, longFooting ? std::string("LONG") : Fixed(F.L, 2));

    // Factored load.
    const TFieldReading load = ReadField(In, SF::FactoredLoad, kFactoredLoadMessage);
    if (!load.Value || *load.Value < 0.0) {
        WriteField(R, SF::FactoredLoad, Fixed(kResetLoadFactor * F.Load / U.LoadFactor, 2));
        Refuse(R, kFactoredLoadMessage, SF::FactoredLoad);
        return R;
    }
    const double Pu = *load.Value * U.LoadFactor;
    if (Pu < F.Load) {
        if (R.LoadsEdited) R.Warning = kFactoredBelowUnfactoredWarning;
        R.LoadsEdited = false;
    }

    // Starting thickness.
    std::string thicknessText = TextOf(In, SF::Thickness);
    if (In.UseMinimumThickness) {
        thicknessText = Fixed(U.MinThickness, 0);
        WriteField(R, SF::Thickness, thicknessText);
    } else {
        const TFieldReading thickness =
            ReadField(In, SF::Thickness,
                      std::string(kThicknessMessagePrefix) + Fixed(U.MinThickness, 1) + " " +
                          SmallLengthUnitLabel(System));
        if (!thickness.Value) {
            WriteField(R, SF::Thickness, Fixed(U.MinThickness, 1));
            Refuse(R, thickness.Message, SF::Thickness);
            return R;
        }
        const double typed = *thickness.Value;
        if (typed < U.MinThickness) {
            thicknessText = Fixed(U.MinThickness, 1);
            WriteField(R, SF::Thickness, thicknessText);
        }
        // A footing thicker than it is wide is not designed (a failing size
        // is raised up to that width at most); the typed text stays.
        const double thickest = std::max(U.MinThickness, F.B * U.u);
        if (!(typed <= thickest)) {
            Refuse(R,
                   std::string(kThicknessMessagePrefix) + Fixed(U.MinThickness, 1) + " " +
                       SmallLengthUnitLabel(System) + " AND NOT MORE THAN THE FOOTING WIDTH, " + Fixed(thickest, 1) +
                       " " + SmallLengthUnitLabel(System));
            return R;
        }
    }

    // Strengths: the stored ones unless the user typed a text; then column sides.
    R.ConcreteStrengthTyped = !In.StoredConcreteStrength.has_value();
    R.YieldStrengthTyped = !In.StoredYieldStrength.has_value();
    R.ConcreteStrength = In.StoredConcreteStrength.value_or(0.0);
    R.YieldStrength = In.StoredYieldStrength.value_or(0.0);
    if (R.ConcreteStrengthTyped) R.ConcreteStrength = RequireNumberField(In, SF::ConcreteStrength);
    if (R.YieldStrengthTyped) R.YieldStrength = RequireNumberField(In, SF::YieldStrength);
    const TStrengthRange fcRange = ConcreteStrengthRange(In.Code, System);
    const TStrengthRange fyRange = YieldStrengthRange(In.Code, System);
    const char* refusedStrength = nullptr;
    const TStrengthRange* range = nullptr;
    if (!(R.ConcreteStrength >= fcRange.Low && R.ConcreteStrength <= fcRange.High)) {
        refusedStrength = "THE CONCRETE STRENGTH MUST BE A NUMBER FROM ";
        range = &fcRange;
    } else if (!(R.YieldStrength >= fyRange.Low && R.YieldStrength <= fyRange.High)) {
        refusedStrength = "THE STEEL YIELD STRENGTH MUST BE A NUMBER FROM ";
        range = &fyRange;
    }
    if (refusedStrength) {
        Refuse(R, std::string(refusedStrength) + Fixed(range->Low, 0) + " TO " + Fixed(range->High, 0) + " " +
                      StressUnitLabel(System));
        return R;
    }
    // The strengths passed: they are the user's from here on, whatever a
    // later step of the design refuses.
    R.StrengthsAccepted = true;
    try {
        const double fc = R.ConcreteStrength;
        const double fy = R.YieldStrength;
        double c1 = RequireNumberField(In, SF::ColumnWidth);
        double c2 = RequireNumberField(In, SF::ColumnLength);
        if (!(c1 > 0.0)) RaiseProgramError(kColumnWidthMessage);
        if (!(c2 > 0.0)) RaiseProgramError(kColumnLengthMessage);
        if (c1 > F.B * U.u) {
            c1 = F.B * U.u;
            // The width edit copies itself into the length edit.
            WriteField(R, SF::ColumnWidth, Fixed(c1, 1));
            WriteField(R, SF::ColumnLength, Fixed(c1, 1));
        }
        if (c2 > F.L * U.u || longFooting) {
            c2 = F.L * U.u;
            WriteField(R, SF::ColumnLength, Fixed(c2, 1));
        }
        R.c1 = c1;
        R.c2 = c2;
        const double eB = F.EccentricityB;
        const double cover = U.Cover;

        // Required thickness.
        const double hUser = NumberOrZero(thicknessText);
        const double qu = longFooting ? Pu / F.B : Pu / F.B / F.L;
        R.Pu = Pu;
        R.qu = qu;
        R.RequiredThickness =
            CeilToMultiple(RequiredFootingThickness(In.Code, longFooting, c1, c2, qu, fc, fy, F.B, F.L, System), U.Step);
        double h = hUser;
        if (R.RequiredThickness > hUser) {
            h = R.RequiredThickness;
            thicknessText = Fixed(h, 0);
            WriteField(R, SF::Thickness, thicknessText);
        }
        R.Thickness = h;

        // Moments and the layer that lies on the cover.
        const double LX = longFooting ? 1.0 : F.L;
        R.MX = CantileverMomentShort(c1, Pu, F.B, LX, eB, System);
        R.MY = CantileverMomentLong(c2, Pu, F.B, F.L, eB, System);
        const bool xOnCover = R.MX >= R.MY;

        const double h0 = h;
        const double D = NumberFieldOrZero(In, SF::DeadLoad);
        const double Lv = NumberFieldOrZero(In, SF::LiveLoad);
        const double ratio = ServiceRatio(D, Lv, In.Code);
        const double quAll = Pu / (F.B * LX);
        for (int i = 0; i < RebarSizeCount; ++i) {
            TRebarSizeDesign& S = R.Sizes[i];
            std::array<std::string, RebarColCount>& row = R.Table[i];
            EmptyRow(row);
            S.XBarsOnCover = xOnCover;
            const double db = S.Size.Diameter;
            for (;;) {
                ++S.Trials;
                S.XMinimum = S.YMinimum = false;
                TBarSpacingInput base;
                base.Code = In.Code;
                base.c1 = c1;
                base.c2 = c2;
                base.h = h;
                base.qu = quAll;
                base.fc = fc;
                base.fy = fy;
                base.B = F.B;
                base.L = F.L;
                base.eB = eB;
                base.Cover = cover;
                base.db = db;
                base.System = System;
                base.MinimumBasis = In.MinimumBasis;
                TBarSpacingInput xIn = base, yIn = base;
                if (longFooting) {
                    xIn.L = 1.0;
                    xIn.qu = yIn.qu = Pu / F.B;
                    if (!xOnCover) yIn.L = 1.0;
                }
                xIn.BottomLayer = xOnCover;
                yIn.BottomLayer = !xOnCover;
                const TBarSpacing x = BarSpacingX(xIn);
                const TBandedBarSpacing band = BandedBarSpacingX(xIn);
                const TBarSpacing y = BarSpacingY(yIn);
                double sX = x.Spacing, sY = y.Spacing, sBand = band.BandSpacing, sOuter = band.OuterSpacing;
                S.XMinimum = band.MinimumGoverns;
                S.YMinimum = y.MinimumGoverns;
                const double zX = xOnCover ? cover : cover + db;
                const double zY = xOnCover ? cover + db : cover;
                const double tooClose = 2.0 * U.Step;
                const bool failed = x.Failed || band.Failed || y.Failed ||
                                    (xOnCover ? (sX <= tooClose || sY <= tooClose) : (sY <= tooClose || sBand <= tooClose));

                // Spacing limits.
                if (LimitSpacing(sX, x.SteelRatio, In.Code, h, fy, ratio, System)) S.XMinimum = true;
                if (LimitSpacing(sY, y.SteelRatio, In.Code, h, fy, ratio, System)) S.YMinimum = true;
                LimitSpacing(sBand, band.SteelRatio, In.Code, h, fy, ratio, System);
                const bool outerZones = sOuter > 0.0;
                if (outerZones) LimitSpacing(sOuter, band.SteelRatio, In.Code, h, fy, ratio, System);
                // A spacing limit at or below the closest spacing (the Eurocode's
                // 500 - 1.25 sigma_s turns negative for a high service stress)
                // leaves no room for the bars either.
                const bool limitFailed =
                    sX <= tooClose || sY <= tooClose || sBand <= tooClose || (outerZones && sOuter <= tooClose);
                S.BandSpacing = limitFailed ? 0.0 : FloorToMultiple(sBand, U.Step);
                S.OuterSpacing = limitFailed ? 0.0 : FloorToMultiple(sOuter, U.Step);

                // Bar counts, each bounded before it becomes a whole number.
                S.XBars = S.YBars = 0;
                if (!limitFailed) {
                    const double runX = F.L * U.u - 2.0 * cover - db;
                    const double runY = F.B * U.u - 2.0 * cover - db;
                    S.XBars = BarCount(runX, sX);
                    S.YBars = BarCount(runY, sY);
                    if (S.XBars > 0) sX = FloorToMultiple(runX / S.XBars, U.Step);
                    if (S.YBars > 0) sY = FloorToMultiple(runY / S.YBars, U.Step);
                    if (S.XBars <= 0 || S.YBars <= 0) S.XBars = S.YBars = 0;
                }
                // Bars closer than their own diameter would overlap.
                const bool overlap =
                    S.XBars > 0 && (sY <= db || (rectangular ? S.BandSpacing <= db ||
                                                                   (S.OuterSpacing > 0.0 && S.OuterSpacing <= db)
                                                             : sX <= db));
                S.SpacingX = sX;
                S.SpacingY = sY;
                S.CoverX = zX;
                S.CoverY = zY;
                if (S.XBars > 0) {
                    row[RebarColSpacingY] = Fixed(sY, 2);
                    row[RebarColCoverY] = Fixed(zY, 2);
                    row[RebarColCoverX] = Fixed(zX, 2);
                    if (rectangular) {
                        row[RebarColSpacingX] = Fixed(S.BandSpacing, 2);
                        row[RebarColSpacingXOuter] = Fixed(S.OuterSpacing, 2);
                    } else {
                        row[RebarColSpacingX] = Fixed(sX, 2);
                        row[RebarColSpacingXOuter].clear();
                    }
                } else {
                    EmptyRow(row);
                }

                // A size that fails is designed again on a thicker footing; the
                // raised thickness is this size's own (its row shows it), the
                // next size starts again from h0.
                if (failed || limitFailed || overlap || S.XBars <= 0) {
                    h = CeilToMultiple(1.1 * h, U.RaiseStep);
                    if (h < F.B * U.u) continue;
                    S.XBars = S.YBars = 0;
                    S.HasDesign = false;
                    EmptyRow(row);
                    h = h0;
                    break;
                }
                S.HasDesign = true;
                S.Thickness = h;
                row[RebarColThickness] = Fixed(h, 0);
                h = h0;
                break;
            }
        }

        // The size to draw.
        int index = R.SelectedRebarIndex;
        if (index < 1 || index > RebarSizeCount) index = 1;
        while ((R.Sizes[index - 1].XBars <= 0 || R.Sizes[index - 1].YBars <= 0) && index < RebarSizeCount) ++index;
        R.SelectedRebarIndex = index;
        R.SelectedRebarCaption = "SHOWING REINFORCEMENT GEOMETRY FOR BAR  #" + R.Table[index - 1][RebarColName];

        // The drawing box uses the thickness the chosen size needed.
        const TRebarSizeDesign& chosen = R.Sizes[index - 1];
        R.ValidDesign = chosen.HasDesign && chosen.XBars > 0 && chosen.YBars > 0;
        R.p1 = {0.0, 0.0, 0.0};
        R.p2 = {F.B, F.L, (R.ValidDesign ? chosen.Thickness : R.Thickness) * U.k};
        const TFootingDrawingInput d = FootingDrawingInputOf(In, R, index);
        if (!R.ValidDesign)
            R.Drawing = NoValidFootingDesign(d);
        else
            R.Drawing = d.Banded ? DrawFootingBandedBars(d) : DrawFootingUniformBars(d);
        if (!R.Drawing.Drawn) R.ValidDesign = false;
        return R;
    } catch (const EProgramError& e) {
        Refuse(R, e.what());
        R.ValidDesign = false;
        return R;
    }
}

TFootingDrawingInput FootingDrawingInputOf(const TFootingStructuralDesignInput& Input,
                                           const TFootingStructuralDesignResult& Result, int RebarIndex) {
    const int i = std::clamp(RebarIndex, 1, RebarSizeCount) - 1;
    const TRebarSizeDesign& S = Result.Sizes[i];
    TFootingDrawingInput d;
    d.System = Input.System;
    d.Shape = Input.Footing.Shape;
    d.Banded = Input.Footing.Shape == TFootingShape::RectangularFooting;
    d.p1 = Result.p1;
    d.p2 = Result.p2;
    if (S.HasDesign) d.p2.z = S.Thickness * RunUnits(Input.System).k;
    d.nX = S.XBars;
    d.nY = S.YBars;
    d.BandSpacing = S.BandSpacing;
    d.OuterSpacing = S.OuterSpacing;
    d.dX = d.dY = S.Size.Diameter;
    d.XBarsOnCover = S.XBarsOnCover;
    d.SpacingX = S.SpacingX;
    d.SpacingY = S.SpacingY;
    d.CoverX = S.CoverX;
    d.CoverY = S.CoverY;
    d.ConcreteStrengthText = TextOf(Input, SF::ConcreteStrength);
    d.YieldStrengthText = TextOf(Input, SF::YieldStrength);
    d.FactoredLoadText = TextOf(Input, SF::FactoredLoad);
    d.ColumnWidthText = WrittenFootingText(Result, SF::ColumnWidth).value_or(TextOf(Input, SF::ColumnWidth));
    d.ColumnLengthText = WrittenFootingText(Result, SF::ColumnLength).value_or(TextOf(Input, SF::ColumnLength));
    d.Df = Input.Footing.Df;
    d.ShowRebars = Input.ShowRebars;
    d.ShowAxes = Input.ShowAxes;
    d.SelectedRebarIndex = i + 1;
    return d;
}

std::optional<std::string> WrittenFootingText(const TFootingStructuralDesignResult& Result,
                                              TFootingStructuralField Field) {
    for (const TFootingStructuralWrite& w : Result.Writes)
        if (w.Field == Field) return w.Text;
    return std::nullopt;
}

void CommitFootingStructuralDesign(const TFootingStructuralDesignResult& Result, const std::string& Path) {
    ConcreteCode = static_cast<uint8_t>(Result.Code);
    FootingLoadsEdited = Result.LoadsEdited;
    // Typed strengths are stored once a run accepted them, also when a later
    // step refused; a refused strength never is.
    if (Result.StrengthsAccepted && (Result.ConcreteStrengthTyped || Result.YieldStrengthTyped)) {
        if (Result.ConcreteStrengthTyped) FootingConcreteStrength = Result.ConcreteStrength;
        if (Result.YieldStrengthTyped) FootingRebarYield = Result.YieldStrength;
        ForgetFootingStrengthConversion();
    }
    if (Result.Status != TFootingStructuralStatus::Designed) return;
    SelectedRebarIndex = Result.SelectedRebarIndex;
    XBarsMinimum.fill(false);
    YBarsMinimum.fill(false);
    for (int i = 0; i < RebarSizeCount; ++i) {
        XBarsMinimum[i + 1] = Result.Sizes[i].XMinimum;
        YBarsMinimum[i + 1] = Result.Sizes[i].YMinimum;
    }
    TempFootingStructuralDesignPath = Path;
}
