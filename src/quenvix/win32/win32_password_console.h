#pragma once
// The password prompt on the real console: the prompt goes to the console's screen (not
// to a redirected output), input is read with ReadConsoleW and echo off, and the input
// mode is put back on every way out, Ctrl+C and closing the console included.
#include "common/win32/unique_handle.h"
#include "quenvix/quenvix_ports.h"

namespace quenvix {

class Win32PasswordConsole final : public PasswordConsole {
public:
    explicit Win32PasswordConsole(bool startedHidden) noexcept : startedHidden_(startedHidden) {}
    Win32PasswordConsole(const Win32PasswordConsole&) = delete;
    Win32PasswordConsole& operator=(const Win32PasswordConsole&) = delete;
    ~Win32PasswordConsole() override { RestoreInput(); }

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
