#include "common/text.h"

#include <cstddef>

namespace quenvix {

std::u16string_view TrimSpaces(std::u16string_view text) noexcept {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
    std::u16string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (auto hit = text.find(from); !from.empty() && hit != std::u16string_view::npos; hit = text.find(from, start)) {
        result.append(text.substr(start, hit - start)).append(to);
        start = hit + from.size();
    }
    result.append(text.substr(start));
    return result;
}

std::u16string CornerQuoted(std::u16string_view text) {
    std::u16string quoted;
    quoted.reserve(text.size() + 2);
    // Piece by piece: spares GCC 12 its false -Wrestrict on literal + string.
    quoted.append(u"「").append(text).append(u"」");
    return quoted;
}

std::u16string Join(std::initializer_list<std::u16string_view> pieces) {
    std::u16string text;
    for (const std::u16string_view piece : pieces) text.append(piece);
    return text;
}

std::u16string NumberText(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

std::u16string GroupedNumberText(std::uint64_t value) {
    const std::u16string digits = NumberText(value);
    std::u16string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) grouped.push_back(u',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

namespace {

bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

}  // namespace

std::u16string FillSystemTextInserts(std::u16string_view text, std::u16string_view name) {
    std::u16string result;
    result.reserve(text.size() + name.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // An insert is "%" and a number from 1 to 99, optionally with a format in "!...!".
        if (text[i] != u'%' || i + 1 >= text.size() || text[i + 1] < u'1' || text[i + 1] > u'9') {
            result.push_back(text[i++]);
            continue;
        }
        std::size_t end = i + 2;
        if (end < text.size() && IsDigit(text[end])) ++end;
        const bool first = end == i + 2 && text[i + 1] == u'1';
        if (end < text.size() && text[end] == u'!') {
            const std::size_t close = text.find(u'!', end + 1);
            if (close != std::u16string_view::npos) end = close + 1;
        }
        if (first) result.append(name);
        i = end;
    }
    return result;
}

}  // namespace quenvix
