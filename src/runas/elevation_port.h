#pragma once
// What the elevation stage needs of the system: whether its program is there, and the
// start through the consent prompt (ShellExecuteExW with the verb "runas"). The Win32
// adapter is in win32/; the tests' fake records what it is handed.
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/secret_text.h"
#include "runas/run_as_ports.h"

namespace quenvix {

// One elevated start: the file, its parameters exactly as the program is to read them, and
// the working folder, all full paths.
struct ElevatedStart {
    std::u16string_view file;
    const SecretText& parameters;
    std::u16string_view folder;
};

struct ElevationResult {
    bool started = false;
    std::unique_ptr<StartedProgram> program;  // when started and the system handed a process over
    std::uint32_t systemCode = 0;             // why, when not started
};

class Elevator {
public:
    virtual ~Elevator() = default;
    // True when `path` names an existing file (not a folder) this account can see.
    virtual bool IsExistingFile(std::u16string_view path) = 0;
    // Asks for elevation and starts; blocks while the consent prompt is up.
    virtual ElevationResult StartElevated(const ElevatedStart& start) = 0;
};

}  // namespace quenvix
