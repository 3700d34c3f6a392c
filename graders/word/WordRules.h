#pragma once
// The comparison rules of the word-processor items. Texts are the facade's UTF-8 and literals are
// UTF-8 too: whole characters are compared, so a literal is never found across a character
// boundary. Numbers are the facade's floats; wdUndefined (a mixed range) fails every numeric test.

#include <optional>
#include <string>
#include <string_view>

namespace graders::word {

// The literal occurs anywhere in the text.
bool Contains(std::string_view text, std::string_view literal);
// The literal's first occurrence starts at the first character.
bool BeginsWith(std::string_view text, std::string_view literal);
// The literal occurs and its first occurrence does not start at the first character.
bool ContainsAfterStart(std::string_view text, std::string_view literal);
// The whole text is the literal.
bool Equals(std::string_view text, std::string_view literal);
// Equals after removing leading and trailing blanks (space, tab, CR, LF, VT, FF); any other
// character, the end-of-cell mark "\a" among them, stops the trimming.
bool TrimmedEquals(std::string_view text, std::string_view literal);
// Non-overlapping occurrences of the word.
int CountOf(std::string_view text, std::string_view word);
// The leading decimal integer as the C library's atoi reads it (blanks, sign, digits; 0 when
// there is none).
long long Atoi(std::string_view text);
// Length of the text once written in the system code page (GBK bytes).
std::size_t GbkLength(std::string_view text);

// True when a numeric value is the object model's "mixed" value.
bool Undefined(double value);
// Points truncated toward zero equal `points` (17.29 pt is 17).
bool WholePoints(double value, int points);
// Value x 10 truncated toward zero equals `tenths` (21.5 pt is 215).
bool Tenths(double value, int tenths);
// A length in points within one twip (0.05 pt) of `hundredths` / 100, or of `cm` converted
// exactly (1 cm = 72 / 2.54 pt), both counted in whole twips: the office stores lengths in
// whole twips, rounded or cut.
bool Hundredths(double points, int hundredths, std::optional<double> cm = std::nullopt);
// A count of lines (line units) x 100, truncated toward zero, equals `hundredths`.
bool HundredthsOfLines(double lines, int hundredths);
// A value in characters truncated toward zero equals `characters`.
bool WholeCharacters(double value, int characters);
// A colour as the 24-bit BGR number the object model reports.
bool Colour(int value, int bgr);
// Bold and Italic: anything but 0 passes (True and the mixed value alike).
bool NotZero(int value);

}  // namespace graders::word
