/*
 * Enumerates windows into a list first and filters afterwards, by process, class, caption or
 * control id. The searches return the first match in enumeration order, or null. Text is fetched
 * by messages with a time limit, and a failed read gives an empty string.
 */
#include "driver/windows_of_process.h"

namespace quenvix::e2e {
namespace {

// Long enough for a busy Wine process, short enough that a hung one fails the test.
constexpr UINT kMessageTimeoutMs = 5000;

// The parameter carries the address of the caller's vector; returning TRUE keeps the enumeration
// going.
BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

std::wstring ClassNameOf(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return {name, static_cast<std::size_t>(length > 0 ? length : 0)};
}

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length)) return {};
    // WM_GETTEXT counts the terminator in the buffer size but not in its result: a text of 5 units
    // asks for 6, and the resize below drops the spare one.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             kMessageTimeoutMs, &copied))
        return {};
    text.resize(copied);
    return text;
}

std::vector<HWND> VisibleTopLevelWindowsOf(DWORD processId) {
    std::vector<HWND> all;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> own;
    for (const HWND window : all) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId && IsWindowVisible(window)) own.push_back(window);
    }
    return own;
}

HWND FindVisibleDialog(DWORD processId, std::wstring_view caption) {
    for (const HWND window : VisibleTopLevelWindowsOf(processId)) {
        // The class is compared first, so only dialogs are sent the messages that read the
        // caption.
        if (ClassNameOf(window) == kDialogClass && TextOf(window) == caption) return window;
    }
    return nullptr;
}

std::vector<HWND> DescendantsOf(HWND parent) {
    std::vector<HWND> windows;
    EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindDescendantById(HWND parent, int id) {
    for (const HWND window : DescendantsOf(parent)) {
        if (GetDlgCtrlID(window) == id) return window;
    }
    return nullptr;
}

RECT RectIn(HWND window, HWND reference) {
    RECT rect{};
    GetWindowRect(window, &rect);
    // A null source window means screen coordinates, and the rectangle is converted as its two
    // corner points.
    MapWindowPoints(nullptr, reference, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT CentreOnScreen(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    // Integer division drops a half pixel: edges 100 and 201 give 150.
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace quenvix::e2e
