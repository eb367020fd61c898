#include "piles/AxialPileDesignRun.h"

#include <algorithm>
#include <cmath>
#include "model/BinaryFile.h"
#include <numbers>
#include <system_error>
#include <utility>

#include "model/DesignRange.h"
#include "model/EstimateNotices.h"
#include "model/GlobalsUnits.h"
#include "model/InputRanges.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/ResultFile.h"
#include "piles/PileSection.h"
#include "model/SoilProfileRules.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Tip settlement step of the load-settlement curve: 0.05 in. or 1.27 mm.
double TipSettlementStep(uint8_t Units) { return IsSI(Units) ? 0.00127 : 1.0 / 240.0; }

// Elastic moduli of the pile materials.
constexpr double kTimberModulusPsf = 1.44e8;    // 1,000,000 psi
constexpr double kConcreteModulusPsi = 57000.0;  // times the square root of f'c in psi
constexpr double kConcreteModulusKPa = 4.73e6;   // times the square root of f'c in MPa

// Smallest values the run accepts (the edits are raised to them).
constexpr double kMinFactorOfSafety = 1e-5;
constexpr double kMinSize = 0.001;
constexpr double kMinArea = 0.0001;
constexpr double kNoSettlementLimit = 1.0e6;
constexpr double kDefaultTipFS = 3.0;
constexpr double kDefaultSideFS = 2.0;

constexpr int kMaxCurvePoints = 1000;
// Steps of the search for the load axis's maximum.
constexpr int kMaxAxisSteps = 64;

void Refuse(const std::string& Why) { RaiseProgramError("THE PILE DESIGN CANNOT RUN: " + Why); }

void RequireFinite(double Value) {
    if (!std::isfinite(Value)) Refuse("AN INPUT IS NOT A NUMBER");
}

double PileModulusOf(TPileMaterial Material, double ConcreteStrength, uint8_t Units) {
    switch (Material) {
        case TPileMaterial::Concrete:
            if (!(ConcreteStrength > 0.0)) Refuse("THE CONCRETE STRENGTH OF THE PILE MUST BE GREATER THAN ZERO");
            return IsSI(Units) ? kConcreteModulusKPa * std::sqrt(ConcreteStrength)
                          : kConcreteModulusPsi * std::sqrt(ConcreteStrength) * kPsfPerPsi;
        case TPileMaterial::Timber: return IsSI(Units) ? kTimberModulusPsf * kPsfToKPa : kTimberModulusPsf;
        default: return IsSI(Units) ? kSteelModulusPsf * kPsfToKPa : kSteelModulusPsf;
    }
}

// The lengths of a design run, from the longest.
design_range::TDesignRange PileLengthRange(const TAxialPileDesignInput& In) {
    return {In.MaxPileDepth, In.MinPileDepth, -In.DepthStep};
}

// The number of lengths the result arrays are sized for: one per step of the
// range and one to spare, or one when the range is empty.
double ArrayLengthCountOf(const TAxialPileDesignInput& In) {
    if (!(In.MaxPileDepth > In.MinPileDepth)) return 1.0;
    return std::nearbyint((In.MaxPileDepth - In.MinPileDepth) / In.DepthStep) + 2.0;
}

// The largest values a pile of this page can have, the same number in both
// unit systems (ft or m, ft^2 or m^2, psi or MPa): beyond the widest drilled
// shafts, the deepest foundations and the strongest concretes in either, so
// that values kept through a unit switch without conversion still run, and
// nothing the run computes from them becomes infinite.
struct TPileLimit {
    double Limit;
    double Value() const { return Limit; }
};
constexpr TPileLimit kMaxPileWidth{30.0};
constexpr TPileLimit kMaxPilePerimeter{150.0};
constexpr TPileLimit kMaxPileArea{1000.0};
constexpr TPileLimit kMaxPileDepth{1000.0};
constexpr TPileLimit kMaxConcreteStrength{100000.0};
constexpr double kMaxFactorOfSafety = 100.0;

void CheckLimit(double Value, const TPileLimit& Limit, const std::string& What, const std::string& Unit) {
    if (!(Value <= Limit.Value()))
        Refuse(What + " MUST NOT EXCEED " + FloatToTextFixed(Limit.Value(), 10, 0) + " " + Unit);
}

