#pragma once
// The platform services of the dialog on Windows: the process command line, the
// executable's name and the message box.
#include "common/win32/windows_headers.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

inline constexpr std::u16string_view kApplicationTitle = u"QuenvixW";

class Win32FormHost final : public FormHost {
public:
    std::u16string CommandLineText() const override;
    std::u16string ExecutableName() const override;
    void ShowMessage(std::u16string_view text, MessageStyle style) override;

    // The shown dialog, which every message box then names as its owner (and so keeps
    // disabled while the box is up); nullptr before it is shown and once it is gone.
    void SetMessageOwner(HWND dialog) noexcept { messageOwner_ = dialog; }

private:
    HWND messageOwner_ = nullptr;
};

}  // namespace quenvix
