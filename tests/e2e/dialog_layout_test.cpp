// The dialog's size and every control's place, scaled from twips to the prefix's DPI; every
// text has room in the font the prefix gives the dialog, whatever font that is.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "control_names.h"
#include "dialog_launcher.h"
#include "driver/text_room.h"

namespace quenvix::e2e {
namespace {

namespace id = control_id;

// Places and sizes in twips on the dialog's client area; CredentialsFrame's children already
// moved by the frame's own place (150, 1440).
struct ControlPlace {
    int id;
    int left;
    int top;
    int width;
    int height;
};

constexpr ControlPlace kPlaces[] = {
    {id::kCautionLabel, 960, 120, 4875, 735},
    {id::kCurrentAccountOption, 360, 1080, 5505, 195},
    {id::kEnteredUserOption, 360, 1380, 3585, 195},
    {id::kUserLabel, 390, 1740, 1050, 180},
    {id::kUserBox, 1800, 1680, 3750, 330},
    {id::kPasswordLabel, 390, 2160, 960, 180},
    {id::kPasswordBox, 1800, 2100, 3750, 330},
    {id::kDomainLabel, 390, 2580, 795, 180},
    {id::kDomainBox, 1800, 2520, 3750, 330},
    {id::kOkButton, 3000, 3240, 1320, 330},
    {id::kCancelButton, 4440, 3240, 1320, 330},
    {id::kCredentialsFrame, 150, 1440, 5595, 1635},
    {id::kAppIcon, 120, 120, 480, 480},
};
constexpr int kClientWidth = 5955;
constexpr int kClientHeight = 3735;
// Each box label is as wide as its caption, as long as that leaves this much before its box.
constexpr int kLabelGapTwips = 60;

// Rounding may land either side of a half pixel.
constexpr int kTolerance = 1;

int Pixels(int twips) { return MulDiv(twips, ExpectedDpi(), 1440); }

RECT DesignRect(const ControlPlace& place) {
    return {Pixels(place.left), Pixels(place.top), Pixels(place.left) + Pixels(place.width),
            Pixels(place.top) + Pixels(place.height)};
}

bool IsBoxLabel(int control) {
    return control == id::kUserLabel || control == id::kPasswordLabel || control == id::kDomainLabel;
}

bool HasText(int control) { return control != id::kCredentialsFrame && control != id::kAppIcon; }

bool Intersect(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void ExpectNear(int actual, int expected, const char* what, int control) {
    EXPECT_LE(std::abs(actual - expected), kTolerance)
        << ControlName(control) << " " << what << ": " << actual << " px, expected " << expected << " px at "
        << ExpectedDpi() << " DPI";
}

// The room the control's current text needs when wrapped at `width`.
TextRoom Needed(const DialogProcess& dialog, const TextMeasure& measure, int control, int width) {
    const HWND window = dialog.Control(control);
    wchar_t windowClass[32] = {};
    GetClassNameW(window, windowClass, 32);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    return measure.Needed(windowClass, style, dialog.Text(control), width);
}

void ExpectEveryTextFits(const DialogProcess& dialog, const TextMeasure& measure, int dpi) {
    for (const ControlPlace& place : kPlaces) {
        if (!HasText(place.id)) continue;
        const RECT rect = dialog.ClientRectOf(place.id);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        const TextRoom room = Needed(dialog, measure, place.id, width);
        EXPECT_LE(room.width, width) << ControlName(place.id) << " at " << dpi << " DPI";
        EXPECT_LE(room.height, height) << ControlName(place.id) << " at " << dpi << " DPI, lines of "
                                       << measure.LineHeight() << " px";
    }
}

void ExpectNoOverlapsButTheFramesTitle(const DialogProcess& dialog) {
    const SIZE client = dialog.ClientSize();
    const RECT frame = dialog.ClientRectOf(id::kCredentialsFrame);
    for (const ControlPlace& place : kPlaces) {
        const RECT rect = dialog.ClientRectOf(place.id);
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= client.cx && rect.bottom <= client.cy)
            << ControlName(place.id) << " leaves the client area";
        for (const ControlPlace& other : kPlaces) {
            if (other.id <= place.id || place.id == id::kCredentialsFrame || other.id == id::kCredentialsFrame)
                continue;
            EXPECT_FALSE(Intersect(rect, dialog.ClientRectOf(other.id)))
                << ControlName(place.id) << " and " << ControlName(other.id);
        }
        if (place.id == id::kCredentialsFrame) continue;
        // The frame's contents, by design: below its title, above its bottom at 1440 + 1635.
        const bool inFrame = place.top >= 1440 + 195 && place.top + place.height <= 1440 + 1635;
        if (inFrame) {
            EXPECT_TRUE(rect.left > frame.left && rect.top > frame.top && rect.right < frame.right &&
                        rect.bottom < frame.bottom)
                << ControlName(place.id) << " leaves the frame";
        } else if (place.id == id::kEnteredUserOption) {
            EXPECT_TRUE(rect.top < frame.top && rect.bottom > frame.top && rect.right <= frame.right)
                << "the frame's title does not lie across its top edge";
        } else {
            EXPECT_FALSE(Intersect(rect, frame)) << ControlName(place.id) << " and the frame";
        }
    }
}

class DialogLayout : public testing::Test {
protected:
    DialogProcess dialog_ = StartDialog(L"notepad");
    TextMeasure measure_{ExpectedDpi()};

