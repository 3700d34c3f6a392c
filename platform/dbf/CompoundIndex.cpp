/*
 * Builds the list of tags in two passes. TagDirectoryReader first collects the names and header
 * offsets from the directory tree, then ReadCompoundIndex goes to each offset and cuts the key and
 * FOR expressions out of that header's second page. The first problem ends the reading and is
 * returned; tags added before it stay in the output, so the status must be looked at before the
 * tags.
 */
#include "platform/dbf/CompoundIndex.h"

#include <set>

#include "platform/base/Text.h"
#include "platform/dbf/FileBytes.h"

namespace plat::dbf {

namespace {

constexpr std::size_t kPage = 512;
constexpr std::size_t kHeaderSize = 1024;  // header page and expression page
// As a right link, this ends the chain of leaves.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;
// The root is depth 0, so a leaf may lie up to 16 levels below it.
constexpr int kMaxDepth = 16;

// Tag header fields (the bag header has the same layout).
constexpr std::size_t kRoot = 0;
constexpr std::size_t kKeyLength = 12;
// Both positions, this one and kKeyPos, count from the start of the expression page, not of the
// header.
constexpr std::size_t kForPos = 504;
constexpr std::size_t kForLength = 506;
constexpr std::size_t kKeyPos = 508;
constexpr std::size_t kKeyLengthInPool = 510;

// Node fields.
constexpr std::size_t kAttributes = 0;
constexpr std::size_t kKeyCount = 2;
constexpr std::size_t kRight = 8;
constexpr std::size_t kInteriorKeys = 12;
constexpr std::size_t kLeafKeys = 24;
constexpr unsigned kLeafNode = 2;

ReadProblem Damaged(std::string reason) {
    return {ReadStatus::Damaged, std::move(reason)};
}

std::string Trimmed(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) {
        --end;
    }
    return std::string(s.substr(0, end));
}

// Good for a single Walk: m_visited is not cleared, so a second walk over the same nodes would
// report a cycle. It holds only a view, so the file's bytes must outlive it.
class TagDirectoryReader {
public:
    TagDirectoryReader(std::string_view bytes, std::size_t key_length)
        : m_bytes(bytes), m_keyLength(key_length) {}

    // Walks down the first children to a leaf, then along the leaves to the right.
    ReadProblem Walk(std::uint32_t root, std::vector<std::pair<std::string, std::uint32_t>>& keys) {
        std::uint32_t node = root;
        for (int depth = 0;; ++depth) {
            if (depth > kMaxDepth) {
                return Damaged("索引目录层次太深");
            }
            if (auto p = CheckNode(node); !p.Ok()) {
                return p;
            }
            if (LoadU16(m_bytes, node + kAttributes) & kLeafNode) {
                break;
            }
            std::size_t count = LoadU16(m_bytes, node + kKeyCount);
            // An interior entry is the key and eight more bytes, the last four being the child's
            // offset. With 10-byte keys an entry takes 18 bytes, so at most 27 fit after the
            // 12-byte node header.
            if (count == 0 || kInteriorKeys + count * (m_keyLength + 8) > kPage) {
                return Damaged("索引目录节点损坏");
            }
            // Child offsets are big-endian, unlike the root offset and the leaves' right links.
            // The first child is enough, because the other leaves are reached through those links.
            node = LoadU32BigEndian(m_bytes, node + kInteriorKeys + m_keyLength + 4);
        }
        for (bool first = true; node != kNone; first = false) {
            // The descent has already entered the first leaf in m_visited, so checking it again
            // would report a cycle.
            if (auto p = first ? ReadProblem::None() : CheckNode(node); !p.Ok()) {
                return p;
            }
            if (!(LoadU16(m_bytes, node + kAttributes) & kLeafNode)) {
                return Damaged("索引目录节点损坏");
            }
            if (auto p = ReadLeaf(node, keys); !p.Ok()) {
                return p;
            }
            node = LoadU32(m_bytes, node + kRight);
        }
        return ReadProblem::None();
    }

private:
    ReadProblem CheckNode(std::uint32_t node) {
        // Widened before adding, so that an offset near the 32-bit limit does not wrap round to a
        // small one.
        if (node < kHeaderSize || node % kPage != 0 || std::size_t(node) + kPage > m_bytes.size()) {
            return Damaged("索引节点位置超出文件");
        }
        if (!m_visited.insert(node).second) {
            return Damaged("索引节点循环引用");
        }
        return ReadProblem::None();
    }

