#pragma once
// The system's texts for error codes, as both programs' tests give them: "system text
// <code>" unless a test names one, and every code asked for, in order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/system_error_texts.h"

namespace quenvix::test {

class FakeSystemTexts : public SystemErrorTexts {
public:
    std::map<std::uint32_t, std::u16string> texts;
    std::vector<std::uint32_t> asked;

    std::u16string TextOf(std::uint32_t code) override {
        asked.push_back(code);
        if (const auto known = texts.find(code); known != texts.end()) return known->second;
        const std::string digits = std::to_string(code);
        return u"system text " + std::u16string(digits.begin(), digits.end());
    }
};

}  // namespace quenvix::test
