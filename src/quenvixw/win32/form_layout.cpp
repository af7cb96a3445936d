#include "quenvixw/win32/form_layout.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "quenvixw/layout_fit.h"
#include "quenvixw/win32/dpi.h"
#include "quenvixw/win32/form_design.h"
#include "quenvixw/win32/twips.h"

namespace quenvix {

namespace {

// The least space kept between controls that the design spaced wider.
constexpr int kLeastGapTwips = 60;

// A device context of the dialog's (of the screen for nullptr) with the form font
// selected, for measuring texts.
class MeasuringContext {
public:
    MeasuringContext(HWND window, HFONT font) : window_(window), dc_(GetDC(window)) {
        if (dc_ == nullptr) ThrowLastError("GetDC");
        previous_ = SelectObject(dc_, font);
        GetTextMetricsW(dc_, &metrics_);
    }
    ~MeasuringContext() {
        SelectObject(dc_, previous_);
        ReleaseDC(window_, dc_);
    }
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;

    const TEXTMETRICW& Metrics() const noexcept { return metrics_; }

    // The text's size as the control draws it: DrawTextW with DT_CALCRECT and `format`,
    // wrapped at `width`.
    SIZE Text(const std::wstring& text, UINT format, int width) const {
        RECT rect{0, 0, width, 0};
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | format);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }

private:
    HWND window_;
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
    TEXTMETRICW metrics_{};
};

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

PixelRect DesignPixels(const TwipsRect& place, UINT dpi) noexcept {
    return {TwipsToPixels(place.left, dpi), TwipsToPixels(place.top, dpi), TwipsToPixels(place.width, dpi),
            TwipsToPixels(place.height, dpi)};
}

// The room the control's text needs, as the control lays it out. Statics wrap their text
// (SS_LEFT draws with DT_WORDBREAK | DT_EXPANDTABS); a radio button puts its glyph
// (SM_CXMENUCHECK wide, which is at least the glyph's size) and half a character before its
// text and a focus rectangle around it; push buttons and edits have a 3-D edge all round.
PixelSize NeededSize(const MeasuringContext& measure, const std::wstring& text, const ControlDesign& design, int width,
                     UINT dpi) {
    const TEXTMETRICW& metrics = measure.Metrics();
    const int edge = SystemMetricForDpi(SM_CYEDGE, dpi);
    const std::wstring_view windowClass = design.windowClass;
    if (windowClass == L"EDIT") return {width, static_cast<int>(metrics.tmHeight) + 2 * edge};
    const UINT prefix = (design.style & SS_NOPREFIX) != 0 && windowClass == L"STATIC" ? DT_NOPREFIX : 0;
    if (windowClass == L"STATIC") {
        const int wrapAt = design.fit == FitRule::TextWidth ? 0x7FFF : width;
        const SIZE size = measure.Text(text, DT_WORDBREAK | DT_EXPANDTABS | prefix, wrapAt);
        return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
    }
    const SIZE size = measure.Text(text, DT_SINGLELINE, 0);
    const int textHeight = std::max(static_cast<int>(size.cy), static_cast<int>(metrics.tmHeight));
    if ((design.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        const int glyph = SystemMetricForDpi(SM_CXMENUCHECK, dpi);
        const int focus = 2;  // the focus rectangle's pixel either side of the text
        return {glyph + static_cast<int>(metrics.tmAveCharWidth) / 2 + static_cast<int>(size.cx) + focus, textHeight};
    }
    return {static_cast<int>(size.cx) + 2 * static_cast<int>(metrics.tmAveCharWidth), textHeight + 2 * edge};
}

bool IsMeasured(const ControlDesign& design) noexcept {
    return design.fit != FitRule::Fixed && design.fit != FitRule::Frame;
}

// The place of a child window in its parent's client area.
PixelRect PlaceOf(HWND control, HWND dialog) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

HWND ControlOf(HWND dialog, const ControlDesign& design) {
    const HWND window = GetDlgItem(dialog, design.id);
    if (window == nullptr) ThrowLastError("GetDlgItem");
    return window;
}

// The work area of the window's monitor.
RECT WorkArea(HWND dialog) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// The widest client area a form window can have on the monitor of `window`.
int WidestClient(HWND window, UINT dpi) {
    const RECT work = WorkArea(window);
    const RECT frame = WindowRectForClient(0, 0, kFormStyle, kFormExStyle, dpi);
    return work.right - work.left - frame.right;
}

FitLimits LimitsAt(HWND window, UINT dpi) {
    return FitLimits{TwipsToPixels(kLeastGapTwips, dpi), WidestClient(window, dpi)};
}

// Moves every control whose place in `layout` is not `current` (where it is); true when
// one moved.
bool MoveToPlaces(HWND dialog, const FittedLayout& layout, std::span<const PixelRect> current) {
    const auto design = FormDesign();
    bool moved = false;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const PixelRect& place = layout.places[i];
        if (current[i] == place) continue;
        SetWindowPos(ControlOf(dialog, design[i]), nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        moved = true;
    }
    return moved;
}

// The captions that Load writes the account's name into: measured only once it has.
bool HoldsAccountPlaceholder(const ControlDesign& design) noexcept {
    return StoredCaption(design.control).find(u"%s") != std::u16string_view::npos;
}

// Where the dialog goes to be centred on its monitor's work area at this outer size.
POINT CentredOrigin(HWND dialog, int width, int height) {
    const RECT work = WorkArea(dialog);
    return {work.left + (work.right - work.left - width) / 2, work.top + (work.bottom - work.top - height) / 2};
}

}  // namespace

FittedLayout FitDesignCaptions(HWND window, UINT dpi, HFONT font) {
    const auto design = FormDesign();
    std::vector<FitItem> items;
    items.reserve(design.size());
    {
        const MeasuringContext measure(nullptr, font);
        for (const auto& control : design) {
            const PixelRect place = DesignPixels(control.place, dpi);
            PixelSize needed{0, 0};
            if (IsMeasured(control)) {
                needed = HoldsAccountPlaceholder(control)
                             ? PixelSize{place.width, place.height}
                             : NeededSize(measure, ToWide(StoredCaption(control.control)), control, place.width, dpi);
            }
            items.push_back({place, control.fit, needed});
        }
    }
    const PixelSize designClient{TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi)};
    return FitLayout(items, designClient, LimitsAt(window, dpi));
}

