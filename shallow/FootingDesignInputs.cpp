#include "shallow/FootingDesignInputs.h"

#include <cmath>

#include "model/GlobalsUnits.h"
#include "model/InputRanges.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"

namespace {

using F = TShallowField;

// The text of a value written back with three decimals.
std::string Old(double v) { return FloatToTextFixed(v, 3, 1); }
// The text of a value written back as it is.
std::string Plain(double v) { return FloatToTextGeneral(v, 10, 2); }

// The text without surrounding whitespace.
std::string Trimmed(const std::string& Text) {
    const char* const space = " \t\n\v\f\r";
    const std::size_t first = Text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return Text.substr(first, Text.find_last_not_of(space) - first + 1);
}

class TReader {
public:
    TReader(const TFieldTexts<F>& Texts, TShallowInputReading& Reading) : texts_(Texts), r_(Reading) {}

    // The entry of a field.
    const std::optional<std::string>& Entry(F Field) const { return texts_[Field]; }

    // Reads a field whose empty entry keeps Stored.
    TFieldReading Read(F Field, double Stored, const std::string& Message) const {
        const std::optional<std::string>& t = texts_[Field];
        if (!t) return TFieldReading{Stored, {}, {}};
        return ReadNumberField(*t, Message);
    }
    // Reads a field whose entry is always given.
    TFieldReading Read(F Field, const std::string& Message) const {
        return ReadNumberField(texts_[Field].value_or(std::string()), Message);
    }

    void Write(F Field, std::string Text) { r_.Writes.push_back({Field, std::move(Text)}); }
    void Error(std::string Text) { r_.Messages.push_back({true, std::move(Text), r_.Writes.size()}); }
    void Note(std::string Text) { r_.Messages.push_back({false, std::move(Text), r_.Writes.size()}); }

private:
    const TFieldTexts<F>& texts_;
    TShallowInputReading& r_;
};

}  // namespace

