#pragma once
// Reads a fuzz input as a few small fields: single bytes for choices, and UTF-16 code
// units (pairs of bytes, little-endian) for texts, so that every unit, lone surrogates
// included, can occur. Past the end every read gives zero or the empty text, so any
// input, however short, is a valid one.
#include <cstddef>
#include <cstdint>
#include <string>

namespace quenvix::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) noexcept : data_(data), size_(size) {}

    std::uint8_t TakeByte() noexcept { return pos_ < size_ ? data_[pos_++] : std::uint8_t{0}; }

    // A length byte (taken modulo maxUnits + 1), then that many units, fewer at the end.
    std::u16string TakeText(std::size_t maxUnits) { return TakeUnits(TakeByte() % (maxUnits + 1)); }

    // Every whole unit left; an odd last byte is dropped.
    std::u16string TakeRest() { return TakeUnits(size_); }

private:
    std::u16string TakeUnits(std::size_t count) {
        std::u16string text;
        while (count-- > 0 && size_ - pos_ >= 2) {
            text.push_back(static_cast<char16_t>(data_[pos_] | data_[pos_ + 1] << 8));
            pos_ += 2;
        }
        return text;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace quenvix::fuzz
