/*
 * Turns a key's digits into option letters in key order by adding 16 to the character code: '3'
 * (51) becomes 'C' (67).
 */
#include "pages/KeyLetters.h"

namespace pages {

std::string KeyLetters(const std::string& key) {
    std::string letters;
    for (char c : key) {
        if (letters.size() == 6) {
            break;
        }
        if (c >= '1' && c <= '6') {
            letters += static_cast<char>(c + 16);
        }
    }
    return letters;
}

}  // namespace pages
