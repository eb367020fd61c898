#pragma once
// Reading a page's typed numbers field by field. A page names the inputs it
// reads by a field enum of its own whose last enumerator is `Count`; its
// engine gives each field's message, and the page maps each field to its
// control in one TFieldTable. Reading a field gives its value, or the message
// that its text is no number, and the text the page writes back into the
// field when the value is replaced.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "model/ProgramError.h"

// A value replaced as it is read: Value takes the place of the typed one (when
// empty the typed value stays) and the field shows Text.
struct TFieldReplacement {
    std::optional<double> Value;
    std::string Text;
};

struct TFieldReading {
    std::optional<double> Value;           // empty: the text is no number
    std::string Message;                   // set when Value is empty
    std::optional<std::string> WriteBack;  // the text the page writes into the field
};

// Reads Text as a number with `DecimalSeparator` (TryTextToFloat); Message is
// the reading's message when it is no number.
TFieldReading ReadNumberField(const std::string& Text, const std::string& Message);
// The same; a negative value is replaced as Negative says.
TFieldReading ReadNumberField(const std::string& Text, const std::string& Message, const TFieldReplacement& Negative);

// The number of a field enum's fields.
template <class TField>
inline constexpr std::size_t FieldCount = static_cast<std::size_t>(TField::Count);

// The message a table raises for a field it does not map.
inline constexpr const char* kUnmappedFieldMessage = "A FIELD OF THIS PAGE HAS NO CONTROL TO READ IT FROM";

// A page's controls by field: every field of TField mapped exactly once. A
// table missing a field or naming one twice raises EProgramError as it is
// built, so a constexpr table with such a fault does not compile.
template <class TField, class TControl>
class TFieldTable {
public:
    using TEntry = std::pair<TField, TControl>;

    template <std::size_t N>
    constexpr explicit TFieldTable(const TEntry (&Entries)[N]) {
        std::array<bool, FieldCount<TField>> seen{};
        for (const TEntry& e : Entries) {
            const auto i = static_cast<std::size_t>(e.first);
            if (i >= FieldCount<TField> || seen[i] || !e.second) RaiseProgramError(kUnmappedFieldMessage);
            seen[i] = true;
            controls_[i] = e.second;
        }
        for (bool s : seen)
            if (!s) RaiseProgramError(kUnmappedFieldMessage);
    }

    constexpr TControl operator[](TField Field) const { return controls_[static_cast<std::size_t>(Field)]; }

private:
    std::array<TControl, FieldCount<TField>> controls_{};
};

// The texts a page gathers of its fields, keyed by its field enum. An empty
// entry is a field the user has not changed since the program last wrote it:
// the reading keeps its value in use, so a value shown with few decimals is
// never read back from its text.
template <class TField>
class TFieldTexts {
public:
    const std::optional<std::string>& operator[](TField Field) const { return texts_[static_cast<std::size_t>(Field)]; }
    std::optional<std::string>& operator[](TField Field) { return texts_[static_cast<std::size_t>(Field)]; }
    bool operator==(const TFieldTexts&) const = default;

private:
    std::array<std::optional<std::string>, FieldCount<TField>> texts_{};
};

// The texts of every field of TField in field order, each as TextOf(field)
// gives it: a string, or an optional one that is empty for a field with no
// text.
template <class TField, class TTextOf>
TFieldTexts<TField> GatherFieldTexts(TTextOf&& TextOf) {
    TFieldTexts<TField> texts;
    for (std::size_t i = 0; i < FieldCount<TField>; ++i) {
        const auto field = static_cast<TField>(i);
        texts[field] = TextOf(field);
    }
    return texts;
}

// A text the page writes back into one of its fields after a reading.
template <class TField>
struct TFieldWrite {
    TField Field;
    std::string Text;
    bool operator==(const TFieldWrite&) const = default;
};
