#pragma once
// Lengths of the OOXML files in the object model's points, rounded to the file's unit first.

#include <cmath>
#include <string>

namespace plat::office::units {

// Twips (1/20 pt): Word lengths.
inline float FromTwips(double twips) {
    return float(std::round(twips) / 20.0);
}
// Half points: Word font sizes.
inline float FromHalfPoints(double halfPoints) {
    return float(std::round(halfPoints) / 2.0);
}
// Hundredths of a point: DrawingML font sizes.
inline float FromCentiPoints(double c) {
    return float(std::round(c) / 100.0);
}
// EMU (12700 per point): DrawingML lengths.
inline float FromEmu(double emu) {
    return float(std::round(emu) / 12700.0);
}

// "FF0000" (RGB hex) -> BGR int (red in the low byte); -1 when not a colour.
int BgrFromHex(const std::string& rgb);

}  // namespace plat::office::units
