#pragma once
// The system's texts for its error codes, from the system's message table (see
// SystemErrorText).
#include "common/system_error_texts.h"
#include "common/win32/win32_error.h"

namespace quenvix {

class Win32SystemErrorTexts final : public SystemErrorTexts {
public:
    std::u16string TextOf(std::uint32_t code) override { return SystemErrorText(code); }
};

}  // namespace quenvix
