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

}  // namespace quenvix
