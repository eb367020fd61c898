#include "app/LayerSnapshot.h"

#include "model/BinaryFile.h"
#include "model/ProgramError.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fields of the section over the little-endian writer.
class Writer {
public:
    TByteWriter out;
    void Int32(int32_t v) { out.Int32(v); }
    void Flag(bool v) { out.Int32(v ? 1 : 0); }
    void Double(double v) { out.Double(v); }
    // A fixed text field of `width` bytes: the length (at most width) and the
    // first width - 1 characters; unused bytes are zero.
    void Text(const std::string& s, std::size_t width) {
        const std::size_t len = std::min(s.size(), width);
        out.Byte(static_cast<std::uint8_t>(len));
        const std::size_t kept = std::min(len, width - 1);
        out.Chars(std::string_view(s).substr(0, kept));
        out.Zeros(width - 1 - kept);
    }
};

// The fields of the section over the bounds-checked reader; every read names
// its datum for the message of a file that ends too early.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& b) : in(b, "THE DATA FILE ENDS TOO EARLY") {}
    std::size_t Left() const { return in.Left(); }
    bool AtEnd() const { return in.AtEnd(); }
    std::size_t Position() const { return in.Position(); }
    void SkipToEnd() { in.SkipToEnd(); }

    int32_t Int32(const char* what) { return in.Int32(what); }
    bool Flag(const char* what) { return (in.Int32(what) & 0xFF) != 0; }
    double Double(const char* what) {
        const double v = in.Double(what);
        if (!std::isfinite(v))
            RaiseProgramError(std::string("THE DATA FILE IS DAMAGED: ") + what + " IS NOT A NUMBER");
        return v;
    }
    std::string Text(std::size_t width, const char* what) {
        const auto field = in.Bytes(width, what);
        const std::size_t len = std::min<std::size_t>(field[0], width - 1);
        return std::string(reinterpret_cast<const char*>(field.data() + 1), len);
    }

private:
    TByteReader in;
};

// The drainage in the second byte of the material field: 0 as the material
// gives, 1 drained, 2 undrained.
constexpr int kDrainageShift = 8;

void EncodeLayer(Writer& w, const TLayer& L, int32_t drainage) {
    w.Double(L.StartDepth);
    w.Double(L.EndDepth);
    w.Text(L.SoilType.str(), 20);
    const int32_t drainageByte = drainage < 0 ? 0 : (drainage == 1 ? 1 : 2);
    w.Int32(static_cast<int32_t>(L.MaterialType) | (drainageByte << kDrainageShift));
    w.Int32(L.MaterialIndex);
    w.Flag(L.USCSAvailable);
    if (L.USCSAvailable) {
        w.Text(L.USCSClassification.str(), 20);
        w.Int32(L.ClassificationIndex);
    }
    w.Flag(L.DryUnitWeightAvailable);
    if (L.DryUnitWeightAvailable) w.Double(L.DryUnitWeight);
    w.Flag(L.bStiffnessAvailable);
    if (L.bStiffnessAvailable) w.Int32(static_cast<int32_t>(L.Stiffness));
    w.Flag(L.SPTDataAvailable);
    if (L.SPTDataAvailable) {
        w.Int32(L.SPTBlowCount);
        w.Int32(L.SPTN_60);
    }
    w.Flag(L.CPTTipAvailable);
    if (L.CPTTipAvailable) w.Double(L.CPTTip);
    w.Flag(L.CPTTipWaterAvailable);
    if (L.CPTTipWaterAvailable) w.Double(L.CPTTipWater);
    w.Flag(L.CPTSideAvailable);
    if (L.CPTSideAvailable) w.Double(L.CPTSide);
    w.Flag(L.CPTSideWaterAvailable);
    if (L.CPTSideWaterAvailable) w.Double(L.CPTSideWater);
    w.Flag(L.WaterContentAvailable);
    if (L.WaterContentAvailable) w.Double(L.WaterContent);
    w.Flag(L.PIAvailable);
    if (L.PIAvailable) w.Double(L.PlasticityIndex);
    w.Flag(L.LLAvailable);
    if (L.LLAvailable) w.Double(L.LiquidLimit);
}

