// Reads arbitrary bytes as a version record, as the dialog reads whatever file lies where
// Quenvix.exe is looked for: no read may leave the bytes (the sanitizers watch), and a
// record read as this project's tool has the product name "Quenvix".
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "quenvixw/version_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> record(reinterpret_cast<const std::byte*>(data), size);
    const bool ours = quenvix::IsQuenvixVersionRecord(record);
    const auto productName = quenvix::VersionRecordString(record, u"ProductName");
    QUENVIX_FUZZ_CHECK(ours == (productName.has_value() && *productName == u"Quenvix"));
    return 0;
}
