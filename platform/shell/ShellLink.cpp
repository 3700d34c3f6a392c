/*
 * Decodes the bytes of a shortcut into a ShellLink. Parse moves one offset from front to back over
 * the header, ID list, link information, strings and extra data; each part begins where the
 * previous one ended, so the order is fixed and a part that is present must be stepped over even
 * when its content is not wanted. Reads go through Bytes, which throws Damaged for a range outside
 * the file. ReadShellLink turns that exception into an empty result and a reason.
 */
#include "platform/shell/ShellLink.h"

#include <array>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/base/Text.h"

namespace plat::shell {

namespace {

constexpr std::uint32_t kHeaderSize = 0x4C;
constexpr std::array<std::uint8_t, 16> kLinkClsid = {
    0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Bits of the header's flags. Most say that a part is stored in the file; kIsUnicode instead sets
// the width of the strings, and kForceNoLinkInfo makes Parse step over link information that is
// stored.
enum : std::uint32_t {
    kHasLinkTargetIdList = 0x1,
    kHasLinkInfo = 0x2,
    kHasName = 0x4,
    kHasRelativePath = 0x8,
    kHasWorkingDir = 0x10,
    kHasArguments = 0x20,
    kHasIconLocation = 0x40,
    kIsUnicode = 0x80,
    kForceNoLinkInfo = 0x100,
};

constexpr std::uint32_t kEnvironmentBlock = 0xA0000001;
constexpr std::uint32_t kExtensionBlock = 0xBEEF0004;

// Thrown by the readers below and caught in ReadShellLink, where `why` becomes the caller's error
// text.
struct Damaged {
    std::string why;
};

// A bounded view of the file: every read names its offset and is checked.
class Bytes {
public:
    explicit Bytes(std::string_view b) : b_(b) {}
    std::size_t size() const { return b_.size(); }
    void Need(std::size_t at, std::size_t n, const char* what) const {
        // Written as a subtraction so that a huge `n` cannot wrap the sum at + n. In a 10-byte
        // file, 4 bytes at offset 8 fail because 4 > 10 - 8; zero bytes at offset 10 pass.
        if (at > b_.size() || n > b_.size() - at) {
            throw Damaged{std::string(what) + " lies beyond the end of the file"};
        }
    }
    std::uint8_t U8(std::size_t at, const char* what) const {
        Need(at, 1, what);
        return static_cast<std::uint8_t>(b_[at]);
    }
    std::uint16_t U16(std::size_t at, const char* what) const {
        Need(at, 2, what);
        // Low byte first: 4C 00 reads as 0x004C.
        return static_cast<std::uint16_t>(U8(at, what) | U8(at + 1, what) << 8);
    }
    std::uint32_t U32(std::size_t at, const char* what) const {
        Need(at, 4, what);
        // The upper half is widened before the shift; as a promoted int, a value from 0x8000 up
        // would shift into the sign bit.
        return static_cast<std::uint32_t>(U16(at, what)) |
               static_cast<std::uint32_t>(U16(at + 2, what)) << 16;
    }
    std::string_view Sub(std::size_t at, std::size_t n, const char* what) const {
        Need(at, n, what);
        return b_.substr(at, n);
    }
    // A NUL-terminated byte string starting at `at` that must end before `end`.
    std::string_view CString(std::size_t at, std::size_t end, const char* what) const {
        Need(at, 0, what);
        // Clamping keeps the scan inside the file even if the caller's bound lies past it. The
        // returned view leaves out the terminator, so callers add 1 (or 2 for UTF-16) to get past
        // it.
        end = std::min(end, b_.size());
        for (std::size_t i = at; i < end; ++i) {
            if (b_[i] == '\0') {
                return b_.substr(at, i - at);
            }
        }
        throw Damaged{std::string(what) + " has no terminating zero"};
    }
    // A NUL-terminated UTF-16 string starting at `at` that must end before `end`.
    std::string_view WString(std::size_t at, std::size_t end, const char* what) const {
        Need(at, 0, what);
        end = std::min(end, b_.size());
        // Steps by whole units from `at`, so two zero bytes that straddle units are not taken for
        // the end: in 41 00 00 4E the middle bytes are zero, yet neither unit is.
        for (std::size_t i = at; i + 1 < end; i += 2) {
            if (b_[i] == '\0' && b_[i + 1] == '\0') {
                return b_.substr(at, i - at);
            }
        }
        throw Damaged{std::string(what) + " has no terminating zero"};
    }

private:
    std::string_view b_;
};

// Code-page bytes are read as GBK whatever system wrote the shortcut.
std::string Ansi(std::string_view gbk) {
    return text::from_gbk_lossy(gbk);
}
std::string Wide(std::string_view utf16) {
    return text::from_utf16le_lossy(utf16);
}

// Adds a backslash only where one is missing: "C:\" and "Games" give "C:\Games", and adding
// "a.exe" gives "C:\Games\a.exe". An empty base yields the name alone.
std::string JoinPath(const std::string& base, const std::string& name) {
    if (base.empty()) {
        return name;
    }
    if (base.back() == '\\' || base.back() == '/') {
        return base + name;
    }
    return base + "\\" + name;
}

// The long name kept in a file item's extension block (0xBEEF0004), when it has one.
std::string LongNameOfExtension(const Bytes& b, std::size_t at, std::size_t end) {
    const std::uint16_t size = b.U16(at, "an extension block");
    // The size counts its own two bytes. At least 8 are needed to hold the size, version and
    // signature read here.
    if (size < 8 || size > end - at) {
        throw Damaged{"an extension block has a wrong size"};
    }
    const std::size_t block_end = at + size;
    const std::uint16_t version = b.U16(at + 2, "an extension block");
    // An unknown signature or an older version is not damage: the empty result makes ReadIdList
    // fall back to the primary name.
    if (b.U32(at + 4, "an extension block") != kExtensionBlock || version < 3) {
        return {};
    }
    // The name moves back as the version grows: it starts 20 bytes into the block for version 3
    // (18 + 2), 38 for version 7, 42 for version 8 and 46 for version 9. A start past the block's
    // end is refused by WString.
    std::size_t name_at = at + 18;  // size, version, signature, two dates, an identifier
    if (version >= 7) {
        name_at += 2 + 8 + 8;  // unknown, file reference, unknown
    }
    name_at += 2;  // size of the localised name
    if (version >= 9) {
        name_at += 4;
    }
    if (version >= 8) {
        name_at += 4;
    }
    return Wide(b.WString(name_at, block_end, "a long name"));
}

// Walks the ID list at `at` (just after its size field) up to `end`, building the volume and
// the file items' 8.3 and long names into paths.
void ReadIdList(const Bytes& b, std::size_t at, std::size_t end, ShellLink& link) {
    std::string short_path, long_path;
    bool files = false;
    while (true) {
        // `at` never passes `end`, because the item check below leaves room for the two-byte
        // terminator; the unsigned subtraction therefore cannot wrap.
        if (end - at < 2) {
            throw Damaged{"the ID list has no terminating item"};
        }
        const std::uint16_t item_size = b.U16(at, "an ID list item");
        if (item_size == 0) {
            if (at + 2 != end) {
                throw Damaged{"the ID list ends before its size says"};
            }
            break;
        }
        // An item holds at least its two size bytes and the type byte, and must leave two bytes
        // for the terminator. The minimum also guarantees that the walk advances.
        if (item_size < 3 || item_size > end - at - 2) {
            throw Damaged{"an ID list item has a wrong size"};
        }
        const std::size_t item_end = at + item_size;
        const std::uint8_t type = b.U8(at + 2, "an ID list item");
        // The mask drops the low four bits and the top one: 0x2F counts as a volume, 0x31 and 0x32
        // as file items. Other kinds, such as 0x1F, add nothing to the paths and are stepped over.
        if ((type & 0x70) == 0x20) {
            // A volume: "C:\" in ASCII after the type.
            std::string volume = Ansi(b.CString(at + 3, item_end, "a volume name"));
            // A volume starts both paths afresh, dropping whatever was collected before it.
            short_path = long_path = volume;
        } else if ((type & 0x70) == 0x30) {
            // A file or folder: size, date, attributes, then its primary (8.3) name.
            const std::size_t name_at = at + 3 + 1 + 4 + 4 + 2;
            std::string primary;
            std::size_t after = 0;
            // Bit 0x04 marks a UTF-16 primary name: type 0x36 has it, 0x32 does not.
            if (type & 0x04) {
                std::string_view w = b.WString(name_at, item_end, "a file item's name");
                primary = Wide(w);
                after = name_at + w.size() + 2;
            } else {
                std::string_view a = b.CString(name_at, item_end, "a file item's name");
                primary = Ansi(a);
                after = name_at + a.size() + 1;
                // The name starts 14 bytes into the item, so "GAME.EXE" with its zero ends at 23
                // and is padded to 24, where the extension block begins.
                after += (after - at) % 2;  // padded to an even offset within the item
            }
            std::string long_name;
            // Fewer than 8 bytes left cannot hold an extension block's fixed start, so the item
            // then has only its primary name.
            if (after + 8 <= item_end) {
                long_name = LongNameOfExtension(b, after, item_end);
            }
            short_path = JoinPath(short_path, primary);
            long_path = JoinPath(long_path, long_name.empty() ? primary : long_name);
            files = true;
        }
        at = item_end;
    }
    // A list without file items, such as a bare volume, leaves both targets empty.
    if (files) {
        link.short_target = short_path;
        link.long_target = long_path;
    }
}

// The link information: the local base path (or the network share's name) and the common path
// suffix, in the system code page and, when the header is long enough, in Unicode.
std::string ReadLinkInfo(const Bytes& b, std::size_t at, std::size_t end) {
    const std::uint32_t size = b.U32(at, "the link information");
    const std::uint32_t header = b.U32(at + 4, "the link information");
    // 0x1C bytes are the seven 32-bit fields every header has. The checks also ensure that the
    // header fits in the block and the block in the file.
    if (size < 0x1C || size > end - at || header < 0x1C || header > size) {
        throw Damaged{"the link information has a wrong size"};
    }
    const std::size_t info_end = at + size;
    const std::uint32_t flags = b.U32(at + 8, "the link information");
    // Stored offsets count from the start of the block: 0x1C in a block at 0x4C gives 0x68. Zero
    // can mean "absent" in the result as well, because the block lies behind the file header and
    // no real position is 0.
    auto offset = [&](std::size_t field) -> std::size_t {
        const std::uint32_t off = b.U32(at + field, "the link information");
        if (off == 0) {
            return 0;
        }
        if (off < header || off >= size) {
            throw Damaged{"an offset of the link information points outside it"};
        }
        return at + off;
    };
    const std::size_t base = flags & 0x1 ? offset(0x10) : 0;
    const std::size_t network = flags & 0x2 ? offset(0x14) : 0;
    const std::size_t suffix = offset(0x18);
    // The two Unicode offsets exist only in a header of 0x24 bytes or more; in a shorter one these
    // positions already belong to the data.
    const std::size_t base_w = header >= 0x24 && (flags & 0x1) ? offset(0x1C) : 0;
    const std::size_t suffix_w = header >= 0x24 ? offset(0x20) : 0;

    std::string suffix_text;
    // Unicode text is preferred, since it can hold characters that the code page cannot.
    if (suffix_w) {
        suffix_text = Wide(b.WString(suffix_w, info_end, "the path suffix"));
    } else if (suffix) {
        suffix_text = Ansi(b.CString(suffix, info_end, "the path suffix"));
    }
    std::string base_text;
    if (base_w) {
        base_text = Wide(b.WString(base_w, info_end, "the local path"));
    } else if (base) {
        base_text = Ansi(b.CString(base, info_end, "the local path"));
    } else if (network) {
        const std::uint32_t net_size = b.U32(network, "the network link");
        if (net_size < 0x14 || net_size > info_end - network) {
            throw Damaged{"the network link has a wrong size"};
        }
        const std::size_t net_end = network + net_size;
        const std::uint32_t name_off = b.U32(network + 8, "the network link");
        // A name offset above 0x14 shows that the network link's header has further fields, the
        // first being the offset of the Unicode name. These offsets count from the network link,
        // not from the enclosing block.
        const std::uint32_t name_off_w =
            name_off > 0x14 && net_size >= 0x1C ? b.U32(network + 0x14, "the network link") : 0;
        if (name_off_w >= 0x14 && name_off_w < net_size) {
            base_text = Wide(b.WString(network + name_off_w, net_end, "the share name"));
        } else if (name_off >= 0x14 && name_off < net_size) {
            base_text = Ansi(b.CString(network + name_off, net_end, "the share name"));
        } else {
            throw Damaged{"the share name lies outside the network link"};
        }
    }
    // Joining an empty suffix would leave a trailing backslash on a complete path.
    if (suffix_text.empty()) {
        return base_text;
    }
    return JoinPath(base_text, suffix_text);
}

// Reads a counted string without terminator and moves `at` past it. The count is in characters: 5
// in Unicode advance `at` by 2 + 10 bytes.
std::string ReadString(const Bytes& b, std::size_t& at, bool unicode) {
    const std::uint16_t count = b.U16(at, "a string");
    at += 2;
    const std::size_t n = unicode ? std::size_t{count} * 2 : count;
    std::string_view s = b.Sub(at, n, "a string");
    at += n;
    return unicode ? Wide(s) : Ansi(s);
}

void ReadExtraData(const Bytes& b, std::size_t at, ShellLink& link) {
    while (true) {
        // The terminal block is required: a file that ends without one fails this read.
        const std::uint32_t size = b.U32(at, "the extra data's terminal block");
        if (size < 4) {
            return;  // the terminal block
        }
        // The minimum of 8 covers the size and the signature, and keeps the loop moving forward.
        if (size < 8 || size > b.size() - at) {
            throw Damaged{"an extra data block has a wrong size"};
        }
        if (b.U32(at + 4, "an extra data block") == kEnvironmentBlock) {
            // 0x314 is 788 bytes: 8 for size and signature, 260 for the code-page text and 520 for
            // the Unicode text. The code-page text is used only when the Unicode one is empty.
            if (size != 0x314) {
                throw Damaged{"the environment block has a wrong size"};
            }
            const std::size_t end = at + size;
            std::string_view w = b.WString(at + 8 + 260, end, "the environment target");
            link.environment_target =
                w.empty() ? Ansi(b.CString(at + 8, at + 8 + 260, "the environment target"))
                          : Wide(w);
        }
        at += size;
    }
}

ShellLink Parse(std::string_view bytes) {
    const Bytes b(bytes);
    if (b.U32(0, "the header") != kHeaderSize) {
        throw Damaged{"not a shortcut: wrong header size"};
    }
    std::string_view clsid = b.Sub(4, 16, "the header");
    for (std::size_t i = 0; i < kLinkClsid.size(); ++i) {
        // The cast matters where char is signed: the byte 0xC0 would otherwise compare as -64.
        if (static_cast<std::uint8_t>(clsid[i]) != kLinkClsid[i]) {
            throw Damaged{"not a shortcut: wrong class id"};
        }
    }
    // The reads so far reach only byte 20; this makes sure that the whole header is there before
    // `at` is set behind it.
    b.Need(0, kHeaderSize, "the header");
    ShellLink link;
    link.flags = b.U32(20, "the header");
    std::size_t at = kHeaderSize;
    if (link.flags & kHasLinkTargetIdList) {
        const std::uint16_t size = b.U16(at, "the ID list");
        b.Need(at + 2, size, "the ID list");
        ReadIdList(b, at + 2, at + 2 + size, link);
        // The list's size does not count its own two bytes.
        at += 2 + size;
    }
    if ((link.flags & kHasLinkInfo) && !(link.flags & kForceNoLinkInfo)) {
        link.target = ReadLinkInfo(b, at, b.size());
        at += b.U32(at, "the link information");
    } else if (link.flags & kHasLinkInfo) {
        // Skipped without decoding; only the resulting offset is checked.
        at += b.U32(at, "the link information");
        b.Need(at, 0, "the link information");
    }
    // The long names stand in when the link information is absent, skipped or yields no path.
    if (link.target.empty()) {
        link.target = link.long_target;
    }
    const bool unicode = link.flags & kIsUnicode;
    // The strings carry no tags and are told apart only by this order, so each one flagged must be
    // read, or those after it would be misread.
    if (link.flags & kHasName)
        link.name = ReadString(b, at, unicode);
    if (link.flags & kHasRelativePath)
        link.relative_path = ReadString(b, at, unicode);
    if (link.flags & kHasWorkingDir)
        link.working_dir = ReadString(b, at, unicode);
    if (link.flags & kHasArguments)
        link.arguments = ReadString(b, at, unicode);
    if (link.flags & kHasIconLocation)
        link.icon_location = ReadString(b, at, unicode);
    ReadExtraData(b, at, link);
    return link;
}

}  // namespace

std::optional<ShellLink> ReadShellLink(std::string_view bytes, std::string* error) {
    try {
        return Parse(bytes);
    } catch (const Damaged& d) {
        if (error) {
            *error = d.why;
        }
        return std::nullopt;
    }
}

std::optional<ShellLink> ReadShellLinkFile(const std::filesystem::path& file, std::string* error) {
    constexpr std::size_t kMaxBytes = 1 << 20;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) {
            *error = "not a file";
        }
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // One byte more than the limit is asked for: a file of exactly 1 MiB passes, and a larger one
    // shows itself without its size being queried.
    std::string bytes(kMaxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read is the normal case. A file that could not be opened gives 0 bytes, which Parse
    // refuses at the header.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxBytes) {
        if (error) {
            *error = "too large for a shortcut";
        }
        return std::nullopt;
    }
    return ReadShellLink(bytes, error);
}

}  // namespace plat::shell
