#pragma once
// Data texts (names from the catalogue, what the learner typed) put into a generated page: the
// characters that could end an element, an attribute or an entity are written as entities, so a
// text shows as it is and can never add markup. Texts that are markup by design (the
// catalogue's requirement texts) are written as they are, where they are written.

#include <string>
#include <string_view>

namespace pages {

// & < > " ' as entities; every other byte (UTF-8 included) as it is.
std::string EscapeText(std::string_view text);

}  // namespace pages
