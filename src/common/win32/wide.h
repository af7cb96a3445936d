#pragma once
// char16_t and wchar_t are both UTF-16 units on Windows; these casts cross between the
// core's texts and the W functions without copying.
#include <string>
#include <string_view>

namespace quenvix {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wchar_t is UTF-16");

inline const wchar_t* AsWide(const char16_t* text) noexcept { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* AsWide(char16_t* text) noexcept { return reinterpret_cast<wchar_t*>(text); }
inline const char16_t* AsUtf16(const wchar_t* text) noexcept { return reinterpret_cast<const char16_t*>(text); }
inline std::u16string ToU16(std::wstring_view text) { return {AsUtf16(text.data()), text.size()}; }
inline std::wstring ToWide(std::u16string_view text) { return {AsWide(text.data()), text.size()}; }

}  // namespace quenvix
