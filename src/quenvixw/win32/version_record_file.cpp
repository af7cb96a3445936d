#include "quenvixw/win32/version_record_file.h"

#include <cstdint>
#include <cstring>

#include "common/win32/system_library.h"
#include "common/win32/windows_headers.h"
#include "quenvixw/version_record.h"

namespace quenvix {
namespace {

bool IsReadable(const MEMORY_BASIC_INFORMATION& region) noexcept {
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return region.State == MEM_COMMIT && (region.Protect & kReadable) != 0 &&
           (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) == 0;
}

// How many bytes from the start of the mapping that holds `inside` can be read without a
// gap: the mapped file as the system laid it out, whatever its headers claim.
std::size_t ReadableMappedBytes(const void* inside, std::uintptr_t& start) noexcept {
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(inside, &region, sizeof(region)) == 0 || region.AllocationBase == nullptr) return 0;
    const void* const allocation = region.AllocationBase;
    start = reinterpret_cast<std::uintptr_t>(allocation);
    std::uintptr_t end = start;
    while (VirtualQuery(reinterpret_cast<const void*>(end), &region, sizeof(region)) != 0 &&
           region.AllocationBase == allocation && IsReadable(region)) {
        end = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
    }
    return end - start;
}

}  // namespace

std::vector<std::byte> ReadVersionRecord(const std::wstring& path) {
    const UniqueModule image(
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE));
    if (!image) return {};
    const HRSRC resource = FindResourceW(image.Get(), MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    if (resource == nullptr) return {};
    const DWORD size = SizeofResource(image.Get(), resource);
    const HGLOBAL loaded = LoadResource(image.Get(), resource);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    // The resource table gives the size and the place, and a file may lie about both: the
    // bytes must lie inside the file's own mapping, which the handle points into (its low
    // bits mark how it was loaded).
    std::uintptr_t viewStart = 0;
    const auto handle = reinterpret_cast<std::uintptr_t>(image.Get()) & ~std::uintptr_t{3};
    const std::size_t viewSize = ReadableMappedBytes(reinterpret_cast<const void*>(handle), viewStart);
    if (!VersionRecordLiesInView(viewStart, viewSize, reinterpret_cast<std::uintptr_t>(data), size)) return {};
    // Copied out: the mapping goes when the image is freed.
    std::vector<std::byte> record(size);
    std::memcpy(record.data(), data, size);
    return record;
}

bool IsOwnQuenvix(const std::wstring& path) { return IsQuenvixVersionRecord(ReadVersionRecord(path)); }

}  // namespace quenvix
