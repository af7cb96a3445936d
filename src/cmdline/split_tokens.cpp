#include "cmdline/split_tokens.h"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "cmdline/character_set.h"
#include "common/runtime_error.h"
#include "common/text.h"

namespace quenvix {

namespace {

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

CharacterSet SettleSet(const CharSetArgument& argument, char16_t fallback) {
    if (const auto* array = std::get_if<std::vector<std::u16string>>(&argument)) {
        if (DimensionLength(argument, 1) > 0) return CharacterSet(*array);
    } else if (const auto* single = std::get_if<std::u16string>(&argument)) {
        return CharacterSet({*single});
    }
    return CharacterSet({std::u16string(1, fallback)});
}

enum class ScanState { BetweenTokens, Unquoted, Quoted };

}  // namespace

std::int32_t DimensionLength(const CharSetArgument& value, std::int32_t dimension) {
    const auto* array = std::get_if<std::vector<std::u16string>>(&value);
    if (array == nullptr) throw RuntimeError(runtime_error::kTypeMismatch);
    if (dimension <= 0) throw RuntimeError(runtime_error::kSubscriptOutOfRange);
    if (dimension != 1 || array->size() > static_cast<std::size_t>(kMaxInt32)) return 0;
    return static_cast<std::int32_t>(array->size());
}

// A std::vector can always be resized, so the "token array cannot be resized" failure
// (error 13) has no counterpart here.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, so that `tokens` may hold `text` itself
std::int32_t SplitTokens(std::u16string text, std::vector<std::u16string>& tokens, const CharSetArgument& delimiters,
                         const CharSetArgument& quotes) {
    const std::u16string_view line = TrimSpaces(text);
    // Positions and the count are 32-bit; a longer text cannot be scanned.
    if (line.size() > static_cast<std::size_t>(kMaxInt32)) throw std::length_error("text too long to split");

    tokens.clear();
    const CharacterSet delimiterSet = SettleSet(delimiters, u' ');
    const CharacterSet quoteSet = SettleSet(quotes, u'"');

    // A token is always one unbroken stretch of the line, so only its start is kept and
    // it is copied once when it ends.
    ScanState state = ScanState::BetweenTokens;
    std::size_t tokenStart = 0;
    char16_t openQuote = 0;
    std::size_t position = 0;
    while (position < line.size()) {
        const char16_t c = line[position];
        switch (state) {
        case ScanState::BetweenTokens:
            // The delimiter test comes first, so a character in both sets never opens a quote.
            if (!delimiterSet.Contains(c)) {
                tokenStart = position;
                openQuote = c;
                state = quoteSet.Contains(c) ? ScanState::Quoted : ScanState::Unquoted;
            }
            ++position;
            break;
        case ScanState::Unquoted:
            if (delimiterSet.Contains(c) || quoteSet.Contains(c)) {
                // Not consumed: looked at again between tokens.
                tokens.emplace_back(line.substr(tokenStart, position - tokenStart));
                state = ScanState::BetweenTokens;
            } else {
                ++position;
            }
            break;
        case ScanState::Quoted:
            if (c == openQuote) state = ScanState::Unquoted;
            ++position;
            break;
        }
    }
    if (state != ScanState::BetweenTokens) tokens.emplace_back(line.substr(tokenStart));
    return static_cast<std::int32_t>(tokens.size());
}

}  // namespace quenvix