void CheckPhysicalRanges(const TAxialPileDesignInput& In) {
    const std::string L = LengthUnitLabel(In.Profile.UnitSystem);
    if (const std::string width = PileWidthProblem(In.Width, In.Profile.UnitSystem); !width.empty()) Refuse(width);
    CheckLimit(In.MaxPileDepth, kMaxPileDepth, "THE MAXIMUM DEPTH OF PILE EMBEDMENT", L);
    CheckLimit(In.PileTopDepth, kMaxPileDepth, "THE DEPTH OF THE TOP OF THE EMBEDDED PILE", L);
    if (!(In.PileTipFS <= kMaxFactorOfSafety) || !(In.PileSideFS <= kMaxFactorOfSafety))
        Refuse("THE FACTORS OF SAFETY MUST NOT EXCEED " + FloatToTextFixed(kMaxFactorOfSafety, 10, 0));
    if (In.PileMaterial == TPileMaterial::Concrete)
        CheckLimit(In.PileConcreteStrength, kMaxConcreteStrength, "THE CONCRETE STRENGTH OF THE PILE",
                   IsSI(In.Profile.UnitSystem) ? "MPa" : "psi");
}

void CheckInput(const TAxialPileDesignInput& In) {
    for (double v : {In.Width, In.WallThickness, In.Perimeter, In.CrossSectionalArea, In.TipCrossSectionalArea,
                     In.MinPileDepth, In.MaxPileDepth, In.PileTopDepth, In.PileTipFS, In.PileSideFS,
                     In.MaxPileSettlement, In.PileConcreteStrength, In.DepthStep})
        RequireFinite(v);
    const TSoilProfile& P = In.Profile;
    if (P.LayerCount < 1 || static_cast<int>(P.Layers.size()) <= P.LayerCount) Refuse("NO SOIL LAYER IS DEFINED");
    if (!(In.DepthStep > 0.0)) Refuse("THE STEP OF PILE LENGTHS MUST BE GREATER THAN ZERO");
    if (In.LoadSettlementPoints < 1 || In.LoadSettlementPoints > kMaxCurvePoints)
        Refuse("THE LOAD-SETTLEMENT CURVE MUST HAVE 1 TO " + std::to_string(kMaxCurvePoints) + " POINTS");
    if (!(In.MaxPileDepth > 0.0)) Refuse("THE MAXIMUM DEPTH OF PILE EMBEDMENT MUST BE GREATER THAN ZERO");
    if (const std::string order = PileEmbedmentRangeProblem(In.MinPileDepth, In.MaxPileDepth, P.UnitSystem);
        !order.empty())
        Refuse(order);
    if (In.PileTopDepth < 0.0) Refuse("THE DEPTH OF THE TOP OF THE EMBEDDED PILE MUST NOT BE NEGATIVE");
    if (!(In.PileTipFS >= kMinFactorOfSafety) || !(In.PileSideFS >= kMinFactorOfSafety))
        Refuse("THE FACTORS OF SAFETY MUST BE GREATER THAN ZERO");
    if (const std::string width = PileWidthProblem(In.Width, P.UnitSystem); !width.empty()) Refuse(width);
    CheckPhysicalRanges(In);
    const double lengths = ArrayLengthCountOf(In);
    if (lengths > MaxAxialPileLengths)
        Refuse("THE RANGE OF EMBEDMENT DEPTHS HOLDS " + FloatToTextFixed(lengths, 20, 0) +
               " PILE LENGTHS, MORE THAN " + std::to_string(MaxAxialPileLengths) +
               "; PLEASE NARROW THE RANGE");
    if (In.PileShape == TPileShape::Pipe &&
        !(PileWallThicknessInLengthUnit(In.WallThickness, P.UnitSystem) < In.Width / 2.0))
        RaiseProgramError("THE PIPE WALL THICKNESS MUST BE LESS THAN HALF THE PILE WIDTH");
    if (In.PileShape == TPileShape::HP && (In.HPIndex < 0 || In.HPIndex >= static_cast<int>(In.HPTable.size())))
        RaiseProgramError("PLEASE SELECT AN HP PILE SECTION");
}

