#pragma once
// A cone penetration sounding: the records of depth, tip resistance qc, tip
// water pressure u and side friction fs that a sounding text file holds, the
// reader of that text, and the conversion of a sounding between unit systems.
//
// The sounding file is plain text: numbers written with a decimal point (never
// a comma, whatever the system's number format), separated by blanks, tabs or
// line ends and read one after another, four to a record, so a record may be
// spread over lines or share one. The file carries no units: depths are in the
// length unit of the layering's unit system (ft or m), the three pressures in
// the units the user chose for them (0 tsf, 1 psf, 2 psi, 3 MPa, 4 kPa).
//
// The sounding read is the working copy of the layering: it is held in memory
// only, so no file next to the user's sounding is written or deleted.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TCPTRecord {
    double Depth = 0.0;
    double Tip = 0.0;       // qc
    double TipWater = 0.0;  // u
    double Side = 0.0;      // fs
    bool operator==(const TCPTRecord&) const = default;
};

// The records of a sounding in file order (0-based).
struct TCPTSounding {
    std::vector<TCPTRecord> Records;
    // Records read from the text, including the trailing records of
    // decreasing depth that were dropped from Records.
    int RecordsRead = 0;
    bool operator==(const TCPTSounding&) const = default;
};

// Refusals of the reader and of the sounding checks.
// What every record holds, in the order of the file; the refusals of a
// record end with it.
inline constexpr const char* CPTDataFileMessage =
    "EACH RECORD OF A CPT DATA FILE HOLDS 4 NUMBERS, IN THIS ORDER: DEPTH, TIP RESISTANCE (qc), TIP WATER PRESSURE "
    "(u), SIDE FRICTION (fs)";
// The refusal of a number of the file that cannot be read: Record (from 1) and
// Line (from 1) where it stands, Column (0 depth, 1 qc, 2 u, 3 fs) and its text.
std::string CPTRecordNotANumberMessage(int Record, int Line, int Column, std::string_view Token);
// The refusal of a last record that ends after Numbers (1 to 3) numbers.
std::string CPTRecordTooShortMessage(int Record, int Line, int Numbers);
inline constexpr const char* CPTTooFewRecordsMessage =
    "THE CPT DATA FILE MUST HOLD AT LEAST 3 RECORDS OF INCREASING DEPTH";

// The most records a sounding may hold: the layering refits its growing
// window at every record, so its work grows with the square of a layer's
// length.
inline constexpr int MaxCPTRecords = 20000;
// The largest magnitude a number of the sounding may have; a larger one is no
// reading of depth or pressure, and its squares would overflow the fit.
inline constexpr double MaxCPTValue = 1.0e9;
// Tip resistance that a reading of exactly 0 becomes.
inline constexpr double CPTZeroTipReplacement = 0.001;

// Reads a sounding text: records of four numbers (depth, qc, u, fs); a qc of
// exactly 0 becomes 0.001. White space after the last record is ignored.
// Trailing records whose depth is smaller than that of the record before are
// dropped, repeatedly from the end. Then the sounding is checked by
// CheckCPTSounding. Raises EProgramError:
// - CPTRecordNotANumberMessage for a number that cannot be read (a comma, a
//   letter, "nan", "inf", ...), CPTRecordTooShortMessage for a last record of
//   fewer than four numbers;
// - a message naming the number for a magnitude above MaxCPTValue;
// - the messages of CheckCPTSounding.
TCPTSounding ReadCPTSoundingText(std::string_view Text);

// ReadCPTSoundingText of the file's bytes. A file that cannot be opened or
// read, or one larger than 64 MB, raises EProgramError naming the file.
TCPTSounding ReadCPTSoundingFile(const std::string& Path);

// Refuses a sounding that cannot be layered: fewer than 3 records
// (CPTTooFewRecordsMessage), more than MaxCPTRecords (the message names the
// count), a number that is not finite or above MaxCPTValue in magnitude, a
// negative depth (depths are measured down from the ground surface) or a
// negative tip resistance, and a depth that does not increase over the record
// before (the message names the record and both depths). Each message names
// the first record at fault.
void CheckCPTSounding(const TCPTSounding& Sounding);

// "MIN POINTS PER LAYER" proposed for a sounding of RecordCount records:
// RecordCount / 20 rounded to the nearest whole number (halves to even) when
// that exceeds 5, else 5.
int DefaultMinPointsPerLayer(int RecordCount);

// Units of a sounding: the depth unit (0 ft, 1 m, -1 not chosen, which stands
// for the length unit of the unit system in force) and the three pressure
// units (0 tsf, 1 psf, 2 psi, 3 MPa, 4 kPa; -1 not chosen).
struct TCPTSoundingUnits {
    int DepthUnit = -1;
    int TipUnit = 0;
    int TipWaterUnit = 2;
    int SideUnit = 0;
    bool operator==(const TCPTSoundingUnits&) const = default;
};

// The pressure units a unit system starts with (US: tip tsf, tip water psi,
// side tsf; SI: MPa for all three) and its length unit as the depth unit.
TCPTSoundingUnits DefaultCPTSoundingUnits(uint8_t System);

// The sounding converted from the units From (held while FromSystem was in
// force) to the pressure units of To under the unit system ToSystem; the
// depths go into the length unit of ToSystem (To.DepthUnit is not read).
// Depths: when the depth
// unit of From (or the length unit of FromSystem when none was chosen) is not
// the length unit of ToSystem, each depth is multiplied by FeetMetreFactor of
// that unit. Pressures: each is multiplied by CPTPressureFactor of its old and
// new unit (a unit that did not change keeps the value). The result holds the
// first record and every record whose depth exceeds that of the record before
// it; its RecordsRead is its record count.
TCPTSounding ConvertCPTSounding(const TCPTSounding& Sounding, uint8_t FromSystem, const TCPTSoundingUnits& From,
                                uint8_t ToSystem, const TCPTSoundingUnits& To);
