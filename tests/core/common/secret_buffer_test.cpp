#include "common/secret_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace quenvix {
namespace {

// Stands in for std::allocator and keeps what every block held just before it was freed.
std::vector<std::u16string> freedBlocks;

template <typename T>
struct ObservedUpstream {
    using value_type = T;
    ObservedUpstream() noexcept = default;
    template <typename U>
    ObservedUpstream(const ObservedUpstream<U>&) noexcept {}
    T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept {
        freedBlocks.emplace_back(p, p + n);
        std::allocator<T>{}.deallocate(p, n);
    }
};

TEST(SecretText, WipeZeroesTheBufferItUsed) {
    SecretText secret(u"hunter2 with a long tail that leaves the short buffer");
    const char16_t* data = secret.CStr();
    const std::size_t size = secret.Size();
    secret.Wipe();
    EXPECT_TRUE(secret.Empty());
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(data[i], u'\0') << i;  // buffer is kept by clear()
}

TEST(SecretBytes, AMoveWipesItsSourceAndWipeZeroesTheBufferItUsed) {
    constexpr std::string_view kSecret = "hunter2 as bytes, long enough to leave the short buffer";
    SecretBytes bytes(kSecret);
    SecretBytes moved(std::move(bytes));
    EXPECT_EQ(moved, kSecret);
    EXPECT_TRUE(bytes.Empty());  // NOLINT(bugprone-use-after-move): a moved-from secret is wiped
    moved.Resize(3);             // shortening keeps the buffer, and the cut-off bytes in it
    const char* data = moved.CStr();
    moved.Wipe();
    for (std::size_t i = 0; i < kSecret.size(); ++i) ASSERT_EQ(data[i], '\0') << i;
}

// The short-string buffer lies inside the object; destroyed in storage the test owns, it
// can be read afterwards.
TEST(SecretText, DestructionZeroesTheShortStringBuffer) {
    constexpr std::u16string_view kSecret = u"pw";
    alignas(SecretText) unsigned char storage[sizeof(SecretText)] = {};
    auto* secret = new (storage) SecretText(kSecret);
    const auto offset = reinterpret_cast<std::uintptr_t>(secret->CStr()) - reinterpret_cast<std::uintptr_t>(storage);
    ASSERT_LT(offset, sizeof(storage)) << "the text is not in the short-string buffer";
    secret->~SecretText();
    for (std::size_t i = 0; i < kSecret.size() * sizeof(char16_t); ++i) ASSERT_EQ(storage[offset + i], 0) << i;
}

TEST(WipingAllocator, BlocksAreZeroWhenFreedOnGrowthAndAtTheEnd) {
    using ObservedText =
        std::basic_string<char16_t, std::char_traits<char16_t>, WipingAllocator<char16_t, ObservedUpstream<char16_t>>>;
    freedBlocks.clear();
    {
        ObservedText text(u"a secret long enough for the heap");
        text.append(200, u'x');  // moves to a larger buffer and frees the first
    }
    ASSERT_GE(freedBlocks.size(), 2U);  // the first buffer and the last
    for (const std::u16string& block : freedBlocks) EXPECT_EQ(block, std::u16string(block.size(), u'\0'));
}

TEST(SecretText, MovesAndCopiesKeepTheText) {
    SecretText a(u"pw");
    SecretText b(std::move(a));
    EXPECT_EQ(b, u"pw");
    EXPECT_TRUE(a.Empty());  // NOLINT(bugprone-use-after-move): a moved-from secret is wiped
    SecretText c;
    c = b;
    c.Append(u" x").Append(u'!');
    EXPECT_EQ(c, u"pw x!");
    EXPECT_EQ(b, u"pw");
}

}  // namespace
}  // namespace quenvix
