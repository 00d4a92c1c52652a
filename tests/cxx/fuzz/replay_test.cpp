// The committed inputs of the from_chars fuzz target, run through its check:
// the seed corpus and every input that once failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "check_from_chars.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzReplay, FromChars) {
    int files = 0;
    for (const char* root : {DECIMA_FUZZ_CORPUS, DECIMA_FUZZ_REGRESSIONS}) {
        const fs::path dir = fs::path(root) / "from_chars";
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_EQ(decima_cxx_fuzz::check_from_chars(bytes.data(), bytes.size()), "") << entry.path();
            ++files;
        }
    }
    EXPECT_GT(files, 0) << "no committed inputs for from_chars";
}

}  // namespace