// The section the run uses: typed values where they are in force, the rest
// from the shape and the width, or from the H-pile table.
void DeriveSection(TAxialPileDesignInput& In) {
    TPileSection computed{In.Perimeter, In.CrossSectionalArea, In.TipCrossSectionalArea};
    TUserPileSection typed = In.UserSection;
    if (In.PileShape == TPileShape::Other) typed = {true, true, true};
    if (In.PileShape == TPileShape::HP) {
        computed = HPPileSectionValues(In.HPTable[static_cast<std::size_t>(In.HPIndex)], In.Profile.UnitSystem).Section;
        typed.Perimeter = false;  // an H-pile always takes its perimeter from the table
    } else {
        PileSectionOfWidth(In.PileShape, In.Width, In.WallThickness, In.Profile.UnitSystem, computed);
    }
    if (!typed.Perimeter) In.Perimeter = computed.Perimeter;
    if (!typed.Area) In.CrossSectionalArea = computed.CrossSectionalArea;
    if (!typed.TipArea) In.TipCrossSectionalArea = computed.TipCrossSectionalArea;
    if (!(In.Perimeter > 0.0) || !(In.CrossSectionalArea > 0.0) || !(In.TipCrossSectionalArea > 0.0))
        Refuse("THE PILE PERIMETER AND AREAS MUST BE GREATER THAN ZERO");
    const std::string A = IsSI(In.Profile.UnitSystem) ? "m2" : "ft2";
    CheckLimit(In.Perimeter, kMaxPilePerimeter, "THE PILE PERIMETER", LengthUnitLabel(In.Profile.UnitSystem));
    CheckLimit(In.CrossSectionalArea, kMaxPileArea, "THE PILE CROSS SECTIONAL AREA", A);
    CheckLimit(In.TipCrossSectionalArea, kMaxPileArea, "THE PILE TIP CROSS SECTIONAL AREA", A);
}

// The width that normalises the tip movement: the width of a square or round
// tip of the tip area. A pipe's shaft area is its steel ring, so its tip width
// is the outer width unless a tip area was typed.
double TipWidthOf(const TAxialPileDesignInput& In) {
    if (In.PileShape == TPileShape::Pipe) {
        if (!In.UserSection.TipArea) return In.Width;
        return In.Width * std::sqrt(In.TipCrossSectionalArea / (kPi * In.Width * In.Width / 4.0));
    }
    return In.Width * std::sqrt(In.TipCrossSectionalArea / In.CrossSectionalArea);
}

}  // namespace

