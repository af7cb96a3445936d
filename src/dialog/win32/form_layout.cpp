#include "dialog/win32/form_layout.h"

#include <string>

#include "common/win32/wide.h"
#include "common/win32/win32_error.h"
#include "dialog/win32/dpi.h"
#include "dialog/win32/form_design.h"
#include "dialog/win32/twips.h"

namespace quenvix {

void CreateFormControls(HWND dialog, HINSTANCE instance) {
    for (const auto& design : FormDesign()) {
        const std::wstring caption = ToWide(design.caption);
        const HWND control = CreateWindowExW(design.exStyle, design.windowClass, caption.c_str(),
                                             WS_CHILD | WS_VISIBLE | design.style, 0, 0, 0, 0, dialog,
                                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.id)), instance,
                                             nullptr);
        if (control == nullptr) ThrowLastError("CreateWindowExW");
        KeepControlFromRescalingItself(control);
    }
}

void PlaceFormControls(HWND dialog, UINT dpi) {
    for (const auto& design : FormDesign()) {
        const HWND control = GetDlgItem(dialog, design.id);
        if (control == nullptr) ThrowLastError("GetDlgItem");
        const int left = TwipsToPixels(design.place.left, dpi);
        const int top = TwipsToPixels(design.place.top, dpi);
        const int width = TwipsToPixels(design.place.width, dpi);
        const int height = TwipsToPixels(design.place.height, dpi);
        SetWindowPos(control, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(dialog, nullptr, TRUE);
}

void SizeFormToClientArea(HWND dialog, UINT dpi) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
    const RECT outer = WindowRectForClient(TwipsToPixels(kClientWidthTwips, dpi),
                                           TwipsToPixels(kClientHeightTwips, dpi), style, exStyle, dpi);
    SetWindowPos(dialog, nullptr, 0, 0, outer.right, outer.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowFormCentred(HWND dialog, HWND firstFocus) {
    RECT window{};
    GetWindowRect(dialog, &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    if (firstFocus != nullptr) SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(firstFocus), TRUE);
}

}  // namespace quenvix
