#pragma once
// Finds and rewrites the resource table's entry for a program file's version record, so
// that tests can make a real executable lie about where its record is and how long.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace quenvix::test {

struct VersionResourceEntry {
    std::size_t fileOffset = 0;  // of the entry's address and size in the file
    std::uint32_t address = 0;   // relative to the image
    std::uint32_t size = 0;
    std::uint32_t imageSize = 0;  // as the file's header gives it
};

namespace version_resource_detail {

inline std::optional<std::uint32_t> Read(const std::vector<char>& file, std::size_t offset, std::size_t width) {
    if (offset > file.size() || width > file.size() - offset) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(file[offset + i])) << (8 * i);
    return value;
}

inline void Write(std::vector<char>& file, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) file.at(offset + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace version_resource_detail

// The first language's entry of resource type 16 (version), id 1; nothing when the file
// has none or is no PE file.
inline std::optional<VersionResourceEntry> FindVersionResourceEntry(const std::vector<char>& file) {
    using version_resource_detail::Read;
    const auto pe = Read(file, 0x3C, 4);
    if (!pe || Read(file, *pe, 4) != 0x4550U) return std::nullopt;
    const std::size_t header = *pe + 4;
    const auto sectionCount = Read(file, header + 2, 2);
    const auto optionalSize = Read(file, header + 16, 2);
    const std::size_t optional = header + 20;
    const auto magic = Read(file, optional, 2);
    const auto imageSize = Read(file, optional + 56, 4);
    if (!sectionCount || !optionalSize || !magic || !imageSize) return std::nullopt;
    const std::size_t directories = optional + (*magic == 0x20B ? 112 : 96);
    const auto resourceAddress = Read(file, directories + 2 * 8, 4);
    if (!resourceAddress || *resourceAddress == 0) return std::nullopt;

    // The file offset of an address inside the image, by the section that holds it.
    const auto fileOffsetOf = [&](std::uint32_t address) -> std::optional<std::size_t> {
        for (std::uint32_t i = 0; i < *sectionCount; ++i) {
            const std::size_t section = optional + *optionalSize + 40 * std::size_t{i};
            const auto start = Read(file, section + 12, 4);
            const auto rawSize = Read(file, section + 16, 4);
            const auto rawStart = Read(file, section + 20, 4);
            if (!start || !rawSize || !rawStart) return std::nullopt;
            if (address >= *start && address - *start < *rawSize) return *rawStart + (address - *start);
        }
        return std::nullopt;
    };
    const auto root = fileOffsetOf(*resourceAddress);
    if (!root) return std::nullopt;
    // One level of the resource tree: the entry for `id` (the first entry when none is
    // given); its offset from the root, with the high bit set when it is a subdirectory.
    const auto entryOf = [&](std::size_t directory, std::optional<std::uint32_t> id) -> std::optional<std::uint32_t> {
        const auto named = Read(file, directory + 12, 2);
        const auto numbered = Read(file, directory + 14, 2);
        if (!named || !numbered) return std::nullopt;
        for (std::uint32_t i = 0; i < *named + *numbered; ++i) {
            const std::size_t entry = directory + 16 + 8 * std::size_t{i};
            const auto name = Read(file, entry, 4);
            if (!name) return std::nullopt;
            if (!id || *name == *id) return Read(file, entry + 4, 4);
        }
        return std::nullopt;
    };
    constexpr std::uint32_t kSubdirectory = 0x80000000U;
    const auto types = entryOf(*root, 16);
    if (!types || (*types & kSubdirectory) == 0) return std::nullopt;
    const auto names = entryOf(*root + (*types & ~kSubdirectory), 1);
    if (!names || (*names & kSubdirectory) == 0) return std::nullopt;
    const auto language = entryOf(*root + (*names & ~kSubdirectory), std::nullopt);
    if (!language || (*language & kSubdirectory) != 0) return std::nullopt;
    const std::size_t data = *root + *language;
    const auto address = Read(file, data, 4);
    const auto size = Read(file, data + 4, 4);
    if (!address || !size) return std::nullopt;
    return VersionResourceEntry{data, *address, *size, *imageSize};
}

inline void RewriteVersionResourceEntry(std::vector<char>& file, const VersionResourceEntry& entry,
                                        std::uint32_t address, std::uint32_t size) {
    version_resource_detail::Write(file, entry.fileOffset, address);
    version_resource_detail::Write(file, entry.fileOffset + 4, size);
}

// The ways a resource table can lie about the version record: too long by a little, by
// much, by nearly 2 GiB, and placed past the image.
struct VersionResourceLie {
    const char* name;
    std::uint32_t address;
    std::uint32_t size;
};

inline std::vector<VersionResourceLie> VersionResourceLies(const VersionResourceEntry& entry) {
    const std::uint32_t toEnd = entry.imageSize - entry.address;
    return {
        {"SixteenBytesPastTheImage", entry.address, toEnd + 16},
        {"TwoMebibytesPastTheImage", entry.address, toEnd + 2 * 1024 * 1024},
        {"Huge", entry.address, 0x7FFFFFF0U},
        {"AddressPastTheImage", entry.imageSize + 0x1000, entry.size},
        {"AddressFarOutside", 0x7FFF0000U, entry.size},
    };
}

inline std::vector<char> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace quenvix::test
