#include "quenvix/win32/win32_report_pipe.h"

#include <string>

#include "common/quenvix_report.h"
#include "common/win32/unique_handle.h"
#include "common/win32/windows_headers.h"

namespace quenvix {

namespace {

class PipeReporter final : public Reporter {
public:
    explicit PipeReporter(HANDLE pipe) : pipe_(pipe) {}

    HelpLayout PreferredHelpLayout() const override { return HelpLayout::OnePerLine; }
    void ShowHelp(std::u16string_view text) override { Write({false, 0, std::u16string(text)}); }
    void ReportError(std::u16string_view text) override { ReportFailure(text, 0); }
    void ReportFailure(std::u16string_view text, std::uint32_t systemCode) override {
        Write({false, systemCode, std::u16string(text)});
    }
    void ReportStarted() override { Write({true, 0, {}}); }

private:
    // The first outcome is the one: the pipe is closed once it is written.
    void Write(const QuenvixReport& report) noexcept {
        if (!pipe_) return;
        try {
            const std::string bytes = EncodeQuenvixReport(report);
            std::string_view rest(bytes);
            while (!rest.empty()) {
                DWORD written = 0;
                if (!WriteFile(pipe_.Get(), rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) ||
                    written == 0)
                    break;
                rest.remove_prefix(written);
            }
        } catch (...) {
            // Out of memory: the dialog, finding no record, judges by the exit code.
        }
        pipe_.Reset();
    }

    UniqueHandle pipe_;
};

}  // namespace

std::unique_ptr<Reporter> Win32ReportPipes::Open(std::uint32_t handleValue) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the handle comes as its number
    const auto handle = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handleValue));
    DWORD flags = 0;
    if (!GetHandleInformation(handle, &flags) || GetFileType(handle) != FILE_TYPE_PIPE) return nullptr;
    // Ours alone: nothing Quenvix starts may hold the dialog's read open.
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, 0);
    return std::make_unique<PipeReporter>(handle);
}

}  // namespace quenvix
