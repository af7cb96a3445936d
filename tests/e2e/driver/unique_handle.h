/*
 * Holds one handle and hands it on by moves that leave the source null, with assignment and
 * destruction both closing through Reset.
 */
#pragma once
// Owner of a kernel handle (process, thread, job): closed exactly once, movable only.
#include <utility>

#include "common/win32/windows_headers.h"

namespace quenvix::e2e {

class UniqueHandle {
public:
    UniqueHandle() noexcept = default;
    explicit UniqueHandle(HANDLE handle) noexcept : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Reset(); }

    HANDLE Get() const noexcept { return handle_; }
    // Null and INVALID_HANDLE_VALUE both count as empty, and Reset relies on this to close
    // neither.
    explicit operator bool() const noexcept { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    // Takes ownership of the new handle, which must not be the one already held.
    void Reset(HANDLE handle = nullptr) noexcept {
        if (*this) CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_ = nullptr;
};

}  // namespace quenvix::e2e
