#pragma once
// Starts processes with CreateProcessW, the file the launch decision chose; for our own
// Quenvix with a report pipe, whose record it then waits for with the dialog's messages
// still handled.
#include "common/win32/unique_handle.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

class Win32ProcessStarter final : public ProcessStarter {
public:
    std::optional<QuenvixFile> FindQuenvix() override;
    SystemResult<> Start(const ProcessStart& start, SecretText& commandLine) override;
    QuenvixRun AwaitReport() override;

private:
    // The Quenvix started with a report pipe, until its report is read.
    struct Pending {
        UniqueHandle process;
        UniqueHandle report;
    };
    Pending pending_;
};

}  // namespace quenvix