    TextRoom Needed(int control, int width) const { return quenvix::e2e::Needed(dialog_, measure_, control, width); }

    // Whether the control's text fits its design place (a box label: before its box).
    bool FitsTheDesign(const ControlPlace& place) const {
        if (!HasText(place.id)) return true;
        const RECT design = DesignRect(place);
        if (IsBoxLabel(place.id)) {
            const TextRoom room = Needed(place.id, 0x7FFF);
            return room.width <= Pixels(1800 - place.left - kLabelGapTwips) &&
                   room.height <= design.bottom - design.top;
        }
        const TextRoom room = Needed(place.id, design.right - design.left);
        return room.width <= design.right - design.left && room.height <= design.bottom - design.top;
    }

    bool EveryTextFitsTheDesign() const {
        for (const ControlPlace& place : kPlaces) {
            if (!FitsTheDesign(place)) return false;
        }
        return true;
    }
};

TEST_F(DialogLayout, EveryTextFitsItsControl) {
    RecordProperty("line_height", measure_.LineHeight());
    ExpectEveryTextFits(dialog_, measure_, ExpectedDpi());
}

TEST_F(DialogLayout, NoControlsOverlapButTheFramesTitleAndAllLieInTheClientArea) {
    ExpectNoOverlapsButTheFramesTitle(dialog_);
}

// Moved to a monitor of another DPI, the dialog lays itself out afresh in a font for it.
TEST_F(DialogLayout, EveryTextStillFitsAfterTheDpiChanges) {
    const int dpi = ExpectedDpi() * 3 / 2;
    RECT window{};
    GetWindowRect(dialog_.Window(), &window);
    RECT suggested{window.left, window.top, window.left + (window.right - window.left) * 3 / 2,
                   window.top + (window.bottom - window.top) * 3 / 2};
    DWORD_PTR result = 0;
    ASSERT_NE(SendMessageTimeoutW(dialog_.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                  reinterpret_cast<LPARAM>(&suggested), SMTO_ABORTIFHUNG, 5000, &result),
              0);
    ASSERT_FALSE(dialog_.WaitForExit(std::chrono::milliseconds(0)).has_value()) << "the dialog went";
    const TextMeasure measure(dpi);
    ExpectEveryTextFits(dialog_, measure, dpi);
    ExpectNoOverlapsButTheFramesTitle(dialog_);
    const RECT caution = dialog_.ClientRectOf(id::kCautionLabel);
    EXPECT_LE(std::abs(caution.right - caution.left - MulDiv(4875, dpi, 1440)), kTolerance);
}

TEST_F(DialogLayout, ClientAreaIs5955By3735TwipsWhenEveryTextFitsIt) {
    const SIZE size = dialog_.ClientSize();
    if (EveryTextFitsTheDesign()) {
        ExpectNear(size.cx, Pixels(kClientWidth), "client width", 0);
        ExpectNear(size.cy, Pixels(kClientHeight), "client height", 0);
    } else {
        EXPECT_GE(size.cx, Pixels(kClientWidth) - kTolerance);
        EXPECT_GE(size.cy, Pixels(kClientHeight) - kTolerance);
    }
}

// Where the grown texts found room in the design's spacing, every other control is exactly at
// its design place; otherwise nothing moved up or to the left of it, nor shrank.
TEST_F(DialogLayout, ControlsKeepTheirDesignPlacesWhereTheirTextsFit) {
    const SIZE size = dialog_.ClientSize();
    const bool designArea = std::abs(size.cx - Pixels(kClientWidth)) <= kTolerance &&
                            std::abs(size.cy - Pixels(kClientHeight)) <= kTolerance;
    for (const ControlPlace& place : kPlaces) {
        const RECT rect = dialog_.ClientRectOf(place.id);
        const RECT design = DesignRect(place);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        if (!designArea) {
            EXPECT_GE(rect.left, design.left - kTolerance) << ControlName(place.id);
            EXPECT_GE(rect.top, design.top - kTolerance) << ControlName(place.id);
            if (!IsBoxLabel(place.id)) {
                EXPECT_GE(width, design.right - design.left - kTolerance) << ControlName(place.id);
            }
            EXPECT_GE(height, design.bottom - design.top - kTolerance) << ControlName(place.id);
            continue;
        }
        ExpectNear(rect.left, design.left, "left", place.id);
        ExpectNear(rect.top, design.top, "top", place.id);
        if (IsBoxLabel(place.id)) {
            ExpectNear(width, Needed(place.id, 0x7FFF).width, "width (its caption's)", place.id);
        } else if (FitsTheDesign(place)) {
            ExpectNear(width, design.right - design.left, "width", place.id);
        }
        if (FitsTheDesign(place)) {
            ExpectNear(height, design.bottom - design.top, "height", place.id);
        }
    }
}

TEST_F(DialogLayout, FixedFrameWithCloseBoxOnlyCentredOnTheScreen) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(dialog_.Window(), GWL_STYLE));
    EXPECT_TRUE(style & WS_SYSMENU) << "no close box";
    EXPECT_FALSE(style & WS_THICKFRAME) << "resizable";
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);

    RECT window{};
    GetWindowRect(dialog_.Window(), &window);
    ExpectNear((window.left + window.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, "horizontal centre", 0);
    ExpectNear((window.top + window.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, "vertical centre", 0);
}

}  // namespace
}  // namespace quenvix::e2e