TAxialPileInputReading ReadAxialPileDesignInputs(const TAxialPileDesignInput& InUse,
                                                 const TFieldTexts<TAxialPileField>& Texts) {
    using F = TAxialPileField;
    TAxialPileInputReading R;
    R.Input = InUse;
    TAxialPileDesignInput& In = R.Input;
    auto write = [&R](F Field, std::string Text) { R.WriteBack.push_back({Field, std::move(Text)}); };

    // False, with the message noted, for a text that is not a number; true
    // (Value set) for a number or for an edit left as the program wrote it.
    auto read = [&R, &Texts](F Field, double& Value, const char* Message) {
        const std::optional<std::string>& text = Texts[Field];
        if (!text) return true;
        const TFieldReading f = ReadNumberField(NormalizeDecimalSeparator(*text), Message);
        if (f.Value) {
            Value = *f.Value;
            return true;
        }
        R.Messages.push_back(f.Message);
        return false;
    };

    auto factorOfSafety = [&](F Field, double& Value, double Default, const char* DefaultText, const char* Message) {
        if (!read(Field, Value, Message)) {
            Value = Default;
            write(Field, DefaultText);
        } else if (Value < kMinFactorOfSafety) {
            Value = 1.0;
            write(Field, "1");
        }
    };
    factorOfSafety(F::TipFS, In.PileTipFS, kDefaultTipFS, "3",
                   "Please provide a valid number for the factor of safety for the pile tip resistance");
    factorOfSafety(F::SideFS, In.PileSideFS, kDefaultSideFS, "2",
                   "Please provide a valid number for the factor of safety for the pile side resistance");

    if (!read(F::TopDepth, In.PileTopDepth, "Please provide a valid number for the depth of the top of the embedded pile") ||
        In.PileTopDepth < 0.0) {
        In.PileTopDepth = 0.0;
        write(F::TopDepth, "0");
    }

    const std::vector<TLayer>& layers = InUse.Profile.Layers;
    const bool profile = InUse.Profile.LayerCount >= 1 && static_cast<int>(layers.size()) > 1;
    auto length = [&](F Field, double& Value, const char* Message) {
        bool rewrite = !read(Field, Value, Message);
        if (profile && Value < layers[1].StartDepth) {
            Value = layers[1].StartDepth;
            rewrite = true;
        }
        if (rewrite) write(Field, FloatToTextFixed(Value, 3, 1));
    };
    length(F::MinDepth, In.MinPileDepth, "Please provide a valid number for Min Depth Of Pile Embedment");
    length(F::MaxDepth, In.MaxPileDepth, "Please provide a valid number for Max Depth Of Pile Embedment");

    auto atLeast = [&](F Field, double& Value, double Minimum, int Digits, const char* Message) {
        bool rewrite = !read(Field, Value, Message);
        if (Value < Minimum) {
            Value = Minimum;
            rewrite = true;
        }
        if (rewrite) write(Field, FloatToTextFixed(Value, 3, Digits));
    };
    atLeast(F::Width, In.Width, kMinSize, 3, "Please provide a valid number for pile width");
    atLeast(F::WallThickness, In.WallThickness, kMinSize, 2, "Please provide a valid number for pile wall thickness");

    if (!read(F::Perimeter, In.Perimeter, "Please provide a valid number for the pile perimeter"))
        write(F::Perimeter, FloatToTextFixed(In.Perimeter, 3, 3));
    if (In.Perimeter < In.Width) In.Perimeter = In.Width;

    // An area below the limit is shown as the limit, also when its text was
    // no number.
    auto area = [&](F Field, double& Value, const char* Message) {
        std::optional<std::string> back;
        if (!read(Field, Value, Message)) back = FloatToTextFixed(Value, 3, 3);
        if (Value < kMinArea) {
            Value = kMinArea;
            back = FloatToTextFixed(kMinArea, 3, 4);
        }
        if (back) write(Field, *back);
    };
    area(F::CrossSectionalArea, In.CrossSectionalArea, "Please provide a valid number for pile cross-sectional area");
    area(F::TipCrossSectionalArea, In.TipCrossSectionalArea,
         "Please provide a valid number for pile tip cross-sectional area");

    // An empty edit keeps the value in use; a value that is not a number or
    // below the limit means no limit, without a message.
    const std::optional<std::string>& settlement = Texts[F::MaxSettlement];
    if (settlement && !settlement->empty()) {
        const TFieldReading f = ReadNumberField(NormalizeDecimalSeparator(*settlement), "");
        In.MaxPileSettlement = f.Value && *f.Value >= kMinSize ? *f.Value : kNoSettlementLimit;
    }
    return R;
}

std::string PileWidthProblem(double Width, uint8_t Units) {
    if (!std::isfinite(Width)) return "THE PILE WIDTH IS NOT A NUMBER";
    if (!(Width > 0.0)) return "THE PILE WIDTH MUST BE GREATER THAN ZERO";
    if (!(Width <= kMaxPileWidth.Value()))
        return "THE PILE WIDTH MUST NOT EXCEED " + FloatToTextFixed(kMaxPileWidth.Value(), 10, 0) + " " +
               LengthUnitLabel(Units);
    return {};
}

constexpr double kTipBeyondDataTolerance = 1.0e-4;

