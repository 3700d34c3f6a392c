/*
 * Builds a shortcut file in memory as little-endian bytes: a fixed header, then the optional ID
 * list, link information, relative path and environment block, then a zero terminator. The
 * header's flags announce which of these follow, so the tests that set them and the tests that
 * append the parts must stay paired. Sizes and offsets that are not known in advance are reserved
 * as zeros and patched with Put16 and Put32 once the data is in place. `ShellLinkTo` prepares a
 * spec from a plain path.
 */
#include "tools/content/ShellLinkWriter.h"

#include <cstdint>

#include "platform/base/Text.h"

namespace content {

namespace {

void U16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8 & 0xFF));
}
void U32(std::string& out, std::uint32_t v) {
    U16(out, v & 0xFFFF);
    U16(out, v >> 16);
}
// Overwrites bytes that must already be in the string; unlike U16 it never makes it longer.
void Put16(std::string& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void Put32(std::string& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}

std::string Gbk(const std::string& utf8) {
    return plat::text::to_gbk(utf8);
}
std::string Wide(const std::string& utf8) {
    return plat::text::to_utf16le(utf8);
}

// Builds one entry of the ID list. The order matters: the short name is padded first, then the
// extension block records its own start, and the entry's size is set last because it covers both.
std::string FileItem(const std::string& short_name, const std::string& long_name, bool folder) {
    std::string item;
    U16(item, 0);                          // size, set below
    item.push_back(folder ? 0x31 : 0x32);  // file entry: folder or file
    item.push_back(0);
    U32(item, 0);                     // file size
    U32(item, 0);                     // date and time
    U16(item, folder ? 0x10 : 0x20);  // attributes
    item += Gbk(short_name);
    item.push_back('\0');
    // The extension block has to start at an even offset. The fixed part is 14 bytes, so "AB.TXT"
    // with its null ends at 21 and gets one more zero.
    if (item.size() % 2) {
        item.push_back('\0');
    }
    // Extension block, version 3, with the long name.
    std::string ext;
    U16(ext, 0);
    U16(ext, 3);
    U32(ext, 0xBEEF0004);
    U32(ext, 0);  // created
    U32(ext, 0);  // accessed
    // Offset of the long name within the block: the fields before it take 2+2+4+4+4+2+2 = 20
    // bytes.
    U16(ext, 0x14);
    U16(ext, 0);  // no localised name
    ext += Wide(long_name);
    U16(ext, 0);
    // Must be taken before the block is appended, while the item's size is still the block's
    // offset.
    U16(ext, static_cast<std::uint32_t>(item.size()));  // where the block starts in the item
    Put16(ext, 0, static_cast<std::uint32_t>(ext.size()));
    item += ext;
    Put16(item, 0, static_cast<std::uint32_t>(item.size()));
    return item;
}

std::string IdList(const ShellLinkSpec& spec) {
    std::string list;
    // My Computer.
    U16(list, 20);
    list.push_back(0x1F);
    list.push_back(0x50);
    const unsigned char computer[16] = {0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A, 0x69, 0x10,
                                        0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D};
    list.append(reinterpret_cast<const char*>(computer), 16);
    // The volume.
    std::string volume;
    U16(volume, 25);
    volume.push_back(0x2F);
    volume += spec.volume;
    // Fills the entry up to the 25 bytes declared above; "C:\" uses 6 of them, and the rest become
    // zeros.
    volume.resize(25, '\0');
    list += volume;
    for (std::size_t i = 0; i < spec.items.size(); ++i) {
        // Every component but the last is written as a folder.
        list += FileItem(spec.items[i].first, spec.items[i].second, i + 1 < spec.items.size());
    }
    // A zero size ends the list, and the length put in front counts these two bytes as well.
    U16(list, 0);
    std::string out;
    U16(out, static_cast<std::uint32_t>(list.size()));
    return out + list;
}

std::string LongPath(const ShellLinkSpec& spec) {
    std::string path = spec.volume;
    for (std::size_t i = 0; i < spec.items.size(); ++i) {
        if (i > 0) {
            path += "\\";
        }
        path += spec.items[i].second;
    }
    return path;
}

// Offsets in this block count from its own first byte, so each is recorded as the current size
// just before its data is appended. The field at 0x14, for a network location, stays zero.
std::string LinkInfo(const ShellLinkSpec& spec) {
    // The longer header has room for two more offsets, those of the Unicode path and suffix.
    // Readers tell the two forms apart by this size.
    const std::uint32_t header = spec.unicode_info ? 0x24 : 0x1C;
    std::string info(header, '\0');
    Put32(info, 4, header);
    Put32(info, 8, 1);  // volume and local base path
    Put32(info, 0x0C, static_cast<std::uint32_t>(info.size()));
    // 0x11 is four 4-byte fields plus the one null byte of the label, which therefore starts at
    // 0x10.
    U32(info, 0x11);  // volume id: size, fixed drive, serial, label offset, empty label
    U32(info, 3);
    U32(info, 0x1234ABCD);
    U32(info, 0x10);
    info.push_back('\0');
    const std::string path = LongPath(spec);
    Put32(info, 0x10, static_cast<std::uint32_t>(info.size()));
    info += Gbk(path);
    info.push_back('\0');
    Put32(info, 0x18, static_cast<std::uint32_t>(info.size()));
    info.push_back('\0');  // empty common path suffix
    if (spec.unicode_info) {
        Put32(info, 0x1C, static_cast<std::uint32_t>(info.size()));
        info += Wide(path);
        U16(info, 0);
        Put32(info, 0x20, static_cast<std::uint32_t>(info.size()));
        U16(info, 0);
    }
    Put32(info, 0, static_cast<std::uint32_t>(info.size()));
    return info;
}

// The count in front replaces a terminator. It is in UTF-16 units for Unicode and in bytes for
// GBK, so "中" counts as 1 in the first form and 2 in the second.
std::string StringData(const std::string& text, bool unicode) {
    std::string out;
    if (unicode) {
        std::string w = Wide(text);
        U16(out, static_cast<std::uint32_t>(w.size() / 2));
        return out + w;
    }
    std::string a = Gbk(text);
    U16(out, static_cast<std::uint32_t>(a.size()));
    return out + a;
}

}  // namespace

