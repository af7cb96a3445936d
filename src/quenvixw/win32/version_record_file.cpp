#include "quenvixw/win32/version_record_file.h"

#include <cstring>

#include "common/win32/system_library.h"
#include "common/win32/windows_headers.h"
#include "quenvixw/version_record.h"

namespace quenvix {

std::vector<std::byte> ReadVersionRecord(const std::wstring& path) {
    const UniqueModule image(
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE));
    if (!image) return {};
    const HRSRC resource = FindResourceW(image.Get(), MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    if (resource == nullptr) return {};
    const DWORD size = SizeofResource(image.Get(), resource);
    const HGLOBAL loaded = LoadResource(image.Get(), resource);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr || size == 0) return {};
    // Copied out: the mapping goes when the image is freed.
    std::vector<std::byte> record(size);
    std::memcpy(record.data(), data, size);
    return record;
}

bool IsOwnQuenvix(const std::wstring& path) { return IsQuenvixVersionRecord(ReadVersionRecord(path)); }

}  // namespace quenvix
