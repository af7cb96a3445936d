#pragma once
// This test process with a console whose output code page is `codePage`, for as long as
// the object lives. In the Japanese prefix the console's, the OEM and the ANSI code pages
// are all 932; another one tells apart which of them a conversion used.
#include "common/win32/windows_headers.h"

namespace quenvix::test {

class ConsoleCodePage {
public:
    explicit ConsoleCodePage(UINT codePage) {
        previous_ = GetConsoleOutputCP();
        // Wine may attach a program to a console that has no code page and no window, where
        // AllocConsole is refused: that one is given up for a real one.
        if (previous_ == 0) {
            FreeConsole();
            allocated_ = AllocConsole() != FALSE;
        }
        set_ = SetConsoleOutputCP(codePage) != FALSE && GetConsoleOutputCP() == codePage;
    }
    ConsoleCodePage(const ConsoleCodePage&) = delete;
    ConsoleCodePage& operator=(const ConsoleCodePage&) = delete;
    ~ConsoleCodePage() {
        if (allocated_) {
            FreeConsole();
        } else if (previous_ != 0) {
            SetConsoleOutputCP(previous_);
        }
    }

    // False when no console could be had or it refused the code page.
    bool IsSet() const noexcept { return set_; }

private:
    UINT previous_ = 0;
    bool allocated_ = false;
    bool set_ = false;
};

}  // namespace quenvix::test
