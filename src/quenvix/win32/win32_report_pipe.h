#pragma once
// The dialog's report pipe on Windows: an inherited pipe handle named by its value, written
// once and closed, so that the dialog's read ends there even while Quenvix waits on /wait.
#include <memory>

#include "quenvix/quenvix_ports.h"

namespace quenvix {

class Win32ReportPipes final : public ReportPipes {
public:
    std::unique_ptr<Reporter> Open(std::uint32_t handleValue) override;
};

}  // namespace quenvix
