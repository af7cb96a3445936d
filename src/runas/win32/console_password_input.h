#pragma once
// The password prompt on the real console: the prompt goes to the console's screen (not
// to a redirected output), input is read with ReadConsoleW and echo off, and the input
// mode is put back on every way out, Ctrl+C and closing the console included.
#include "common/win32/unique_handle.h"
#include "runas/run_as_ports.h"

namespace quenvix {

class ConsolePasswordInput final : public PasswordConsole {
public:
    explicit ConsolePasswordInput(bool startedHidden) noexcept : startedHidden_(startedHidden) {}
    ConsolePasswordInput(const ConsolePasswordInput&) = delete;
    ConsolePasswordInput& operator=(const ConsolePasswordInput&) = delete;
    ~ConsolePasswordInput() override { RestoreInput(); }

    bool CanPrompt() override;
    void Write(std::u16string_view text) override;
    bool HideInput() override;
    void RestoreInput() override;
    LineResult ReadLine(SecretText& line) override;

private:
    bool startedHidden_;
    UniqueHandle screen_;
};

}  // namespace quenvix
