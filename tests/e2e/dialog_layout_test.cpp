// The dialog's size and every control's place, scaled from twips to the prefix's DPI.
#include <gtest/gtest.h>

#include <cstdlib>

#include "control_names.h"
#include "dialog_launcher.h"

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
    {id::kCautionLabel, 960, 120, 4875, 735}, {id::kCurrentAccountOption, 360, 1080, 5505, 195},
    {id::kEnteredUserOption, 360, 1380, 3585, 195},     {id::kUserLabel, 390, 1740, 1050, 180},
    {id::kUserBox, 1800, 1680, 3750, 330},    {id::kPasswordLabel, 390, 2160, 960, 180},
    {id::kPasswordBox, 1800, 2100, 3750, 330},    {id::kDomainLabel, 390, 2580, 795, 180},
    {id::kDomainBox, 1800, 2520, 3750, 330},    {id::kOkButton, 3000, 3240, 1320, 330},
    {id::kCancelButton, 4440, 3240, 1320, 330}, {id::kCredentialsFrame, 150, 1440, 5595, 1635},
    {id::kAppIcon, 120, 120, 480, 480},
};

// Rounding may land either side of a half pixel.
constexpr int kTolerance = 1;

int Pixels(int twips) { return MulDiv(twips, ExpectedDpi(), 1440); }

void ExpectNear(int actual, int expected, const char* what, int control) {
    EXPECT_LE(std::abs(actual - expected), kTolerance)
        << ControlName(control) << " " << what << ": " << actual << " px, expected " << expected << " px at "
        << ExpectedDpi() << " DPI";
}

class DialogLayout : public testing::Test {
protected:
    DialogProcess dialog_ = StartDialog(L"notepad");
};

TEST_F(DialogLayout, ClientAreaIs5955By3735Twips) {
    const SIZE size = dialog_.ClientSize();
    ExpectNear(size.cx, Pixels(5955), "client width", 0);
    ExpectNear(size.cy, Pixels(3735), "client height", 0);
}

TEST_F(DialogLayout, EveryControlIsAtItsPlace) {
    for (const ControlPlace& place : kPlaces) {
        const RECT rect = dialog_.ClientRectOf(place.id);
        ExpectNear(rect.left, Pixels(place.left), "left", place.id);
        ExpectNear(rect.top, Pixels(place.top), "top", place.id);
        ExpectNear(rect.right - rect.left, Pixels(place.width), "width", place.id);
        ExpectNear(rect.bottom - rect.top, Pixels(place.height), "height", place.id);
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
