#pragma once
// A UTF-16 text that wipes every buffer it ever used: the storage it frees on growth
// (through the allocator) and its own, short-string buffer included, when it dies.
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

class SecretText {
public:
    using String = std::basic_string<char16_t, std::char_traits<char16_t>, WipingAllocator<char16_t>>;

    SecretText() = default;
    explicit SecretText(std::u16string_view text) : text_(text.begin(), text.end()) {}
    SecretText(const SecretText& other) : text_(other.text_) {}
    SecretText(SecretText&& other) noexcept : text_(std::move(other.text_)) { other.Wipe(); }
    SecretText& operator=(const SecretText& other) {
        if (this != &other) {
            Wipe();
            text_ = other.text_;
        }
        return *this;
    }
    SecretText& operator=(SecretText&& other) noexcept {
        if (this != &other) {
            Wipe();
            text_ = std::move(other.text_);
            other.Wipe();
        }
        return *this;
    }
    ~SecretText() { Wipe(); }

    std::u16string_view View() const noexcept { return text_; }
    bool Empty() const noexcept { return text_.empty(); }
    std::size_t Size() const noexcept { return text_.size(); }
    const char16_t* CStr() const noexcept { return text_.c_str(); }
    // Writable, NUL-terminated: what CreateProcessW wants for its command line.
    char16_t* Data() noexcept { return text_.data(); }

    SecretText& Append(std::u16string_view more) {
        text_.append(more.begin(), more.end());
        return *this;
    }
    SecretText& Append(char16_t c) {
        text_.push_back(c);
        return *this;
    }
    void Reserve(std::size_t n) { text_.reserve(n); }
    // Grows with NUL characters or shortens; shortening keeps the buffer.
    void Resize(std::size_t n) { text_.resize(n); }

    // Clears the text and zeroes the whole buffer it sits in.
    void Wipe() noexcept {
        WipeBytes(text_.data(), (text_.capacity() + 1) * sizeof(char16_t));
        text_.clear();
    }

    friend bool operator==(const SecretText& a, std::u16string_view b) noexcept { return a.View() == b; }

private:
    String text_;
};

}  // namespace quenvix
