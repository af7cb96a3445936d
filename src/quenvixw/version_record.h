#pragma once
// Reading a program's version record (the VS_VERSIONINFO resource) from its raw bytes,
// without version.dll. The bytes come from a file anyone may have put there, so every
// length in them is checked against the block that holds it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quenvix {

// The value of string `name` (such as u"ProductName") in the first string table of the
// record that holds it, whatever its language; nothing when the record is malformed or
// holds no such string.
std::optional<std::u16string> VersionRecordString(std::span<const std::byte> record, std::u16string_view name);

// A version record's own length is 16 bits, so a resource that claims more is not one.
inline constexpr std::size_t kMaxVersionRecordSize = 0xFFFF;

// True when `size` bytes at address `data` lie wholly inside the `viewSize` bytes mapped
// at `viewStart`, and are no more than a version record can be. The size and the address
// come from the file's resource table, which may lie about either.
bool VersionRecordLiesInView(std::uintptr_t viewStart, std::size_t viewSize, std::uintptr_t data,
                             std::size_t size) noexcept;

// True when the record names this project's command-line tool: its product name is
// exactly "Quenvix". Only that tool takes the password on its standard input.
bool IsQuenvixVersionRecord(std::span<const std::byte> record);

}  // namespace quenvix