TLayer DecodeLayer(Reader& r, int32_t& drainage) {
    TLayer L;
    L.StartDepth = r.Double("THE START DEPTH OF A LAYER");
    L.EndDepth = r.Double("THE END DEPTH OF A LAYER");
    L.SoilType = r.Text(20, "THE SOIL TYPE OF A LAYER");
    const int32_t materialField = r.Int32("THE MATERIAL OF A LAYER");
    const int material = materialField & 0xFF;
    if (material > static_cast<int>(TMaterial::Organic))
        RaiseProgramError("THE DATA FILE IS DAMAGED: A LAYER HAS AN UNKNOWN MATERIAL");
    const int drainageByte = (materialField >> kDrainageShift) & 0xFF;
    if (drainageByte > 2) RaiseProgramError("THE DATA FILE IS DAMAGED: A LAYER HAS AN UNKNOWN DRAINAGE");
    drainage = drainageByte == 0 ? -1 : (drainageByte == 1 ? 1 : 0);
    L.MaterialType = static_cast<TMaterial>(material);
    L.MaterialIndex = r.Int32("THE MATERIAL INDEX OF A LAYER");
    L.USCSAvailable = r.Flag("THE USCS FLAG OF A LAYER");
    if (L.USCSAvailable) {
        L.USCSClassification = r.Text(20, "THE USCS CLASSIFICATION OF A LAYER");
        L.ClassificationIndex = r.Int32("THE USCS INDEX OF A LAYER");
    }
    L.DryUnitWeightAvailable = r.Flag("THE DRY UNIT WEIGHT FLAG OF A LAYER");
    if (L.DryUnitWeightAvailable) L.DryUnitWeight = r.Double("THE DRY UNIT WEIGHT OF A LAYER");
    L.bStiffnessAvailable = r.Flag("THE DENSITY/STIFFNESS FLAG OF A LAYER");
    if (L.bStiffnessAvailable) {
        const int s = r.Int32("THE DENSITY/STIFFNESS OF A LAYER") & 0xFF;
        if (s > static_cast<int>(TStiffness::Hard))
            RaiseProgramError("THE DATA FILE IS DAMAGED: A LAYER HAS AN UNKNOWN DENSITY/STIFFNESS");
        L.Stiffness = static_cast<TStiffness>(s);
    }
    L.SPTDataAvailable = r.Flag("THE SPT FLAG OF A LAYER");
    if (L.SPTDataAvailable) {
        L.SPTBlowCount = r.Int32("THE SPT BLOW COUNT OF A LAYER");
        L.SPTN_60 = r.Int32("THE N60 OF A LAYER");
    }
    L.CPTTipAvailable = r.Flag("THE CPT TIP FLAG OF A LAYER");
    if (L.CPTTipAvailable) L.CPTTip = r.Double("THE CPT TIP RESISTANCE OF A LAYER");
    L.CPTTipWaterAvailable = r.Flag("THE CPT TIP WATER FLAG OF A LAYER");
    if (L.CPTTipWaterAvailable) L.CPTTipWater = r.Double("THE CPT TIP WATER PRESSURE OF A LAYER");
    L.CPTSideAvailable = r.Flag("THE CPT SIDE FLAG OF A LAYER");
    if (L.CPTSideAvailable) L.CPTSide = r.Double("THE CPT SIDE FRICTION OF A LAYER");
    L.CPTSideWaterAvailable = r.Flag("THE CPT SIDE WATER FLAG OF A LAYER");
    if (L.CPTSideWaterAvailable) L.CPTSideWater = r.Double("THE CPT SIDE WATER PRESSURE OF A LAYER");
    L.WaterContentAvailable = r.Flag("THE WATER CONTENT FLAG OF A LAYER");
    if (L.WaterContentAvailable) L.WaterContent = r.Double("THE WATER CONTENT OF A LAYER");
    L.PIAvailable = r.Flag("THE PLASTICITY INDEX FLAG OF A LAYER");
    if (L.PIAvailable) L.PlasticityIndex = r.Double("THE PLASTICITY INDEX OF A LAYER");
    L.LLAvailable = r.Flag("THE LIQUID LIMIT FLAG OF A LAYER");
    if (L.LLAvailable) L.LiquidLimit = r.Double("THE LIQUID LIMIT OF A LAYER");
    return L;
}

}  // namespace

