#pragma once
// A buffer that holds a secret and wipes every buffer it ever used: the storage it frees
// on growth (through the allocator) and its own short-string buffer included, when it
// dies. SecretText holds UTF-16 text, such as a password or a command line that carries
// one; SecretBytes holds bytes, such as a password encoded for a pipe.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quenvix {

// Writes zeros the optimiser may not drop.
inline void WipeBytes(void* data, std::size_t size) noexcept {
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) p[i] = 0;
}

// `Upstream` (stateless) hands out and takes back the memory; tests put one there that
// looks at a block before it is freed.
template <typename T, typename Upstream = std::allocator<T>>
struct WipingAllocator {
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = WipingAllocator<U, typename std::allocator_traits<Upstream>::template rebind_alloc<U>>;
    };
    WipingAllocator() noexcept = default;
    template <typename U, typename V>
    WipingAllocator(const WipingAllocator<U, V>&) noexcept {}
    T* allocate(std::size_t n) { return Upstream{}.allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept {
        WipeBytes(p, n * sizeof(T));
        Upstream{}.deallocate(p, n);
    }
    template <typename U, typename V>
    bool operator==(const WipingAllocator<U, V>&) const noexcept {
        return true;
    }
};

template <typename Unit>
class SecretBuffer {
public:
    using String = std::basic_string<Unit, std::char_traits<Unit>, WipingAllocator<Unit>>;
    using TextView = std::basic_string_view<Unit>;

    SecretBuffer() = default;
    explicit SecretBuffer(TextView text) : text_(text.begin(), text.end()) {}
    SecretBuffer(const SecretBuffer& other) : text_(other.text_) {}
    SecretBuffer(SecretBuffer&& other) noexcept : text_(std::move(other.text_)) { other.Wipe(); }
    SecretBuffer& operator=(const SecretBuffer& other) {
        if (this != &other) {
            Wipe();
            text_ = other.text_;
        }
        return *this;
    }
    SecretBuffer& operator=(SecretBuffer&& other) noexcept {
        if (this != &other) {
            Wipe();
            text_ = std::move(other.text_);
            other.Wipe();
        }
        return *this;
    }
    ~SecretBuffer() { Wipe(); }

    TextView View() const noexcept { return text_; }
    bool Empty() const noexcept { return text_.empty(); }
    std::size_t Size() const noexcept { return text_.size(); }
    std::size_t Capacity() const noexcept { return text_.capacity(); }
    const Unit* CStr() const noexcept { return text_.c_str(); }
    // Writable, NUL-terminated: what CreateProcessW wants for its command line.
    Unit* Data() noexcept { return text_.data(); }

    SecretBuffer& Append(TextView more) {
        text_.append(more.begin(), more.end());
        return *this;
    }
    SecretBuffer& Append(Unit unit) {
        text_.push_back(unit);
        return *this;
    }
    void Reserve(std::size_t n) { text_.reserve(n); }
    // Grows with NUL units or shortens; shortening keeps the buffer, and what was cut off
    // stays in it until Wipe.
    void Resize(std::size_t n) { text_.resize(n); }

    // Clears the buffer and zeroes the whole storage it sits in, its terminating NUL included.
    void Wipe() noexcept {
        WipeBytes(text_.data(), (text_.capacity() + 1) * sizeof(Unit));
        text_.clear();
    }

    friend bool operator==(const SecretBuffer& a, TextView b) noexcept { return a.View() == b; }

private:
    String text_;
};

using SecretText = SecretBuffer<char16_t>;
using SecretBytes = SecretBuffer<char>;

}  // namespace quenvix
