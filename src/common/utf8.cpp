#include "common/utf8.h"

#include <cstddef>
#include <cstdint>

namespace quenvix {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsContinuation(unsigned char byte) noexcept { return (byte & 0xC0U) == 0x80U; }

void AppendCodePoint(std::u16string& out, std::uint32_t codePoint) {
    if (codePoint < 0x10000U) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000U;
    out.push_back(static_cast<char16_t>(0xD800U + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00U + (codePoint & 0x3FFU)));
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        std::uint32_t minimum = 0;
        if (lead < 0x80U) {
            length = 1;
            codePoint = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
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
        }
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = IsContinuation(next);
            codePoint = (codePoint << 6) | (next & 0x3FU);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
        wellFormed = wellFormed && codePoint >= minimum && codePoint <= 0x10FFFFU &&
                     (codePoint < 0xD800U || codePoint > 0xDFFFU);
        if (wellFormed) {
            AppendCodePoint(out, codePoint);
            i += length;
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

}  // namespace quenvix
