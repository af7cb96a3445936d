#include "common/quenvix_report.h"

namespace quenvix {

namespace {

constexpr std::u16string_view kStarted = u"started\n";
constexpr std::u16string_view kFailed = u"failed ";

void AppendUtf16Le(std::string& bytes, std::u16string_view text) {
    for (const char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFFU));
        bytes.push_back(static_cast<char>(c >> 8U));
    }
}

}  // namespace

std::string EncodeQuenvixReport(const QuenvixReport& report) {
    std::string bytes;
    if (report.started) {
        AppendUtf16Le(bytes, kStarted);
        return bytes;
    }
    std::u16string head(kFailed);
    for (const char c : std::to_string(report.systemCode)) head.push_back(static_cast<char16_t>(c));
    head.push_back(u'\n');
    AppendUtf16Le(bytes, head);
    AppendUtf16Le(bytes, report.message);
    return bytes;
}

std::optional<QuenvixReport> DecodeQuenvixReport(std::string_view bytes) {
    if (bytes.empty() || bytes.size() % 2 != 0 || bytes.size() > kMaxQuenvixReportBytes) return std::nullopt;
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8U)));
    }
    if (text == kStarted) return QuenvixReport{true, 0, {}};
    if (!std::u16string_view(text).starts_with(kFailed)) return std::nullopt;
    const std::size_t lineEnd = text.find(u'\n');
    if (lineEnd == std::u16string::npos) return std::nullopt;
    const std::u16string_view digits = std::u16string_view(text).substr(kFailed.size(), lineEnd - kFailed.size());
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    std::uint64_t code = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        code = code * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    if (code > 0xFFFFFFFFU) return std::nullopt;
    return QuenvixReport{false, static_cast<std::uint32_t>(code), text.substr(lineEnd + 1)};
}

}  // namespace quenvix
