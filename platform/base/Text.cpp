/*
 * Converts text between UTF-8, GB18030 and UTF-16 through iconv, and offers helpers for case,
 * blanks, length limits and percent encoding. The conversions all go through convert: the strict
 * ones throw TextError at the first invalid sequence, the lossy ones put U+FFFD there and go on.
 * is_utf8 and gbk_length run a strict conversion just to learn whether it succeeds or how long its
 * result is. The case helpers change ASCII letters alone.
 */
#include "platform/base/Text.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace plat::text {
namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// Converts the whole input or throws. With lossy set, an invalid sequence is replaced by
// `replacement` and the input skips one byte.
std::string convert(const char* to, const char* from, std::string_view in, bool lossy,
                    std::string_view replacement) {
    iconv_t raw = iconv_open(to, from);
    if (raw == reinterpret_cast<iconv_t>(-1)) {
        throw TextError(std::string("text conversion not available: ") + from + " -> " + to);
    }
    // Closes the descriptor on every way out, the throw below included.
    std::unique_ptr<void, IconvCloser> cd(raw);

    std::string out;
    out.reserve(in.size() * 2 + 4);
    char* inp = const_cast<char*>(in.data());
    std::size_t inleft = in.size();
    char buf[4096];
    while (inleft > 0) {
        // iconv moves inp and inleft on as far as it got, so each round starts with an empty
        // buffer where the last one stopped; E2BIG only means that the 4096 bytes are full.
        char* outp = buf;
        std::size_t outleft = sizeof buf;
        std::size_t r = iconv(raw, &inp, &inleft, &outp, &outleft);
        out.append(buf, static_cast<std::size_t>(outp - buf));
        if (r != static_cast<std::size_t>(-1)) {
            continue;
        }
        if (errno == E2BIG) {
            continue;
        }
        // EILSEQ or EINVAL: an invalid or cut-off sequence.
        if (!lossy) {
            std::size_t offset = static_cast<std::size_t>(inp - in.data());
            throw TextError(std::string("invalid ") + from + " text at byte " +
                            std::to_string(offset));
        }
        out.append(replacement);
        // One byte is skipped at a time: the GB18030 bytes 41 FF 42 become "A", U+FFFD, "B".
        ++inp;
        --inleft;
    }
    // Flush any shift state.
    char* outp = buf;
    std::size_t outleft = sizeof buf;
    iconv(raw, nullptr, nullptr, &outp, &outleft);
    out.append(buf, static_cast<std::size_t>(outp - buf));
    return out;
}

}  // namespace

std::string to_gbk(std::string_view utf8) {
    // GB18030 holds the GBK characters and has four-byte forms for the rest of Unicode, so valid
    // UTF-8 is not refused for want of a character.
    return convert("GB18030", "UTF-8", utf8, false, "");
}

std::string from_gbk(std::string_view gbk) {
    return convert("UTF-8", "GB18030", gbk, false, "");
}

std::string from_gbk_lossy(std::string_view gbk) {
    return convert("UTF-8", "GB18030", gbk, true, "\xEF\xBF\xBD");
}

std::string from_utf16le_lossy(std::string_view bytes) {
    return convert("UTF-8", "UTF-16LE", bytes, true, "\xEF\xBF\xBD");
}

std::string from_utf16be_lossy(std::string_view bytes) {
    return convert("UTF-8", "UTF-16BE", bytes, true, "\xEF\xBF\xBD");
}

std::string to_utf16le(std::string_view utf8) {
    return convert("UTF-16LE", "UTF-8", utf8, false, "");
}

bool is_utf8(std::string_view bytes) {
    try {
        // The converted text is thrown away. Empty input makes no round in convert and counts as
        // UTF-8.
        convert("UTF-16LE", "UTF-8", bytes, false, "");
        return true;
    } catch (const TextError&) {
        return false;
    }
}

std::size_t gbk_length(std::string_view utf8) {
    // Counts bytes, not characters: two common Chinese characters and an "a" give 5. Invalid UTF-8
    // throws.
    return to_gbk(utf8).size();
}

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y) {
            return false;
        }
    }
    return true;
}

std::string trim_left(std::string_view s) {
    auto b = s.find_first_not_of(kBlanks);
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string trim_right(std::string_view s) {
    auto e = s.find_last_not_of(kBlanks);
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string trim(std::string_view s) {
    return trim_left(trim_right(s));
}

std::string_view trim_line(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    // A CR is cut at the end only, where splitting a CR LF text at LF leaves it. The result is a
    // view into the caller's text, which must outlive it.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Steps over whole characters so that the limit does not split one: with two two-byte characters
// and max_bytes 3 the result is 2 bytes.
std::string_view gbk_prefix(std::string_view gbk, std::size_t max_bytes) {
    std::size_t i = 0;
    while (i < gbk.size()) {
        auto c = static_cast<unsigned char>(gbk[i]);
        std::size_t len = 1;
        if (c >= 0x81 && c <= 0xFE && i + 1 < gbk.size()) {
            auto c2 = static_cast<unsigned char>(gbk[i + 1]);
            len = (c2 >= 0x30 && c2 <= 0x39) ? 4 : 2;  // GB18030 four-byte form
        }
        if (i + len > max_bytes || i + len > gbk.size()) {
            break;
        }
        i += len;
    }
    return gbk.substr(0, i);
}

std::string percent_encode(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            // c is unsigned, so both halves lie between 0 and 15; the byte 0xD6 gives "%D6".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace plat::text
