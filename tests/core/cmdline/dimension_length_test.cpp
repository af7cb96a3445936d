#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cmdline/split_tokens.h"
#include "common/runtime_error.h"

namespace quenvix {
namespace {

const CharSetArgument kThreeElements = std::vector<std::u16string>{u" ", u"\t", u""};

struct ErrorCase {
    const char* name;
    CharSetArgument value;
    std::int32_t dimension;
    int number;
    std::u16string description;
    friend void PrintTo(const ErrorCase& row, std::ostream* os) { *os << row.name; }
};

class DimensionLengthErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(DimensionLengthErrors, RaisesNumberedError) {
    const auto& param = GetParam();
    try {
        DimensionLength(param.value, param.dimension);
        FAIL() << "no error raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), param.number);
        EXPECT_EQ(error.Description(), param.description);
    }
}

const std::u16string kTypeMismatch = u"型が一致しません。";
const std::u16string kOutOfRange = u"インデックスが有効範囲にありません。";

INSTANTIATE_TEST_SUITE_P(Table, DimensionLengthErrors,
                         testing::Values(ErrorCase{"NotGiven", {}, 1, 13, kTypeMismatch},
                                         ErrorCase{"SingleText", std::u16string(u" "), 1, 13, kTypeMismatch},
                                         // The kind is checked before the dimension.
                                         ErrorCase{"NotArrayAndDimensionZero", std::u16string(), 0, 13, kTypeMismatch},
                                         ErrorCase{"DimensionZero", kThreeElements, 0, 9, kOutOfRange},
                                         ErrorCase{"DimensionNegative", kThreeElements, -1, 9, kOutOfRange},
                                         ErrorCase{"DimensionMinimum", std::vector<std::u16string>{},
                                                   std::numeric_limits<std::int32_t>::min(), 9, kOutOfRange}),
                         [](const testing::TestParamInfo<ErrorCase>& row) { return std::string(row.param.name); });

TEST(DimensionLength, CountsElementsOfTheFirstDimensionOnly) {
    EXPECT_EQ(DimensionLength(kThreeElements, 1), 3);
    EXPECT_EQ(DimensionLength(std::vector<std::u16string>{}, 1), 0);
    EXPECT_EQ(DimensionLength(kThreeElements, 2), 0);
    EXPECT_EQ(DimensionLength(kThreeElements, std::numeric_limits<std::int32_t>::max()), 0);
}

}  // namespace
}  // namespace quenvix