    // Unpacks one leaf, whose fixed-size info entries grow up from byte 24 while the key bytes are
    // packed down from the end. An entry holds the record number, the count of leading bytes
    // shared with the previous key and the count of trailing blanks left out. With 10-byte keys,
    // CUSTNAME after CUSTOMER has dup 4 and trail 2, so only the four bytes NAME are stored.
    ReadProblem ReadLeaf(std::uint32_t at,
                         std::vector<std::pair<std::string, std::uint32_t>>& keys) {
        std::string_view node = m_bytes.substr(at, kPage);
        std::size_t count = LoadU16(node, kKeyCount);
        std::uint32_t rec_mask = LoadU32(node, 14);
        unsigned dup_mask = static_cast<unsigned char>(node[18]);
        unsigned trail_mask = static_cast<unsigned char>(node[19]);
        unsigned rec_bits = static_cast<unsigned char>(node[20]);
        unsigned dup_bits = static_cast<unsigned char>(node[21]);
        unsigned trail_bits = static_cast<unsigned char>(node[22]);
        std::size_t info_size = static_cast<unsigned char>(node[23]);
        // An entry must fit the 64-bit info, and the shifts below must stay under 64, as a wider
        // shift is undefined.
        if (info_size == 0 || info_size > 8 || rec_bits + dup_bits + trail_bits > info_size * 8 ||
            rec_bits + dup_bits >= 64 || kLeafKeys + count * info_size > kPage) {
            return Damaged("索引目录节点损坏");
        }
        std::size_t key_end = kPage;  // keys are packed from the node's end
        std::string previous;
        for (std::size_t i = 0; i < count; ++i) {
            std::uint64_t info = 0;
            for (std::size_t b = 0; b < info_size; ++b) {
                info |=
                    std::uint64_t(static_cast<unsigned char>(node[kLeafKeys + i * info_size + b]))
                    << (8 * b);
            }
            // The fields lie from the lowest bits up. With 16, 4 and 4 bits, the bytes 00 06 24
            // make 0x240600: record number 0x0600 (1536), dup 4, trail 2.
            std::uint32_t rec = static_cast<std::uint32_t>(info) & rec_mask;
            std::size_t dup = (info >> rec_bits) & dup_mask;
            std::size_t trail = (info >> (rec_bits + dup_bits)) & trail_mask;
            // The first key has no predecessor, so its dup must be 0. The sum test keeps the
            // unsigned subtraction below from wrapping.
            if (dup + trail > m_keyLength || dup > previous.size()) {
                return Damaged("索引目录节点损坏");
            }
            std::size_t stored = m_keyLength - dup - trail;
            // Keys must not run down into the info entries.
            if (key_end < kLeafKeys + count * info_size + stored) {
                return Damaged("索引目录节点损坏");
            }
            key_end -= stored;
            std::string key = previous.substr(0, dup);
            key.append(node.substr(key_end, stored));
            // The blanks are put back so that previous has its full length, which the next entry's
            // dup may reach into.
            key.append(trail, ' ');
            keys.emplace_back(key, rec);
            previous = std::move(key);
        }
        return ReadProblem::None();
    }

    std::string_view m_bytes;
    std::size_t m_keyLength;
    std::set<std::uint32_t> m_visited;
};

// A NUL-ended text of the expression page at [pos, pos + length).
std::string PoolText(std::string_view pool, std::size_t pos, std::size_t length) {
    if (pos >= pool.size()) {
        return {};
    }
    // substr cuts the length at the end of the pool, so only pos needs a check.
    std::string_view s = pool.substr(pos, length);
    return text::from_gbk_lossy(text::trim(s.substr(0, std::min(s.find('\0'), s.size()))));
}

}  // namespace

ReadProblem ReadCompoundIndex(std::string_view bytes, CompoundIndex& out) {
    out = CompoundIndex{};
    if (bytes.size() < kHeaderSize + kPage) {
        return {ReadStatus::NotATable, "不是索引文件"};
    }
    std::size_t key_length = LoadU16(bytes, kKeyLength);
    if (key_length == 0 || key_length > 240) {
        return {ReadStatus::NotATable, "不是索引文件"};
    }
    std::vector<std::pair<std::string, std::uint32_t>> keys;
    TagDirectoryReader reader(bytes, key_length);
    if (auto p = reader.Walk(LoadU32(bytes, kRoot), keys); !p.Ok()) {
        return p;
    }
    for (const auto& [key, offset] : keys) {
        // A tag's header takes two pages, and both must lie inside the file before they are cut
        // out.
        if (offset % kPage != 0 || std::size_t(offset) + kHeaderSize > bytes.size()) {
            return Damaged("索引标识“" + text::from_gbk_lossy(Trimmed(key)) + "”的位置超出文件");
        }
        std::string_view header = bytes.substr(offset, kHeaderSize);
        std::string_view pool = header.substr(kPage);
        IndexTag tag;
        tag.name = text::from_gbk_lossy(Trimmed(key));
        tag.header_offset = offset;
        std::size_t key_pos = LoadU16(header, kKeyPos);
        std::size_t key_len = LoadU16(header, kKeyLengthInPool);
        // With no length given, the whole page is the bound and the NUL ends the text.
        tag.expression = PoolText(pool, key_pos, key_len == 0 ? kPage : key_len);
        std::size_t for_pos = LoadU16(header, kForPos);
        std::size_t for_len = LoadU16(header, kForLength);
        // A length of 1 has room for the closing NUL alone, so it counts as no filter.
        if (for_len > 1) {
            tag.filter = PoolText(pool, for_pos, for_len);
        }
        out.tags.push_back(std::move(tag));
    }
    return ReadProblem::None();
}

ReadProblem LoadCompoundIndex(const std::filesystem::path& path, CompoundIndex& out) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        // Cleared here as well, so that tags from an earlier load do not survive a file that
        // cannot be opened.
        out = CompoundIndex{};
        return {ReadStatus::CannotOpen, "无法打开文件"};
    }
    return ReadCompoundIndex(*bytes, out);
}

}  // namespace plat::dbf
