#include "app/AnsiText.h"

namespace {

// Unicode of the bytes 0x80..0x9F of Windows-1252 (0 where the code page has none).
constexpr char16_t High1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString FromAnsi(const std::string& text) {
    QString s;
    s.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char c : text) {
        if (c >= 0x80 && c <= 0x9F)
            s.append(High1252[c - 0x80] ? QChar(High1252[c - 0x80]) : QChar(u'?'));
        else
            s.append(QChar(static_cast<char16_t>(c)));
    }
    return s;
}

std::string ToAnsi(const QString& text) {
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            s.push_back(static_cast<char>(u));
            continue;
        }
        char out = '?';
        for (int k = 0; k < 32; ++k)
            if (High1252[k] == u && u != 0) out = static_cast<char>(0x80 + k);
        s.push_back(out);
    }
    return s;
}
