#pragma once
// Edits of an INI text made the way the system's profile writer makes them: only the line of
// the key changes, to "Key=Value"; a key that is missing is added after the last line of its
// section, a section that is missing at the end of the text; every other line keeps its bytes,
// blanks and line end. New lines end with CR LF.
//
// The text is the file's own bytes (GBK), and so are the names and values given. Sections and
// keys match without regard to ASCII case; lines that begin with ';' or '#' are comments. A key
// that the file holds more than once is changed (or removed) everywhere, so that whichever one a
// reader takes holds the value written.

#include <string>
#include <string_view>

namespace plat::ini_lines {

std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);
std::string DeleteKey(std::string_view text, std::string_view section, std::string_view key);

}  // namespace plat::ini_lines
