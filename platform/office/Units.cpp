/*
 * Converts six RGB hex digits to a colour int with red in the low byte: FF8000 becomes 0x0080FF.
 */
#include "platform/office/Units.h"

#include <cstdlib>

namespace plat::office::units {

int BgrFromHex(const std::string& rgb) {
    if (rgb.size() != 6) {
        return -1;
    }
    // strtol alone would accept a leading sign or blank and stop quietly at a bad character, so
    // each character is checked first.
    for (char c : rgb) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return -1;
        }
    }
    long v = std::strtol(rgb.c_str(), nullptr, 16);
    int r = int(v >> 16) & 0xFF, g = int(v >> 8) & 0xFF, b = int(v) & 0xFF;
    return r | (g << 8) | (b << 16);
}

}  // namespace plat::office::units
