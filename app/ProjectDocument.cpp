#include "app/ProjectDocument.h"

#include "model/BinaryFile.h"
#include "model/GlobalsPages.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "model/SlopeGeometry.h"
#include "model/SoilProfileRules.h"
#include "model/GlobalsConversion.h"
#include "model/MATHLIBf.h"
#include "slope/SlopeInputs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

namespace {

// Bytes a slope line block takes before its points, by mode.
constexpr std::size_t kCutLineHead = 4;
constexpr std::size_t kFillLineHead = 12;
constexpr std::size_t kPointBytes = 16;
constexpr std::size_t kLoadBytes = 60;
constexpr std::size_t kFillBytes = 48;
constexpr int32_t kLargestLoadOrientation = static_cast<int32_t>(TSlopeLoadOrientation::sloAngle);

// The damaged-document message with what is wrong in brackets.
std::string DamagedBecause(const std::string& what) {
    std::string message(DamagedDocumentMessage);
    message.append(" (").append(what).append(")");
    return message;
}

[[noreturn]] void Refuse(const std::string& what) { RaiseProgramError(DamagedBecause(what)); }

// A count of items of `itemBytes` each that the bytes left can hold, at most `most`.
std::size_t CheckedCount(TByteReader& r, std::size_t itemBytes, int32_t most, const char* what) {
    const int32_t n = r.Int32(what);
    if (n < 0) Refuse(std::string("A NEGATIVE NUMBER OF ") + what);
    if (n > most) Refuse(std::string("MORE THAN ") + std::to_string(most) + " " + what);
    if (static_cast<std::size_t>(n) > r.Left() / itemBytes)
        Refuse(std::string("MORE ") + what + " THAN THE FILE HOLDS");
    return static_cast<std::size_t>(n);
}

std::string OutOfRange(const std::string& what, double v) {
    std::string text = what;
    if (std::isfinite(v)) text += " (" + FloatToTextFixed(v, 15, 2) + ")";
    return text + " IS OUTSIDE ITS RANGE";
}

// The items of the SPT window's choices: type of data, hammer, borehole
// diameter, sampler and rod length. The reader keeps the low byte of a
// choice, so the check takes that byte too: a group with no item chosen is
// saved as -1 and reads as 255.
constexpr int32_t kNoItemChosen = 255;
// The characters of an SPT factor's text that its 10-byte field keeps.
constexpr std::size_t kSPTFactorCharacters = 9;
bool ChoiceInList(int32_t item, int32_t items) {
    const int32_t kept = item & 0xFF;
    return kept < items || kept == kNoItemChosen;
}

// The problems of the main section beyond the layer values: the SPT choices
// and factors and the factor of safety.
void AddMainSectionProblems(const TMainSection& m, uint8_t units, std::vector<std::string>& problems) {
    const auto note = [&problems](std::string p) {
        if (!p.empty()) problems.push_back(std::move(p));
    };
    if (m.SPTAvailable) {
        const std::pair<const char*, std::pair<int32_t, int32_t>> choices[] = {
            {"THE TYPE OF SPT DATA", {m.SPT.SPTType, 3}},      {"THE SPT HAMMER", {m.SPT.EnergyEquipment, 4}},
            {"THE BOREHOLE DIAMETER", {m.SPT.BoreholeDiameter, 4}}, {"THE SAMPLING METHOD", {m.SPT.SamplingMethod, 3}},
            {"THE ROD LENGTH", {m.SPT.RodLength, 5}}};
        for (const auto& [name, choice] : choices)
            if (!ChoiceInList(choice.first, choice.second)) note(std::string(name) + " IS NONE OF ITS CHOICES");
        const std::pair<const TInputRange*, const std::string*> factors[] = {{&input_range::SPTFactorCE, &m.SPT.CE},
                                                                             {&input_range::SPTFactorCB, &m.SPT.CB},
                                                                             {&input_range::SPTFactorCS, &m.SPT.CS},
                                                                             {&input_range::SPTFactorCR, &m.SPT.CR}};
        for (const auto& [range, full] : factors) {
            // The factor as the document keeps it: its field holds the first
            // kSPTFactorCharacters characters of the text.
            const std::string text = full->substr(0, std::min(full->size(), kSPTFactorCharacters));
            double value = 0;
            if (!TryTextToFloat(NormalizeDecimalSeparator(text), value))
                note(std::string(range->What) + " (" + text + ") IS NOT A NUMBER");
            else
                note(RangeProblem(*range, value, units));
        }
    }
    if (m.HasFactorOfSafety) note(RangeProblem(input_range::FactorOfSafety, m.FactorOfSafety, units));
}

double FiniteDouble(TByteReader& r, const char* what) {
    const double v = r.Double(what);
    if (!std::isfinite(v)) Refuse(std::string(what) + " IS NOT A NUMBER");
    return v;
}

tD2Point ReadPoint(TByteReader& r, const char* what) {
    tD2Point p;
    p.X = FiniteDouble(r, what);
    p.Y = FiniteDouble(r, what);
    return p;
}

void WritePoint(TByteWriter& w, const tD2Point& p) {
    w.Double(p.X);
    w.Double(p.Y);
}

int32_t CountOf(std::size_t n) {
    if (n > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        RaiseProgramError("THE SLOPE MODEL IS TOO LARGE TO BE SAVED");
    return static_cast<int32_t>(n);
}

}  // namespace

std::vector<std::uint8_t> EncodeSlopeSection(const TSlopeDocSection& s) {
    TByteWriter w;
    w.Int32(SlopeSectionMarker);
    w.Int32(s.FillMode ? 1 : 0);
    w.Int32(CountOf(s.Lines.size()));
    for (const TStoredSlopeLine& line : s.Lines) {
        if (s.FillMode) {
            w.Int32(line.FirstPointBase);
            w.Int32(line.LastPointBase);
        }
        w.Int32(CountOf(line.Points.size()));
        for (const tD2Point& p : line.Points) WritePoint(w, p);
    }
    w.Int32(CountOf(s.PhreaticPoints.size()));
    for (const tD2Point& p : s.PhreaticPoints) WritePoint(w, p);
    w.Int32(CountOf(s.Loads.size()));
    for (const TStoredSurfaceLoad& load : s.Loads) {
        WritePoint(w, load.Start);
        WritePoint(w, load.End);
        w.Double(load.QStart);
        w.Double(load.QEnd);
        w.Int32(static_cast<int32_t>(load.Orientation));
        w.Double(load.OrientationAngle);
    }
    // F counts the fills and the empty slot 0; fewer than two slots write 0.
    w.Int32(s.Fills.empty() ? 0 : CountOf(s.Fills.size() + 1));
    for (const TStoredFill& f : s.Fills) {
        w.Int32(f.MaterialIndex);
        w.Double(f.TotalUnitWeight);
        w.Double(f.UnitWeight);
        w.Double(f.SaturatedUnitWeight);
        w.Int32(f.StrengthMethod);
        w.Double(f.cohesion);
        w.Double(f.FrictionAngle);
    }
    w.Int32(s.SeismicIncluded ? 1 : 0);
    if (s.SeismicIncluded) {
        for (double v : {s.PGAh, s.PGAv, s.QuasiStaticRatio, s.ResidualFrictionRatio, s.ResidualCohesionRatio})
            w.Double(v);
    }
    w.Int32(s.FillOnLeft ? 0 : 1);
    return w.Take();
}

TSlopeDocSection DecodeSlopeSection(const std::vector<std::uint8_t>& bytes, std::size_t offset, int materialCount) {
    TByteReader r(bytes, DamagedBecause("THE SLOPE SECTION ENDS TOO EARLY"));
    r.Seek(offset, "SLOPE SECTION");
    TSlopeDocSection s;
    const int32_t mode = r.Int32("SLOPE MODE");
    if (mode != 0 && mode != 1) Refuse("UNKNOWN SLOPE MODE");
    s.FillMode = mode == 1;
    const std::size_t head = s.FillMode ? kFillLineHead : kCutLineHead;
    const std::size_t n = CheckedCount(r, head, MaxSlopeLines, "SLOPE LINES");
    s.Lines.resize(n);
    for (TStoredSlopeLine& line : s.Lines) {
        if (s.FillMode) {
            line.FirstPointBase = r.Int32("BASE LINE");
            line.LastPointBase = r.Int32("BASE LINE");
            // A base is an earlier line of the section: 0 .. n.
            for (int32_t base : {line.FirstPointBase, line.LastPointBase})
                if (base < 0 || static_cast<std::size_t>(base) > n) Refuse("A FILL STANDS ON A LINE THAT DOES NOT EXIST");
        }
        const std::size_t points = CheckedCount(r, kPointBytes, MaxSlopeLinePoints, "SLOPE POINTS");
        line.Points.reserve(points);
        for (std::size_t i = 0; i < points; ++i) line.Points.push_back(ReadPoint(r, "A SLOPE POINT"));
    }
    const std::size_t k = CheckedCount(r, kPointBytes, MaxPhreaticPoints, "PHREATIC POINTS");
    for (std::size_t i = 0; i < k; ++i) s.PhreaticPoints.push_back(ReadPoint(r, "A PHREATIC POINT"));
    const std::size_t loads = CheckedCount(r, kLoadBytes, MaxSurfaceLoads, "SURFACE LOADS");
    for (std::size_t i = 0; i < loads; ++i) {
        TStoredSurfaceLoad load;
        load.Start = ReadPoint(r, "A SURFACE LOAD");
        load.End = ReadPoint(r, "A SURFACE LOAD");
        load.QStart = FiniteDouble(r, "A SURFACE LOAD");
        load.QEnd = FiniteDouble(r, "A SURFACE LOAD");
        const int32_t orientation = r.Int32("LOAD ORIENTATION");
        if (orientation < 0 || orientation > kLargestLoadOrientation) Refuse("UNKNOWN LOAD ORIENTATION");
        load.Orientation = static_cast<TSlopeLoadOrientation>(orientation);
        load.OrientationAngle = FiniteDouble(r, "A SURFACE LOAD");
        s.Loads.push_back(load);
    }
    const int32_t fillSlots = r.Int32("FILLS");
    if (fillSlots < 0 || fillSlots == 1) Refuse("BAD NUMBER OF FILLS");
    if (fillSlots > MaxSlopeLines + 1) Refuse("MORE THAN " + std::to_string(MaxSlopeLines) + " FILLS");
    if (fillSlots >= 2) {
        const std::size_t fills = static_cast<std::size_t>(fillSlots) - 1;
        if (fills > r.Left() / kFillBytes) Refuse("MORE FILLS THAN THE FILE HOLDS");
        for (std::size_t i = 0; i < fills; ++i) {
            TStoredFill f;
            f.MaterialIndex = r.Int32("FILL MATERIAL");
            if (f.MaterialIndex < 0 || f.MaterialIndex > materialCount) Refuse("A FILL HAS AN UNKNOWN MATERIAL");
            f.TotalUnitWeight = FiniteDouble(r, "A FILL");
            f.UnitWeight = FiniteDouble(r, "A FILL");
            f.SaturatedUnitWeight = FiniteDouble(r, "A FILL");
            f.StrengthMethod = r.Int32("FILL STRENGTH METHOD");
            if (f.StrengthMethod != 0) Refuse("UNKNOWN FILL STRENGTH METHOD");
            f.cohesion = FiniteDouble(r, "A FILL");
            f.FrictionAngle = FiniteDouble(r, "A FILL");
            s.Fills.push_back(f);
        }
    }
    const int32_t seismic = r.Int32("SEISMIC LOADS");
    if (seismic != 0 && seismic != 1) Refuse("BAD SEISMIC FLAG");
    s.SeismicIncluded = seismic == 1;
    if (s.SeismicIncluded) {
        s.PGAh = FiniteDouble(r, "PGAh");
        s.PGAv = FiniteDouble(r, "PGAv");
        s.QuasiStaticRatio = FiniteDouble(r, "THE QUASI-STATIC RATIO");
        s.ResidualFrictionRatio = FiniteDouble(r, "THE RESIDUAL FRICTION RATIO");
        s.ResidualCohesionRatio = FiniteDouble(r, "THE RESIDUAL COHESION RATIO");
    }
    // The face of a fill slope, which older documents lack; nothing follows it.
    if (!r.AtEnd()) {
        const int32_t face = r.Int32("FILL FACE");
        if (face != 0 && face != 1) Refuse("UNKNOWN FILL FACE");
        s.HasFillFace = true;
        s.FillOnLeft = face == 0;
    }
    if (!r.AtEnd()) Refuse("UNKNOWN BYTES AFTER THE SLOPE SECTION");
    return s;
}

std::vector<std::uint8_t> EncodeProjectDocument(const TProjectDocument& d) {
    if (const std::string problem = DocumentProblem(d); !problem.empty())
        RaiseProgramError(UnsavableDocumentPrefix + problem);
    std::vector<std::uint8_t> bytes = EncodeMainSection(d.Main, d.Main.StrengthsPresent);
    if (d.HasSlopeSection) {
        const std::vector<std::uint8_t> slope = EncodeSlopeSection(d.Slope);
        bytes.insert(bytes.end(), slope.begin(), slope.end());
    }
    return bytes;
}

TProjectDocument DecodeProjectDocument(const std::vector<std::uint8_t>& bytes, int materialCount) {
    TProjectDocument d;
    try {
        d.Main = DecodeMainSection(bytes, TMainSectionKind::Document);
    } catch (const EProgramError& e) {
        Refuse(e.what());
    }
    if (d.Main.LayerCount < 1) Refuse("THE DOCUMENT HOLDS NO LAYER");
    if (d.Main.LayerCount > MaxDocumentLayers) Refuse("MORE THAN 200 LAYERS");
    // Every document this program writes ends its main section with the
    // unit system and the factor of safety: one that stops before them, or
    // inside the factor, was cut short. A value after the factor of safety
    // that is 0 or negative, and one after the strengths that is not the
    // slope marker, are ignored.
    if (!d.Main.HasUnitSystem || !d.Main.HasFactorOfSafety) Refuse("THE FILE ENDS INSIDE ITS MAIN SECTION");
    for (const TLayer& layer : d.Main.LayerBlocks)
        if (layer.MaterialIndex < 0 || layer.MaterialIndex > materialCount) Refuse("A LAYER HAS AN UNKNOWN MATERIAL");
    if (d.Main.HasSlopeSection) {
        d.HasSlopeSection = true;
        d.Slope = DecodeSlopeSection(bytes, d.Main.SlopeSectionOffset, materialCount);
    }
    if (const std::string problem = DocumentProblem(d); !problem.empty()) Refuse(problem);
    return d;
}

std::vector<std::string> DocumentProblems(const TProjectDocument& d) {
    const TMainSection& m = d.Main;
    // A document of the wrong shape has no values to name.
    if (m.LayerCount < 1 || static_cast<std::size_t>(m.LayerCount) != m.LayerBlocks.size())
        return {"THE DOCUMENT HOLDS NO LAYER, OR FEWER THAN ITS COUNT"};
    if (m.LayerCount > MaxDocumentLayers) return {"MORE THAN " + std::to_string(MaxDocumentLayers) + " LAYERS"};
    if (m.HasUnitSystem && m.UnitSystemValue != 0 && m.UnitSystemValue != 1) return {"UNKNOWN UNIT SYSTEM"};
    if (m.StrengthsPresent && m.Strengths.size() != m.LayerBlocks.size())
        return {"THE TYPED STRENGTHS DO NOT MATCH THE LAYERS"};
    const uint8_t units = m.HasUnitSystem ? static_cast<uint8_t>(m.UnitSystemValue) : 0;
    std::vector<std::string> problems;
    AddMainSectionProblems(m, units, problems);
    // Every layer value is one the pages accept, in the document's unit system.
    std::vector<TStoredStrengths> strengths;
    if (m.StrengthsPresent)
        for (const TLayerStrengths& t : m.Strengths) strengths.push_back({t.cohesion, t.FrictionAngle, t.OCR, t.Cc, t.Cr});
    for (std::string& p : StoredLayersProblems(m.LayerBlocks, strengths, m.WaterTableDefined, m.WaterTableDepth, units))
        problems.push_back(std::move(p));
    if (d.HasSlopeSection)
        for (std::string& p : SlopeSectionProblems(d.Slope, units)) problems.push_back(std::move(p));
    return problems;
}

std::string DocumentProblem(const TProjectDocument& d) {
    const std::vector<std::string> problems = DocumentProblems(d);
    return problems.empty() ? std::string() : problems.front();
}

std::vector<std::string> SlopeSectionProblems(const TSlopeDocSection& s, uint8_t Units) {
    namespace ir = input_range;
    // A section of more rows than the page holds has no values to name.
    if (s.Lines.size() > static_cast<std::size_t>(MaxSlopeLines)) return {SlopeCountMessage(TSlopeCount::scLines)};
    if (s.PhreaticPoints.size() > static_cast<std::size_t>(MaxPhreaticPoints))
        return {SlopeCountMessage(TSlopeCount::scPhreaticPoints)};
    if (s.Loads.size() > static_cast<std::size_t>(MaxSurfaceLoads))
        return {SlopeCountMessage(TSlopeCount::scSurfaceLoads)};
    if (s.Fills.size() > static_cast<std::size_t>(MaxSlopeLines)) return {SlopeCountMessage(TSlopeCount::scLines)};
    std::vector<std::string> problems;
    const auto note = [&problems](const std::string& what, const std::string& p) {
        if (!p.empty()) problems.push_back(what + p);
    };
    auto pointProblems = [Units, &note](const std::string& what, const tD2Point& p) {
        note(what, RangeProblem(ir::SlopeCoordinate, p.X, Units));
        note(what, RangeProblem(ir::SlopeCoordinate, p.Y, Units));
    };
    for (std::size_t i = 0; i < s.Lines.size(); ++i) {
        const TStoredSlopeLine& line = s.Lines[i];
        const std::string what = "SLOPE LINE " + std::to_string(i + 1) + ": ";
        if (line.Points.size() > static_cast<std::size_t>(MaxSlopeLinePoints)) {
            note(what, SlopeCountMessage(TSlopeCount::scLinePoints));
            continue;
        }
        // A fill stands on an earlier line of the section: 0 .. n.
        if (s.FillMode)
            for (int32_t base : {line.FirstPointBase, line.LastPointBase})
                if (base < 0 || static_cast<std::size_t>(base) > s.Lines.size())
                    note(what, "A FILL STANDS ON A LINE THAT DOES NOT EXIST");
        for (const tD2Point& p : line.Points) pointProblems(what, p);
    }
    for (std::size_t i = 0; i < s.PhreaticPoints.size(); ++i) {
        const tD2Point& p = s.PhreaticPoints[i];
        pointProblems("A PHREATIC POINT: ", p);
        // The curve through the phreatic points takes them in increasing X,
        // apart: as the page keeps them.
        if (i > 0 && !(p.X - s.PhreaticPoints[i - 1].X >= LeastPhreaticSpacing))
            note({}, "THE PHREATIC POINTS ARE NOT IN INCREASING X, " + FloatToTextGeneral(LeastPhreaticSpacing, 15, 0) +
                         " OR MORE APART");
    }
    for (std::size_t i = 0; i < s.Loads.size(); ++i) {
        const TStoredSurfaceLoad& load = s.Loads[i];
        const std::string what = "SURFACE LOAD " + std::to_string(i + 1) + ": ";
        pointProblems(what, load.Start);
        pointProblems(what, load.End);
        note(what, RangeProblem(ir::SurfaceLoadIntensity, load.QStart, Units));
        note(what, RangeProblem(ir::SurfaceLoadIntensity, load.QEnd, Units));
        if (std::isfinite(load.OrientationAngle))
            note(what, RangeProblem(ir::SurfaceLoadAngle, RadiansToDegrees(load.OrientationAngle), Units));
        else
            note(what, OutOfRange("THE ANGLE", load.OrientationAngle));
    }
    for (std::size_t j = 0; j < s.Fills.size(); ++j) {
        const TStoredFill& f = s.Fills[j];
        const std::string what = "FILL " + std::to_string(j + 1) + ": ";
        if (f.StrengthMethod != 0) note(what, "UNKNOWN STRENGTH METHOD");
        note(what, RangeProblem(ir::FillUnitWeight, f.TotalUnitWeight, Units));
        note(what, RangeProblem(ir::FillUnitWeight, f.UnitWeight, Units));
        note(what, RangeProblem(ir::FillSaturatedUnitWeight, f.SaturatedUnitWeight, Units));
        note(what, RangeProblem(ir::FillCohesion, f.cohesion, Units));
        note(what, RangeProblem(ir::FillFrictionAngle, f.FrictionAngle, Units));
    }
    if (s.SeismicIncluded) {
        const std::pair<TSeismicField, double> seismic[] = {{TSeismicField::HorizontalPGA, s.PGAh},
                                                            {TSeismicField::VerticalPGA, s.PGAv},
                                                            {TSeismicField::QuasiStaticShare, s.QuasiStaticRatio},
                                                            {TSeismicField::ResidualFriction, s.ResidualFrictionRatio},
                                                            {TSeismicField::ResidualCohesion, s.ResidualCohesionRatio}};
        for (const auto& [field, v] : seismic) note({}, RangeProblem(SeismicFieldRange(field), v, Units));
    }
    return problems;
}

TSlopeDocSection CaptureSlopeSection() {
    TSlopeDocSection s;
    s.FillMode = SlopeIsFill;
    const int first = s.FillMode ? 1 : 0;
    for (int i = first; i < SlopeLineCount + first; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        if (at >= SlopeLines.size() || !SlopeLines[at]) RaiseProgramError("THE SLOPE MODEL MISSES A LINE");
        const TSlopeLineObj& line = *SlopeLines[at];
        TStoredSlopeLine stored;
        stored.FirstPointBase = line.FirstPointBase;
        stored.LastPointBase = line.LastPointBase;
        stored.Points = line.SLPoints;
        s.Lines.push_back(std::move(stored));
    }
    if (PhreaticSpline && PhreaticPointCount > 0) {
        if (PhreaticPoints.size() < static_cast<std::size_t>(PhreaticPointCount) + 1)
            RaiseProgramError("THE PHREATIC SURFACE HOLDS FEWER POINTS THAN ITS COUNT");
        s.PhreaticPoints.assign(PhreaticPoints.begin() + 1, PhreaticPoints.begin() + PhreaticPointCount + 1);
    }
    for (const auto& load : SlopeSurfaceLoads) {
        if (!load) continue;
        TStoredSurfaceLoad stored;
        stored.Start = load->pStart;
        stored.End = load->pEnd;
        stored.QStart = load->qStart;
        stored.QEnd = load->qEnd;
        stored.Orientation = load->LoadOrientation;
        stored.OrientationAngle = load->OrientationAngle;
        s.Loads.push_back(stored);
    }
    if (FillCount >= 2) {
        if (Fills.size() < static_cast<std::size_t>(FillCount)) RaiseProgramError("THE SLOPE MODEL MISSES A FILL");
        for (int j = 1; j < FillCount; ++j) {
            const TFill& f = Fills[static_cast<std::size_t>(j)];
            // Every fill is stored with the Mohr-Coulomb strength.
            s.Fills.push_back(TStoredFill{f.MaterialIndex, f.TotalUnitWeight, f.UnitWeight, f.SaturatedUnitWeight, 0,
                                          f.cohesion, f.FrictionAngle});
        }
    }
    s.SeismicIncluded = SlopeSeismicIncluded;
    s.PGAh = PGAh;
    s.PGAv = PGAv;
    s.QuasiStaticRatio = QuasiStaticRatio;
    s.ResidualFrictionRatio = ResidualFrictionRatio;
    s.ResidualCohesionRatio = ResidualCohesionRatio;
    s.HasFillFace = true;
    s.FillOnLeft = !SlopeIsFill || FillSlopeOnLeft;
    return s;
}

void ApplySlopeSection(const TSlopeDocSection& s) {
    const int first = s.FillMode ? 1 : 0;
    const int n = static_cast<int>(s.Lines.size());
    FreeSlopeLines();
    SlopeLines.assign(static_cast<std::size_t>(n + first), nullptr);
    for (int i = 0; i < n + first; ++i) SlopeLines[static_cast<std::size_t>(i)] = new TSlopeLineObj(i);
    for (int i = 0; i < n; ++i) {
        TSlopeLineObj& line = *SlopeLines[static_cast<std::size_t>(i + first)];
        line.FirstPointBase = s.Lines[static_cast<std::size_t>(i)].FirstPointBase;
        line.LastPointBase = s.Lines[static_cast<std::size_t>(i)].LastPointBase;
        for (const tD2Point& p : s.Lines[static_cast<std::size_t>(i)].Points) line.AddPoint(p);
    }
    SlopeLineCount = n;
    CurrentSlopeLine = n > 0 ? n - 1 + first : 0;
    SlopeIsCut = !s.FillMode;
    SlopeIsFill = s.FillMode;
    if (s.HasFillFace) FillSlopeOnLeft = s.FillOnLeft;
    if (s.FillMode && n > 0) BuildGroundSurface(SlopeLines);
    GroundSurfaceDefined = n > 0;

    PhreaticPoints.assign(1, tD2Point{});
    PhreaticPoints.insert(PhreaticPoints.end(), s.PhreaticPoints.begin(), s.PhreaticPoints.end());
    PhreaticPointCount = static_cast<int>(s.PhreaticPoints.size());
    RebuildPhreaticSpline();

    SlopeSurfaceLoads.clear();
    for (const TStoredSurfaceLoad& load : s.Loads) {
        SurfaceLoadStart = load.Start;
        SurfaceLoadEnd = load.End;
        SurfaceLoadQStart = load.QStart;
        SurfaceLoadQEnd = load.QEnd;
        SurfaceLoadOrientation = load.Orientation;
        SurfaceLoadAngle = load.OrientationAngle;
        SlopeSurfaceLoads.push_back(std::make_unique<TSlopeSurfaceLoad>(load.QStart, load.QEnd, load.OrientationAngle,
                                                                        load.Orientation, load.Start, load.End));
    }
    SurfaceLoadCount = static_cast<int>(SlopeSurfaceLoads.size());

    // Fill mode: one fill per line above the ground (slot 0 empty), whatever
    // the document stored; cut mode keeps the stored count.
    const int storedSlots = s.Fills.empty() ? 0 : static_cast<int>(s.Fills.size()) + 1;
    FillCount = s.FillMode ? n : storedSlots;
    Fills.assign(static_cast<std::size_t>(std::max(FillCount, storedSlots)) + 1, TFill{});
    for (std::size_t j = 0; j < s.Fills.size(); ++j) {
        const TStoredFill& stored = s.Fills[j];
        TFill& f = Fills[j + 1];
        f.bFillDefined = true;
        f.MaterialIndex = stored.MaterialIndex;
        if (stored.MaterialIndex >= 1 && static_cast<std::size_t>(stored.MaterialIndex) < MaterialNames.size())
            f.SoilType = MaterialNames[static_cast<std::size_t>(stored.MaterialIndex)];
        f.TotalUnitWeight = stored.TotalUnitWeight;
        f.UnitWeight = stored.UnitWeight;
        f.SaturatedUnitWeight = stored.SaturatedUnitWeight;
        f.StrengthMethod = stored.StrengthMethod;
        f.cohesion = stored.cohesion;
        f.FrictionAngle = stored.FrictionAngle;
    }
    Fills.resize(static_cast<std::size_t>(FillCount) + 1);

    SlopeSeismicIncluded = s.SeismicIncluded;
    if (s.SeismicIncluded) {
        PGAh = s.PGAh;
        PGAv = s.PGAv;
        QuasiStaticRatio = s.QuasiStaticRatio;
        ResidualFrictionRatio = s.ResidualFrictionRatio;
        ResidualCohesionRatio = s.ResidualCohesionRatio;
        SeismicKh = QuasiStaticRatio * PGAh;
        SeismicKv = QuasiStaticRatio * PGAv;
    }
}

bool SlopeModelHasData() {
    return SlopeLineCount > 0 || PhreaticPointCount > 0 || !SlopeSurfaceLoads.empty() || FillCount >= 2 ||
           SlopeSeismicIncluded;
}