std::string PileTipsBeyondDataNote(const TAxialPileDesignResult& Result) {
    const TSoilProfile& P = Result.Input.Profile;
    if (P.LayerCount < 1 || static_cast<int>(P.Layers.size()) <= P.LayerCount) return {};
    const double dataEnd = P.Layers[static_cast<std::size_t>(P.LayerCount)].EndDepth;
    double shortest = 0.0, longest = 0.0;
    int beyond = 0;
    for (const TAxialPileLength& l : Result.Lengths) {
        // A length at the minimum is evaluated a hundred-thousandth longer:
        // a tip within a ten-thousandth of the data's end is within them.
        if (!(Result.Input.PileTopDepth + l.Length > dataEnd + kTipBeyondDataTolerance)) continue;
        shortest = beyond == 0 ? l.Length : std::min(shortest, l.Length);
        longest = beyond == 0 ? l.Length : std::max(longest, l.Length);
        ++beyond;
    }
    if (beyond == 0) return {};
    const std::string unit = " " + LengthUnitLabel(P.UnitSystem);
    const std::string piles = beyond == 1 ? "THE PILE OF " + FloatToTextFixed(longest, 10, 2) + unit + " REACHES"
                                          : "THE PILES OF " + FloatToTextFixed(shortest, 10, 2) + " TO " +
                                                FloatToTextFixed(longest, 10, 2) + unit + " REACH";
    return piles + " BELOW THE SOIL DATA, WHICH END AT A DEPTH OF " + FloatToTextFixed(dataEnd, 10, 2) + unit +
           ": THE LAST LAYER IS TAKEN TO CONTINUE DOWN TO THE TIPS";
}

TAxialPileDesignResult RunAxialPileDesign(const TAxialPileDesignInput& Input) {
    RequireSoundSoilProfile(Input.Profile);
    TAxialPileDesignResult R;
    R.Input = Input;
    if (Input.PileShape == TPileShape::Helical) {
        R.Helical = true;
        return R;
    }
    CheckInput(Input);
    TAxialPileDesignInput& In = R.Input;
    DeriveSection(In);
    R.PileTipWidth = TipWidthOf(In);
    R.PilePlugRatio = In.PileShape == TPileShape::HP ? 0.5 : 1.0;
    R.PileModulus = PileModulusOf(In.PileMaterial, In.PileConcreteStrength, In.Profile.UnitSystem);
    R.ArrayLengthCount = static_cast<int>(ArrayLengthCountOf(In));

    const double F = ForcePerForceUnit(In.Profile.UnitSystem);
    const double ds = TipSettlementStep(In.Profile.UnitSystem);
    const int points = In.LoadSettlementPoints;

    // The lengths of the one rule of the design grids: from the longest down
    // in steps to the shortest typed, both designed; a pile of no length
    // carries nothing.
    for (const double length : design_range::Values(PileLengthRange(In))) {
        if (!(length > 0.0)) break;
        const TAxialPile pile(In.Profile, In.Width, R.PileTipWidth, length, In.PileTopDepth, In.CrossSectionalArea,
                              In.TipCrossSectionalArea, In.Perimeter, In.WallThickness, R.PilePlugRatio,
                              R.PileModulus, In.PileType, In.PileMaterial, In.PileShape, In.HPTable, In.HPIndex,
                              1.0, In.UserSection);
        TAxialPileLength row;
        row.Length = length;
        row.TipCapacity = pile.UltimateTipCapacity();
        row.SideCapacity = pile.UltimateSideCapacity();
        row.AllowedLoad = (row.TipCapacity / In.PileTipFS + row.SideCapacity / In.PileSideFS) / F;
        row.Plugged = pile.pPlugged();
        row.Loads.assign(points + 1, 0.0);
        row.Settlements.assign(points + 1, 0.0);
        for (int l = 1; l <= points; ++l) {
            double top = 0.0;
            row.Loads[l] = pile.MobilizedPileLoad(l * ds, top);
            row.Settlements[l] = top;
        }
        if (!std::isfinite(row.AllowedLoad)) Refuse("THE ALLOWED LOAD IS NOT A NUMBER");
        R.MaxAllowedLoad = R.Lengths.empty() ? row.AllowedLoad : std::max(R.MaxAllowedLoad, row.AllowedLoad);
        R.Lengths.push_back(std::move(row));

    }
    R.NextPileLength = R.Lengths.back().Length - In.DepthStep;

    const TAxialCapacityAxis axis = AxialCapacityAxis(R.MaxAllowedLoad);
    R.CapacityAxisMaximum = axis.Maximum;
    R.CapacityAxisIncrement = axis.Increment;
    return R;
}

