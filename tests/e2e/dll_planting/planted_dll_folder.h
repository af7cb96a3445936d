#pragma once
// A throw-away folder as an attacker would leave it for a program started from Downloads
// or a shared folder: a copy of the executable under test with the marker DLL
// (tests/tools/planted_dll) beside it under the names of libraries a Windows program may
// load. Any executable can be put there; the folder tells which planted DLLs ran.
#include <filesystem>
#include <string>
#include <vector>

#include "driver/child_process.h"

namespace quenvix::e2e {

// The DLL names that this test run tells Wine to load native first, from
// QUENVIX_WINE_DLL_OVERRIDES ("name,name=n,b;..."), in their order. By default Wine loads
// its builtin DLL for a system name and would hide a planted one.
std::vector<std::wstring> NativeFirstDllNames();

class PlantedDllFolder {
public:
    // Copies `executable` in as `fileName` and plants the DLL at `plantedDll` under every
    // name of `dllNames` (without ".dll").
    PlantedDllFolder(const std::wstring& executable, const std::wstring& fileName, const std::wstring& plantedDll,
                     const std::vector<std::wstring>& dllNames);
    PlantedDllFolder(const PlantedDllFolder&) = delete;
    PlantedDllFolder& operator=(const PlantedDllFolder&) = delete;
    ~PlantedDllFolder();

    std::wstring PathOf(const std::wstring& fileName) const;
    // Copies `from` into the folder as `fileName`.
    void Install(const std::wstring& from, const std::wstring& fileName) const;
    // The executable with `arguments`, started with the folder as its current folder too.
    StartOptions ExecutableWith(std::wstring arguments) const;
    // One line per planted DLL that was loaded: its file and the program that loaded it.
    std::vector<std::string> LoadedDlls() const;

private:
    std::filesystem::path root_;
    std::wstring fileName_;
};

}  // namespace quenvix::e2e
