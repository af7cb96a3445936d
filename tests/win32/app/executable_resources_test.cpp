// The resources of the built QuenvixW.exe and the icon file it was built from, and the
// version records of both shipped executables. The version is the product's one version
// from common/version.h, whose forms tests/dist checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/version.h"
#include "common/win32/windows_headers.h"

#include <shellapi.h>

namespace quenvix {
namespace {

constexpr const wchar_t* kExecutable = L"" QUENVIXW_EXE_PATH;
constexpr const char* kIconFile = QUENVIXW_ICON_PATH;

// The whole version record of `executable`; empty when it has none.
std::vector<unsigned char> VersionRecord(const wchar_t* executable) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(executable, &ignored);
    std::vector<unsigned char> record(size);
    if (size == 0 || !GetFileVersionInfoW(executable, 0, size, record.data())) record.clear();
    return record;
}

// One string of the Japanese, Unicode block; "<missing>" when there is none.
std::wstring StringValue(std::vector<unsigned char>& record, std::wstring_view name) {
    const std::wstring query = L"\\StringFileInfo\\041104B0\\" + std::wstring(name);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), query.c_str(), &value, &length) || length == 0) return L"<missing>";
    return std::wstring(static_cast<const wchar_t*>(value));
}

// Both shipped executables: their name, what Explorer and Task Manager show for them, in
// Japanese, with the one version.
struct ShippedExecutable {
    const wchar_t* path;
    const wchar_t* name;
    const wchar_t* fileName;
    const wchar_t* description;
};

class VersionRecordOf : public testing::TestWithParam<ShippedExecutable> {};

TEST_P(VersionRecordOf, NamesTheProgramInJapaneseWithTheOneVersion) {
    const ShippedExecutable& executable = GetParam();
    std::vector<unsigned char> record = VersionRecord(executable.path);
    ASSERT_FALSE(record.empty()) << "no version record in "
                                 << testing::PrintToString(std::wstring(executable.fileName));
    EXPECT_EQ(StringValue(record, L"ProductName"), executable.name);
    EXPECT_EQ(StringValue(record, L"InternalName"), executable.name);
    EXPECT_EQ(StringValue(record, L"OriginalFilename"), executable.fileName);
    EXPECT_EQ(StringValue(record, L"FileDescription"), executable.description);
    EXPECT_EQ(StringValue(record, L"LegalCopyright"), L"Copyright (c) 2026 QuenvixW developers");
    EXPECT_EQ(StringValue(record, L"FileVersion"), L"" QUENVIX_VERSION_TEXT);
    EXPECT_EQ(StringValue(record, L"ProductVersion"), L"" QUENVIX_VERSION_TEXT);

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 1200);

    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    constexpr DWORD kMs = QUENVIX_VERSION_MAJOR << 16 | QUENVIX_VERSION_MINOR;
    constexpr DWORD kLs = QUENVIX_VERSION_PATCH;  // the third field is 0
    EXPECT_EQ(fixed->dwFileVersionMS, kMs);
    EXPECT_EQ(fixed->dwFileVersionLS, kLs);
    EXPECT_EQ(fixed->dwProductVersionMS, kMs);
    EXPECT_EQ(fixed->dwProductVersionLS, kLs);
}

INSTANTIATE_TEST_SUITE_P(Shipped, VersionRecordOf,
                         testing::Values(ShippedExecutable{kExecutable, L"QuenvixW", L"QuenvixW.exe",
                                                           L"別のユーザーとして実行"},
                                         ShippedExecutable{L"" QUENVIX_EXE_PATH, L"Quenvix", L"Quenvix.exe",
                                                           L"Quenvix: 別のユーザーとしてプログラムを起動"}));

TEST(QuenvixWExecutable, ManifestCarriesTheProductVersion) {
    const HMODULE module = LoadLibraryExW(kExecutable, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    const HRSRC resource = FindResourceW(module, reinterpret_cast<const wchar_t*>(ULONG_PTR{1}),
                                         reinterpret_cast<const wchar_t*>(ULONG_PTR{24}));  // RT_MANIFEST
    ASSERT_NE(resource, nullptr) << "the manifest has the id 1";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    ASSERT_NE(bytes, nullptr);
    const std::string manifest(bytes, SizeofResource(module, resource));
    FreeLibrary(module);
    EXPECT_NE(manifest.find(R"(name="QuenvixW" version=")" QUENVIX_VERSION_DOTTED R"(")"), std::string::npos)
        << manifest;
    EXPECT_EQ(manifest.find('@'), std::string::npos) << "a placeholder left in the manifest";
}

#pragma pack(push, 2)
struct GroupIconEntry {  // an RT_GROUP_ICON directory entry
    BYTE width, height, colorCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInRes;
    WORD id;
};
#pragma pack(pop)

TEST(QuenvixWExecutable, HasOneIconOf32By32In16Colours) {
    EXPECT_EQ(ExtractIconExW(kExecutable, -1, nullptr, nullptr, 0), 1u);

    const HMODULE module = LoadLibraryExW(kExecutable, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    const HRSRC group = FindResourceW(module, reinterpret_cast<const wchar_t*>(ULONG_PTR{1}),
                                      reinterpret_cast<const wchar_t*>(ULONG_PTR{14}));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr) << "the icon has the id 1";
    const auto* directory = static_cast<const WORD*>(LockResource(LoadResource(module, group)));
    ASSERT_NE(directory, nullptr);
    EXPECT_EQ(directory[1], 1) << "type: icon";
    ASSERT_EQ(directory[2], 1) << "one image";
    GroupIconEntry entry{};
    std::memcpy(&entry, directory + 3, sizeof(entry));
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.colorCount, 16);
    EXPECT_EQ(entry.bitCount, 4);
    EXPECT_EQ(entry.bytesInRes, 744u);
    FreeLibrary(module);
}

std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i > 0; --i) value = value << 8 | bytes.at(offset + i - 1);
    return value;
}

TEST(QuenvixWIconFile, Is766BytesOfOne32By32FourBitImageWithMask) {
    std::ifstream file(kIconFile, std::ios::binary);
    ASSERT_TRUE(file) << kIconFile;
    const std::vector<unsigned char> icon{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_EQ(icon.size(), 766u);

    struct Field {
        const char* name;
        std::size_t offset;
        std::size_t size;
        std::uint32_t value;
    };
    const Field fields[] = {
        {"reserved", 0, 2, 0},        {"type icon", 2, 2, 1},
        {"image count", 4, 2, 1},     {"width", 6, 1, 32},
        {"height", 7, 1, 32},         {"colour count", 8, 1, 16},
        {"entry reserved", 9, 1, 0},  {"planes", 10, 2, 1},
        {"bits per pixel", 12, 2, 4}, {"image bytes", 14, 4, 744},
        {"image offset", 18, 4, 22},  {"header size", 22, 4, 40},
        {"bitmap width", 26, 4, 32},  {"colours and mask", 30, 4, 64},
        {"bitmap planes", 34, 2, 1},  {"bitmap bits", 36, 2, 4},
        {"uncompressed", 38, 4, 0},
    };
    for (const Field& field : fields) {
        EXPECT_EQ(Little(icon, field.offset, field.size), field.value) << field.name;
    }

    // The standard 16-colour palette, as blue, green, red, 0.
    const std::uint32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                       0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(Little(icon, 62 + 4 * i, 4), palette[i]) << "palette entry " << i;  // RGB read as little-endian BGR0
    }
}

}  // namespace
}  // namespace quenvix
