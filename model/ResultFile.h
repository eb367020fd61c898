#pragma once
// Result files: semicolon-separated text that a spreadsheet opens directly.
//
// Every result file is 8-bit Windows-1252 text with CR LF line ends and ";"
// between cells; numbers use the decimal separator of the system
// (`DecimalSeparator`) and are written by FloatToTextFixed. A temporary result
// file starts with "sep=;", a title in capitals and an empty line, then an
// optional block of inputs (label;value;unit) and one or more tables (a header
// row, a row of units and one row per result).
//
// TResultText builds the bytes of a file in memory; WriteResultFile puts them
// on disk through a temporary file in the same folder that replaces the
// target only when it is complete, so a failed write never leaves a partial
// result file behind.
#include <string>
#include <string_view>
#include <vector>

#include "model/Globals.h"

// Windows-1252 text from UTF-8. A character that Windows-1252 lacks becomes
// "?"; a byte that does not begin a valid UTF-8 sequence is taken to be a
// Windows-1252 character already and is kept as it is.
std::string Utf8ToWindows1252(std::string_view Text);

class TResultText {
public:
    // Texts given to these members are UTF-8 (the program's own literals and
    // captions); they are stored as Windows-1252.

    // "sep=;", the title and an empty line.
    void Begin(std::string_view Title);
    // One input: Label;Value;Unit, or Label;Value when Unit is empty. A label
    // ending in ";" already is not given a second one.
    void Input(std::string_view Label, double Value, int Precision, int Digits, std::string_view Unit = {});
    void InputText(std::string_view Label, std::string_view Value, std::string_view Unit = {});
    // One row: the cells joined by Separator (";" or, in some tables, " ; ").
    void Row(const std::vector<std::string>& Cells, std::string_view Separator = ";");
    // One line of text as it is given.
    void Line(std::string_view Text);
    // One line of text that is Windows-1252 already (texts of the model).
    void Line8Bit(std::string_view Text);
    void EmptyLine();
    // Notes on what the results rest on: each line of each text (texts may
    // hold several lines) as a line of its own, after "NOTE: ".
    void Notes(const std::vector<std::string>& Texts);

    // A number as every result file writes it: FloatToTextFixed.
    static std::string Number(double Value, int Precision, int Digits);

    // The file's bytes so far.
    const std::string& Bytes() const { return Bytes_; }

private:
    std::string Bytes_;
};

// Writes the bytes to Path: into a temporary file in the same folder, which
// then replaces Path. On failure Path is left as it was, the temporary file is
// removed and EProgramError names the file and the reason.
void WriteResultFile(const std::string& Path, const std::string& Bytes);

// --- the strength data file ("Save Strength Data and Parameters") -----------------

// Cell writers: the text of one cell including its closing ";", or an empty
// text when the column is absent. Numbers in general notation with at most 10
// significant digits and the decimal separator; integers in plain decimal.
std::string AppendCsvFloat(double Value);
// The number for silt and clay; an empty cell for every other material.
std::string AppendCsvFloatForMaterial(TMaterial Material, double Value);
std::string AppendCsvFloatIf(bool Available, bool ColumnExists, double Value);
std::string AppendCsvTextIf(std::string_view Text, bool Available, bool ColumnExists);
std::string AppendCsvIntIf(int32_t Value, bool Available, bool ColumnExists);

// The bytes of the strength data file for layers 1..LayerCount of `Layers`,
// with the captions of the current `UnitSystem`: the layer data and the
// strength parameters that the last strength calculation left in the layers.
// Optional columns appear only when some layer has the datum.
std::string StrengthDataFileText();
