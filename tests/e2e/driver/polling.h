#pragma once
// Bounded waiting for a state that another process reaches in its own time.
#include <chrono>
#include <thread>

namespace quenvix::e2e {

inline constexpr std::chrono::milliseconds kPollInterval{20};
// Generous: a cold Wine start of a GUI program can take several seconds on a busy machine.
inline constexpr std::chrono::seconds kDefaultTimeout{20};

// Calls `condition` until it returns true or `timeout` has passed; returns its last result.
template <typename Condition>
bool WaitUntil(Condition&& condition, std::chrono::milliseconds timeout = kDefaultTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace quenvix::e2e
