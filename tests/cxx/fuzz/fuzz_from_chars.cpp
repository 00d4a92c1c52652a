// libFuzzer entry point of check_from_chars.
#include <cstdio>
#include <cstdlib>

#include "check_from_chars.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string failure = decima_cxx_fuzz::check_from_chars(data, size);
    if (failure.empty()) return 0;
    std::fprintf(stderr, "decima fuzz check failed: %s\n", failure.c_str());
    // libFuzzer treats the abort as a crash and saves the input; merely returning would count as a
    // pass.
    std::abort();
}
