#include "dialog/win32/form_design.h"

#include <gtest/gtest.h>

#include "dialog/win32/twips.h"

namespace quenvix {
namespace {

struct ScaleCase {
    int twips;
    UINT dpi;
    int pixels;
};

class TwipsToPixels : public testing::TestWithParam<ScaleCase> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixel) {
    EXPECT_EQ(quenvix::TwipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Table, TwipsToPixels,
                         testing::Values(ScaleCase{15, 96, 1}, ScaleCase{5955, 96, 397}, ScaleCase{3735, 96, 249},
                                         ScaleCase{1440, 96, 96}, ScaleCase{15, 144, 2},  // 1.5 rounds up
                                         ScaleCase{5955, 144, 596}, ScaleCase{3735, 144, 374}, ScaleCase{195, 144, 20},
                                         ScaleCase{480, 144, 48}, ScaleCase{0, 144, 0}));

bool Overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(FormDesign, EveryControlLiesInsideTheClientArea) {
    for (const auto& design : FormDesign()) {
        const TwipsRect& r = design.place;
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.left + r.width, kClientWidthTwips) << design.id;
        EXPECT_LE(r.top + r.height, kClientHeightTwips) << design.id;
    }
}

TEST(FormDesign, OnlyTheFrameIsOverlappedAndOnlyTheEnteredUserOptionCrossesItsEdge) {
    const TwipsRect frame = DesignOf(Control::CredentialsFrame).place;
    for (const auto& a : FormDesign()) {
        for (const auto& b : FormDesign()) {
            if (&a == &b || a.control == Control::CredentialsFrame || b.control == Control::CredentialsFrame) continue;
            EXPECT_FALSE(Overlap(a.place, b.place)) << a.id << " and " << b.id;
        }
        if (a.control == Control::CredentialsFrame || !Overlap(a.place, frame)) continue;
        const bool inside = a.place.top >= frame.top && a.place.top + a.place.height <= frame.top + frame.height;
        EXPECT_EQ(!inside, a.control == Control::EnteredUserOption) << a.id;
    }
}

TEST(FormDesign, TheFrameComesAfterEveryControlItHolds) {
    // Controls later in the design lie lower in the z-order: the frame must not cover them.
    bool frameSeen = false;
    for (const auto& design : FormDesign()) {
        if (design.control == Control::CredentialsFrame) {
            frameSeen = true;
        } else if (frameSeen) {
            EXPECT_FALSE(Overlap(design.place, DesignOf(Control::CredentialsFrame).place)) << design.id;
        }
    }
}

}  // namespace
}  // namespace quenvix
