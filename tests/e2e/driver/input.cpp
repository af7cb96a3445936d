#include "driver/input.h"

#include <vector>

namespace quenvix::e2e {
namespace {

INPUT KeyInput(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

INPUT UnicodeInput(wchar_t unit, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = unit;
    input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
    return input;
}

INPUT MouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

void Send(std::vector<INPUT>& inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }

}  // namespace

InputAttachment::InputAttachment(DWORD windowThreadId)
    : ownThreadId_(GetCurrentThreadId()),
      windowThreadId_(windowThreadId),
      attached_(AttachThreadInput(ownThreadId_, windowThreadId_, TRUE) != FALSE) {}

InputAttachment::~InputAttachment() {
    if (attached_) AttachThreadInput(ownThreadId_, windowThreadId_, FALSE);
}

bool BringToForeground(HWND window) {
    SetForegroundWindow(window);
    SetActiveWindow(window);
    return GetForegroundWindow() == window;
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, 0));
    inputs.push_back(KeyInput(key, 0));
    inputs.push_back(KeyInput(key, KEYEVENTF_KEYUP));
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        inputs.push_back(KeyInput(*modifier, KEYEVENTF_KEYUP));
    Send(inputs);
}

void TypeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : text) {
        inputs.push_back(UnicodeInput(unit, 0));
        inputs.push_back(UnicodeInput(unit, KEYEVENTF_KEYUP));
    }
    Send(inputs);
}

namespace {

// Every event carries the place: a pointer position set once (SetCursorPos) can be
// overtaken by a stale motion event of the X server before the button goes down.
INPUT MouseInputAt(POINT screenPoint, DWORD button) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const auto normalised = [](int pixel, int extent) {
        // The middle of the pixel, so that truncating and rounding both land on it.
        return static_cast<LONG>((2LL * pixel + 1) * 65536 / (2LL * extent));
    };
    INPUT input = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button);
    input.mi.dx = normalised(screenPoint.x, width);
    input.mi.dy = normalised(screenPoint.y, height);
    return input;
}

}  // namespace

void ClickAt(POINT screenPoint) {
    std::vector<INPUT> inputs;
    for (const DWORD button : {DWORD{0}, DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}}) {
        inputs.push_back(MouseInputAt(screenPoint, button));
    }
    Send(inputs);
}

void MovePointerTo(POINT screenPoint) {
    std::vector<INPUT> inputs{MouseInputAt(screenPoint, 0)};
    Send(inputs);
}

}  // namespace quenvix::e2e
