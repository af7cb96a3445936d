#pragma once
// A failed property stops the fuzzer with a message; libFuzzer keeps the input that
// broke it. Unlike assert, it stays on in optimised builds.
#include <cstdio>
#include <cstdlib>

namespace quenvix::fuzz {

[[noreturn]] inline void FailCheck(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace quenvix::fuzz

#define QUENVIX_FUZZ_CHECK(condition) \
    ((condition) ? void(0) : ::quenvix::fuzz::FailCheck(#condition, __FILE__, __LINE__))