SIZE RefitChangedCaptions(HWND dialog, UINT dpi, HFONT font, std::span<const PixelRect> current,
                          const FittedLayout& planned) {
    const auto design = FormDesign();
    std::vector<FitItem> items;
    items.reserve(design.size());
    {
        const MeasuringContext measure(dialog, font);
        for (std::size_t i = 0; i < design.size(); ++i) {
            const ControlDesign& control = design[i];
            PixelRect place = current[i];
            if (IsMeasured(control)) {
                const std::wstring text = WindowText(ControlOf(dialog, control));
                if (text != ToWide(StoredCaption(control.control)) || HoldsAccountPlaceholder(control)) {
                    items.push_back({place, control.fit, NeededSize(measure, text, control, place.width, dpi)});
                    continue;
                }
            }
            // A size that the dialog units could not give exactly is made up here.
            place.width = std::max(place.width, planned.places.at(i).width);
            place.height = std::max(place.height, planned.places.at(i).height);
            items.push_back({place, control.fit == FitRule::Frame ? FitRule::Frame : FitRule::Fixed, PixelSize{0, 0}});
        }
    }
    RECT client{};
    GetClientRect(dialog, &client);
    const FittedLayout layout = FitLayout(items, PixelSize{client.right, client.bottom}, LimitsAt(dialog, dpi));
    if (MoveToPlaces(dialog, layout, current) && IsWindowVisible(dialog)) InvalidateRect(dialog, nullptr, TRUE);
    return {layout.client.width, layout.client.height};
}

SIZE PlaceFormControls(HWND dialog, UINT dpi, HFONT font) {
    const auto design = FormDesign();
    std::vector<FitItem> items;
    items.reserve(design.size());
    {
        const MeasuringContext measure(dialog, font);
        for (const auto& control : design) {
            const PixelRect place = DesignPixels(control.place, dpi);
            items.push_back({place, control.fit,
                             IsMeasured(control) ? NeededSize(measure, WindowText(ControlOf(dialog, control)), control,
                                                              place.width, dpi)
                                                 : PixelSize{0, 0}});
        }
    }
    const PixelSize designClient{TwipsToPixels(kClientWidthTwips, dpi), TwipsToPixels(kClientHeightTwips, dpi)};
    const FittedLayout layout = FitLayout(items, designClient, LimitsAt(dialog, dpi));
    std::vector<PixelRect> current;
    current.reserve(design.size());
    for (const auto& control : design) current.push_back(PlaceOf(ControlOf(dialog, control), dialog));
    MoveToPlaces(dialog, layout, current);
    if (IsWindowVisible(dialog)) InvalidateRect(dialog, nullptr, TRUE);
    return {layout.client.width, layout.client.height};
}

void SizeFormToClientArea(HWND dialog, SIZE client, UINT dpi) {
    RECT current{};
    GetClientRect(dialog, &current);
    if (current.right == client.cx && current.bottom == client.cy) return;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
    const RECT outer = WindowRectForClient(client.cx, client.cy, style, exStyle, dpi);
    if (IsWindowVisible(dialog)) {
        SetWindowPos(dialog, nullptr, 0, 0, outer.right, outer.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const POINT origin = CentredOrigin(dialog, outer.right, outer.bottom);
    SetWindowPos(dialog, nullptr, origin.x, origin.y, outer.right, outer.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowFormCentred(HWND dialog, HWND firstFocus) {
    RECT window{};
    GetWindowRect(dialog, &window);
    const POINT origin = CentredOrigin(dialog, window.right - window.left, window.bottom - window.top);
    if (origin.x != window.left || origin.y != window.top) {
        SetWindowPos(dialog, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    if (firstFocus != nullptr) SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(firstFocus), TRUE);
}

}  // namespace quenvix
