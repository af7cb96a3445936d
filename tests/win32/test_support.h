#pragma once
// What the Windows-side tests share: a temp folder of their own, a scoped environment variable,
// the recorder program and waiting for its records.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "../tools/recorder/record_file.h"
#include "common/win32/module_file_name.h"
#include "common/win32/windows_headers.h"

namespace quenvix::test {

inline std::filesystem::path ThisExecutable() { return ModuleFileName(); }

inline std::filesystem::path RecorderExecutable() { return ThisExecutable().parent_path() / L"quenvix_recorder.exe"; }
// The recorder with Quenvix's version record, which also records its standard input.
inline std::filesystem::path RecorderAsQuenvixExecutable() {
    return ThisExecutable().parent_path() / L"quenvix_recorder_as_quenvix.exe";
}

// A new, empty folder under the temp folder, unique across the processes that share the
// Wine prefix; removed with its contents at the end.
class TempFolder {
public:
    explicit TempFolder(std::wstring_view label = L"quenvix test") {
        static std::atomic<unsigned> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                (std::wstring(label) + L" " + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(counter++) + L"-" + std::to_wstring(GetTickCount64()));
        std::filesystem::create_directories(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // A program that just exited may still hold its file for a moment.
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
            if (!std::filesystem::exists(path_, ignored)) return;
            Sleep(50);
        }
    }
    const std::filesystem::path& Path() const noexcept { return path_; }
    std::filesystem::path operator/(std::wstring_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Sets (or, with nothing, removes) an environment variable of this process, which the
// processes it starts inherit, and puts back the old value at the end.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::wstring name, std::optional<std::wstring> value) : name_(std::move(name)) {
        std::wstring old(32768, L'\0');
        const DWORD length = GetEnvironmentVariableW(name_.c_str(), old.data(), static_cast<DWORD>(old.size()));
        if (length > 0 && length < old.size()) old_ = old.substr(0, length);
        SetEnvironmentVariableW(name_.c_str(), value ? value->c_str() : nullptr);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { SetEnvironmentVariableW(name_.c_str(), old_ ? old_->c_str() : nullptr); }

private:
    std::wstring name_;
    std::optional<std::wstring> old_;
};

inline bool CopyExecutable(const std::filesystem::path& from, const std::filesystem::path& to) {
    return CopyFileW(from.c_str(), to.c_str(), FALSE) != FALSE;
}

// The records in `file` once there are at least `count` of them, or what there is when
// they do not come in time.
inline std::vector<recorder::Record> WaitForRecords(const std::filesystem::path& file, std::size_t count = 1,
                                                    std::chrono::milliseconds patience = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        auto records = recorder::ReadRecords(file);
        if (records.size() >= count || std::chrono::steady_clock::now() > deadline) return records;
        Sleep(50);
    }
}

inline std::u16string U16(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace quenvix::test
