#include "quenvixw/win32/form_design.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "quenvixw/control_arrays.h"
#include "quenvixw/win32/twips.h"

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

// The table is the one mapping between controls, identifiers and the indices the form's
// events carry; the form's own arrays must read it the same way.
TEST(FormDesign, MapsControlsIdentifiersAndIndicesOneToOne) {
    std::set<int> ids;
    for (const auto& design : FormDesign()) {
        EXPECT_TRUE(ids.insert(design.id).second) << design.id;
        EXPECT_EQ(&DesignOf(design.control), &design) << design.id;
        EXPECT_EQ(DesignOfId(design.id), &design) << design.id;
    }
    EXPECT_EQ(DesignOfId(0), nullptr);
    EXPECT_EQ(DesignOfId(-1), nullptr);

    const struct {
        Control control;
        int index;
    } arrays[] = {
        {Control::CurrentAccountOption, 0},
        {Control::EnteredUserOption, 1},
        {BoxLabel(0), 0},
        {BoxLabel(1), 1},
        {BoxLabel(2), 2},
        {CredentialBox(0), 0},
        {CredentialBox(1), 1},
        {CredentialBox(2), 2},
    };
    for (const auto& member : arrays) {
        EXPECT_EQ(DesignOf(member.control).index, member.index) << DesignOf(member.control).id;
    }
    std::size_t withIndex = 0;
    for (const auto& design : FormDesign()) {
        if (design.index != kNoIndex) ++withIndex;
    }
    EXPECT_EQ(withIndex, std::size(arrays));  // no other control has one
    for (int i = 0; i < kCredentialCount; ++i) {
        EXPECT_TRUE(IsCredentialBox(DesignOf(CredentialBox(i))));
        EXPECT_FALSE(IsCredentialBox(DesignOf(BoxLabel(i))));
    }
    EXPECT_TRUE(IsOptionButton(DesignOf(Control::CurrentAccountOption)));
    EXPECT_TRUE(IsOptionButton(DesignOf(Control::EnteredUserOption)));
    EXPECT_FALSE(IsOptionButton(DesignOf(Control::OkButton)));
    EXPECT_FALSE(IsOptionButton(DesignOf(Control::CredentialsFrame)));
}

}  // namespace
}  // namespace quenvix
