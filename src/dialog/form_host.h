#pragma once
// What the form needs of the program that hosts it, besides its controls.
#include <string>
#include <string_view>

namespace quenvix {

// Message box styles: the OK button alone, with no icon, the error icon, the warning icon
// or the information icon. The values are the system's own, so a host passes them on
// unchanged.
enum class MessageStyle : unsigned { Plain = 0, Error = 16, Warning = 48, Information = 64 };

class FormHost {
public:
    virtual ~FormHost() = default;
    // The process's command line without the program's own path, as typed.
    virtual std::u16string CommandLineText() const = 0;
    // The running executable's file name without directory and extension.
    virtual std::u16string ExecutableName() const = 0;
    // A modal message box titled with the application title, QuenvixW.
    virtual void ShowMessage(std::u16string_view text, MessageStyle style) = 0;
};

}  // namespace quenvix
