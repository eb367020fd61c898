#include "walls/FlexibleWallInputs.h"

#include <cctype>
#include <optional>

#include "model/FieldReading.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"

namespace {

// The run stops: the message is in the reading's Error.
struct TStop {};

// A negative value replaced by another, its field showing Text.
struct TReplacement {
    double Value;
    std::string Text;
};

bool ReadInteger(const std::string& Text, int& Value) {
    std::size_t i = 0, end = Text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(Text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(Text[end - 1]))) --end;
    bool negative = false;
    if (i < end && (Text[i] == '+' || Text[i] == '-')) negative = Text[i++] == '-';
    if (i == end || end - i > 9) return false;
    long long v = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(Text[i]))) return false;
        v = v * 10 + (Text[i] - '0');
    }
    Value = static_cast<int>(negative ? -v : v);
    return true;
}

class TPageReader {
public:
    explicit TPageReader(TFlexWallPageReading& R) : R_(R) {}

    // An edit whose unreadable text gives a notice and a default; a negative
    // value is replaced when Negative is given.
    double Edit(TFlexWallField Field, const std::string& Text, const std::optional<TReplacement>& Negative,
                const std::string& Notice, double Default, const std::string& DefaultText) {
        const TFieldReading f = Negative ? ReadNumberField(Text, Notice, TFieldReplacement{Negative->Value, Negative->Text})
                                         : ReadNumberField(Text, Notice);
        if (!f.Value) {
            AddNotice(f.Message);
            if (!DefaultText.empty()) Write(Field, DefaultText);
            return Default;
        }
        if (f.WriteBack) Write(Field, *f.WriteBack);
        return *f.Value;
    }

    // A cell of the anchor list, with the same rules.
    double Cell(int Row, int Col, const std::string& Text, const std::optional<TReplacement>& Negative,
                const std::string& Notice, double Default, const std::string& DefaultText) {
        double v = 0.0;
        if (!TryTextToFloat(Text, v)) {
            AddNotice(Notice);
            WriteCell(Row, Col, DefaultText);
            return Default;
        }
        if (v < 0.0 && Negative) {
            WriteCell(Row, Col, Negative->Text);
            return Negative->Value;
        }
        return v;
    }

    // A number that stops the run when it cannot be read or is out of range.
    double Required(const std::string& Text, const std::string& Error, bool AllowZero = true) {
        double v = 0.0;
        if (!TryTextToFloat(Text, v) || v < 0.0 || (!AllowZero && v == 0.0)) Stop(Error);
        return v;
    }

    void Notice(const std::string& Text) { AddNotice(Text); }
    // A finding with the information icon; the run goes on.
    void Information(const std::string& Text) { R_.Findings.push_back({true, Text}); }
    void Write(TFlexWallField Field, const std::string& Text) { R_.Writes.push_back({Field, Text, -1, -1}); }
    void WriteCell(int Row, int Col, const std::string& Text) { R_.Writes.push_back({std::nullopt, Text, Row, Col}); }
    [[noreturn]] void Stop(const std::string& Error) {
        R_.Error = Error;
        throw TStop{};
    }

private:
    void AddNotice(const std::string& Text) {
        R_.Notices.push_back(Text);
        R_.Findings.push_back({false, Text});
    }
    TFlexWallPageReading& R_;
};

std::string OneDecimal(double Value) { return FloatToTextFixed(Value, 8, 1); }

