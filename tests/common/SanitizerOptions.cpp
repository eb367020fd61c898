// Linked into every test program of a sanitizer build: the options the
// sanitizers read at start-up (the environment variables ASAN_OPTIONS,
// UBSAN_OPTIONS and LSAN_OPTIONS still override them).
//   - any finding ends the program with an error, so its test fails;
//   - leaks are looked for at exit;
//   - the suppression file names only leaks inside Qt and system libraries.
extern "C" {

const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_options() { return "suppressions=" STRATAVON_LSAN_SUPPRESSIONS; }

}  // extern "C"