void CommitAxialPileDesign(const TAxialPileDesignResult& R) {
    if (R.Helical) return;
    const TAxialPileDesignInput& In = R.Input;
    PileTipFS = In.PileTipFS;
    PileSideFS = In.PileSideFS;
    PileTopDepth = In.PileTopDepth;
    MinPileDepth = In.MinPileDepth;
    MaxPileDepth = In.MaxPileDepth;
    PileWidth = In.Width;
    PileWallThickness = In.WallThickness;
    PilePerimeter = In.Perimeter;
    PileCrossSectionalArea = In.CrossSectionalArea;
    PileTipCrossSectionalArea = In.TipCrossSectionalArea;
    MaxPileSettlement = In.MaxPileSettlement;

    AxialRunMaxPileDepth = In.MaxPileDepth;
    PileTipWidth = R.PileTipWidth;
    PilePlugRatio = R.PilePlugRatio;
    PileModulus = R.PileModulus;
    const int n = static_cast<int>(R.Lengths.size());
    AxialLengthCount = n;
    AxialTraceLengths.assign(n, 0.0);
    AxialTraceLoads.assign(n, 0.0);
    const std::size_t arrays = static_cast<std::size_t>(std::max(R.ArrayLengthCount, n));
    const std::size_t entries = static_cast<std::size_t>(In.LoadSettlementPoints) + 2;
    LoadDeformationLoads.assign(arrays, DArray(entries, 0.0));
    LoadDeformationSettlements.assign(arrays, DArray(entries, 0.0));
    for (int k = 0; k < n; ++k) {
        const TAxialPileLength& row = R.Lengths[k];
        AxialTraceLengths[k] = row.Length;
        AxialTraceLoads[k] = row.AllowedLoad;
        std::copy(row.Loads.begin(), row.Loads.end(), LoadDeformationLoads[k].begin());
        std::copy(row.Settlements.begin(), row.Settlements.end(), LoadDeformationSettlements[k].begin());
    }
    LoadSettlementTraceX.assign(entries, 0.0);
    LoadSettlementTraceY.assign(entries, 0.0);
}

TFieldTexts<TAxialPileField> PileCrossSectionTexts(const TAxialPileDesignResult& R) {
    const int digits = IsSI(R.Input.Profile.UnitSystem) ? 4 : 3;
    auto text = [digits](double v) { return FloatToTextFixed(v, 8, digits); };
    TFieldTexts<TAxialPileField> t;
    t[TAxialPileField::Width] = text(R.Input.Width);
    t[TAxialPileField::Perimeter] = text(R.Input.Perimeter);
    t[TAxialPileField::WallThickness] = text(R.Input.WallThickness);
    t[TAxialPileField::CrossSectionalArea] = text(R.Input.CrossSectionalArea);
    t[TAxialPileField::TipCrossSectionalArea] = text(R.Input.TipCrossSectionalArea);
    return t;
}

std::array<std::string, 5> AxialPileGridUnits(uint8_t Units) {
    const std::string F = ForceUnitLabel(Units);
    return {LengthUnitLabel(Units), F, F, F, ""};
}

const char* PileTipPlugText(TPileShape Shape, bool Plugged) {
    switch (Shape) {
        case TPileShape::Pipe:
        case TPileShape::HP: return Plugged ? "PLUGGED" : "UNPLUGGED";
        case TPileShape::Other: return "TYPED SECTION";
        default: return "SOLID";
    }
}

std::array<std::string, 5> AxialPileGridRow(const TAxialPileLength& Row, TPileShape Shape, uint8_t Units) {
    const double F = ForcePerForceUnit(Units);
    return {FloatToTextFixed(Row.Length, 6, 2), FloatToTextFixed(Row.TipCapacity / F, 6, 2),
            FloatToTextFixed(Row.SideCapacity / F, 6, 2), FloatToTextFixed(Row.AllowedLoad, 6, 2),
            PileTipPlugText(Shape, Row.Plugged)};
}

