#pragma once
// Finding the program and folders of a run-as start on Windows.
#include "quenvix/quenvix_ports.h"

namespace quenvix {

class Win32ProgramFinder final : public ProgramFinder {
public:
    std::optional<std::u16string> FindOnSearchPath(std::u16string_view fileName) override;
    std::u16string FullPath(std::u16string_view path) override;
    std::u16string CurrentFolder() override;
    std::u16string SystemFolder() override;
    std::u16string OwnExecutable() override;
    bool IsFile(std::u16string_view path) override;
};

}  // namespace quenvix
