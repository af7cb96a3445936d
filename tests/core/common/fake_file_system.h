#pragma once
// A file system for program searches: a set of files, the folders a search asks for, and
// every path it probed, in order.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_search.h"

namespace quenvix::test {

class FakeFileSystem : public SearchFileSystem {
public:
    std::set<std::u16string, std::less<>> files;
    std::u16string systemFolder = u"C:\\Windows\\system32";
    std::u16string windowsFolder = u"C:\\Windows";
    std::u16string pathVariable = u"C:\\Tools";
    std::u16string currentFolder = u"C:\\Work";
    // Where a downloaded dialog usually lies.
    std::u16string executableFolder = u"C:\\Users\\me\\Downloads";
    mutable std::vector<std::u16string> probed;

    bool IsFile(std::u16string_view path) const override {
        probed.emplace_back(path);
        return files.contains(path);
    }
    std::u16string SystemFolder() const override { return systemFolder; }
    std::u16string WindowsFolder() const override { return windowsFolder; }
    std::u16string PathVariable() const override { return pathVariable; }
    std::u16string CurrentFolder() const override { return currentFolder; }
    std::u16string ExecutableFolder() const override { return executableFolder; }
};

}  // namespace quenvix::test