std::string WriteShellLink(const ShellLinkSpec& spec) {
    std::uint32_t flags = 0;
    if (!spec.items.empty())
        flags |= 0x1;
    if (spec.link_info)
        flags |= 0x2;
    if (!spec.relative_path.empty())
        flags |= 0x8;
    if (spec.unicode_strings)
        flags |= 0x80;
    if (!spec.environment_target.empty())
        flags |= 0x200;

    std::string out;
    // The header's size, 76 bytes: everything up to and including the 12 bytes of hot key and
    // reserved fields.
    U32(out, 0x4C);
    const unsigned char clsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    out.append(reinterpret_cast<const char*>(clsid), 16);
    U32(out, flags);
    U32(out, 0x20);        // attributes: archive
    out.append(24, '\0');  // times
    U32(out, 0);           // file size
    U32(out, 0);           // icon index
    U32(out, 1);           // show normal
    out.append(12, '\0');  // hot key, reserved
    if (!spec.items.empty())
        out += IdList(spec);
    if (spec.link_info)
        out += LinkInfo(spec);
    if (!spec.relative_path.empty())
        out += StringData(spec.relative_path, spec.unicode_strings);
    if (!spec.environment_target.empty()) {
        std::string block;
        // The block has a fixed size whatever the text: 4 + 4 + 260 + 520 = 788 = 0x314.
        U32(block, 0x314);
        U32(block, 0xA0000001);
        // Cutting at 259 bytes leaves at least one null in the 260-byte field; the wide copy
        // likewise keeps 518 of its 520 bytes.
        std::string a = Gbk(spec.environment_target).substr(0, 259);
        a.resize(260, '\0');
        std::string w = Wide(spec.environment_target).substr(0, 518);
        w.resize(520, '\0');
        out += block + a + w;
    }
    U32(out, 0);  // terminal block
    return out;
}

ShellLinkSpec ShellLinkTo(const std::string& long_path,
                          const std::vector<std::string>& short_names) {
    ShellLinkSpec spec;
    // The volume keeps its backslash: "C:\Exam\a.txt" gives "C:\", then the parts "Exam" and
    // "a.txt". With no backslash the volume is empty and the whole text becomes one part.
    std::size_t start = long_path.find('\\');
    spec.volume = long_path.substr(0, start + 1);
    std::vector<std::string> parts;
    for (std::size_t i = start + 1; i <= long_path.size();) {
        std::size_t next = long_path.find('\\', i);
        if (next == std::string::npos)
            next = long_path.size();
        parts.push_back(long_path.substr(i, next - i));
        i = next + 1;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A short-name list that runs out early is treated like one with empty entries: the long
        // name is used.
        std::string s =
            i < short_names.size() && !short_names[i].empty() ? short_names[i] : parts[i];
        spec.items.emplace_back(s, parts[i]);
    }
    return spec;
}

}  // namespace content
