// Reading a typed number field by field, and the tables that map a page's
// fields to its controls.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/FieldReading.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"

namespace {

struct ReadCase {
    const char* Text;
    std::optional<TFieldReplacement> Negative;
    std::optional<double> Value;
    std::optional<std::string> WriteBack;
};

const std::string kMessage = "Please provide a valid number for the test field";

TEST(FieldReading, ValueMessageAndWriteBack) {
    const TFieldReplacement toZero{0.0, "0"};
    const TFieldReplacement showZero{std::nullopt, "0"};
    const ReadCase cases[] = {
        {"2.5", std::nullopt, 2.5, std::nullopt},
        {"-3", std::nullopt, -3.0, std::nullopt},       // no rule: a negative value stays, nothing written
        {"-3", toZero, 0.0, "0"},                       // replaced, and the field shows the replacement
        {"-3", showZero, -3.0, "0"},                    // kept, the field shows "0"
        {"0", toZero, 0.0, std::nullopt},               // zero is no negative value
        {"3", toZero, 3.0, std::nullopt},
        {"1..5", std::nullopt, std::nullopt, std::nullopt},
        {"", toZero, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
    };
    DecimalSeparator = '.';
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TFieldReading r = c.Negative ? ReadNumberField(c.Text, kMessage, *c.Negative)
                                           : ReadNumberField(c.Text, kMessage);
        EXPECT_EQ(r.Value, c.Value);
        // The message comes with a text that is no number, and only then.
        EXPECT_EQ(r.Message, c.Value ? std::string() : kMessage);
        EXPECT_EQ(r.WriteBack, c.WriteBack);
    }
}

enum class TTestField { First, Second, Third, Count };

TEST(FieldTable, EveryFieldMappedOnce) {
    const char* first = "first";
    const char* second = "second";
    const char* third = "third";
    const TFieldTable<TTestField, const char*> table({
        {TTestField::Third, third}, {TTestField::First, first}, {TTestField::Second, second}});
    EXPECT_EQ(table[TTestField::First], first);
    EXPECT_EQ(table[TTestField::Second], second);
    EXPECT_EQ(table[TTestField::Third], third);
}

// A table that leaves a field out, names one twice, maps one to no control or
// names a value beyond the fields is refused loudly: no field can be read
// from a control that is not there.
TEST(FieldTable, AnIncompleteTableIsRefused) {
    using TTable = TFieldTable<TTestField, const char*>;
    using TEntry = TTable::TEntry;
    const TEntry missing[] = {{TTestField::First, "a"}, {TTestField::Third, "c"}};
    const TEntry twice[] = {
        {TTestField::First, "a"}, {TTestField::Second, "b"}, {TTestField::Third, "c"}, {TTestField::First, "d"}};
    const TEntry empty[] = {{TTestField::First, "a"}, {TTestField::Second, nullptr}, {TTestField::Third, "c"}};
    const TEntry beyond[] = {
        {TTestField::First, "a"}, {TTestField::Second, "b"}, {TTestField::Third, "c"}, {TTestField::Count, "d"}};
    auto refusal = [](const auto& entries) {
        try {
            TTable table(entries);
            (void)table;
        } catch (const EProgramError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(refusal(missing), kUnmappedFieldMessage);
    EXPECT_EQ(refusal(twice), kUnmappedFieldMessage);
    EXPECT_EQ(refusal(empty), kUnmappedFieldMessage);
    EXPECT_EQ(refusal(beyond), kUnmappedFieldMessage);
}

}  // namespace
