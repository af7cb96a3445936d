#pragma once
// Where Quenvix shows its help and its errors: the standard streams when someone may read
// them, message boxes when it was started hidden and nobody sees its console.
#include "quenvix/quenvix_ports.h"

namespace quenvix {

inline constexpr wchar_t kQuenvixTitle[] = L"Quenvix";

// The help to standard output, errors to standard error.
class Win32StreamReporter final : public Reporter {
public:
    void ShowHelp(std::u16string_view text) override;
    void ReportError(std::u16string_view text) override;
};

// Message boxes titled Quenvix: the error icon for errors, the information icon for help.
class Win32MessageBoxReporter final : public Reporter {
public:
    void ShowHelp(std::u16string_view text) override;
    void ReportError(std::u16string_view text) override;
};

// Message boxes when started hidden, or when there is no standard error to write to;
// otherwise the standard streams.
bool ReportsInMessageBoxes(bool startedHidden) noexcept;

}  // namespace quenvix
