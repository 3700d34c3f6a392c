#pragma once
// The table files (questions/tables/*.txt) and menu resources (res/menus/*.txt) as compiled
// into the library, sorted by file name.

#include <span>
#include <string_view>

namespace questions {

struct EmbeddedText {
    std::string_view name;  // file name, e.g. "1001-1010.txt"
    std::string_view text;  // UTF-8
};

std::span<const EmbeddedText> EmbeddedTableTexts();
std::span<const EmbeddedText> EmbeddedMenuTexts();

}  // namespace questions
