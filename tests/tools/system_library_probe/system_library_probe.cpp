// Loads mpr.dll as the dialog does, from the system folder only, and ends with 0 when it
// was loaded, 1 when not.
#include "common/win32/system_library.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return quenvix::LoadSystemLibrary(L"mpr.dll") ? 0 : 1; }
