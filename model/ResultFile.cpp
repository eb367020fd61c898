#include "model/ResultFile.h"

#include <algorithm>

#include "model/BinaryFile.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Windows-1252 codes 0x80..0x9F and the characters they stand for (0 where
// the code page leaves the code unassigned).
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char Windows1252Of(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0xA0 && c <= 0xFF) return static_cast<char>(static_cast<unsigned char>(c));
    for (int i = 0; i < 32; ++i)
        if (kWindows1252High[i] != 0 && kWindows1252High[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string Utf8ToWindows1252(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    const std::size_t n = Text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(Text[i]);
        if (b0 < 0x80) {
            out.push_back(static_cast<char>(b0));
            ++i;
            continue;
        }
        auto at = [&](std::size_t k) { return static_cast<unsigned char>(Text[i + k]); };
        if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < n && IsContinuation(at(1))) {
            out.push_back(Windows1252Of((char32_t(b0 & 0x1F) << 6) | (at(1) & 0x3F)));
            i += 2;
            continue;
        }
        if (b0 >= 0xE0 && b0 <= 0xEF && i + 2 < n && IsContinuation(at(1)) && IsContinuation(at(2)) &&
            !(b0 == 0xE0 && at(1) < 0xA0) && !(b0 == 0xED && at(1) >= 0xA0)) {
            out.push_back(Windows1252Of((char32_t(b0 & 0x0F) << 12) | (char32_t(at(1) & 0x3F) << 6) |
                                        (at(2) & 0x3F)));
            i += 3;
            continue;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4 && i + 3 < n && IsContinuation(at(1)) && IsContinuation(at(2)) &&
            IsContinuation(at(3)) && !(b0 == 0xF0 && at(1) < 0x90) && !(b0 == 0xF4 && at(1) >= 0x90)) {
            out.push_back('?');  // outside the basic plane: never in Windows-1252
            i += 4;
            continue;
        }
        out.push_back(static_cast<char>(b0));  // an 8-bit character already
        ++i;
    }
    return out;
}

// --- TResultText -----------------------------------------------------------------

void TResultText::Begin(std::string_view Title) {
    Line("sep=;");
    Line(Title);
    EmptyLine();
}

void TResultText::Input(std::string_view Label, double Value, int Precision, int Digits, std::string_view Unit) {
    InputText(Label, Number(Value, Precision, Digits), Unit);
}

void TResultText::InputText(std::string_view Label, std::string_view Value, std::string_view Unit) {
    std::string text(Label);
    if (text.empty() || text.back() != ';') text += ';';
    text += Value;
    if (!Unit.empty()) {
        text += ';';
        text += Unit;
    }
    Line(text);
}

void TResultText::Row(const std::vector<std::string>& Cells, std::string_view Separator) {
    std::string text;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (i > 0) text += Separator;
        text += Cells[i];
    }
    Line(text);
}

void TResultText::Line(std::string_view Text) { Line8Bit(Utf8ToWindows1252(Text)); }

void TResultText::Line8Bit(std::string_view Text) {
    Bytes_ += Text;
    Bytes_ += kLineEnd;
}

void TResultText::EmptyLine() { Bytes_ += kLineEnd; }

void TResultText::Notes(const std::vector<std::string>& Texts) {
    for (const std::string& text : Texts) {
        std::size_t from = 0;
        while (from <= text.size()) {
            const std::size_t end = std::min(text.find('\n', from), text.size());
            Line("NOTE: " + text.substr(from, end - from));
            from = end + 1;
        }
    }
}

std::string TResultText::Number(double Value, int Precision, int Digits) {
    return FloatToTextFixed(Value, Precision, Digits);
}

// --- writing ------------------------------------------------------------------------

void WriteResultFile(const std::string& Path, const std::string& Bytes) { WriteFileReplacing(Path, std::string_view(Bytes)); }

// --- the strength data file -----------------------------------------------------------

std::string AppendCsvFloat(double Value) { return FloatToTextGeneral(Value, 10, 4) + ";"; }

std::string AppendCsvFloatForMaterial(TMaterial Material, double Value) {
    if (Material == TMaterial::Silt || Material == TMaterial::Clay) return AppendCsvFloat(Value);
    return ";";
}

std::string AppendCsvFloatIf(bool Available, bool ColumnExists, double Value) {
    if (Available) return AppendCsvFloat(Value);
    return ColumnExists ? ";" : "";
}

std::string AppendCsvTextIf(std::string_view Text, bool Available, bool ColumnExists) {
    if (Available) return std::string(Text) + ";";
    return ColumnExists ? ";" : "";
}

std::string AppendCsvIntIf(int32_t Value, bool Available, bool ColumnExists) {
    if (Available) return std::to_string(Value) + ";";
    return ColumnExists ? ";" : "";
}

