// Two rules of FitLayout that the dialog's own design never brings into play: the gap kept
// sideways, and a frame that moves carrying what lies inside it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "quenvixw/layout_fit.h"

namespace quenvix {
namespace {

constexpr FitLimits kLimits{8, 1000};

// A one-line text at (0, 0) that grows to 120 px, and a box to its right `spacing` px away.
struct GapCase {
    int spacing;
    int boxLeft;  // where the box ends up
};

class SidewaysGap : public testing::TestWithParam<GapCase> {};

TEST_P(SidewaysGap, ANeighbourToTheRightKeepsItsSpacingUpToTheGap) {
    const int spacing = GetParam().spacing;
    const std::array<FitItem, 2> items{{
        {{0, 0, 50, 12}, FitRule::Wider, {120, 12}},
        {{50 + spacing, 0, 80, 12}, FitRule::Fixed, {}},
    }};
    const FittedLayout layout = FitLayout(items, {300, 20}, kLimits);
    EXPECT_EQ(layout.places[1], (PixelRect{GetParam().boxLeft, 0, 80, 12}));
}

// Spaced wider than the gap, the box keeps the gap; spaced closer, its own spacing.
INSTANTIATE_TEST_SUITE_P(Spacings, SidewaysGap, testing::Values(GapCase{40, 128}, GapCase{4, 124}),
                         [](const auto& row) { return "Spacing" + std::to_string(row.param.spacing); });

TEST(LayoutFit, FrameMovedCarriesWhatItHoldsThoughNothingThatPushedItTouchesIt) {
    // The text above reaches over the frame's left part only, the text to its left beside its
    // lower part only; the box inside lies to the right, at the top.
    const std::array<FitItem, 4> items{{
        {{0, 0, 100, 20}, FitRule::Taller, {100, 60}},
        {{0, 100, 40, 12}, FitRule::Wider, {90, 12}},
        {{50, 30, 200, 90}, FitRule::Frame, {}},
        {{200, 40, 40, 20}, FitRule::Fixed, {}},
    }};
    const FittedLayout layout = FitLayout(items, {260, 130}, kLimits);
    EXPECT_EQ(layout.places[2], (PixelRect{98, 68, 200, 90}));
    EXPECT_EQ(layout.places[3], (PixelRect{248, 78, 40, 20}));
}

}  // namespace
}  // namespace quenvix
