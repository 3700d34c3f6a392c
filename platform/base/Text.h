#pragma once
// Text at the edges of the system: UTF-8 inside, GBK in the system's file formats.

#include <stdexcept>
#include <string>
#include <string_view>

namespace plat::text {

// Raised when bytes cannot be converted (not GBK, or not UTF-8).
class TextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 -> GBK bytes. Characters outside GBK are written in their GB18030 form, so nothing is
// lost. Throws TextError on bytes that are not UTF-8.
std::string to_gbk(std::string_view utf8);

// GBK (GB18030 tolerated) -> UTF-8. Throws TextError, naming the offset, on bytes that are not.
std::string from_gbk(std::string_view gbk);

// Like from_gbk, but a broken sequence becomes U+FFFD instead of an error. For display only.
std::string from_gbk_lossy(std::string_view gbk);

// UTF-16 (little- or big-endian, no byte-order mark) -> UTF-8; broken sequences become U+FFFD.
std::string from_utf16le_lossy(std::string_view bytes);
std::string from_utf16be_lossy(std::string_view bytes);
// UTF-8 -> UTF-16 little-endian bytes. Throws TextError on bytes that are not UTF-8.
std::string to_utf16le(std::string_view utf8);
// True when the bytes are well-formed UTF-8.
bool is_utf8(std::string_view bytes);

// Length in bytes of the text once written as GBK.
std::size_t gbk_length(std::string_view utf8);

// Lower-cases ASCII letters only; every other byte (and so every multi-byte character) stays.
std::string ascii_lower(std::string_view s);

// True when the two texts are equal after ascii_lower.
bool iequals(std::string_view a, std::string_view b);

// The system's blank set: space, tab, CR, LF, vertical tab, form feed.
inline constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string trim(std::string_view s);
std::string trim_left(std::string_view s);
std::string trim_right(std::string_view s);

// A line's text without the spaces and tabs around it and without the CR of a CR LF end: the
// trim of the system's line formats (INI lines, request heads, question tables).
std::string_view trim_line(std::string_view s);

// The longest prefix of a GBK byte string holding at most max_bytes bytes that does not cut a
// character in two.
std::string_view gbk_prefix(std::string_view gbk, std::size_t max_bytes);

// Percent-encoding for an address or a form body: every byte but ASCII letters, digits and
// "-._~" becomes %XX (upper-case hex), so a UTF-8 text goes as its bytes and no value can add a
// separator, a path step, a query or a fragment.
std::string percent_encode(std::string_view bytes);

}  // namespace plat::text
