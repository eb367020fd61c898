/*
 * Turns a cone penetration sounding text into checked records, and converts a sounding between
 * unit systems. ReadCPTSoundingFile reads the file's bytes under a size cap and hands them to
 * ReadCPTSoundingText. That function splits the text at blanks, parses each token with
 * SoundingNumber and groups every four numbers into a record. It then drops a descending tail and
 * validates the result with CheckCPTSounding. Refusal messages share Where and ColumnNames, so
 * every error names the record, the line and the column. ConvertCPTSounding scales depths and
 * pressures by unit factors and skips records whose depth does not increase.
 */
#include "model/CPTSounding.h"

#include <algorithm>
#include <cmath>
#include "model/BinaryFile.h"
#include <iterator>

#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

namespace {

// The read asks for one byte past this limit, so a result longer than the limit shows that the
// file exceeds it.
constexpr std::size_t MaxSoundingFileBytes = 64u * 1024u * 1024u;
constexpr int NumbersPerRecord = 4;

// Only these six ASCII blanks split tokens; any other byte, including a non-ASCII one, belongs to
// the number being read.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Indexed by column (0 depth to 3 side friction), the same order in which a record's four numbers
// are read.
const char* const ColumnNames[NumbersPerRecord] = {"DEPTH", "TIP RESISTANCE (qc)", "TIP WATER PRESSURE (u)",
                                                   "SIDE FRICTION (fs)"};

std::string Where(int Record, int Line) {
    return "RECORD " + std::to_string(Record) + " OF THE CPT DATA FILE (LINE " + std::to_string(Line) + ")";
}

// One number of the sounding: written with a point whatever the system's
// separator, so a comma is refused and the point is handed to the number
// parser as the system's separator.
double SoundingNumber(std::string_view Token, int Record, int Line, int Column) {
    // A copy, because the point is rewritten in place before parsing.
    std::string text(Token);
    for (char& c : text) {
        // The comma is refused before parsing, so under a comma-decimal system "1,5" cannot pass
        // as 1.5.
        if (c == ',') RaiseProgramError(CPTRecordNotANumberMessage(Record, Line, Column, Token));
        if (c == '.') c = DecimalSeparator;
    }
    double value = 0.0;
    if (!TryTextToFloat(text, value)) RaiseProgramError(CPTRecordNotANumberMessage(Record, Line, Column, Token));
    // This limit is checked per token, so the message can quote the offending text itself.
    if (std::fabs(value) > MaxCPTValue)
        RaiseProgramError("THE CPT DATA FILE HOLDS THE NUMBER " + std::string(Token) +
                          ", WHICH IS TOO LARGE FOR A DEPTH OR A PRESSURE");
    return value;
}

std::string Fixed3(double Value) { return FloatToTextFixed(Value, 15, 3); }

}  // namespace

std::string CPTRecordNotANumberMessage(int Record, int Line, int Column, std::string_view Token) {
    // The text is shown as far as it is printable, and not beyond a few words.
    std::string shown;
    // At most 24 characters are shown, with non-printable bytes as '?'; a 30-character token shows
    // its first 24 followed by "...".
    for (char c : Token.substr(0, 24)) shown += (c >= ' ' && c <= '~') ? c : '?';
    if (Token.size() > 24) shown += "...";
    const bool comma = Token.find(',') != std::string_view::npos;
    // Clamping keeps an out-of-range Column from indexing past ColumnNames.
    return Where(Record, Line) + ": '" + shown + "' IS NOT A NUMBER FOR ITS " +
           ColumnNames[std::clamp(Column, 0, NumbersPerRecord - 1)] +
           (comma ? " (DECIMALS ARE WRITTEN WITH A POINT)" : "") + ". " + CPTDataFileMessage;
}

std::string CPTRecordTooShortMessage(int Record, int Line, int Numbers) {
    return Where(Record, Line) + " ENDS AFTER " + std::to_string(Numbers) + (Numbers == 1 ? " NUMBER" : " NUMBERS") +
           ". " + CPTDataFileMessage;
}

