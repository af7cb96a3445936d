#pragma once
// The run-as dialog as it is stored: the window's settings and every control with its
// window class, styles and place (its caption is in quenvixw/controls.h). Places are in
// twips on the dialog's client area; the children of CredentialsFrame already carry the
// frame's offset.
#include <span>
#include <string_view>

#include "common/win32/windows_headers.h"
#include "quenvixw/layout_fit.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// The index of a control that belongs to no control array.
inline constexpr int kNoIndex = -1;

struct ControlDesign {
    Control control;
    int id;     // its dialog control identifier (control_ids.h)
    int index;  // its place in its control array, or kNoIndex
    const wchar_t* windowClass;
    DWORD style;  // besides WS_CHILD | WS_VISIBLE
    DWORD exStyle;
    TwipsRect place;
    FitRule fit = FitRule::Fixed;  // how it grows when its text does not fit
};

inline constexpr std::u16string_view kFormCaption = u"別のユーザーとして実行";
inline constexpr int kClientWidthTwips = 5955;
inline constexpr int kClientHeightTwips = 3735;
inline constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
inline constexpr DWORD kFormExStyle = 0;

// Form font: 9 points, weight 400, Shift-JIS character set.
inline constexpr const wchar_t* kFontFace = L"MS UI Gothic";
inline constexpr int kFontPoints = 9;
inline constexpr int kFontWeight = FW_NORMAL;
inline constexpr BYTE kFontCharset = SHIFTJIS_CHARSET;

// Every control in creation order, which is also the z-order and the tab order.
std::span<const ControlDesign> FormDesign() noexcept;

// The design of one control; every Control has one.
const ControlDesign& DesignOf(Control control);

// The design of the control with this identifier, or nullptr for any other.
const ControlDesign* DesignOfId(int id) noexcept;

// The two kinds of control whose arrays the form's events name by index.
bool IsOptionButton(const ControlDesign& design) noexcept;
bool IsCredentialBox(const ControlDesign& design) noexcept;

}  // namespace quenvix
