// libFuzzer entry point of check_cr (fuzz_checks.h).
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return decima_fuzz::abort_on_failure(decima_fuzz::check_cr(data, size));
}
