#pragma once
// What start-up needs of the platform besides the controls.
#include <string>
#include <string_view>

namespace quenvix {

// Message box styles, as the platform numbers them.
inline constexpr int kStyleOkOnly = 0;
inline constexpr int kStyleCritical = 16;
inline constexpr int kStyleInformation = 64;

class Platform {
public:
    virtual ~Platform() = default;
    // The process's command line without the program's own path, as typed.
    virtual std::u16string CommandLineText() const = 0;
    // The running executable's file name without directory and extension.
    virtual std::u16string ExecutableName() const = 0;
    // A modal message box titled with the application title, QuenvixW.
    virtual void ShowMessage(std::u16string_view text, int style) = 0;
};

}  // namespace quenvix
