// Writes the three reference files of the program folder from their readable sources:
//   materials_classification.csv -> "MATERIALS CLASSIFICATION.zkc"
//   hp_piles.csv                 -> "AISC Shapes Database v14.1-HP.zkc"
//   sheet_piles.csv              -> "Standard Sheet Piles.zkc"
// Usage: generate_reference_files <source folder> <program folder>
//
// The binary layouts (little-endian, packed, no header):
//   materials: int32 n, n x TStr20 (length byte + 20 bytes), int32 m, m x TStr20.
//   H piles:   150-byte records: name (length byte + 10 bytes), 16 doubles in the order
//              Weight Area Depth FlangeWidth WebThickness FlangeThickness Ix Zx Sx rx Iy Zy Sy ry J Cw,
//              metric name (length byte + 10 bytes).
//   sheet piles: 23-byte records: name (length byte + 6 bytes), Sx, Ix.
// Each file replaces its target atomically through the file module (a temporary file in the
// program folder, renamed over the target only when complete). Any fault in a source stops the generator with a message and exit code 1.
#include "model/BinaryFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One CSV file: the header row names the columns; blank lines and lines starting with '#' are
// comments. Fields hold no commas and no quotes.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lineNumbers;
    std::string fileName;

    int Column(const std::string& name) const {
        auto it = std::find(header.begin(), header.end(), name);
        if (it == header.end()) throw SourceError(fileName + ": no column \"" + name + "\"");
        return static_cast<int>(it - header.begin());
    }
};

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    for (auto& f : fields) {
        const auto first = f.find_first_not_of(" \t");
        const auto last = f.find_last_not_of(" \t");
        f = first == std::string::npos ? std::string() : f.substr(first, last - first + 1);
    }
    return fields;
}

CsvTable ReadCsv(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (TryReadFileStart(path.string(), SIZE_MAX, bytes) != TFileReadOutcome::Read)
        throw SourceError("cannot open " + path.string());
    const std::string text(bytes.begin(), bytes.end());
    CsvTable table;
    table.fileName = path.filename().string();
    int lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        auto fields = SplitFields(line);
        if (table.header.empty()) {
            table.header = fields;
            continue;
        }
        if (fields.size() != table.header.size()) {
            throw SourceError(table.fileName + " line " + std::to_string(lineNumber) + ": " +
                              std::to_string(fields.size()) + " fields, the header has " +
                              std::to_string(table.header.size()));
        }
        table.rows.push_back(std::move(fields));
        table.lineNumbers.push_back(lineNumber);
    }
    if (table.header.empty()) throw SourceError(table.fileName + ": no header row");
    return table;
}

double ParseNumber(const CsvTable& t, std::size_t row, const std::string& column) {
    const std::string& text = t.rows[row][t.Column(column)];
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        throw SourceError(t.fileName + " line " + std::to_string(t.lineNumbers[row]) + ": \"" + text +
                          "\" in column " + column + " is not a number");
    }
    return value;
}

int ParseIndex(const CsvTable& t, std::size_t row, const std::string& column) {
    const std::string& text = t.rows[row][t.Column(column)];
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw SourceError(t.fileName + " line " + std::to_string(t.lineNumbers[row]) + ": \"" + text +
                          "\" in column " + column + " is not a whole number");
    }
    return value;
}

// The little-endian writer of the file module, with the length-prefixed text
// fields of the reference files.
class ByteWriter {
public:
    void Int32(int32_t v) { out_.Int32(v); }
    void Double(double v) { out_.Double(v); }
    // A length-prefixed text field of `width` character bytes, padded with zero bytes.
    void Text(const std::string& text, std::size_t width, const std::string& what) {
        if (text.size() > width) {
            throw SourceError(what + " \"" + text + "\" is longer than " + std::to_string(width) + " characters");
        }
        out_.Byte(static_cast<std::uint8_t>(text.size()));
        out_.Chars(text);
        out_.Zeros(width - text.size());
    }
    const std::vector<std::uint8_t>& Bytes() const { return out_.Data(); }

private:
    TByteWriter out_;
};