std::vector<std::uint8_t> EncodeMainSection(const TMainSection& s, bool writeStrengths) {
    if (static_cast<std::size_t>(s.LayerCount) != s.LayerBlocks.size())
        RaiseProgramError("THE LAYER COUNT DOES NOT MATCH THE LAYERS TO BE WRITTEN");
    if (writeStrengths && s.Strengths.size() != s.LayerBlocks.size())
        RaiseProgramError("THE STRENGTHS DO NOT MATCH THE LAYERS TO BE WRITTEN");
    Writer w;
    w.Int32(s.LayerCount);
    w.Flag(s.SPTAvailable);
    if (s.SPTAvailable) {
        w.Int32(s.SPT.SPTType);
        w.Int32(s.SPT.EnergyEquipment);
        w.Text(s.SPT.CE, 10);
        w.Int32(s.SPT.BoreholeDiameter);
        w.Text(s.SPT.CB, 10);
        w.Int32(s.SPT.SamplingMethod);
        w.Text(s.SPT.CS, 10);
        w.Int32(s.SPT.RodLength);
        w.Text(s.SPT.CR, 10);
    }
    {
        int32_t cpt = s.CPTAvailable ? 1 : 0;
        if (s.GranularSource >= 0 && s.GranularSource <= 2 && s.FinesSource >= 0 && s.FinesSource <= 4)
            cpt |= ((s.GranularSource + 1) << 8) | ((s.FinesSource + 1) << 16);
        w.Int32(cpt);
    }
    w.Flag(s.WaterTableDefined);
    if (s.WaterTableDefined) w.Double(s.WaterTableDepth);
    if (!s.LayerDrainage.empty() && s.LayerDrainage.size() != s.LayerBlocks.size())
        RaiseProgramError("THE DRAINAGE DOES NOT MATCH THE LAYERS TO BE WRITTEN");
    for (std::size_t i = 0; i < s.LayerBlocks.size(); ++i)
        EncodeLayer(w, s.LayerBlocks[i], s.LayerDrainage.empty() ? -1 : s.LayerDrainage[i]);
    w.Int32(s.UnitSystemValue);
    w.Double(s.FactorOfSafety);
    if (writeStrengths) {
        w.Int32(1);
        for (const TLayerStrengths& t : s.Strengths) {
            w.Double(t.cohesion);
            w.Double(t.FrictionAngle);
            w.Double(t.OCR);
            w.Double(t.Cc);
            w.Double(t.Cr);
        }
    }
    return w.out.Take();
}

