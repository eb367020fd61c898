// Numbers typed into cells and edits, read as typed.
#include "app/InputText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(InputText, IntegersWithinTheThirtyTwoBitRange) {
    struct Case {
        const char* text;
        int value;
    };
    const Case accepted[] = {
        {"0", 0},
        {"  17", 17},
        {"+5", 5},
        {"-5", -5},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"-0002147483648", std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        int v = 99;
        ASSERT_TRUE(ParseTypedInteger(c.text, v));
        EXPECT_EQ(v, c.value);
    }
    const char* refused[] = {"", "  ", "-", "+", "2147483648", "-2147483649",
                             "99999999999999999999", "1.5", "2.5", "1e3", "12 ", "a1"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        int v = 99;
        EXPECT_FALSE(ParseTypedInteger(text, v));
        EXPECT_EQ(v, 99);
    }
}

}  // namespace