void Read(const TFlexWallPageTexts& T, bool FromList, uint8_t Units, TPageReader& r, TFlexWallDesignInput& in) {
    const bool si = Units == 1;
    const double fF = FlexWallForceFactor(Units);
    const double fS = FlexWallSmallLengthFactor(Units);
    const double defaultDiameter = si ? 12.0 : 0.5;
    const double defaultLength = si ? 10.0 : 40.0;
    const TFlexWallLimits limits = FlexWallInputLimits(Units);

    in.WallTopDepth = r.Edit(TFlexWallField::DepthOfWallTop, T.DepthOfWallTop, TReplacement{0.0, "0"},
                             "Please provide a valid number for the depth of the top of the wall", 0.0, "0");
    in.RetainedHeight = r.Edit(TFlexWallField::RetainedHeight, T.RetainedHeight, TReplacement{0.0, "0"},
                               "Please provide a valid number for the retained depth of the wall", 0.0, "0");
    in.EmbedmentDepth = r.Edit(TFlexWallField::EmbedmentDepth, T.EmbedmentDepth, TReplacement{100.0, "100"},
                               "Please provide a valid number for the depth of embedment of the wall", 100.0, "100");
    in.UpstreamWaterDepth = r.Edit(TFlexWallField::UpstreamWater, T.UpstreamWaterDepth, std::nullopt,
                                   "Please provide a valid number for the Upstream Water Depth", 0.0, "");
    in.DownstreamWaterDepth = r.Edit(TFlexWallField::DownstreamWater, T.DownstreamWaterDepth, std::nullopt,
                                     "Please provide a valid number for the DownStream Water Depth", 0.0, "");
    int count = 0;
    if (!ReadInteger(T.SurchargeCount, count)) {
        r.Notice("Please provide a valid number for Number of Distributed Surface Loads");
        count = 0;
    }
    if (count > FlexWallMaxSurcharges)
        r.Stop(FlexWallLimitMessage("NUMBER OF DISTRIBUTED SURFACE LOADS", FlexWallMaxSurcharges, ""));
    if (count > 0) {
        // The loads are taken as a whole once every row has been read: a
        // refused row leaves the stored loads as they were.
        std::vector<TSurfacePressure> loads(static_cast<std::size_t>(count));
        for (int k = 1; k <= count; ++k) {
            const std::string n = std::to_string(k);
            const std::array<std::string, 3> none{};
            const std::array<std::string, 3>& cells =
                k <= static_cast<int>(T.Surcharges.size()) ? T.Surcharges[static_cast<std::size_t>(k - 1)] : none;
            const char* what[3][2] = {
                {"the magnitude of the Surface pressure ", "the magnitude of the Surface pressure "},
                {"the width B of the Surface pressure ", "width B of the Surface pressure "},
                {"the Distance to Wall A of the Surface pressure ", "the Distance to Wall A of the Surface pressure "}};
            double v[3];
            for (int c = 0; c < 3; ++c) {
                if (!TryTextToFloat(cells[static_cast<std::size_t>(c)], v[c]))
                    r.Stop(std::string("Please provide a valid number for ") + what[c][0] + n);
                if (v[c] < 0.0) r.Stop(std::string("Please provide a positive number for ") + what[c][1] + n);
            }
            loads[static_cast<std::size_t>(k - 1)] = TSurfacePressure{v[0], v[1], v[2]};
        }
        in.Surcharges = loads;
    } else {
        in.Surcharges.clear();
    }

    in.SteelStrength = r.Required(T.WallFY, "PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE YIELD STRENGTH OF STEEL");
    const std::string stress = NormalizeDecimalSeparator(T.StressFS);
    r.Write(TFlexWallField::StressFS, stress);
    double stressFS = 0.0;
    if (!TryTextToFloat(stress, stressFS)) {
        r.Write(TFlexWallField::StressFS, NormalizeDecimalSeparator("1.5"));
        r.Stop("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE FACTOR OF SAFETY OF ALLOWABLE STRESSES");
    }
    if (!(stressFS > 0.0)) r.Stop("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE FACTOR OF SAFETY OF ALLOWABLE STRESSES");
    in.StressFS = stressFS;
    for (const std::string& info : FlexWallFactorInformations(in.StressFS, -1.0, -1.0, -1.0, -1.0)) r.Information(info);
    const std::pair<const std::string*, const char*> factors[] = {{&T.ActiveLF, "ACTIVE PRESSURES"},
                                                                  {&T.WaterLF, "WATER PRESSURES"},
                                                                  {&T.DistributedLF, "DISTRIBUTED LOADS"},
                                                                  {&T.LinearLF, "LINEAR LOADS"}};
    double* targets[] = {&in.ActiveLF, &in.WaterLF, &in.DistributedLF, &in.LinearLF};
    for (int i = 0; i < 4; ++i) {
        if (!TryTextToFloat(*factors[i].first, *targets[i]))
            r.Stop(std::string("PLEASE PROVIDE A VALID POSITIVE NUMBER FOR THE LOAD FACTOR OF ") + factors[i].second);
        double one[4] = {-1.0, -1.0, -1.0, -1.0};
        one[i] = *targets[i];
        for (const std::string& info : FlexWallFactorInformations(-1.0, one[0], one[1], one[2], one[3]))
            r.Information(info);
    }

    in.UseAnchors = T.UseAnchors;
    in.UseBraces = T.UseBraces && !T.UseAnchors;
    const std::string spacingNotice = "Please provide a valid number for the horizontal anchor spacing";
    const std::string deflectionNotice = "Please provide a valid number for the maximum allowed deflection of the wall";
    if (T.UseAnchors) {
        in.MaxDeflection = r.Edit(TFlexWallField::MaxDeflection, T.MaxDeflection, TReplacement{1.0, "1"}, deflectionNotice,
                                  1.0, "1");
        const double force = r.Edit(TFlexWallField::AnchorForce, T.MaxAnchorForce, TReplacement{10.0, "10"},
                                    "Please provide a valid number for the initial prestressed anchor force", 10.0,
                                    "10");
        // Bounded as typed, before it is scaled to lb.
        if (!(force <= limits.AnchorForce))
            r.Stop(FlexWallLimitMessage("PRESTRESSED ANCHOR FORCE", limits.AnchorForce, ForceUnitLabel(Units)));
        in.MaxAnchorForce = fF * force;
        in.MinAnchorAngle = r.Edit(TFlexWallField::AnchorAngle, T.MinAnchorAngle, TReplacement{20.0, "20"},
                                   "Please provide a valid number for the minimum anchor angle", 20.0, "20");
        in.AnchorHorizontalSpacing = r.Edit(TFlexWallField::HorizontalSpacing, T.HorizontalSpacing,
                                            TReplacement{10.0, "10"}, spacingNotice, 10.0, "10");
        in.AnchorDiameter = r.Edit(TFlexWallField::AnchorBarDiameter, T.AnchorDiameter, std::nullopt,
                                   "Please provide a valid number for the anchor diameter", defaultDiameter,
                                   OneDecimal(defaultDiameter));
        if (in.AnchorDiameter < 0.0) {
            in.AnchorDiameter = defaultDiameter;
            r.Write(TFlexWallField::AnchorBarDiameter, OneDecimal(defaultDiameter));
            r.Stop("THE ANCHOR DIAMETER CANNOT BE A NEGATIVE NUMBER");
        }
        in.AnchorLength = r.Edit(TFlexWallField::AnchorBarLength, T.AnchorLength, std::nullopt,
                                 "Please provide a valid number for the anchor Length", defaultLength,
                                 OneDecimal(defaultLength));
        if (in.AnchorLength < 0.0) {
            in.AnchorLength = defaultLength;
            r.Write(TFlexWallField::AnchorBarLength, OneDecimal(defaultLength));
            r.Stop("THE ANCHOR LENGTH CANNOT BE A NEGATIVE NUMBER");
        }
    }
    if (in.UseBraces) {
        in.MaxDeflection = r.Edit(TFlexWallField::MaxDeflectionAB, T.MaxDeflectionAB, TReplacement{1.0, "1"},
                                  deflectionNotice, 1.0, "1");
        in.AnchorHorizontalSpacing = r.Edit(TFlexWallField::HorizontalSpacingAB, T.HorizontalSpacingAB,
                                            TReplacement{10.0, "10"}, spacingNotice, 10.0, "10");
        in.FixedAnchorMovement = r.Edit(TFlexWallField::BraceMovement, T.FixedAnchorMovement, TReplacement{0.0, "0"},
                                        "Please provide a valid number for the fixed anchor movement", 0.0, "0") /
                                 fS;
    }

    in.FromList = FromList;
    if (FromList) {
        in.AnchorList.clear();
        const std::string diameterText = si ? "12" : NormalizeDecimalSeparator("0.5");
        const std::string lengthText = si ? "10" : "40";
        for (std::size_t k = 0; k < T.AnchorRows.size(); ++k) {
            const std::array<std::string, 9>& c = T.AnchorRows[k];
            const int row = static_cast<int>(k) + 2;
            TFlexWallAnchorRow a;
            a.Diameter = r.Cell(row, 1, c[1], TReplacement{defaultDiameter, diameterText},
                                "Please provide a valid number for the anchor diameter", defaultDiameter, diameterText);
            a.Length = r.Cell(row, 2, c[2], TReplacement{defaultLength, lengthText},
                              "Please provide a valid number for the anchor Length", defaultLength, lengthText);
            a.Angle = r.Cell(row, 3, c[3], TReplacement{20.0, "20"},
                             "Please provide a valid number for the minimum anchor angle", 20.0, "20");
            const double force = r.Cell(row, 4, c[4], TReplacement{0.0, "0"},
                                        "Please provide a valid number for the maximum anchor force", 0.0, "0");
            if (!(force <= limits.AnchorForce))
                r.Stop(FlexWallLimitMessage("ANCHOR FORCE", limits.AnchorForce, ForceUnitLabel(Units)) +
                       " (ANCHOR " + std::to_string(k + 1) + ")");
            a.Force = fF * force;
            a.Depth = r.Cell(row, 5, c[5], TReplacement{0.0, "0"}, "Please provide a valid number for the anchor depth",
                             0.0, "0");
            a.HSpacing = r.Cell(row, 6, c[6], TReplacement{10.0, "10"}, spacingNotice, 10.0, "10");
            a.Displacement = r.Cell(row, 7, c[7], std::nullopt,
                                    "Please Provide a valid number of the maximum anchor displacement", 0.0, "0") /
                             fS;
            in.AnchorList.push_back(a);
        }
    }
}

}  // namespace