namespace {

// Which optional columns the strength data file has.
struct TStrengthColumns {
    bool USCS = false, DryUnitWeight = false, SPT = false, Stiffness = false;
    bool CPTTip = false, CPTTipWater = false, CPTSide = false, CPTSideWater = false;
    bool WaterContent = false, PI = false, LL = false, FineSoil = false;
};

TStrengthColumns StrengthColumnsOfProfile() {
    TStrengthColumns c;
    for (int i = 1; i <= LayerCount; ++i) {
        const TLayer& l = Layers[i];
        c.USCS |= l.USCSAvailable;
        c.DryUnitWeight |= l.DryUnitWeightAvailable;
        c.SPT |= l.SPTDataAvailable;
        c.Stiffness |= l.bStiffnessAvailable;
        c.CPTTip |= l.CPTTipAvailable;
        c.CPTTipWater |= l.CPTTipWaterAvailable;
        c.CPTSide |= l.CPTSideAvailable;
        c.CPTSideWater |= l.CPTSideWaterAvailable;
        c.WaterContent |= l.WaterContentAvailable;
        c.PI |= l.PIAvailable;
        c.LL |= l.LLAvailable;
        c.FineSoil |= l.MaterialType == TMaterial::Silt || l.MaterialType == TMaterial::Clay;
    }
    return c;
}

std::string StiffnessNameOf(const TLayer& l) {
    if (!l.bStiffnessAvailable) return {};
    const auto index = static_cast<std::size_t>(l.Stiffness);
    if (index >= StiffnessNames.size())
        RaiseProgramError("THE DENSITY OR STIFFNESS CLASS OF A LAYER IS OUT OF RANGE");
    return StiffnessNames[index];
}

}  // namespace

std::string StrengthDataFileText() {
    if (LayerCount < 0 || (LayerCount > 0 && static_cast<std::size_t>(LayerCount) >= Layers.size()))
        RaiseProgramError("THE LAYER TABLE DOES NOT HOLD THE NUMBER OF LAYERS OF THE PROFILE");
    const TStrengthColumns c = StrengthColumnsOfProfile();
    const std::string length = LengthUnitLabel(UnitSystem);
    const std::string unitWeight = UnitWeightUnitLabel(UnitSystem);
    const std::string blows = BlowCountUnitLabel(UnitSystem);
    const std::string pressure = PressureUnitLabel(UnitSystem);

    TResultText text;
    text.Line("sep=;");
    text.Line("GEOTECHNICAL DATA AND CALCULATED STRENGTH PARAMETERS PER LAYER");
    text.Line("Number of Layers;" + std::to_string(LayerCount));
    text.EmptyLine();

    std::string header = "Start Depth; End Depth; Layer Thickness; Soil Type;";
    std::string units = length + ";" + length + ";" + length + ";;";
    auto column = [&](bool present, const char* label, const std::string& unit) {
        if (!present) return;
        header += label;
        header += ';';
        units += unit + ";";
    };
    column(c.USCS, "USCS Classification", " ");
    column(c.DryUnitWeight, "Dry Unit Weight", unitWeight);
    column(c.SPT, "SPT_60", blows);
    column(c.SPT, "SPT1_60", blows);
    column(c.Stiffness, "Density/Stiffness", " ");
    column(c.CPTTip, "CPT tip", pressure);
    column(c.CPTTipWater, "CPT tip water pressure", pressure);
    column(c.CPTSide, "CPT Side friction", pressure);
    column(c.CPTSideWater, "CPT Side Water pressure", pressure);
    column(c.WaterContent, "Water Content", "%");
    column(c.PI, "PI", "%");
    column(c.LL, "LL", "%");
    header += "Effective Unit Weigth; Average Overburden; Cohesion; Friction Angle; Drained/Undrained;";
    units += unitWeight + ";" + pressure + ";" + pressure + ";DEGREES;;";
    if (c.FineSoil) header += "OCR;Cc;Cr;eo;";
    units += ";;;;";
    text.Line(header);
    text.Line(units);

    for (int i = 1; i <= LayerCount; ++i) {
        const TLayer& l = Layers[i];
        // Texts of the layer are 8-bit already; the rest is ASCII.
        std::string row = AppendCsvFloat(l.StartDepth) + AppendCsvFloat(l.EndDepth) + AppendCsvFloat(l.Length);
        row += l.SoilType.str() + ";";
        row += AppendCsvTextIf(l.USCSClassification.view(), l.USCSAvailable, c.USCS);
        row += AppendCsvFloatIf(l.DryUnitWeightAvailable, c.DryUnitWeight, l.DryUnitWeight);
        row += AppendCsvIntIf(l.SPTN_60, l.SPTDataAvailable, c.SPT);
        row += AppendCsvIntIf(l.SPTN1_60, l.SPTDataAvailable, c.SPT);
        row += AppendCsvTextIf(StiffnessNameOf(l), l.bStiffnessAvailable, c.Stiffness);
        row += AppendCsvFloatIf(l.CPTTipAvailable, c.CPTTip, l.CPTTip);
        row += AppendCsvFloatIf(l.CPTTipWaterAvailable, c.CPTTipWater, l.CPTTipWater);
        row += AppendCsvFloatIf(l.CPTSideAvailable, c.CPTSide, l.CPTSide);
        row += AppendCsvFloatIf(l.CPTSideWaterAvailable, c.CPTSideWater, l.CPTSideWater);
        row += AppendCsvFloatIf(l.WaterContentAvailable, c.WaterContent, l.WaterContent);
        row += AppendCsvFloatIf(l.PIAvailable, c.PI, l.PlasticityIndex);
        row += AppendCsvFloatIf(l.LLAvailable, c.LL, l.LiquidLimit);
        row += AppendCsvFloat(l.UnitWeight) + AppendCsvFloat(l.AverageOverburden) + AppendCsvFloat(l.cohesion) +
               AppendCsvFloat(l.FrictionAngle);
        row += l.Drained ? "DRAINED;" : "UNDRAINED;";
        row += AppendCsvFloatForMaterial(l.MaterialType, l.OCR);
        row += AppendCsvFloatForMaterial(l.MaterialType, l.Cc);
        row += AppendCsvFloatForMaterial(l.MaterialType, l.Cr);
        row += AppendCsvFloatForMaterial(l.MaterialType, l.eo);
        text.Line8Bit(row);
    }
    return text.Bytes();
}
