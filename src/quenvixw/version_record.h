#pragma once
// Reading a program's version record (the VS_VERSIONINFO resource) from its raw bytes,
// without version.dll. The bytes come from a file anyone may have put there, so every
// length in them is checked against the block that holds it.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quenvix {

// The value of string `name` (such as u"ProductName") in the first string table of the
// record that holds it, whatever its language; nothing when the record is malformed or
// holds no such string.
std::optional<std::u16string> VersionRecordString(std::span<const std::byte> record, std::u16string_view name);

// True when the record names this project's command-line tool: its product name is
// exactly "Quenvix". Only that tool takes the password on its standard input.
bool IsQuenvixVersionRecord(std::span<const std::byte> record);

}  // namespace quenvix
