/*
 * Finds the newer DPI functions of user32 by name when they are needed. Questions about a DPI or a
 * size fall back on system-wide values, while the calls that switch a behavior do nothing where
 * the export is absent. None of the functions reports a failure to its caller.
 */
#include "quenvixw/win32/dpi.h"

#include "common/win32/system_library.h"

namespace quenvix {

namespace {

// A user32 export that older systems may lack, or nullptr.
template <typename Function>
Function UserFunction(const char* name) noexcept {
    // Takes no reference on the module, so there is nothing to release.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 == nullptr ? nullptr : LibraryFunction<Function>(user32, name);
}

using SetThreadDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SetDialogDpiChangeBehaviorFunction = BOOL(WINAPI*)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS,
                                                         DIALOG_DPI_CHANGE_BEHAVIORS);
using SetDialogControlDpiChangeBehaviorFunction = BOOL(WINAPI*)(HWND, DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS,
                                                                DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, without the header's C-style cast.
DPI_AWARENESS_CONTEXT PerMonitorAwareV2() noexcept {
    return reinterpret_cast<DPI_AWARENESS_CONTEXT>(static_cast<INT_PTR>(-4));
}

}  // namespace

void UsePerMonitorDpiAwareness() noexcept {
    if (const auto set = UserFunction<SetThreadDpiAwarenessContextFunction>("SetThreadDpiAwarenessContext")) {
        set(PerMonitorAwareV2());
    }
}

UINT DpiOfWindow(HWND window) noexcept {
    if (const auto get = UserFunction<GetDpiForWindowFunction>("GetDpiForWindow")) {
        // Zero means the handle is not a valid window. A null `window` ends up here too, and so
        // gets the DPI of the screen.
        const UINT dpi = get(window);
        if (dpi != 0) return dpi;
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    // Never zero, so callers can scale by it or divide by it.
    return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

int SystemMetricForDpi(int index, UINT dpi) noexcept {
    if (const auto get = UserFunction<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi")) {
        return get(index, dpi);
    }
    // GetSystemMetrics answers for the screen's DPI, which is therefore the divisor. A metric of
    // 17 on a 96 DPI screen, asked for at 144, gives 17 * 144 / 96 = 25.5, which MulDiv rounds to
    // 26.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(DpiOfWindow(nullptr)));
}

RECT WindowRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi) noexcept {
    RECT rect{0, 0, clientWidth, clientHeight};
    const auto adjustForDpi = UserFunction<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    if (adjustForDpi == nullptr || !adjustForDpi(&rect, style, FALSE, exStyle, dpi)) {
        // Starts again from the client size, in case the failed call changed the rectangle. This
        // fallback takes no DPI, so the frame has the size the system gives it.
        rect = RECT{0, 0, clientWidth, clientHeight};
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
    // Adjusting moves the left and top edges below zero; only the extent is kept. For a 400 by 300
    // client, {-8, -31, 408, 308} becomes {0, 0, 416, 339}.
    return RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

void KeepDialogFromRescalingItself(HWND dialog) noexcept {
    if (const auto set = UserFunction<SetDialogDpiChangeBehaviorFunction>("SetDialogDpiChangeBehavior")) {
        set(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
    }
}

void KeepControlFromRescalingItself(HWND control) noexcept {
    // Looked up once: every control of the form asks.
    static const auto set =
        UserFunction<SetDialogControlDpiChangeBehaviorFunction>("SetDialogControlDpiChangeBehavior");
    // A missing export is remembered as null as well, so the lookup is not repeated.
    if (set != nullptr) {
        const auto both =
            static_cast<DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS>(DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT);
        set(control, both, both);
    }
}

}  // namespace quenvix
