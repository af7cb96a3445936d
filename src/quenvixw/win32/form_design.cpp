#include "quenvixw/win32/form_design.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "quenvixw/win32/control_ids.h"

namespace quenvix {

namespace {

// CredentialsFrame's children are placed relative to the frame.
constexpr int kFrameLeft = 150;
constexpr int kFrameTop = 1440;
constexpr TwipsRect InCredentialsFrame(int left, int top, int width, int height) {
    return {kFrameLeft + left, kFrameTop + top, width, height};
}

constexpr DWORD kLabel = SS_LEFT | WS_GROUP;
constexpr DWORD kTextBox = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;
constexpr DWORD kTextBoxEdge = WS_EX_CLIENTEDGE;

// Only the selected option button is a tab stop (the form moves WS_TABSTOP when the
// selection changes); the current-account option opens the option group and the user
// label closes it.
// The credentials frame comes after every other control so that the entered-user option,
// which lies across its top edge as its title, is above it; WS_CLIPSIBLINGS keeps the frame
// from painting over it.
// Each box label is as wide as its caption; the other texts keep their design size while
// they fit in it (see FitRule).
// CautionLabel has no access key, so an "&" in the account name it shows stays literal.
// The index is the control's place in its array (the option buttons, the box labels, the
// credential boxes), as the form's events name it.
// One row per control, kept as the table it is.
// clang-format off
constexpr std::array kDesign{
    ControlDesign{Control::CautionLabel, control_id::kCautionLabel, kNoIndex, L"STATIC", SS_LEFT | SS_NOPREFIX | WS_GROUP, 0,
                  {960, 120, 4875, 735}, FitRule::Taller},
    ControlDesign{Control::CurrentAccountOption, control_id::kCurrentAccountOption, 0, L"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 0,
                  {360, 1080, 5505, 195}, FitRule::Wider},
    ControlDesign{Control::EnteredUserOption, control_id::kEnteredUserOption, 1, L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, 0,
                  {360, 1380, 3585, 195}, FitRule::Wider},
    ControlDesign{Control::UserLabel, control_id::kUserLabel, 0, L"STATIC", kLabel, 0,
                  InCredentialsFrame(240, 300, 1050, 180), FitRule::TextWidth},
    ControlDesign{Control::UserBox, control_id::kUserBox, 0, L"EDIT", kTextBox, kTextBoxEdge,
                  InCredentialsFrame(1650, 240, 3750, 330), FitRule::Taller},
    ControlDesign{Control::PasswordLabel, control_id::kPasswordLabel, 1, L"STATIC", kLabel, 0,
                  InCredentialsFrame(240, 720, 960, 180), FitRule::TextWidth},
    ControlDesign{Control::PasswordBox, control_id::kPasswordBox, 1, L"EDIT", kTextBox | ES_PASSWORD, kTextBoxEdge,
                  InCredentialsFrame(1650, 660, 3750, 330), FitRule::Taller},
    ControlDesign{Control::DomainLabel, control_id::kDomainLabel, 2, L"STATIC", kLabel, 0,
                  InCredentialsFrame(240, 1140, 795, 180), FitRule::TextWidth},
    ControlDesign{Control::DomainBox, control_id::kDomainBox, 2, L"EDIT", kTextBox, kTextBoxEdge,
                  InCredentialsFrame(1650, 1080, 3750, 330), FitRule::Taller},
    ControlDesign{Control::OkButton, control_id::kOkButton, kNoIndex, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0,
                  {3000, 3240, 1320, 330}, FitRule::Wider},
    ControlDesign{Control::CancelButton, control_id::kCancelButton, kNoIndex, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0,
                  {4440, 3240, 1320, 330}, FitRule::Wider},
    ControlDesign{Control::CredentialsFrame, control_id::kCredentialsFrame, kNoIndex, L"BUTTON", BS_GROUPBOX | WS_GROUP | WS_CLIPSIBLINGS, 0,
                  {kFrameLeft, kFrameTop, 5595, 1635}, FitRule::Frame},
    ControlDesign{Control::AppIcon, control_id::kAppIcon, kNoIndex, L"STATIC", SS_ICON | SS_CENTERIMAGE | WS_GROUP, 0,
                  {120, 120, 480, 480}},
};
// clang-format on

constexpr bool OneRowPerControl() {
    for (const ControlEntry& entry : kControls) {
        int rows = 0;
        for (const ControlDesign& design : kDesign) rows += design.control == entry.control ? 1 : 0;
        if (rows != 1) return false;
    }
    return kDesign.size() == kControls.size();
}
static_assert(OneRowPerControl(), "kDesign has one row for each control of kControls");

}  // namespace

std::span<const ControlDesign> FormDesign() noexcept { return kDesign; }

const ControlDesign& DesignOf(Control control) {
    for (const auto& design : kDesign) {
        if (design.control == control) return design;
    }
    throw std::out_of_range("control without design");
}

bool IsOptionButton(const ControlDesign& design) noexcept {
    return std::wstring_view(design.windowClass) == L"BUTTON" && (design.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool IsCredentialBox(const ControlDesign& design) noexcept { return std::wstring_view(design.windowClass) == L"EDIT"; }

const ControlDesign* DesignOfId(int id) noexcept {
    for (const auto& design : kDesign) {
        if (design.id == id) return &design;
    }
    return nullptr;
}

}  // namespace quenvix
