#include "quenvixw/version_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quenvix {
namespace {

using Bytes = std::vector<std::byte>;

void PutWord(Bytes& bytes, std::size_t value) {
    bytes.push_back(static_cast<std::byte>(value & 0xFF));
    bytes.push_back(static_cast<std::byte>((value >> 8) & 0xFF));
}

void PadTo32Bits(Bytes& bytes) {
    while (bytes.size() % 4 != 0) bytes.push_back(std::byte{0});
}

// One block as resource compilers write it: header, key, value and children, each
// started on a 32-bit boundary. `textLength` is the value length a text block claims.
Bytes MakeBlock(std::u16string_view key, const Bytes& value, int type, const std::vector<Bytes>& children,
                std::optional<std::size_t> claimedValueLength = std::nullopt) {
    Bytes block(6, std::byte{0});
    for (const char16_t unit : key) PutWord(block, unit);
    PutWord(block, 0);
    PadTo32Bits(block);
    block.insert(block.end(), value.begin(), value.end());
    for (const Bytes& child : children) {
        PadTo32Bits(block);
        block.insert(block.end(), child.begin(), child.end());
    }
    const std::size_t valueLength = claimedValueLength.value_or(type == 1 ? value.size() / 2 : value.size());
    block[0] = static_cast<std::byte>(block.size() & 0xFF);
    block[1] = static_cast<std::byte>(block.size() >> 8);
    block[2] = static_cast<std::byte>(valueLength & 0xFF);
    block[3] = static_cast<std::byte>(valueLength >> 8);
    block[4] = static_cast<std::byte>(type);
    return block;
}

Bytes Text(std::u16string_view text) {
    Bytes bytes;
    for (const char16_t unit : text) PutWord(bytes, unit);
    PutWord(bytes, 0);
    return bytes;
}

Bytes StringEntry(std::u16string_view key, std::u16string_view value) { return MakeBlock(key, Text(value), 1, {}); }

Bytes FixedFileInfo() {
    Bytes info(52, std::byte{0});
    const std::uint32_t signature = 0xFEEF04BD;
    for (int i = 0; i < 4; ++i)
        info[static_cast<std::size_t>(i)] = static_cast<std::byte>((signature >> (8 * i)) & 0xFF);
    return info;
}

// A record like the ones our resource scripts make: one string table, then the
// translation.
Bytes Record(const std::vector<Bytes>& strings, std::u16string_view language = u"041104B0") {
    const Bytes table = MakeBlock(language, {}, 1, strings);
    const Bytes stringInfo = MakeBlock(u"StringFileInfo", {}, 1, {table});
    const Bytes translation =
        MakeBlock(u"Translation", Bytes{std::byte{0x11}, std::byte{0x04}, std::byte{0xB0}, std::byte{0x04}}, 0, {});
    const Bytes varInfo = MakeBlock(u"VarFileInfo", {}, 1, {translation});
    return MakeBlock(u"VS_VERSION_INFO", FixedFileInfo(), 0, {stringInfo, varInfo});
}

Bytes QuenvixRecord() {
    return Record({StringEntry(u"FileVersion", u"0.00.0004"), StringEntry(u"InternalName", u"Quenvix"),
                   StringEntry(u"OriginalFilename", u"Quenvix.exe"), StringEntry(u"ProductName", u"Quenvix"),
                   StringEntry(u"ProductVersion", u"0.00.0004")});
}

// `record` with its root's key, of the same length, replaced by `key`.
Bytes WithRootKey(Bytes record, std::u16string_view key) {
    for (std::size_t i = 0; i < key.size(); ++i) {
        record[6 + 2 * i] = static_cast<std::byte>(key[i] & 0xFF);
        record[7 + 2 * i] = static_cast<std::byte>(key[i] >> 8);
    }
    return record;
}

TEST(VersionRecord, ReadsStringsOfAnyTableAndLanguage) {
    const Bytes record = QuenvixRecord();
    EXPECT_EQ(VersionRecordString(record, u"ProductName"), u"Quenvix");
    EXPECT_EQ(VersionRecordString(record, u"OriginalFilename"), u"Quenvix.exe");
    EXPECT_EQ(VersionRecordString(record, u"CompanyName"), std::nullopt);
    EXPECT_EQ(VersionRecordString(Record({StringEntry(u"ProductName", u"Quenvix")}, u"040904B0"), u"ProductName"),
              u"Quenvix");
}

TEST(VersionRecord, OnlyTheProductNameQuenvixIsOurs) {
    struct Case {
        const char* what;
        Bytes record;
        bool ours;
    };
    const Case cases[] = {
        {"this project's tool", QuenvixRecord(), true},
        {"the dialog", Record({StringEntry(u"ProductName", u"QuenvixW")}), false},
        {"another letter case", Record({StringEntry(u"ProductName", u"quenvix")}), false},
        {"a name only in another field", Record({StringEntry(u"InternalName", u"Quenvix")}), false},
        {"an empty string table", Record({}), false},
        {"a text value whose length counts bytes",
         Record({MakeBlock(u"ProductName", Text(u"Quenvix"), 1, {}, Text(u"Quenvix").size())}), true},
        {"a text value that claims no length", Record({MakeBlock(u"ProductName", Text(u"Quenvix"), 1, {}, 0)}), true},
        {"no record at all", Bytes{}, false},
        {"another root", MakeBlock(u"VS_VERSION_INFX", FixedFileInfo(), 0, {}), false},
        {"a whole record under another root", WithRootKey(QuenvixRecord(), u"VS_VERSION_INFX"), false},
        // A string that ends off a 32-bit boundary: the next one starts after padding.
        {"an even-length value before the name",
         Record({StringEntry(u"FileDescription", u"ab"), StringEntry(u"ProductName", u"Quenvix")}), true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsQuenvixVersionRecord(c.record), c.ours) << c.what;
}

// The record is read from any file found under Quenvix's name: no length in it may send
// the reader outside the bytes, and a damaged block is never read as ours.
TEST(VersionRecord, DamagedRecordsAreNeverReadOutsideTheirBytes) {
    const Bytes intact = QuenvixRecord();
    for (std::size_t size = 0; size < intact.size(); ++size) {
        const Bytes cut(intact.begin(), intact.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(IsQuenvixVersionRecord(cut)) << "cut to " << size << " bytes";
    }
    for (std::size_t offset = 0; offset < intact.size(); ++offset) {
        for (const std::byte value : {std::byte{0x00}, std::byte{0x05}, std::byte{0xFF}}) {
            Bytes damaged = intact;
            damaged[offset] = value;
            (void)VersionRecordString(damaged, u"ProductName");  // the sanitizers watch the reads
        }
    }
}

TEST(VersionRecord, TextWithoutItsNulIsNotRead) {
    Bytes value;
    for (const char16_t unit : std::u16string_view(u"Quenvix")) PutWord(value, unit);
    EXPECT_FALSE(IsQuenvixVersionRecord(Record({MakeBlock(u"ProductName", value, 1, {})})));
}

// Where the resource table says the record lies, against the mapping of the file: only
// wholly inside, and no longer than a record's 16-bit length, is read.
TEST(VersionRecord, LiesInViewOnlyWhollyInsideAndWithinSixtyFourKibibytes) {
    constexpr std::uintptr_t kView = 0x10000000;
    constexpr std::size_t kViewSize = 0x30000;
    constexpr std::uintptr_t kTop = std::numeric_limits<std::uintptr_t>::max();
    const struct {
        const char* what;
        std::uintptr_t data;
        std::size_t size;
        bool inside;
    } cases[] = {
        {"at the start", kView, 0x400, true},
        {"ending at the end", kView + kViewSize - 0x400, 0x400, true},
        {"the longest record", kView, kMaxVersionRecordSize, true},
        {"empty", kView + 0x1000, 0, false},
        {"one byte longer than a record", kView, kMaxVersionRecordSize + 1, false},
        {"one byte past the end", kView + kViewSize - 0x400, 0x401, false},
        {"starting at the end", kView + kViewSize, 1, false},
        {"before the view", kView - 0x100, 0x200, false},
        {"far past the view", kView + 0x7FFF0000, 0x400, false},
        {"a size that wraps the address", kView + 0x1000, std::numeric_limits<std::size_t>::max(), false},
        {"at the top of the address space", kTop - 0xFF, 0x400, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionRecordLiesInView(kView, kViewSize, c.data, c.size), c.inside) << c.what;
}

}  // namespace
}  // namespace quenvix