void WriteAxialPileInputs(TResultText& Text, const TAxialPileDesignInput& In) {
    const uint8_t units = In.Profile.UnitSystem;
    const std::string L = LengthUnitLabel(units);
    const std::string A = AreaUnitLabel(units);
    Text.InputText("PILE TYPE", PileTypeName(In.PileType));
    Text.InputText("PILE MATERIAL", PileMaterialName(In.PileMaterial));
    Text.InputText("PILE SHAPE", PileShapeName(In.PileShape));
    if (In.PileShape == TPileShape::HP && In.HPIndex >= 0 && In.HPIndex < static_cast<int>(In.HPTable.size())) {
        const THPPile& hp = In.HPTable[static_cast<std::size_t>(In.HPIndex)];
        Text.InputText("HP SECTION", IsSI(units) ? hp.MetricName : hp.USAName);
    }
    Text.Input("PILE WIDTH (OR OUTER DIAMETER)", In.Width, 10, 3, L);
    if (In.PileShape == TPileShape::Pipe)
        Text.Input("PILE WALL THICKNESS", In.WallThickness, 10, 3, SmallLengthUnitLabel(units));
    Text.Input("PILE PERIMETER", In.Perimeter, 10, 3, L);
    Text.Input("PILE CROSS SECTIONAL AREA", In.CrossSectionalArea, 10, 4, A);
    Text.Input("PILE TIP CROSS SECTIONAL AREA", In.TipCrossSectionalArea, 10, 4, A);
    if (In.PileMaterial == TPileMaterial::Concrete)
        Text.Input("CONCRETE STRENGTH F'C", In.PileConcreteStrength, 10, 2, StressUnitLabel(units));
    Text.Input("MINIMUM DEPTH OF EMBEDMENT", In.MinPileDepth, 10, 2, L);
    Text.Input("MAXIMUM DEPTH OF EMBEDMENT", In.MaxPileDepth, 10, 2, L);
    Text.Input("STEP OF PILE LENGTHS", In.DepthStep, 10, 2, L);
    Text.Input("DEPTH OF FOUNDATION SURFACE", In.PileTopDepth, 10, 2, L);
    Text.Input("TIP FACTOR OF SAFETY", In.PileTipFS, 10, 2);
    Text.Input("SIDE FACTOR OF SAFETY", In.PileSideFS, 10, 2);
}

TAxialCapacityAxis AxialCapacityAxis(double Q) {
    const double step = std::nearbyint(Q / 10.0);
    // A small largest load rounds to a step of 0, which would give the axis
    // 0 .. 0: it gets 0 .. 5 instead.
    if (!(step > 0.0)) return {5.0, 1.0};
    return {CeilToMultiple(Q, step), CeilToMultiple(Q, CeilToMultiple(Q / 5.0, 5.0)) / 5.0};
}

double LoadSettlementAxisMaximum(double LargestLoad) {
    const double y = LargestLoad;
    if (std::isnan(y) || !(y > 0.0)) return 5.0;
    if (!std::isfinite(y)) RaiseProgramError("THE LOADS OF THE LOAD-SETTLEMENT CURVE ARE TOO LARGE TO BE PLOTTED");
    // M runs y, y + 1, y + 2, ...: start a few steps below 1.05 y and walk up;
    // the answer lies within seven steps of the start while a step of 1
    // still changes y + k.
    double k = std::max(0.0, std::floor(0.05 * y) - 1.0);
    for (int step = 0; step < kMaxAxisSteps; ++step) {
        const double M = y + k;
        const double top = std::ceil(M);
        if (std::fmod(top, 5.0) == 0.0 && M >= 1.05 * y) return top;
        k += 1.0;
    }
    // Loads so large that a step of 1 is lost in them: the next multiple of 5 above 1.05 y.
    const double top = std::max(5.0 * std::ceil(1.05 * y / 5.0), 1.05 * y);
    if (!std::isfinite(top)) RaiseProgramError("THE LOADS OF THE LOAD-SETTLEMENT CURVE ARE TOO LARGE TO BE PLOTTED");
    return top;
}

TLoadSettlementPlot AxialLoadSettlementPlot(const TAxialPileDesignResult& R, int Row, uint8_t Units) {
    TLoadSettlementPlot p;
    if (Row < 0 || Row >= static_cast<int>(R.Lengths.size())) return p;
    const TAxialPileLength& row = R.Lengths[Row];
    const double F = ForcePerForceUnit(Units);
    const double S = SmallLengthsPerLengthUnit(Units);
    double largest = 0.0;
    for (std::size_t i = 0; i < row.Loads.size(); ++i) {
        p.X.push_back(row.Settlements[i] * S);
        p.Y.push_back(row.Loads[i] / F);
        largest = std::max(largest, p.Y.back());
    }
    p.AxisMaximum = LoadSettlementAxisMaximum(largest);
    return p;
}

