// The committed inputs of the fuzz targets, run through their checks: the
// seed corpus and every input that once failed (regressions/<target>/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_checks.h"

namespace {

namespace fs = std::filesystem;

using Check = std::string (*)(const uint8_t*, size_t);

// Reads the regular files directly under root/target for both roots and hands their bytes to the
// check, which reports success with an empty string. A root without that directory is skipped, so
// a target needs no regressions directory to pass.
void replay(const std::string& target, Check check) {
    int files = 0;
    for (const char* root : {DECIMA_FUZZ_CORPUS, DECIMA_FUZZ_REGRESSIONS}) {
        const fs::path dir = fs::path(root) / target;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration. An empty file gives a size of zero, and data() may then be
            // null.
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_EQ(check(bytes.data(), bytes.size()), "") << entry.path();
            ++files;
        }
    }
    // The count spans both roots. Without it, a wrong path would skip both directories and pass
    // with nothing checked.
    EXPECT_GT(files, 0) << "no committed inputs for " << target;
}

TEST(FuzzReplay, Records) { replay("records", decima_fuzz::check_records); }

TEST(FuzzReplay, Normalised) { replay("normalised", decima_fuzz::check_normalised); }

TEST(FuzzReplay, Reference) { replay("reference", decima_fuzz::check_reference); }

#ifdef DECIMA_FUZZ_TEXT
TEST(FuzzReplay, Text) { replay("text", decima_fuzz::check_text); }
#endif

#ifdef DECIMA_FUZZ_CR
TEST(FuzzReplay, Cr) { replay("cr", decima_fuzz::check_cr); }
#endif

#ifdef DECIMA_FUZZ_CALC
TEST(FuzzReplay, Calc) { replay("calc", decima_fuzz::check_calc); }
#endif

}  // namespace
