/*
 * Turns page bytes into UTF-8 text. DecodePage drops a byte-order mark, asks MetaCharset for the
 * declared label, and converts from GBK when the label is of the GB family or IsUtf8 rejects the
 * bytes; other bytes are copied unchanged. A label outside the GB family, or none, leaves the
 * choice to the byte check alone.
 */
#include "platform/html/PageCharset.h"

#include <cstddef>

#include "platform/base/Text.h"

namespace plat::html {

namespace {

constexpr std::size_t kSniffBytes = 4096;

bool IsGbFamily(std::string_view cs) {
    return cs == "gb2312" || cs == "gbk" || cs == "gb18030" || cs == "x-gbk" || cs == "cp936" ||
           cs == "x-euc-cn" || cs == "euc-cn";
}

// Reads the charset value that starts at `pos` (after "charset="), quoted or not.
std::string CharsetValue(std::string_view s, std::size_t pos) {
    // In charset="gbk" the opening quote is skipped here; in content="text/html; charset=gb2312"
    // the value starts bare and ends at the closing quote.
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '"' || s[pos] == '\'')) {
        ++pos;
    }
    std::size_t end = pos;
    while (end < s.size() && s[end] != '"' && s[end] != '\'' && s[end] != ';' && s[end] != '>' &&
           s[end] != ' ' && s[end] != '/' && s[end] != '\t' && s[end] != '\r' && s[end] != '\n') {
        ++end;
    }
    return plat::text::ascii_lower(s.substr(pos, end - pos));
}

}  // namespace

std::string MetaCharset(std::string_view bytes) {
    std::string head = plat::text::ascii_lower(bytes.substr(0, kSniffBytes));
    std::size_t at = 0;
    while ((at = head.find("<meta", at)) != std::string::npos) {
        std::size_t close = head.find('>', at);
        // Ends before the tag's '>' so that a charset in later text is not read as this tag's;
        // without a '>' the tag runs to the end of head.
        std::string_view tag = std::string_view(head).substr(
            at, close == std::string::npos ? std::string::npos : close - at);
        std::size_t cs = tag.find("charset");
        if (cs != std::string::npos) {
            // 7 is the length of "charset". A tag without '=' after it, or with an empty value,
            // lets the search go on to the next meta tag.
            std::size_t eq = cs + 7;
            while (eq < tag.size() && tag[eq] == ' ') {
                ++eq;
            }
            if (eq < tag.size() && tag[eq] == '=') {
                std::string value = CharsetValue(tag, eq + 1);
                if (!value.empty()) {
                    return value;
                }
            }
        }
        at += 5;
    }
    return {};
}

bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last continuation byte, so a sequence cut off at the end
        // is refused before it is read.
        if (i + extra >= s.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // kMin is indexed by extra: C0 80 decodes to 0, below kMin[1] = 0x80, and is refused as
        // overlong.
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string DecodePage(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    std::string cs = MetaCharset(bytes);
    // A page that claims another charset but is not well-formed UTF-8 is, on this system,
    // a GBK page with a wrong label: read it as GBK rather than pass broken text on.
    if (IsGbFamily(cs) || !IsUtf8(bytes)) {
        return plat::text::from_gbk_lossy(bytes);
    }
    return std::string(bytes);
}

}  // namespace plat::html
