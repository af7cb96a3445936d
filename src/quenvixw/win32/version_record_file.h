#pragma once
// A program file's version record, read with kernel32 alone: the file is mapped as an
// image resource, so none of its code runs and nothing it imports is loaded, and
// version.dll (no KnownDLL, so it could be planted beside us) is never needed.
#include <cstddef>
#include <string>
#include <vector>

namespace quenvix {

// The raw VS_VERSIONINFO resource of the file at `path` (a full path); empty when the file
// cannot be mapped, has none, or its resource table puts it, wholly or in part, outside
// the mapped file.
std::vector<std::byte> ReadVersionRecord(const std::wstring& path);

// True when the file at `path` is this project's Quenvix.exe by its version record.
bool IsOwnQuenvix(const std::wstring& path);

}  // namespace quenvix
