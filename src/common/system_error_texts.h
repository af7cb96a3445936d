#pragma once
// The system's own words for its error codes, as a port: both programs tell the user why
// a start failed in the system's words, and their tests give fixed texts instead.
#include <cstdint>
#include <string>

namespace quenvix {

class SystemErrorTexts {
public:
    virtual ~SystemErrorTexts() = default;
    // The system's own description of a Windows error code, never empty.
    virtual std::u16string TextOf(std::uint32_t code) = 0;
};

}  // namespace quenvix
