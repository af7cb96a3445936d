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

void Send(std::vector<INPUT>& inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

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

void ClickAt(POINT screenPoint) {
    SetCursorPos(screenPoint.x, screenPoint.y);
    // An absolute move as well, so that the click carries the place like a real mouse's.
    INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    move.mi.dx = MulDiv(screenPoint.x, 65536, width) + 1;
    move.mi.dy = MulDiv(screenPoint.y, 65536, height) + 1;
    std::vector<INPUT> inputs{move, MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)};
    Send(inputs);
}

}  // namespace quenvix::e2e
