#pragma once
// A throw-away folder for launch tests: a copy of QuenvixW.exe, the recorder as the
// program to start and, when wanted, as Quenvix.exe beside QuenvixW.exe or elsewhere.
// Every process started there records itself into one file.
#include <filesystem>
#include <string>
#include <vector>

#include "driver/child_process.h"
#include "tests/tools/recorder/record_file.h"

namespace quenvix::e2e {

class LaunchSandbox {
public:
    LaunchSandbox();
    LaunchSandbox(const LaunchSandbox&) = delete;
    LaunchSandbox& operator=(const LaunchSandbox&) = delete;
    ~LaunchSandbox();

    // The recorder as Quenvix.exe beside QuenvixW.exe.
    void InstallStandInBesideQuenvixW() const;
    // The recorder with Quenvix's version record, as Quenvix.exe beside QuenvixW.exe.
    void InstallOwnStandInBesideQuenvixW() const;
    // The real Quenvix.exe beside QuenvixW.exe.
    void InstallQuenvixBesideQuenvixW() const;
    // The recorder as Quenvix.exe in the folder that QuenvixW.exe is started in.
    void InstallStandInInCurrentFolder() const;

    // Folders a program named without one may be found in: beside QuenvixW.exe, the
    // folder QuenvixW.exe is started in, and one that leads its PATH.
    enum class Folder { BesideQuenvixW, Current, OnPath };
    // The recorder as `fileName` in `folder`; returns its full path.
    std::wstring InstallRecorderAs(Folder folder, const std::wstring& fileName) const;

    // Full path of the program to start (the recorder), in quotes as typed on a command line.
    std::wstring QuotedProgram() const;
    std::wstring ProgramPath() const;
    std::wstring QuenvixPath() const;
    std::wstring MissingProgramPath() const;
    // QuenvixW.exe of the sandbox with `arguments`, recording into RecordFile().
    StartOptions QuenvixWWith(std::wstring arguments) const;
    std::vector<recorder::Record> Records() const;

private:
    std::filesystem::path root_;
};

}  // namespace quenvix::e2e