TCPTSounding ReadCPTSoundingText(std::string_view Text) {
    TCPTSounding sounding;
    double numbers[NumbersPerRecord] = {};
    int filled = 0;
    int line = 1;        // the line being read
    int recordLine = 1;  // the line where the record being read starts
    std::size_t i = 0;
    while (i < Text.size()) {
        if (IsSeparator(Text[i])) {
            if (Text[i] == '\n') ++line;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < Text.size() && !IsSeparator(Text[end])) ++end;
        // A record can span lines, so the too-short message reports the line of its first number;
        // a bad number reports its own line.
        if (filled == 0) recordLine = line;
        const int recordNumber = static_cast<int>(sounding.Records.size()) + 1;
        numbers[filled] = SoundingNumber(Text.substr(i, end - i), recordNumber, line, filled);
        ++filled;
        i = end;
        if (filled == NumbersPerRecord) {
            TCPTRecord record{numbers[0], numbers[1], numbers[2], numbers[3]};
            // Only an exact zero is replaced, and -0.0 compares equal to it; 0.0004 stays as read.
            if (record.Tip == 0.0) record.Tip = CPTZeroTipReplacement;
            sounding.Records.push_back(record);
            filled = 0;
        }
    }
    // Ten numbers give two records and a third holding 2, so the refusal reads "RECORD 3 ... ENDS
    // AFTER 2 NUMBERS".
    if (filled != 0)
        RaiseProgramError(
            CPTRecordTooShortMessage(static_cast<int>(sounding.Records.size()) + 1, recordLine, filled));
    // Set before trimming, so RecordsRead still counts the dropped tail.
    sounding.RecordsRead = static_cast<int>(sounding.Records.size());
    // A sounding that ends while the cone is drawn back lists shallower
    // depths last; those records are no part of the profile.
    while (sounding.Records.size() >= 2 &&
           sounding.Records[sounding.Records.size() - 2].Depth > sounding.Records.back().Depth)
        sounding.Records.pop_back();
    // Trimming removes only a strictly descending tail: depths 1, 2, 3, 2.5, 2 keep 1, 2, 3. An
    // equal or decreasing depth anywhere else reaches this check and is refused.
    CheckCPTSounding(sounding);
    return sounding;
}

TCPTSounding ReadCPTSoundingFile(const std::string& Path) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    // A sounding is a file the user chose: a link to it is followed.
    switch (TryReadFileStart(Path, MaxSoundingFileBytes + 1, bytes, &reason, TFileOrigin::Chosen)) {
    case TFileReadOutcome::Missing: RaiseProgramError("CANNOT OPEN THE CPT DATA FILE " + Path);
    case TFileReadOutcome::Failed: RaiseProgramError("CANNOT READ THE CPT DATA FILE " + Path + ": " + reason);
    case TFileReadOutcome::Read: break;
    }
    // The size is checked after reading, against bytes that were capped at one past the limit.
    if (bytes.size() > MaxSoundingFileBytes)
        RaiseProgramError("THE CPT DATA FILE " + Path + " IS LARGER THAN 64 MB");
    return ReadCPTSoundingText(std::string(bytes.begin(), bytes.end()));
}