TFlexWallPageReading ReadFlexWallPage(const TFlexWallPageTexts& Texts, const TFlexWallDesignInput& Base,
                                      bool FromList, uint8_t Units) {
    TFlexWallPageReading reading;
    reading.Input = Base;
    TPageReader reader(reading);
    try {
        Read(Texts, FromList, Units, reader, reading.Input);
    } catch (const TStop&) {
    }
    return reading;
}

std::string FlexWallReadingRefusal(const TFlexWallPageReading& Reading) {
    TFlexWallRefusal refusal;
    if (!Reading.Error.empty()) AddFlexWallRefusal(refusal, Reading.Error, {});
    const TFlexWallRefusal run = FlexWallInputRefusal(Reading.Input);
    for (const std::string& message : run.Messages) AddFlexWallRefusal(refusal, message, {});
    return refusal.Message;
}

TFailureDeflectionReading ReadFailureDeflection(const std::string& Text, double WallLength, uint8_t Units) {
    const double fS = FlexWallSmallLengthFactor(Units);
    TFailureDeflectionReading out;
    double v = 0.0;
    const bool readable = TryTextToFloat(Text, v);
    if (readable && v >= 0.0) {
        out.Value = v / fS;
        return out;
    }
    if (!readable) out.Notice = "Please provide a valid number for the wall deflection that is equivalent to failure";
    out.Value = DefaultFailureDeflection(WallLength);
    out.Write = FloatToTextFixed(out.Value * fS, 10, 2);
    return out;
}