bool IsUpperCaseText(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](unsigned char c) { return c >= 'a' && c <= 'z'; });
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::uint8_t> BuildMaterialsFile(const CsvTable& t) {
    std::map<int, std::string> materials, symbols;
    const int kindCol = t.Column("kind"), textCol = t.Column("text");
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& kind = t.rows[r][kindCol];
        const int index = ParseIndex(t, r, "index");
        const std::string& text = t.rows[r][textCol];
        const std::string where = t.fileName + " line " + std::to_string(t.lineNumbers[r]);
        std::map<int, std::string>* list = nullptr;
        if (kind == "MATERIAL") {
            if (text.size() > 19 || !IsUpperCaseText(text) ||
                !(EndsWith(text, "GRAVEL") || EndsWith(text, "SAND") || EndsWith(text, "SILT") ||
                  EndsWith(text, "CLAY"))) {
                throw SourceError(where + ": a material name is upper case, at most 19 characters, and ends in "
                                          "GRAVEL, SAND, SILT or CLAY");
            }
            list = &materials;
        } else if (kind == "USCS") {
            // A project document keeps 19 characters of a layer's symbol.
            if (text.empty() || text.size() > 19 || !IsUpperCaseText(text)) {
                throw SourceError(where + ": a USCS symbol is upper case and at most 19 characters");
            }
            list = &symbols;
        } else {
            throw SourceError(where + ": unknown kind \"" + kind + "\"");
        }
        if (!list->emplace(index, text).second) throw SourceError(where + ": index repeated");
    }
    auto checkDense = [&](const std::map<int, std::string>& list, const char* what) {
        int expected = 1;
        for (const auto& [index, text] : list) {
            if (index != expected++) throw SourceError(t.fileName + ": the " + std::string(what) + " indexes are not 1, 2, 3, ...");
        }
    };
    checkDense(materials, "material");
    checkDense(symbols, "USCS");
    if (materials.empty()) throw SourceError(t.fileName + ": no material names");
    if (symbols.size() < 25) throw SourceError(t.fileName + ": the pick list needs at least 25 USCS symbols");

    ByteWriter w;
    w.Int32(static_cast<int32_t>(materials.size()));
    for (const auto& [index, text] : materials) w.Text(text, 20, "material name");
    w.Int32(static_cast<int32_t>(symbols.size()));
    for (const auto& [index, text] : symbols) w.Text(text, 20, "USCS symbol");
    return w.Bytes();
}

std::vector<std::uint8_t> BuildHPPileFile(const CsvTable& t) {
    // Record order of the doubles in the table file.
    static const std::array<const char*, 16> kFileOrder = {"Weight", "Area", "Depth", "FlangeWidth",
                                                           "WebThickness", "FlangeThickness", "Ix", "Zx",
                                                           "Sx", "rx", "Iy", "Zy", "Sy", "ry", "J", "Cw"};
    if (t.rows.empty() || t.rows.size() > 21) throw SourceError(t.fileName + ": the table holds 1 to 21 sections");
    ByteWriter w;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        w.Text(t.rows[r][t.Column("USAName")], 10, "section name");
        for (const char* column : kFileOrder) {
            const double v = ParseNumber(t, r, column);
            if (!(v > 0)) throw SourceError(t.fileName + " line " + std::to_string(t.lineNumbers[r]) + ": " + column + " must be positive");
            w.Double(v);
        }
        w.Text(t.rows[r][t.Column("MetricName")], 10, "metric name");
    }
    if (w.Bytes().size() != 150 * t.rows.size()) throw SourceError("internal: H-pile record size");
    return w.Bytes();
}

std::vector<std::uint8_t> BuildSheetPileFile(const CsvTable& t) {
    // Two rows ("STIFF", "CUSTOM") are appended by the reader, so the file holds at most 13.
    if (t.rows.empty() || t.rows.size() > 13) throw SourceError(t.fileName + ": the table holds 1 to 13 sections");
    ByteWriter w;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        w.Text(t.rows[r][t.Column("Name")], 6, "sheet-pile name");
        const double sx = ParseNumber(t, r, "Sx"), ix = ParseNumber(t, r, "Ix");
        ParseNumber(t, r, "Depth");
        if (!(sx > 0) || !(ix > 0)) throw SourceError(t.fileName + " line " + std::to_string(t.lineNumbers[r]) + ": Sx and Ix must be positive");
        w.Double(sx);
        w.Double(ix);
    }
    if (w.Bytes().size() != 23 * t.rows.size()) throw SourceError("internal: sheet-pile record size");
    return w.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate_reference_files <source folder> <program folder>\n";
        return 2;
    }
    try {
        const fs::path source = argv[1], program = argv[2];
        fs::create_directories(program);
        // Build all three before writing any, so a fault in one source leaves every file as it was.
        const std::vector<std::uint8_t> materials = BuildMaterialsFile(ReadCsv(source / "materials_classification.csv"));
        const std::vector<std::uint8_t> hp = BuildHPPileFile(ReadCsv(source / "hp_piles.csv"));
        const std::vector<std::uint8_t> sheets = BuildSheetPileFile(ReadCsv(source / "sheet_piles.csv"));
        WriteFileReplacing((program / "MATERIALS CLASSIFICATION.zkc").string(), materials);
        WriteFileReplacing((program / "AISC Shapes Database v14.1-HP.zkc").string(), hp);
        WriteFileReplacing((program / "Standard Sheet Piles.zkc").string(), sheets);
    } catch (const std::exception& e) {
        std::cerr << "generate_reference_files: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