void CheckCPTSounding(const TCPTSounding& Sounding) {
    const auto& records = Sounding.Records;
    const std::size_t count = records.size();
    // Count limits are tested before any record, so a sounding too short or too long is refused
    // whatever its values.
    if (count < 3) RaiseProgramError(CPTTooFewRecordsMessage);
    if (count > static_cast<std::size_t>(MaxCPTRecords))
        RaiseProgramError("THE CPT SOUNDING HOLDS " + std::to_string(count) + " RECORDS; AT MOST " +
                          std::to_string(MaxCPTRecords) + " CAN BE LAYERED");
    for (std::size_t k = 0; k < count; ++k) {
        const TCPTRecord& r = records[k];
        for (double v : {r.Depth, r.Tip, r.TipWater, r.Side}) {
            // !isfinite also catches NaN, which the magnitude comparison alone would let through.
            if (!std::isfinite(v) || std::fabs(v) > MaxCPTValue)
                RaiseProgramError("RECORD " + std::to_string(k + 1) +
                                  " OF THE CPT SOUNDING HOLDS A NUMBER TOO LARGE FOR A DEPTH OR A PRESSURE");
        }
        if (r.Depth < 0.0)
            RaiseProgramError("RECORD " + std::to_string(k + 1) + " OF THE CPT SOUNDING IS AT A NEGATIVE DEPTH (" +
                              Fixed3(r.Depth) + "): DEPTHS ARE MEASURED DOWN FROM THE GROUND SURFACE");
        if (r.Tip < 0.0)
            RaiseProgramError("RECORD " + std::to_string(k + 1) +
                              " OF THE CPT SOUNDING HOLDS A NEGATIVE TIP RESISTANCE (" + Fixed3(r.Tip) + ")");
        // Written as !(a > b) so that equal depths and NaN depths are both refused.
        if (k > 0 && !(r.Depth > records[k - 1].Depth))
            RaiseProgramError("THE DEPTHS OF THE CPT SOUNDING MUST INCREASE: RECORD " + std::to_string(k + 1) +
                              " IS AT " + Fixed3(r.Depth) + ", RECORD " + std::to_string(k) + " AT " +
                              Fixed3(records[k - 1].Depth));
    }
}

int DefaultMinPointsPerLayer(int RecordCount) {
    // RecordCount 150 gives 7.5, rounded to 8 under the default rounding mode; 250 gives 12.5,
    // rounded to 12; 100 gives 5, which is not above 5, so 5.
    const double proposed = std::nearbyint(RecordCount / 20.0);
    return proposed > 5.0 ? static_cast<int>(proposed) : 5;
}

TCPTSoundingUnits DefaultCPTSoundingUnits(uint8_t System) {
    // System 1 proposes metres and MPa for all three pressures; any other value proposes feet, tsf
    // for tip and side, and psi for tip water.
    if (System == 1) return TCPTSoundingUnits{1, 3, 3, 3};
    return TCPTSoundingUnits{0, 0, 2, 0};
}

TCPTSounding ConvertCPTSounding(const TCPTSounding& Sounding, uint8_t FromSystem, const TCPTSoundingUnits& From,
                                uint8_t ToSystem, const TCPTSoundingUnits& To) {
    // A DepthUnit of -1 falls back to FromSystem's length unit; To.DepthUnit is never read.
    const int fromDepthUnit = From.DepthUnit >= 0 ? From.DepthUnit : (FromSystem == 1 ? 1 : 0);
    const int toDepthUnit = ToSystem == 1 ? 1 : 0;
    // FeetMetreFactor is applied only when the units differ, and receives the source unit.
    const double depthFactor = fromDepthUnit == toDepthUnit ? 1.0 : FeetMetreFactor(fromDepthUnit);
    const double tipFactor = CPTPressureFactor(From.TipUnit, To.TipUnit);
    const double tipWaterFactor = CPTPressureFactor(From.TipWaterUnit, To.TipWaterUnit);
    const double sideFactor = CPTPressureFactor(From.SideUnit, To.SideUnit);

    TCPTSounding converted;
    for (std::size_t k = 0; k < Sounding.Records.size(); ++k) {
        const TCPTRecord& r = Sounding.Records[k];
        // Each record is compared with the preceding input record, not the last one kept: depths
        // 1, 3, 2, 4 convert as 1, 3, 4.
        if (k > 0 && !(r.Depth > Sounding.Records[k - 1].Depth)) continue;
        converted.Records.push_back(TCPTRecord{r.Depth * depthFactor, r.Tip * tipFactor,
                                               r.TipWater * tipWaterFactor, r.Side * sideFactor});
    }
    // Skipped records are not counted, unlike in ReadCPTSoundingText.
    converted.RecordsRead = static_cast<int>(converted.Records.size());
    return converted;
}
