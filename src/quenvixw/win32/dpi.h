#pragma once
// Per-monitor DPI support. The newer user32 functions are looked up at run time, since
// older Windows versions and Wine may lack some of them; each has a fallback.
#include "common/win32/windows_headers.h"

namespace quenvix {

inline constexpr UINT kDefaultDpi = 96;

// Makes this thread per-monitor DPI aware (v2) where the system offers it; the manifest
// says the same for the process.
void UsePerMonitorDpiAwareness() noexcept;

// The DPI the window is drawn at: GetDpiForWindow, else the screen's LOGPIXELSY.
UINT DpiOfWindow(HWND window) noexcept;

// A system metric at this DPI: GetSystemMetricsForDpi, else the screen's value scaled.
int SystemMetricForDpi(int index, UINT dpi) noexcept;

// The outer rectangle (at the origin) of a window with this client size at this DPI.
RECT WindowRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi) noexcept;

// The dialog manager of per-monitor v2 rescales dialogs and their controls by itself;
// this dialog lays itself out on WM_DPICHANGED, so that is switched off.
void KeepDialogFromRescalingItself(HWND dialog) noexcept;
void KeepControlFromRescalingItself(HWND control) noexcept;

}  // namespace quenvix
