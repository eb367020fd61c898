// Test entry point of the model and engine suites: division by zero and invalid
// operations trap, so every unguarded site shows up as a failing test.
#include "model/Globals.h"

#include <cfenv>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // STRATAVON_TEST_LOCALE switches the C library's locale (for example to a
    // comma-decimal one) to show that number text does not depend on it.
    if (const char* loc = std::getenv("STRATAVON_TEST_LOCALE")) std::setlocale(LC_ALL, loc);
    ::testing::InitGoogleTest(&argc, argv);
    InitializeGlobals();
    feenableexcept(FE_DIVBYZERO | FE_INVALID);
    return RUN_ALL_TESTS();
}
