// The room the dialog's controls get in a font taller and wider than the design's: an edit
// box holds one line of it inside its edge, an option button its glyph, half a character,
// its text and the focus rectangle's pixel either side of the text.
#include "quenvixw/win32/form_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "common/win32/unique_handle.h"
#include "quenvixw/win32/control_ids.h"
#include "quenvixw/win32/dialog_units.h"
#include "quenvixw/win32/form_design.h"
#include "quenvixw/win32/form_font.h"
#include "quenvixw/win32/form_template.h"

namespace quenvix {
namespace {

constexpr UINT kDpi = 96;

INT_PTR CALLBACK KeepDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

RECT PlaceOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

class FormInATallFont : public testing::Test {
protected:
    // The form from its template, then every control given the tall font, as a DPI change
    // gives them a new one.
    void SetUp() override {
        ASSERT_TRUE(font_);
        const UniqueFont formFont = CreateFormFont(kDpi);
        const FormTemplate form =
            BuildFormTemplate(FitDesignCaptions(nullptr, kDpi, formFont.Get()), BaseUnitsOfFont(formFont.Get()));
        dialog_.Reset(
            CreateDialogIndirectParamW(GetModuleHandleW(nullptr), form.dialogTemplate.Get(), nullptr, &KeepDialog, 0));
        ASSERT_TRUE(dialog_);
        for (const auto& design : FormDesign()) {
            SendMessageW(Control(design.id), WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
        }
        HDC dc = GetDC(dialog_.Get());
        const HGDIOBJ previous = SelectObject(dc, font_.Get());
        GetTextMetricsW(dc, &metrics_);
        RECT text{};
        DrawTextW(dc, kOptionText, -1, &text, DT_CALCRECT | DT_SINGLELINE);
        optionTextWidth_ = text.right - text.left;
        SelectObject(dc, previous);
        ReleaseDC(dialog_.Get(), dc);
        SetWindowTextW(Control(control_id::kEnteredUserOption), kOptionText);
        PlaceFormControls(dialog_.Get(), kDpi, font_.Get());
    }

    HWND Control(int id) const { return GetDlgItem(dialog_.Get(), id); }

    static constexpr const wchar_t* kOptionText = L"次のユーザーとして実行する (長い説明付き)";
    UniqueWindow dialog_;
    UniqueFont font_{CreateFontW(-28, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS UI Gothic")};
    TEXTMETRICW metrics_{};
    int optionTextWidth_ = 0;
};

TEST_F(FormInATallFont, EveryEditBoxHoldsOneLineInsideItsEdge) {
    for (const int id : {control_id::kUserBox, control_id::kPasswordBox, control_id::kDomainBox}) {
        RECT client{};
        GetClientRect(Control(id), &client);
        EXPECT_EQ(client.bottom - client.top, metrics_.tmHeight) << id;
    }
}

TEST_F(FormInATallFont, OptionButtonHoldsGlyphHalfACharacterTextAndFocusRectangle) {
    const RECT place = PlaceOf(Control(control_id::kEnteredUserOption));
    EXPECT_EQ(place.right - place.left,
              GetSystemMetrics(SM_CXMENUCHECK) + metrics_.tmAveCharWidth / 2 + optionTextWidth_ + 2);
}

}  // namespace
}  // namespace quenvix