TLoadSettlementReading ReadLoadSettlementCurve(const DArray& Xs, const DArray& Ys, int Count, double X) {
    if (Count > static_cast<int>(Xs.size()) || Count > static_cast<int>(Ys.size()))
        RaiseProgramError("INTERPOLATION: INDEX " + std::to_string(Count) + " IS OUTSIDE THE ARRAY");
    int peak = 0;  // the last point of the ascending part
    while (peak + 1 < Count && Xs[peak + 1] > Xs[peak]) ++peak;
    TLoadSettlementReading r;
    if (peak + 1 >= Count) {
        r.Load = InterpolateAscending(Xs, Ys, Count, X);
        return r;
    }
    if (X > Xs[peak]) {
        r.BeyondPeak = true;
        return r;
    }
    r.Load = X == Xs[peak] ? Ys[peak] : InterpolateAscending(Xs, Ys, peak + 1, X);
    return r;
}

std::string AxialPileCapacityFileText(const TAxialPileDesignResult& R) {
    const uint8_t units = R.Input.Profile.UnitSystem;
    const double F = ForcePerForceUnit(units);
    TResultText t;
    t.Begin("BEARING CAPACITY OF PILE");
    WriteAxialPileInputs(t, R.Input);
    t.EmptyLine();
    t.Row({kAxialPileGridHeadings.begin(), kAxialPileGridHeadings.end()});
    const std::array<std::string, 5> columnUnits = AxialPileGridUnits(units);
    t.Row({columnUnits.begin(), columnUnits.end()});
    for (const TAxialPileLength& row : R.Lengths)
        t.Row({TResultText::Number(row.Length, 10, 2), TResultText::Number(row.TipCapacity / F, 10, 6),
               TResultText::Number(row.SideCapacity / F, 10, 6), TResultText::Number(row.AllowedLoad, 10, 6),
               PileTipPlugText(R.Input.PileShape, row.Plugged)});
    t.Notes(RunEstimateNotices(R.Input.Profile, false));
    return t.Bytes();
}

std::string AxialPileLoadSettlementFileText(const TAxialPileDesignResult& R) {
    const uint8_t units = R.Input.Profile.UnitSystem;
    const std::string group =
        LengthUnitLabel(units) + ";" + SmallLengthUnitLabel(units) + ";" + ForceUnitLabel(units);
    const double F = ForcePerForceUnit(units);
    const double S = SmallLengthsPerLengthUnit(units);
    const std::size_t n = R.Lengths.size();
    TResultText t;
    t.Begin("LOAD VS DEFORMATION OF EACH PILE");
    WriteAxialPileInputs(t, R.Input);
    t.EmptyLine();
    t.Row(std::vector<std::string>(n, "PILE LENGTH;SETTLEMENT;LOAD"));
    t.Row(std::vector<std::string>(n, group));
    for (int i = 0; i <= R.Input.LoadSettlementPoints; ++i) {
        std::vector<std::string> cells;
        cells.reserve(3 * n);
        for (std::size_t l = 0; l < n; ++l) {
            const TAxialPileLength& row = R.Lengths[l];
            cells.push_back(
                TResultText::Number(row.Length, 10, 2));
            cells.push_back(TResultText::Number(row.Settlements[i] * S, 10, 6));
            cells.push_back(TResultText::Number(row.Loads[i] / F, 10, 4));
        }
        t.Row(cells);
    }
    t.Notes(RunEstimateNotices(R.Input.Profile, false));
    return t.Bytes();
}

void RemoveAxialPileResultFiles(const std::string& TempPileFile, const std::string& TempPile2File) {
    for (const std::string& path : {TempPileFile, TempPile2File}) {
        std::string reason;
        if (!RemoveFileIfPresent(path, &reason))
            RaiseProgramError("THE FILE " + path + " COULD NOT BE REMOVED: " + reason);
    }
}

void WriteAxialPileResultFiles(const TAxialPileDesignResult& R, const std::string& TempPileFile,
                               const std::string& TempPile2File) {
    if (R.Helical) return;
    WriteResultFile(TempPileFile, AxialPileCapacityFileText(R));
    WriteResultFile(TempPile2File, AxialPileLoadSettlementFileText(R));
}
