#include "tools/content/CdxWriter.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/Text.h"
#include "tools/content/LittleEndian.h"

namespace content {

namespace {

constexpr std::size_t kPage = 512;
constexpr std::size_t kTagNameLength = 10;

// A header page and its expression page at `at`.
void WriteHeader(std::string& out, std::size_t at, std::uint32_t root, std::size_t key_length,
                 std::uint8_t options, const std::string& expression, const std::string& filter) {
    PutU32(out, at, root);
    PutU32(out, at + 4, 0xFFFFFFFFu);
    PutU16(out, at + 12, static_cast<std::uint32_t>(key_length));
    out[at + 14] = static_cast<char>(options);
    out[at + 15] = 1;
    std::string key = plat::text::to_gbk(expression);
    std::string cond = plat::text::to_gbk(filter);
    if (!expression.empty()) {
        PutU16(out, at + 508, 0);
        PutU16(out, at + 510, static_cast<std::uint32_t>(key.size() + 1));
        out.replace(at + kPage, key.size(), key);
    }
    if (!filter.empty()) {
        PutU16(out, at + 504, static_cast<std::uint32_t>(key.size() + 1));
        PutU16(out, at + 506, static_cast<std::uint32_t>(cond.size() + 1));
        out.replace(at + kPage + key.size() + 1, cond.size(), cond);
    }
}

// An empty root leaf at `at`.
void WriteEmptyLeaf(std::string& out, std::size_t at) {
    PutU16(out, at, 3);
    PutU32(out, at + 4, 0xFFFFFFFFu);
    PutU32(out, at + 8, 0xFFFFFFFFu);
    PutU16(out, at + 12, 488);
}

}  // namespace

std::string BuildCompoundIndex(const std::vector<CdxTag>& tags) {
    std::size_t n = tags.size();
    std::size_t tag_nodes = 1536 + 1024 * n;
    std::string out(tag_nodes + kPage * n, '\0');
    WriteHeader(out, 0, 1024, kTagNameLength, 0xE0, "", "");

    // The tag directory: record number, duplicate count and trailing count in `info` bytes.
    std::size_t info = tag_nodes + kPage * n > 0xFFFF ? 4 : 3;
    unsigned rec_bits = static_cast<unsigned>(info * 8 - 8);
    std::size_t node = 1024;
    PutU16(out, node, 3);  // root and leaf
    PutU16(out, node + 2, static_cast<std::uint32_t>(n));
    PutU32(out, node + 4, 0xFFFFFFFFu);
    PutU32(out, node + 8, 0xFFFFFFFFu);
    PutU32(out, node + 14, (1u << rec_bits) - 1);
    out[node + 18] = 0x0F;
    out[node + 19] = 0x0F;
    out[node + 20] = static_cast<char>(rec_bits);
    out[node + 21] = 4;
    out[node + 22] = 4;
    out[node + 23] = static_cast<char>(info);
    std::size_t key_end = node + kPage;
    std::string previous;
    for (std::size_t i = 0; i < n; ++i) {
        std::string key(plat::text::gbk_prefix(plat::text::to_gbk(tags[i].name), kTagNameLength));
        key.resize(kTagNameLength, ' ');
        std::size_t trail = kTagNameLength - key.find_last_not_of(' ') - 1;
        if (key.find_last_not_of(' ') == std::string::npos) {
            trail = kTagNameLength;
        }
        std::size_t dup = 0;
        while (dup < previous.size() && dup + trail < kTagNameLength && key[dup] == previous[dup]) {
            ++dup;
        }
        std::size_t stored = kTagNameLength - dup - trail;
        key_end -= stored;
        out.replace(key_end, stored, key.substr(dup, stored));
        std::uint64_t v = (1536 + 1024 * i) | (std::uint64_t(dup) << rec_bits) |
                          (std::uint64_t(trail) << (rec_bits + 4));
        for (std::size_t b = 0; b < info; ++b) {
            out[node + 24 + i * info + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
        }
        previous = key;
    }
    PutU16(out, node + 12, static_cast<std::uint32_t>(key_end - (node + 24 + n * info)));

    for (std::size_t i = 0; i < n; ++i) {
        std::size_t leaf = tag_nodes + kPage * i;
        std::uint8_t options = 0x60 | (tags[i].filter.empty() ? 0 : 0x08);
        WriteHeader(out, 1536 + 1024 * i, static_cast<std::uint32_t>(leaf), 10, options,
                    tags[i].expression, tags[i].filter);
        WriteEmptyLeaf(out, leaf);
    }
    return out;
}

}  // namespace content
