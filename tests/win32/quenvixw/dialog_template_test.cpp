// The in-memory template and its dialog units, through the real dialog manager: the base
// units predicted from the form font are the ones it uses, and every control comes out at
// the pixels the units were picked for.
#include "quenvixw/win32/dialog_template.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "common/win32/unique_handle.h"
#include "quenvixw/win32/dialog_units.h"
#include "quenvixw/win32/form_design.h"
#include "quenvixw/win32/form_font.h"

namespace quenvix {
namespace {

TEST(DialogUnits, NeverMoreThanAPixelOffAndSizesCoverWhereAUnitAllows) {
    for (const DialogBaseUnits base : {DialogBaseUnits{6, 12}, DialogBaseUnits{9, 18}, DialogBaseUnits{11, 18},
                                       DialogBaseUnits{7, 17}, DialogBaseUnits{12, 24}}) {
        for (int pixels = 0; pixels <= 600; ++pixels) {
            SCOPED_TRACE(testing::Message() << base.x << "/" << base.y << " " << pixels << " px");
            const PixelRect wanted{pixels, pixels, pixels, pixels};
            const PixelRect got = PixelsOfUnits(UnitsForPixels(wanted, base), base);
            for (const int value : {got.left, got.top, got.width, got.height}) EXPECT_LE(std::abs(value - pixels), 1);
            // A size is short only where a unit is wider than two pixels.
            if (base.x <= 8) {
                EXPECT_GE(got.width, pixels);
            }
            if (base.y <= 16) {
                EXPECT_GE(got.height, pixels);
            }
        }
    }
}

// Of two places as near, the one MulDiv rounds to: here the smaller, there the larger.
TEST(DialogUnits, PlaceBetweenTwoAsNearTakesTheUnitsMulDivRoundsTo) {
    // 9 px per 4 units: 0 units are 0 px, 1 unit 2 px; 1 px rounds to 0 units.
    EXPECT_EQ(UnitsForPixels({1, 1, 0, 0}, {9, 18}), (DialogUnitsRect{0, 0, 0, 0}));
    // 6 px per 4 units: 2 units are 3 px, 3 units 5 px; 4 px rounds to 3 units.
    EXPECT_EQ(UnitsForPixels({4, 4, 0, 0}, {6, 12}), (DialogUnitsRect{3, 3, 0, 0}));
}

INT_PTR CALLBACK AcceptAll(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

TEST(DialogTemplate, DialogManagerPlacesControlsByThePredictedBaseUnits) {
    const HDC screen = GetDC(nullptr);
    const UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    const UniqueFont font = CreateFormFont(dpi);
    const DialogBaseUnits base = BaseUnitsOfFont(font.Get());

    const DialogUnitsRect label = UnitsForPixels({10, 11, 107, 19}, base);
    const DialogUnitsRect box = UnitsForPixels({130, 9, 250, 22}, base);
    DialogTemplate dialogTemplate(
        WS_POPUP | WS_CAPTION, 0, {200, 40}, L"テンプレート",
        {static_cast<WORD>(kFontPoints), static_cast<WORD>(kFontWeight), kFontCharset, kFontFace});
    dialogTemplate.AddControl(4001, L"STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, label, L"ユーザー名(&U):");
    dialogTemplate.AddControl(4002, L"EDIT", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, box, L"bob");
    const UniqueWindow dialog(
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Get(), nullptr, &AcceptAll, 0));
    ASSERT_TRUE(dialog) << GetLastError();

    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog.Get(), &units);
    EXPECT_EQ((DialogBaseUnits{static_cast<int>(units.right), static_cast<int>(units.bottom)}), base);
    RECT client{};
    GetClientRect(dialog.Get(), &client);
    const PixelRect clientPixels = PixelsOfUnits({0, 0, 200, 40}, base);
    EXPECT_EQ(client.right, clientPixels.width);
    EXPECT_EQ(client.bottom, clientPixels.height);

    for (const auto& [id, place, text] : {std::tuple{4001, label, L"ユーザー名(&U):"}, std::tuple{4002, box, L"bob"}}) {
        const HWND control = GetDlgItem(dialog.Get(), id);
        ASSERT_NE(control, nullptr) << id;
        RECT rect{};
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, dialog.Get(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ((PixelRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}),
                  PixelsOfUnits(place, base))
            << id;
        wchar_t caption[64] = {};
        GetWindowTextW(control, caption, 64);
        EXPECT_STREQ(caption, text);
    }
    // The template's font arrives: the form's face at its size for this DPI.
    const auto made = reinterpret_cast<HFONT>(SendMessageW(dialog.Get(), WM_GETFONT, 0, 0));
    ASSERT_NE(made, nullptr);
    LOGFONTW asked{};
    ASSERT_EQ(GetObjectW(made, sizeof(asked), &asked), static_cast<int>(sizeof(asked)));
    EXPECT_EQ(asked.lfHeight, -MulDiv(kFontPoints, static_cast<int>(dpi), 72));
    EXPECT_EQ(asked.lfWeight, kFontWeight);
    // The charset shares a word with the italic flag; Wine's dialog manager makes every
    // dialog font DEFAULT_CHARSET, so only the italic byte can be seen here.
    EXPECT_EQ(asked.lfItalic, 0);
    EXPECT_EQ(CompareStringOrdinal(asked.lfFaceName, -1, kFontFace, -1, TRUE), CSTR_EQUAL);
}

// The base units of the form's face at many sizes, as the dialog manager itself works them
// out: a font whose average letter width ends in a half pixel or more is rounded up.
TEST(DialogTemplate, BaseUnitsOfEveryFontSizeAreTheDialogManagers) {
    for (WORD points = 6; points <= 24; ++points) {
        SCOPED_TRACE(points);
        DialogTemplate dialogTemplate(WS_POPUP | WS_CAPTION, 0, {100, 40}, L"x",
                                      {points, static_cast<WORD>(kFontWeight), kFontCharset, kFontFace});
        const UniqueWindow dialog(
            CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Get(), nullptr, &AcceptAll, 0));
        ASSERT_TRUE(dialog) << GetLastError();
        RECT units{0, 0, 4, 8};
        MapDialogRect(dialog.Get(), &units);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog.Get(), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(BaseUnitsOfFont(font),
                  (DialogBaseUnits{static_cast<int>(units.right), static_cast<int>(units.bottom)}));
    }
}

}  // namespace
}  // namespace quenvix
