#pragma once
// What goes into one Quenvix command line: the credentials as the dialog hands them over
// (user and domain trimmed, the user never empty) and the request's options and program.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/secret_buffer.h"

namespace quenvix::test {

struct ComposeCase {
    std::u16string user;
    std::u16string password;
    std::u16string domain;
    std::u16string options;  // empty, or " piece" runs as ParseLaunchRequest leaves them
    std::u16string program;
    // The credentials typed into the boxes, which arrive exactly; otherwise they are the
    // tokens that pre-filled the boxes, which arrive as those tokens did.
    bool typed = false;
};

// The Quenvix command line the dialog composes for `values`, the password on it.
SecretText ComposeCommandLine(const ComposeCase& values);

// The hand-picked cases: the quoting table's tricky values and values quoted by the user.
std::vector<ComposeCase> TrickyCases();

// Random cases from a fixed seed: spaces, tabs, quotes, runs of backslashes, non-ASCII
// and surrogate pairs, values in their own quotes, empty passwords and domains. Options
// and programs are drawn from pieces that the C runtime and CommandLineToArgvW read alike.
class CaseGenerator {
public:
    explicit CaseGenerator(std::uint32_t seed) : random_(seed) {}
    ComposeCase Next();

private:
    std::u16string Value();
    std::u16string TrimmedValue(bool nonEmpty);
    std::size_t Below(std::size_t bound);

    std::mt19937 random_;
};

}  // namespace quenvix::test
