#pragma once
// Bytes that hold a secret, such as a password encoded for a pipe: every buffer they
// ever used is wiped, the ones given up on growth included.
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/secret_text.h"

namespace quenvix {

class SecretBytes {
public:
    SecretBytes() = default;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    SecretBytes(SecretBytes&& other) noexcept : bytes_(std::move(other.bytes_)) { other.Wipe(); }
    SecretBytes& operator=(SecretBytes&& other) noexcept {
        if (this != &other) {
            Wipe();
            bytes_ = std::move(other.bytes_);
            other.Wipe();
        }
        return *this;
    }
    ~SecretBytes() { Wipe(); }

    std::string_view View() const noexcept { return {bytes_.data(), bytes_.size()}; }
    std::size_t Size() const noexcept { return bytes_.size(); }
    std::size_t Capacity() const noexcept { return bytes_.capacity(); }
    bool Empty() const noexcept { return bytes_.empty(); }
    void Reserve(std::size_t n) { bytes_.reserve(n); }
    void Append(std::string_view more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    void Append(char byte) { bytes_.push_back(byte); }
    // Shortening keeps the buffer, and what was cut off stays in it until Wipe.
    void Resize(std::size_t n) { bytes_.resize(n); }

    void Wipe() noexcept {
        WipeBytes(bytes_.data(), bytes_.capacity());
        bytes_.clear();
    }

private:
    std::vector<char, WipingAllocator<char>> bytes_;
};

}  // namespace quenvix
