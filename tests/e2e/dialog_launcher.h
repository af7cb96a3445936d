#pragma once
// Starting the QuenvixW.exe under test with a given command line.
#include <string>

#include "driver/dialog_process.h"
#include "driver/e2e_settings.h"
#include "driver/windows_of_process.h"

namespace quenvix::e2e {

inline StartOptions QuenvixWWith(std::wstring arguments) {
    StartOptions options;
    options.executable = Settings().quenvixW;
    options.arguments = std::move(arguments);
    return options;
}

inline DialogProcess StartDialog(std::wstring arguments) {
    return DialogProcess::Start(QuenvixWWith(std::move(arguments)));
}

}  // namespace quenvix::e2e
