#include "common/win32/windows_headers.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    MessageBoxW(nullptr, L"QuenvixW", L"QuenvixW", MB_OK | MB_ICONINFORMATION);
    return 0;
}
