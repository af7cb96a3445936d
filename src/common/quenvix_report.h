#pragma once
// The one record Quenvix writes on the pipe that "/report" names, for the dialog that
// started it: whether the program has started, and if not, why, in Quenvix's own words.
// UTF-16LE text, one of
//   "started\n"
//   "failed <system code in decimal, 0 when none>\n<the message Quenvix would have shown>"
// The end of the pipe ends the record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenvix {

struct QuenvixReport {
    bool started = false;
    std::uint32_t systemCode = 0;  // when not started
    std::u16string message;        // when not started
};

// The longest record a reader takes, in bytes; a longer one is no record.
inline constexpr std::size_t kMaxQuenvixReportBytes = std::size_t{64} * 1024;

std::string EncodeQuenvixReport(const QuenvixReport& report);

// None for anything that is not one whole record: nothing, a record cut short, a longer
// one, or other text.
std::optional<QuenvixReport> DecodeQuenvixReport(std::string_view bytes);

}  // namespace quenvix
