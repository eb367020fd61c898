// A small reader of C++ text for the source checks: the code without comments, literals and
// preprocessor lines, and its tokens.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

namespace layout {

// The text without comments, string and character literals and
// preprocessor lines (each replaced by a blank).
inline std::string Code(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    // Stays true at the start of the text and after each newline, and through leading blanks, so
    // an indented `#` still begins a preprocessor line.
    bool lineStart = true;
    while (i < text.size()) {
        const char c = text[i];
        if (lineStart && (c == ' ' || c == '\t')) {
            out += c;
            ++i;
            continue;
        }
        // The directive is dropped up to its newline, which is left for the next pass to copy so
        // that lineStart is set again; a backslash right before a newline also drops that newline,
        // so continued lines go with it.
        if (lineStart && c == '#') {
            // To the end of the line, with continuations.
            while (i < text.size() && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        // One blank stands for the comment so that the tokens on either side stay apart; an
        // unclosed comment runs to the end of the text.
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
            out += ' ';
            continue;
        }
        // An R right after a name character belongs to that name, not to a raw literal. For
        // R"x(a)x" the delimiter is x and the literal ends at `)x"` searched from the `(`; without
        // a `(` the quote falls through to the plain literal below.
        if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
            (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
            const std::size_t open = text.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
                const std::size_t end = text.find(close, open);
                i = end == std::string::npos ? text.size() : end + close.size();
                out += " \"\" ";
                continue;
            }
        }
        if (c == '"' || c == '\'') {
            // A digit separator (1'000) is no character literal.
            if (c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))) {
                ++i;
                continue;
            }
            ++i;
            // A backslash skips the character after it, so `\"` does not end the literal; an
            // unclosed literal runs to the end.
            while (i < text.size() && text[i] != c) {
                if (text[i] == '\\') ++i;
                ++i;
            }
            ++i;
            out += " \"\" ";
            continue;
        }
        if (c == '\n') lineStart = true;
        out += c;
        ++i;
    }
    return out;
}

// Names and keywords come out whole, `::` as one token, and every other non-blank character alone:
// `a::b<int>` gives a, ::, b, <, int, > and 12 gives 1, 2.
inline std::vector<std::string> Tokens(const std::string& code) {
    std::vector<std::string> t;
    std::size_t i = 0;
    while (i < code.size()) {
        const unsigned char c = static_cast<unsigned char>(code[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalpha(c) || c == '_') {
            std::size_t j = i;
            while (j < code.size() && (std::isalnum(static_cast<unsigned char>(code[j])) || code[j] == '_')) ++j;
            t.push_back(code.substr(i, j - i));
            i = j;
        } else if (c == ':' && i + 1 < code.size() && code[i + 1] == ':') {
            t.emplace_back("::");
            i += 2;
        } else {
            t.emplace_back(1, static_cast<char>(c));
            ++i;
        }
    }
    return t;
}

}  // namespace layout
