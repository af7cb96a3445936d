#pragma once
// Standard input for /passwordstdin: a pipe or file read with ReadFile to its end, and
// the console's code page for bytes that are not UTF-8.
#include "quenvix/quenvix_ports.h"

namespace quenvix {

class Win32PasswordInput final : public PasswordInput {
public:
    bool IsConsole() override;
    InputRead Read(char* buffer, std::size_t size, std::size_t& count) override;
    // The console's output code page, the one the Command Prompt's echo writes in; the OEM
    // code page when there is no console.
    bool DecodeCodePage(std::string_view bytes, SecretText& text) override;
};

}  // namespace quenvix