TShallowInputReading ReadShallowInputs(const TFieldTexts<TShallowField>& Texts, const TShallowInputsInUse& U) {
    TShallowInputReading reading;
    TFootingDesignInput& In = reading.Input;
    TReader r(Texts, reading);

    // Factor of safety: validated whether or not its box is checked, since the
    // run leaves its value in force at the end.
    const double fsOld = U.FactorOfSafety >= input_range::FactorOfSafety.Low && std::isfinite(U.FactorOfSafety) ? U.FactorOfSafety : 1.0;
    const TFieldReading fsRead = r.Read(F::FactorOfSafety, "Please provide a valid number for the factor of safety");
    double fs = 0.0;
    if (!fsRead.Value) {
        r.Error(fsRead.Message);
        r.Write(F::FactorOfSafety, Old(fsOld));
        fs = fsOld;
    } else {
        fs = *fsRead.Value;
        if (!InRange(input_range::FactorOfSafety, fs, 0) && fs < input_range::FactorOfSafety.Low) {
            const char* note = fs <= 0.0 ? "A Factor of Safety of 0 or less is taken as 1"
                                         : "A Factor of Safety below 1 is taken as 1";
            fs = 1.0;
            r.Write(F::FactorOfSafety, "1");
            r.Note(note);
        }
    }
    In.FactorOfSafety = fs;
    In.FactorOfSafetyOn = U.FactorOfSafetyOn;

    // Settlement limit; the edit shows its text without whitespace.
    In.SettlementLimit = kNoSettlementLimit;
    bool settlementGiven = true;
    if (const std::optional<std::string>& t = r.Entry(F::MaxSettlement)) {
        const std::string stripped = StripWhitespace(*t);
        r.Write(F::MaxSettlement, stripped);
        settlementGiven = !stripped.empty();
    }
    if (U.SettlementLimitOn && settlementGiven) {
        // The value in use while the edit shows it as the program wrote it
        // (two or three decimals).
        TFieldReading s;
        const std::optional<std::string>& t = r.Entry(F::MaxSettlement);
        const std::string stripped = t ? StripWhitespace(*t) : std::string();
        if (!t || (std::isfinite(U.MaxSettlement) && (stripped == FloatToTextFixed(U.MaxSettlement, 6, 2) ||
                                                      stripped == FloatToTextFixed(U.MaxSettlement, 6, 3))))
            s.Value = U.MaxSettlement;
        else
            s = ReadNumberField(stripped, "Please provide a valid number for Max Allowed Settlement");
        if (!s.Value) {
            r.Error(s.Message);
            r.Write(F::MaxSettlement, std::string());
        } else {
            In.SettlementLimit = *s.Value;
            if (*s.Value < 0.001) {
                In.SettlementLimit = 0.001;
                r.Write(F::MaxSettlement, NormalizeDecimalSeparator("0.001"));
                r.Note("Max Allowed Settlements < 0.001 are taken as " + NormalizeDecimalSeparator("0.001"));
            }
        }
    }

    // Prescribed pressure or load: a text that is no number stops the run.
    In.PressureMode = U.PressureMode;
    In.BearingLoad = U.BearingLoad;
    In.AllowedPressure = U.AllowedPressure;
    In.AllowedLoad = U.AllowedLoad;
    // The prescribed value of Name, at least Floor (FloorText); false when it
    // is no number.
    auto prescribed = [&](const std::string& Name, double Floor, const char* FloorText, double& Value) {
        const TFieldReading p = r.Read(F::AllowedPressure, "Please provide a valid number for " + Name);
        if (!p.Value) {
            r.Error(p.Message);
            r.Write(F::AllowedPressure, std::string());
            return false;
        }
        Value = *p.Value;
        if (*p.Value < Floor) {
            Value = Floor;
            const std::string floor = NormalizeDecimalSeparator(FloorText);
            r.Write(F::AllowedPressure, floor);
            r.Note(Name + " < " + floor + "is taken as " + floor);
        }
        return true;
    };
    if (In.PressureMode) {
        const bool read = In.BearingLoad ? prescribed("Max Allowed Load", 0.1, "0.1", In.AllowedLoad)
                                         : prescribed("Max Allowed Pressure", 1.0, "1.0", In.AllowedPressure);
        if (!read) {
            reading.GoesAhead = false;
            return reading;
        }
        // Entered in kips (held in lb) or in kN.
        if (In.BearingLoad) In.AllowedLoad *= ForcePerForceUnit(U.Units);
    }

    // A field whose unreadable text gives way to its value in use.
    auto kept = [&](F Field, double InUse, const char* Message) {
        const TFieldReading x = r.Read(Field, InUse, Message);
        if (x.Value) return *x.Value;
        r.Error(x.Message);
        r.Write(Field, Old(InUse));
        return InUse;
    };

    // Embedment range; no footing above the top of the profile.
    const double top = U.ProfileTop;
    In.MinDepth = kept(F::MinDepth, U.MinDepth, "Please provide a valid number for Min Depth Of Embedment");
    if (top > In.MinDepth) {
        In.MinDepth = top;
        r.Write(F::MinDepth, Plain(top));
    }
    In.MaxDepth = kept(F::MaxDepth, U.MaxDepth, "Please provide a valid number for Max Depth Of Embedment");
    if (top > In.MaxDepth) {
        In.MaxDepth = top;
        r.Write(F::MaxDepth, Plain(top));
    }

    // Overburden thickness of footings without the full overburden.
    In.OverburdenThickness = 0.0;
    if (U.OverburdenShown) {
        TFieldReading o = r.Read(F::Overburden, U.Overburden,
                                 "Please provide a valid number for the Overburden Thickness");
        double v = 0.0;
        if (!o.Value) {
            r.Error(o.Message);
            r.Write(F::Overburden, "0");
        } else if (*o.Value < 0.0) {
            r.Error("Please provide a positive number or zero for the Overburden Thickness");
            r.Write(F::Overburden, "0");
        } else {
            v = *o.Value;
        }
        In.OverburdenThickness = v;
        if (In.MinDepth < In.OverburdenThickness)
            r.Note("The Defined Overburden Thickness is greatert than the minimum Thickness.  Consider "
                   "reduding the Overburden Thickness");
    }

    // Width range.
    In.MinWidth = kept(F::MinWidth, U.MinWidth, "Please provide a valid number for Min Footing Width");
    if (In.MinWidth < 0.001) {
        In.MinWidth = 0.001;
        r.Write(F::MinWidth, Old(In.MinWidth));
    }
    In.MaxWidth = kept(F::MaxWidth, U.MaxWidth, "Please provide a valid number for Max Footing Width");
    if (In.MaxWidth < In.MinWidth) {
        In.MaxWidth = In.MinWidth;
        r.Write(F::MaxWidth, Plain(In.MaxWidth));
    }

    // L/B ratio: the value is the one the edit shows after the reading.
    std::string lbText = r.Entry(F::LBRatio).value_or(std::string());
    TFieldReading lb = ReadNumberField(lbText, "Please provide a valid number for Footing Length to Width ratio");
    if (!lb.Value) {
        r.Error(lb.Message);
        lbText = Old(U.LBRatio);
        r.Write(F::LBRatio, lbText);
        lb.Value = U.LBRatio;
    }
    In.LBRatio = *lb.Value;
    if (In.LBRatio < 1.0) {
        In.LBRatio = 1.0;
        lbText = "1";
        r.Write(F::LBRatio, lbText);
    }
    double shown = 0.0;
    if (TryTextToFloat(lbText, shown)) In.LBRatio = std::max(1.0, shown);

    // Inclinations: a load at 90 degrees or more has no bearing capacity.
    auto inclination = [&](F Field, double previousValue, double& value, const char* parseMessage,
                           const char* rangeMessage) {
        const std::string text = r.Entry(Field).value_or(std::string());
        const TFieldReading a = ReadNumberField(text, parseMessage);
        const double previous = std::fabs(previousValue) < 90.0 ? std::fabs(previousValue) : 0.0;
        double x = 0.0;
        if (!a.Value) {
            r.Error(a.Message);
            r.Write(Field, Old(previous));
            x = previous;
        } else if (std::fabs(*a.Value) >= 90.0) {
            r.Error(rangeMessage);
            r.Write(Field, Old(previous));
            x = previous;
        } else {
            x = *a.Value;
            // The angle's direction does not matter: the edit shows the value used.
            if (x < 0.0) r.Write(Field, Trimmed(text).substr(1));
        }
        value = std::fabs(x);
    };
    inclination(F::InclinationB, U.InclinationB, In.InclinationB,
                "Please provide a valid number for Load Inclination in B",
                "Please provide a Load Inclination in B smaller than 90 degrees");
    inclination(F::InclinationL, U.InclinationL, In.InclinationL,
                "Please provide a valid number for Load Inclination in L",
                "Please provide a Load Inclination in L smaller than 90 degrees");
    In.EccentricityB = std::fabs(kept(F::EccentricityB, U.EccentricityB, "Please provide a valid number for Load Eccentricity in B"));
    In.EccentricityL = std::fabs(kept(F::EccentricityL, U.EccentricityL, "Please provide a valid number for Load Eccentricity in L"));
    return reading;
}
