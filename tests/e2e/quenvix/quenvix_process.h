#pragma once
// Quenvix.exe run for a test: its standard output and error read through pipes, its input
// the NUL device, started shown or hidden, inside a job that ends it when the test is over.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"
#include "driver/polling.h"
#include "driver/text_for_messages.h"

namespace quenvix::e2e {

struct QuenvixStart {
    std::wstring executable;      // full path
    std::wstring arguments;       // after the quoted path and one space
    bool hidden = false;          // STARTF_USESHOWWINDOW with SW_HIDE, as the dialog starts it
    std::optional<WORD> shownAs;  // otherwise STARTF_USESHOWWINDOW with this, as a shortcut may
    std::wstring currentDirectory;
};

class QuenvixProcess {
public:
    // Throws std::runtime_error when it cannot be started.
    static QuenvixProcess Start(const QuenvixStart& start);

    QuenvixProcess(QuenvixProcess&&) noexcept;
    QuenvixProcess& operator=(QuenvixProcess&&) noexcept;
    ~QuenvixProcess();

    DWORD Id() const noexcept;
    // The exit code once the program has ended within `timeout`; its output is then complete.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = kDefaultTimeout);
    // Everything written to standard output and standard error, as bytes.
    const std::string& Output() const;
    const std::string& Errors() const;

private:
    struct State;
    explicit QuenvixProcess(std::unique_ptr<State> state) noexcept;
    std::unique_ptr<State> state_;
};

// The id of a running process started by `parentId` whose executable is `fileName`.
std::optional<DWORD> FindChildProcess(DWORD parentId, std::wstring_view fileName);

// The code page of the Japanese test prefixes' consoles and OEM: what Quenvix writes to a
// file or pipe there.
inline constexpr UINT kJapaneseCodePage = 932;

// `bytes` read in `codePage`.
std::wstring Decoded(std::string_view bytes, UINT codePage);

}  // namespace quenvix::e2e
