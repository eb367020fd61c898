#include "model/ProgramError.h"

#include <gtest/gtest.h>

TEST(ProgramError, CarriesItsTextExactly) {
    try {
        RaiseProgramError("PLEASE PROVIDE A VALID NUMBER");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "PLEASE PROVIDE A VALID NUMBER");
    }
}
