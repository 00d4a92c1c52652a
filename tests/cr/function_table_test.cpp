// The test's function table (support/cr_functions.h) lists exactly the
// exports of cr/exports, in their order and with their shapes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cr_functions.h"

namespace decima_cr_test {
namespace {

TEST(CrFunctionTable, MatchesTheExportList) {
    std::ifstream in(DECIMA_CR_EXPORTS);
    ASSERT_TRUE(in) << DECIMA_CR_EXPORTS;
    int index = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, kind, shape;
        int ordinal = 0;
        fields >> name >> ordinal >> kind >> shape;
        EXPECT_EQ(ordinal, index + 1) << line;
        ASSERT_LT(index, cr_function_count()) << "not in the table: " << line;
        const CrFunction& f = cr_functions()[index];
        EXPECT_EQ("decima_" + std::string(f.name), name) << line;
        EXPECT_EQ(shape_name(f.shape), shape) << line;
        EXPECT_EQ(kind, "func") << line;
        ++index;
    }
    EXPECT_EQ(index, cr_function_count()) << "the table lists more functions than cr/exports";
}

}  // namespace
}  // namespace decima_cr_test
