#include "common/utf8.h"

namespace quenvix {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsContinuation(unsigned char byte) noexcept { return (byte & 0xC0U) == 0x80U; }

}  // namespace

Utf8Sequence DecodeUtf8Sequence(std::string_view bytes, bool allowSurrogates) noexcept {
    if (bytes.empty()) return {};
    const auto lead = static_cast<unsigned char>(bytes.front());
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80U) return {lead, 1};
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        codePoint = lead & 0x1FU;
        minimum = 0x80U;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        codePoint = lead & 0x0FU;
        minimum = 0x800U;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        codePoint = lead & 0x07U;
        minimum = 0x10000U;
    } else {
        return {};
    }
    if (bytes.size() < length) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[k]);
        if (!IsContinuation(next)) return {};
        codePoint = (codePoint << 6) | (next & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800U && codePoint <= 0xDFFFU;
    if (codePoint < minimum || codePoint > 0x10FFFFU || (surrogate && !allowSurrogates)) return {};
    return {codePoint, length};
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    EncodeUtf8(text, [&out](char byte) { out.push_back(byte); });
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Sequence sequence = DecodeUtf8Sequence(text, false);
        if (sequence.length == 0) {
            out.push_back(kReplacement);
            text.remove_prefix(1);
            continue;
        }
        AppendAsUtf16(sequence.codePoint, [&out](char16_t unit) { out.push_back(unit); });
        text.remove_prefix(sequence.length);
    }
    return out;
}

}  // namespace quenvix
