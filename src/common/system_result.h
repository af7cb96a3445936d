#pragma once
// What a port that calls the system answers: done, with what the call produced, or the
// Windows error code that says why not. One shape for every such port of both programs.
#include <cstdint>
#include <utility>
#include <variant>

namespace quenvix {

// A call that failed: the system's error code, 0 when the system gave no reason.
struct SystemFailure {
    std::uint32_t code = 0;
};

// What a call that hands nothing back produces: only that it was done.
struct Done {};

template <typename T = Done>
class [[nodiscard]] SystemResult {
public:
    // Implicit, so that a port returns its value or a SystemFailure as it is.
    SystemResult(T value) : outcome_(std::move(value)) {}       // NOLINT(google-explicit-constructor)
    SystemResult(SystemFailure failure) : outcome_(failure) {}  // NOLINT(google-explicit-constructor)

    bool IsDone() const noexcept { return std::holds_alternative<T>(outcome_); }
    // What the call produced; only when it was done.
    T& Value() { return std::get<T>(outcome_); }
    const T& Value() const { return std::get<T>(outcome_); }
    // Why it failed; 0 when it was done.
    std::uint32_t SystemCode() const noexcept {
        const SystemFailure* failure = std::get_if<SystemFailure>(&outcome_);
        return failure != nullptr ? failure->code : 0;
    }

private:
    std::variant<T, SystemFailure> outcome_;
};

}  // namespace quenvix
