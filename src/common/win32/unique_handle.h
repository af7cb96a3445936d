#pragma once
// Owners for Windows handles, one close policy per kind of handle: each closes its handle
// exactly once. Movable, not copyable.
#include <utility>

#include "common/win32/windows_headers.h"

namespace quenvix {

template <typename Handle, typename Close>
class UniqueResource {
public:
    UniqueResource() noexcept = default;
    explicit UniqueResource(Handle handle) noexcept : handle_(handle) {}
    UniqueResource(UniqueResource&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    ~UniqueResource() { Reset(); }

    Handle Get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }
    // For an out-parameter such as RegOpenKeyExW's; closes what was held before.
    Handle* Put() noexcept {
        Reset();
        return &handle_;
    }
    void Reset(Handle handle = nullptr) noexcept {
        if (handle_ != nullptr) Close{}(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

// Kernel handles whose "none" is NULL: processes, threads, jobs. Functions that answer
// INVALID_HANDLE_VALUE for a failure are checked before their result is owned.
struct CloseKernelHandle {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
struct CloseRegistryKey {
    // The result of closing is of no use to anyone.
    void operator()(HKEY key) const noexcept { RegCloseKey(key); }
};
struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
struct DestroyIconHandle {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};
struct DestroyWindowHandle {
    void operator()(HWND window) const noexcept { DestroyWindow(window); }
};

using UniqueHandle = UniqueResource<HANDLE, CloseKernelHandle>;
using RegistryKey = UniqueResource<HKEY, CloseRegistryKey>;
using UniqueFont = UniqueResource<HFONT, DeleteGdiObject>;
using UniqueBrush = UniqueResource<HBRUSH, DeleteGdiObject>;
using UniqueIcon = UniqueResource<HICON, DestroyIconHandle>;
using UniqueWindow = UniqueResource<HWND, DestroyWindowHandle>;

}  // namespace quenvix
