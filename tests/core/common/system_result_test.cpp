#include "common/system_result.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace quenvix {
namespace {

// A failure without a reason (code 0) is still a failure, and an exit code that happens
// to look like an error code is still a value.
TEST(SystemResult, TellsDoneFromFailedWhateverTheNumbers) {
    const SystemResult<> done = Done{};
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(done.SystemCode(), 0U);

    const SystemResult<> noReason = SystemFailure{0};
    EXPECT_FALSE(noReason.IsDone());
    EXPECT_EQ(noReason.SystemCode(), 0U);

    const SystemResult<std::uint32_t> exitFive = std::uint32_t{5};
    EXPECT_TRUE(exitFive.IsDone());
    EXPECT_EQ(exitFive.Value(), 5U);
    EXPECT_EQ(exitFive.SystemCode(), 0U);

    const SystemResult<std::uint32_t> denied = SystemFailure{5};
    EXPECT_FALSE(denied.IsDone());
    EXPECT_EQ(denied.SystemCode(), 5U);
}

TEST(SystemResult, HoldsAValueThatOnlyMoves) {
    SystemResult<std::unique_ptr<int>> made = std::make_unique<int>(7);
    ASSERT_TRUE(made.IsDone());
    const std::unique_ptr<int> taken = std::move(made.Value());
    EXPECT_EQ(*taken, 7);
}

}  // namespace
}  // namespace quenvix