TMainSection DecodeMainSection(const std::vector<std::uint8_t>& bytes, TMainSectionKind kind) {
    Reader r(bytes);
    TMainSection s;
    const int32_t n = r.Int32("THE NUMBER OF LAYERS");
    if (n == std::numeric_limits<int32_t>::min()) RaiseProgramError("THE DATA FILE IS DAMAGED: BAD NUMBER OF LAYERS");
    s.LayerCount = n < 0 ? -n : n;
    s.SPTAvailable = r.Flag("THE SPT FLAG");
    if (s.SPTAvailable) {
        s.SPT.SPTType = r.Int32("THE SPT TYPE") & 0xFF;
        s.SPT.EnergyEquipment = r.Int32("THE HAMMER TYPE") & 0xFF;
        s.SPT.CE = r.Text(10, "THE FACTOR CE");
        s.SPT.BoreholeDiameter = r.Int32("THE BOREHOLE DIAMETER") & 0xFF;
        s.SPT.CB = r.Text(10, "THE FACTOR CB");
        s.SPT.SamplingMethod = r.Int32("THE SAMPLING METHOD") & 0xFF;
        s.SPT.CS = r.Text(10, "THE FACTOR CS");
        s.SPT.RodLength = r.Int32("THE ROD LENGTH") & 0xFF;
        s.SPT.CR = r.Text(10, "THE FACTOR CR");
    }
    {
        const int32_t cpt = r.Int32("THE CPT FLAG");
        s.CPTAvailable = (cpt & 0xFF) != 0;
        // Sources outside their lists are not stored ones.
        const int granular = ((cpt >> 8) & 0xFF) - 1;
        const int fines = ((cpt >> 16) & 0xFF) - 1;
        if (granular >= 0 && granular <= 2 && fines >= 0 && fines <= 4) {
            s.GranularSource = granular;
            s.FinesSource = fines;
        }
    }
    s.WaterTableDefined = r.Flag("THE WATER TABLE FLAG");
    if (s.WaterTableDefined) s.WaterTableDepth = r.Double("THE WATER TABLE DEPTH");
    // A block needs at least 88 bytes: a count the file cannot hold is refused
    // before anything is allocated for it.
    if (static_cast<std::size_t>(s.LayerCount) > r.Left() / 88)
        RaiseProgramError("THE DATA FILE ENDS TOO EARLY: IT DOES NOT HOLD ITS LAYERS");
    s.LayerBlocks.reserve(static_cast<std::size_t>(s.LayerCount));
    std::vector<int32_t> drainage(static_cast<std::size_t>(s.LayerCount), -1);
    for (int32_t i = 0; i < s.LayerCount; ++i) s.LayerBlocks.push_back(DecodeLayer(r, drainage[static_cast<std::size_t>(i)]));
    if (std::any_of(drainage.begin(), drainage.end(), [](int32_t d) { return d >= 0; }))
        s.LayerDrainage = std::move(drainage);

    if (r.AtEnd()) return s;
    s.HasUnitSystem = true;
    s.UnitSystemValue = r.Int32("THE UNIT SYSTEM");
    if (r.AtEnd()) return s;
    if (r.Left() < 8) {  // a factor of safety cut short is ignored
        r.SkipToEnd();
        return s;
    }
    s.HasFactorOfSafety = true;
    s.FactorOfSafety = r.Double("THE FACTOR OF SAFETY");
    if (r.AtEnd()) return s;

    s.HasValueAfterFS = true;
    s.ValueAfterFS = r.Int32("THE STRENGTH MARKER");
    bool readStrengths;
    if (kind == TMainSectionKind::Snapshot) {
        readStrengths = !r.AtEnd();
    } else {
        if (s.ValueAfterFS == SlopeSectionMarker) {
            s.HasSlopeSection = true;
            s.SlopeSectionOffset = r.Position();
            return s;
        }
        readStrengths = s.ValueAfterFS > 0;
    }
    if (readStrengths) {
        s.StrengthsPresent = true;
        s.Strengths.resize(static_cast<std::size_t>(s.LayerCount));
        for (TLayerStrengths& t : s.Strengths) {
            t.cohesion = r.Double("THE COHESION OF A LAYER");
            t.FrictionAngle = r.Double("THE FRICTION ANGLE OF A LAYER");
            t.OCR = r.Double("THE OCR OF A LAYER");
            t.Cc = r.Double("THE CC OF A LAYER");
            t.Cr = r.Double("THE CR OF A LAYER");
        }
    }
    if (kind == TMainSectionKind::Document && !r.AtEnd()) {
        s.HasValueAfterStrengths = true;
        s.ValueAfterStrengths = r.Int32("THE SLOPE MARKER");
        if (s.ValueAfterStrengths == SlopeSectionMarker) {
            s.HasSlopeSection = true;
            s.SlopeSectionOffset = r.Position();
        }
    }
    return s;
}

TWrittenSnapshot WriteLayerSnapshot(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    WriteFileReplacing(path, bytes);
    TWrittenSnapshot written;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
        written.Written = true;
        written.Device = static_cast<unsigned long long>(info.st_dev);
        written.Inode = static_cast<unsigned long long>(info.st_ino);
    }
    return written;
}

bool RemoveWrittenSnapshot(const std::string& path, const TWrittenSnapshot& written) noexcept {
    if (!written.Written || path.empty() || path.find('\0') != std::string::npos) return false;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (static_cast<unsigned long long>(info.st_dev) != written.Device ||
        static_cast<unsigned long long>(info.st_ino) != written.Inode)
        return false;
    return ::unlink(path.c_str()) == 0;
}
