#pragma once
// The delimiter and quote arguments of SplitTokens drawn from a fuzz input, and the sets
// of characters they stand for, worked out independently of the splitter.
//
// Argument encoding: a kind byte (modulo 3: 0 nothing, 1 one text, 2 an array); a text is
// a length byte (modulo 4) and that many UTF-16 units; an array is a count byte (modulo 5)
// and that many texts. So empty arrays and empty or multi-character elements all occur.
#include <string>
#include <variant>
#include <vector>

#include "cmdline/split_tokens.h"
#include "fuzz_input.h"

namespace quenvix::fuzz {

inline constexpr std::size_t kMaxElementUnits = 3;
inline constexpr std::size_t kMaxArrayElements = 4;

inline CharSetArgument TakeCharSetArgument(FuzzInput& input) {
    switch (input.TakeByte() % 3) {
    case 0:
        return std::monostate{};
    case 1:
        return input.TakeText(kMaxElementUnits);
    default: {
        std::vector<std::u16string> elements(input.TakeByte() % (kMaxArrayElements + 1));
        for (std::u16string& element : elements) element = input.TakeText(kMaxElementUnits);
        return elements;
    }
    }
}

class CharSets {
public:
    CharSets(const CharSetArgument& delimiters, const CharSetArgument& quotes)
        : delimiters_(Members(delimiters, u' ')), quotes_(Members(quotes, u'"')) {}

    bool IsDelimiter(char16_t c) const { return delimiters_.find(c) != std::u16string::npos; }
    // A character in both sets only ever acts as a delimiter.
    bool IsQuote(char16_t c) const { return !IsDelimiter(c) && quotes_.find(c) != std::u16string::npos; }

private:
    // Only one-character elements match anything; nothing or an empty array means the default.
    static std::u16string Members(const CharSetArgument& argument, char16_t fallback) {
        if (const auto* text = std::get_if<std::u16string>(&argument)) {
            return text->size() == 1 ? *text : std::u16string();
        }
        const auto* array = std::get_if<std::vector<std::u16string>>(&argument);
        if (array == nullptr || array->empty()) return std::u16string(1, fallback);
        std::u16string members;
        for (const std::u16string& element : *array) {
            if (element.size() == 1) members += element;
        }
        return members;
    }

    std::u16string delimiters_;
    std::u16string quotes_;
};

}  // namespace quenvix::fuzz
