// libFuzzer calls this once before the first input: the global state gets
// its load-time values, as at the start of the program.
#include "model/Globals.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitializeGlobals();
    return 0;
}
