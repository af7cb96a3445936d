#pragma once
// An open registry key that closes itself; movable, not copyable.
#include <utility>

#include "common/win32/windows_headers.h"

namespace quenvix {

class RegistryKey {
public:
    RegistryKey() noexcept = default;
    explicit RegistryKey(HKEY key) noexcept : key_(key) {}
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
    RegistryKey& operator=(RegistryKey&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.key_, nullptr));
        return *this;
    }
    ~RegistryKey() { Reset(); }

    HKEY Get() const noexcept { return key_; }
    explicit operator bool() const noexcept { return key_ != nullptr; }
    // For the out-parameter of RegOpenKeyExW and friends; closes what was held before.
    HKEY* Put() noexcept {
        Reset();
        return &key_;
    }
    void Reset(HKEY key = nullptr) noexcept {
        // The result of closing is of no use to anyone.
        if (key_ != nullptr) RegCloseKey(key_);
        key_ = key;
    }

private:
    HKEY key_ = nullptr;
};

}  // namespace quenvix
