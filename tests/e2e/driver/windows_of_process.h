#pragma once
// Looking at another process's windows from outside.
#include <string>
#include <string_view>
#include <vector>

#include "common/win32/windows_headers.h"

namespace quenvix::e2e {

inline constexpr wchar_t kDialogClass[] = L"#32770";

std::wstring ClassNameOf(HWND window);
// The window's text by WM_GETTEXT, which a control of another process answers itself.
std::wstring TextOf(HWND window);
// The visible top-level dialog-class window of process `processId` with caption `caption`.
HWND FindVisibleDialog(DWORD processId, std::wstring_view caption);
// Every visible top-level window of process `processId`.
std::vector<HWND> VisibleTopLevelWindowsOf(DWORD processId);
// All windows below `parent`, at any depth.
std::vector<HWND> DescendantsOf(HWND parent);
// The window below `parent`, at any depth, with control id `id`; nullptr when none.
HWND FindDescendantById(HWND parent, int id);
// A window's rectangle in the client coordinates of `reference`.
RECT RectIn(HWND window, HWND reference);
POINT CentreOnScreen(HWND window);

}  // namespace quenvix::e2e
