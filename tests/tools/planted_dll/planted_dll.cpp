// A DLL that stands in for one planted beside an executable: whatever loads it, it leaves
// a marker file named after itself ("<its path>.ran") that names the loading program, and
// refuses to stay loaded, so that the program fails at once rather than calling exports
// this DLL lacks.
#include "common/win32/windows_headers.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, void* /*reserved*/) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    constexpr wchar_t kSuffix[] = L".ran";
    wchar_t marker[MAX_PATH + sizeof(kSuffix) / sizeof(wchar_t)] = {};
    const DWORD length = GetModuleFileNameW(self, marker, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return FALSE;
    lstrcatW(marker, kSuffix);
    wchar_t program[MAX_PATH] = {};
    const DWORD programLength = GetModuleFileNameW(nullptr, program, MAX_PATH);
    const HANDLE file = CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, program, programLength * static_cast<DWORD>(sizeof(wchar_t)), &written, nullptr);
        CloseHandle(file);
    }
    return FALSE;
}
