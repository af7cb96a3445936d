#include "quenvixw/version_record.h"

#include <algorithm>
#include <cstdint>

namespace quenvix {
namespace {

// Every block: its length in bytes (header, key, value and children), the length of its
// value, its type (1: text), a NUL-terminated UTF-16 key, padding to 32 bits, the value,
// padding, then its children, each starting on a 32-bit boundary of the record.
constexpr std::size_t kHeaderSize = 6;

struct Block {
    std::u16string key;
    std::size_t valueStart = 0;  // offsets into the record
    std::size_t end = 0;
    std::size_t childrenStart = 0;
};

class Reader {
public:
    explicit Reader(std::span<const std::byte> record) : record_(record) {}

    std::uint16_t Word(std::size_t offset) const noexcept {
        return static_cast<std::uint16_t>(std::to_integer<unsigned>(record_[offset]) |
                                          (std::to_integer<unsigned>(record_[offset + 1]) << 8));
    }

    // The NUL-terminated UTF-16 text at `offset`, read no further than `end`; nothing
    // when no NUL comes before it.
    std::optional<std::u16string> TextAt(std::size_t offset, std::size_t end) const {
        std::u16string text;
        for (; offset + 2 <= end; offset += 2) {
            const char16_t unit = Word(offset);
            if (unit == u'\0') return text;
            text.push_back(unit);
        }
        return std::nullopt;
    }

    // The block at `offset` inside a parent ending at `parentEnd`, or nothing.
    std::optional<Block> BlockAt(std::size_t offset, std::size_t parentEnd) const {
        if (offset > parentEnd || parentEnd - offset < kHeaderSize) return std::nullopt;
        const std::size_t length = Word(offset);
        const std::size_t valueLength = Word(offset + 2);
        const std::uint16_t type = Word(offset + 4);
        if (length < kHeaderSize || length > parentEnd - offset) return std::nullopt;
        Block block;
        block.end = offset + length;
        std::optional<std::u16string> key = TextAt(offset + kHeaderSize, block.end);
        if (!key) return std::nullopt;
        block.key = std::move(*key);
        block.valueStart = Aligned(offset + kHeaderSize + 2 * (block.key.size() + 1));
        if (block.valueStart > block.end) return std::nullopt;
        // A text's value length counts UTF-16 units, anything else's bytes. Resource
        // compilers disagree about texts, and a text has no children to find after it, so
        // only a binary value's length is held to the block.
        std::size_t valueBytes = valueLength;
        if (type == 1) {
            valueBytes = std::min(2 * valueLength, block.end - block.valueStart);
        } else if (valueBytes > block.end - block.valueStart) {
            return std::nullopt;
        }
        block.childrenStart = Aligned(block.valueStart + valueBytes);
        return block;
    }

private:
    static std::size_t Aligned(std::size_t offset) noexcept { return (offset + 3) & ~static_cast<std::size_t>(3); }

    std::span<const std::byte> record_;
};

// Calls `visit(block)` for each child of `parent` until it returns true; false when none
// did or a child is malformed.
template <typename Visit>
bool ForEachChild(const Reader& reader, const Block& parent, Visit&& visit) {
    std::size_t offset = parent.childrenStart;
    while (offset < parent.end) {
        const std::optional<Block> child = reader.BlockAt(offset, parent.end);
        if (!child) return false;
        if (visit(*child)) return true;
        offset = (child->end + 3) & ~static_cast<std::size_t>(3);
    }
    return false;
}

}  // namespace

std::optional<std::u16string> VersionRecordString(std::span<const std::byte> record, std::u16string_view name) {
    const Reader reader(record);
    const std::optional<Block> root = reader.BlockAt(0, record.size());
    if (!root || root->key != u"VS_VERSION_INFO") return std::nullopt;

    std::optional<std::u16string> found;
    ForEachChild(reader, *root, [&](const Block& fileInfo) {
        if (fileInfo.key != u"StringFileInfo") return false;
        return ForEachChild(reader, fileInfo, [&](const Block& table) {
            return ForEachChild(reader, table, [&](const Block& string) {
                if (string.key != name) return false;
                // The text runs to its NUL, whatever the value length claims.
                found = reader.TextAt(string.valueStart, string.end);
                return found.has_value();
            });
        });
    });
    return found;
}

bool IsQuenvixVersionRecord(std::span<const std::byte> record) {
    return VersionRecordString(record, u"ProductName") == std::optional<std::u16string>(u"Quenvix");
}

bool VersionRecordLiesInView(std::uintptr_t viewStart, std::size_t viewSize, std::uintptr_t data,
                             std::size_t size) noexcept {
    if (size == 0 || size > kMaxVersionRecordSize || data < viewStart) return false;
    // Subtractions only: no sum of the file's numbers can wrap around.
    const std::uintptr_t offset = data - viewStart;
    return offset <= viewSize && size <= viewSize - offset;
}

}  // namespace quenvix
