#pragma once
// Owners for the window objects the dialog creates: each closes its handle exactly once.
// Movable, not copyable.
#include <utility>

#include "common/win32/windows_headers.h"

namespace quenvix {

template <typename Handle, typename Close>
class UniqueHandle {
public:
    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Reset(); }

    Handle Get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }
    void Reset(Handle handle = nullptr) noexcept {
        if (handle_ != nullptr) Close{}(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

struct CloseFont {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
struct CloseIcon {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};
struct CloseBrush {
    void operator()(HBRUSH brush) const noexcept { DeleteObject(brush); }
};
struct CloseWindow {
    void operator()(HWND window) const noexcept { DestroyWindow(window); }
};

using UniqueFont = UniqueHandle<HFONT, CloseFont>;
using UniqueIcon = UniqueHandle<HICON, CloseIcon>;
using UniqueBrush = UniqueHandle<HBRUSH, CloseBrush>;
using UniqueWindow = UniqueHandle<HWND, CloseWindow>;

}  // namespace quenvix
