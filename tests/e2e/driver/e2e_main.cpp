// Entry point of every e2e test executable: gtest's options, then ours.
#include <gtest/gtest.h>

#include "common/win32/windows_headers.h"
#include "driver/e2e_settings.h"

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!quenvix::e2e::ParseSettings(argc, argv)) return 2;
    // Pixels as the dialog sees them: the dialog is DPI-aware, so the driver must be too,
    // or the system would scale every rectangle it reads.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // Wine starts the virtual desktop's own process for the first program that needs the
    // desktop; let that be this one, so that it never counts among a test's processes.
    GetDesktopWindow();
    return RUN_ALL_TESTS();
}
