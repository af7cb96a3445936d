#pragma once
// The file system and the folders of this process, as the program searches see them.
#include "common/program_search.h"

namespace quenvix {

class Win32SearchFileSystem final : public SearchFileSystem {
public:
    bool IsFile(std::u16string_view path) const override;
    std::u16string SystemFolder() const override;
    std::u16string WindowsFolder() const override;
    std::u16string PathVariable() const override;
    std::u16string CurrentFolder() const override;
    std::u16string ExecutableFolder() const override;
};

}  // namespace quenvix
