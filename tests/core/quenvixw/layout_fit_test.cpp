/*
 * Runs FitLayout on the measurements of a whole dialog and checks where each control ends up. A
 * set of font measurements is turned into items by Design, Fit lays them out, and the tests
 * compare the places with the design rectangles. Most tests start from measurements that fit and
 * enlarge a single one, so each shift can be worked out by hand. The last test takes several fonts
 * and checks general rules in place of exact positions. Items are addressed by their enum value,
 * so the enum and the array in Design must keep the same order.
 */
#include "quenvixw/layout_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

namespace quenvix {
namespace {

// The run-as dialog's design at 96 DPI, in pixels.
enum Item : std::size_t {
    // The order matters beyond indexing: loops below run from kCurrentOption up to kIcon for what
    // moves down with the caution, and from kUserLabel to kDomainBox for what lies inside the
    // frame.
    kCaution,
    kCurrentOption,
    kUserOption,
    kUserLabel,
    kUserBox,
    kPasswordLabel,
    kPasswordBox,
    kDomainLabel,
    kDomainBox,
    kOk,
    kCancel,
    kFrame,
    kIcon,
    kItemCount
};
// The right margin is 6 px, measured from the current-account option, which ends at 24 + 367 =
// 391.
constexpr PixelSize kClient{397, 249};
// First the gap kept between items, then the greatest width the client area may reach.
constexpr FitLimits kLimits{4, 1200};

struct Fonts {
    const char* name;
    int cautionHeight;  // the caution text wrapped at 325 px
    int lineHeight;
    int currentOptionWidth, userOptionWidth;  // glyph, gap and text
    int userLabelWidth, passwordLabelWidth, domainLabelWidth;
};

// Each row gives the design rectangle, the rule for growing and the size the text needs. Boxes and
// buttons need the line height plus 4, so they keep their 22 px until a line is taller than 18.
// The frame and the icon have no text and no needed size.
std::array<FitItem, kItemCount> Design(const Fonts& fonts) {
    const int line = fonts.lineHeight;
    return {{
        {{64, 8, 325, 49}, FitRule::Taller, {325, fonts.cautionHeight}},
        {{24, 72, 367, 13}, FitRule::Wider, {fonts.currentOptionWidth, line}},
        {{24, 92, 239, 13}, FitRule::Wider, {fonts.userOptionWidth, line}},
        {{26, 116, 70, 12}, FitRule::TextWidth, {fonts.userLabelWidth, line}},
        {{120, 112, 250, 22}, FitRule::Taller, {250, line + 4}},
        {{26, 144, 64, 12}, FitRule::TextWidth, {fonts.passwordLabelWidth, line}},
        {{120, 140, 250, 22}, FitRule::Taller, {250, line + 4}},
        {{26, 172, 53, 12}, FitRule::TextWidth, {fonts.domainLabelWidth, line}},
        {{120, 168, 250, 22}, FitRule::Taller, {250, line + 4}},
        {{200, 216, 88, 22}, FitRule::Wider, {24, line + 4}},
        {{296, 216, 88, 22}, FitRule::Wider, {60, line + 4}},
        {{10, 96, 373, 109}, FitRule::Frame, {}},
        {{8, 8, 32, 32}, FitRule::Fixed, {}},
    }};
}

// Every measurement is within its design size, for example 48 of 49 px for the caution and 66 of
// 70 px for the user label, so nothing has a reason to move.
constexpr Fonts kFitting{"fitting", 48, 12, 300, 230, 66, 60, 50};

FittedLayout Fit(const std::array<FitItem, kItemCount>& items, FitLimits limits = kLimits) {
    return FitLayout(items, kClient, limits);
}

std::string Name(std::size_t item) { return "item " + std::to_string(item); }

TEST(LayoutFit, TextsThatFitKeepTheDesignAndLabelsTakeTheirTextsWidth) {
    const auto items = Design(kFitting);
    const FittedLayout layout = Fit(items);
    EXPECT_EQ(layout.client, kClient);
    for (std::size_t i = 0; i < kItemCount; ++i) {
        PixelRect expected = items[i].design;
        // A label takes the measured width even when it is smaller than the design's: the user
        // label shrinks from 70 to 66 px.
        if (items[i].rule == FitRule::TextWidth) expected.width = items[i].needed.width;
        EXPECT_EQ(layout.places[i], expected) << Name(i);
    }
}

TEST(LayoutFit, TextGrowingIntoTheSpaceBelowMovesNothingElse) {
    Fonts fonts = kFitting;
    // The caution now ends at 60, and the option below starts at 72: the 12 px left are more than
    // the gap of 4.
    fonts.cautionHeight = 52;  // one 13 px line more than the 49 px label holds
    const auto items = Design(fonts);
    const FittedLayout layout = Fit(items);
    EXPECT_EQ(layout.places[kCaution], (PixelRect{64, 8, 325, 52}));
    for (std::size_t i = kCurrentOption; i < kItemCount; ++i) {
        // Labels are skipped because their width follows the text and so differs from the design
        // in any case.
        if (items[i].rule != FitRule::TextWidth) {
            EXPECT_EQ(layout.places[i], items[i].design) << Name(i);
        }
    }
    EXPECT_EQ(layout.client, kClient);
}

TEST(LayoutFit, TextOutgrowingItsSpaceMovesEverythingBelowByTheExcessAndKeepsTheirSpacing) {
    Fonts fonts = kFitting;
    fonts.cautionHeight = 80;  // bottom at 88; the option below must start 4 px lower, at 92
    const auto items = Design(fonts);
    const FittedLayout layout = Fit(items);
    // The caution grows by 31 px but the shift is only 20: the design's spacing of 15 px gives up
    // 11 before the gap of 4 is reached.
    constexpr int kShift = 92 - 72;
    // The icon is left out because it stands beside the caution, not below it, and must stay where
    // it is.
    for (std::size_t i = kCurrentOption; i < kIcon; ++i) {
        PixelRect expected = items[i].design;
        expected.top += kShift;
        if (items[i].rule == FitRule::TextWidth) expected.width = items[i].needed.width;
        EXPECT_EQ(layout.places[i], expected) << Name(i);
    }
    EXPECT_EQ(layout.places[kIcon], items[kIcon].design);
    EXPECT_EQ(layout.client, (PixelSize{kClient.width, kClient.height + kShift}));
}

// The gap is the least space kept, never more than the design's: items the design put
// closer together than that stay as close.
TEST(LayoutFit, MovedItemsKeepTheSmallerOfTheirDesignSpacingAndTheGap) {
    Fonts fonts = kFitting;
    fonts.cautionHeight = 80;
    const auto items = Design(fonts);
    const FittedLayout layout = Fit(items, FitLimits{10, 1200});
    const auto& places = layout.places;
    // Designed 15 px below the caution, 7 px between the two options.
    EXPECT_EQ(places[kCurrentOption].top - places[kCaution].Bottom(), 10);
    // The first option moves to 98 and ends at 111, so the second must start at 118. Applying the
    // gap of 10 here would spread out items that the design put closer.
    EXPECT_EQ(places[kUserOption].top - places[kCurrentOption].Bottom(), 7);
}

TEST(LayoutFit, TitleWiderThanItsFrameWidensTheFrameAndTheDialog) {
    Fonts fonts = kFitting;
    fonts.userOptionWidth = 400;  // right edge 424, beyond the frame's 383
    const auto items = Design(fonts);
    const FittedLayout layout = Fit(items);
    EXPECT_EQ(layout.places[kUserOption], (PixelRect{24, 92, 400, 13}));
    // The frame keeps its 13 px from the rightmost thing it holds; the dialog its 6 px.
    EXPECT_EQ(layout.places[kFrame], (PixelRect{10, 96, 424 + 13 - 10, 109}));
    EXPECT_EQ(layout.client, (PixelSize{424 + 13 + 6, kClient.height}));
    // The title grows to the right only, so the boxes and buttons below it do not move.
    EXPECT_EQ(layout.places[kUserBox], items[kUserBox].design);
    EXPECT_EQ(layout.places[kCancel], items[kCancel].design);
}

TEST(LayoutFit, LabelReachingItsBoxPushesTheBoxAndTheFrameGrows) {
    Fonts fonts = kFitting;
    // The box moves from 120 to 140, which puts its right edge at 390.
    fonts.userLabelWidth = 110;  // right edge 136; the box must start 4 px later
    const auto items = Design(fonts);
    const FittedLayout layout = Fit(items);
    EXPECT_EQ(layout.places[kUserBox], (PixelRect{140, 112, 250, 22}));
    // The design leaves 13 px between the boxes' right edge at 370 and the frame's at 383; the
    // same 13 px are kept after the push.
    EXPECT_EQ(layout.places[kFrame].Right(), 390 + 13);
    EXPECT_EQ(layout.client.width, 390 + 13 + 6);
}

TEST(LayoutFit, TextWiderThanTheWidestDialogIsCutAtItsEdge) {
    Fonts fonts = kFitting;
    fonts.currentOptionWidth = 5000;
    const auto items = Design(fonts);
    const FittedLayout layout = Fit(items, FitLimits{4, 800});
    // The left edge and the 6 px right margin stay, so the text gets what remains of 800 px, which
    // is 770.
    EXPECT_EQ(layout.places[kCurrentOption], (PixelRect{24, 72, 800 - 6 - 24, 13}));
    EXPECT_EQ(layout.client.width, 800);
}

// Fonts as measured under Wine and worse: every text gets its room, nothing overlaps
// (but the title across its frame's edge), frames hold their contents, all lies in the
// client area, and nothing moves up or left of its design place.
TEST(LayoutFit, EveryFontGetsRoomWithoutOverlaps) {
    const Fonts cases[] = {
        {"IPA P Gothic", 52, 13, 330, 236, 78, 72, 58},     {"UmePlus P Gothic", 48, 12, 340, 258, 82, 81, 70},
        {"Noto Sans CJK JP", 68, 17, 370, 270, 90, 85, 72}, {"144 DPI fallback", 102, 26, 560, 400, 135, 128, 108},
        {"huge", 300, 40, 900, 700, 300, 260, 240},
    };
    for (const Fonts& fonts : cases) {
        SCOPED_TRACE(fonts.name);
        const auto items = Design(fonts);
        // Even the widest row stays below the limit of 1200: 24 + 900 + 6 is 930. No text is cut,
        // which the width check below relies on.
        const FittedLayout layout = Fit(items);
        const auto& places = layout.places;
        for (std::size_t i = 0; i < kItemCount; ++i) {
            const PixelRect& place = places[i];
            const FitItem& item = items[i];
            if (item.rule != FitRule::Fixed && item.rule != FitRule::Frame) {
                EXPECT_GE(place.width, item.needed.width) << Name(i);
                EXPECT_GE(place.height, item.needed.height) << Name(i);
            }
            EXPECT_GE(place.left, item.design.left) << Name(i);
            EXPECT_GE(place.top, item.design.top) << Name(i);
            EXPECT_LE(place.Right(), layout.client.width) << Name(i);
            EXPECT_LE(place.Bottom(), layout.client.height) << Name(i);
            // Starting at i + 1 checks each pair once and never an item against itself.
            for (std::size_t j = i + 1; j < kItemCount; ++j) {
                // The frame encloses other items by design, so it would always count as
                // overlapping.
                if (i == kFrame || j == kFrame) continue;
                const PixelRect& other = places[j];
                // Strict comparisons, so two items that merely share an edge do not overlap.
                const bool overlap = place.left < other.Right() && other.left < place.Right() &&
                                     place.top < other.Bottom() && other.top < place.Bottom();
                EXPECT_FALSE(overlap) << Name(i) << " and " << Name(j);
            }
        }
        const PixelRect& frame = places[kFrame];
        // Strict again: an item inside may not even touch the frame's edge.
        for (std::size_t i = kUserLabel; i <= kDomainBox; ++i) {
            EXPECT_TRUE(places[i].left > frame.left && places[i].top > frame.top && places[i].Right() < frame.Right() &&
                        places[i].Bottom() < frame.Bottom())
                << Name(i) << " leaves the frame";
        }
        // The title has to straddle the top edge, as in the design, where it spans 92 to 105 and
        // the frame starts at 96.
        EXPECT_LT(places[kUserOption].top, frame.top) << "title below the frame's edge";
        EXPECT_GT(places[kUserOption].Bottom(), frame.top) << "title above the frame's edge";
        EXPECT_LE(places[kUserOption].Right(), frame.Right());
        for (const Item outside : {kCurrentOption, kOk, kCancel}) {
            const PixelRect& place = places[outside];
            // These must lie wholly above or wholly below the frame; growing the frame must not
            // swallow them.
            EXPECT_TRUE(place.Bottom() <= frame.top || place.top >= frame.Bottom()) << Name(outside);
        }
    }
}

}  // namespace
}  // namespace quenvix
