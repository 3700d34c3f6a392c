#include "graders/word/WordRules.h"

#include <cmath>

#include "platform/base/Text.h"
#include "platform/office/Word.h"

namespace graders::word {

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;

long long Truncated(double value) {
    return static_cast<long long>(std::trunc(value));
}

}  // namespace

bool Contains(std::string_view text, std::string_view literal) {
    return text.find(literal) != std::string_view::npos;
}

bool BeginsWith(std::string_view text, std::string_view literal) {
    return text.find(literal) == 0;
}

bool ContainsAfterStart(std::string_view text, std::string_view literal) {
    std::size_t at = text.find(literal);
    return at != std::string_view::npos && at != 0;
}

bool Equals(std::string_view text, std::string_view literal) {
    return text == literal;
}

bool TrimmedEquals(std::string_view text, std::string_view literal) {
    return plat::text::trim(text) == literal;
}

int CountOf(std::string_view text, std::string_view word) {
    if (word.empty()) {
        return 0;
    }
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + word.size())) {
        ++count;
    }
    return count;
}

long long Atoi(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && plat::text::kBlanks.find(text[i]) != std::string_view::npos) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < 1'000'000'000'000LL) {  // far beyond any total; keeps the sum in range
            value = value * 10 + (text[i] - '0');
        }
    }
    return negative ? -value : value;
}

std::size_t GbkLength(std::string_view text) {
    return plat::text::gbk_length(text);
}

bool Undefined(double value) {
    return value >= plat::office::Word::wdUndefined || std::isnan(value);
}

bool WholePoints(double value, int points) {
    return !Undefined(value) && Truncated(value) == points;
}

bool Tenths(double value, int tenths) {
    return !Undefined(value) && Truncated(value * 10.0) == tenths;
}

bool Hundredths(double points, int hundredths, std::optional<double> cm) {
    if (Undefined(points)) {
        return false;
    }
    // Compared in whole twips, the unit the office stores: a length it rounded or cut to a
    // twip lies at most one twip from the target.
    auto twips = [](double pt) { return std::llround(pt * 20.0); };
    long long value = twips(points);
    if (std::llabs(value - twips(hundredths / 100.0)) <= 1) {
        return true;
    }
    return cm && std::llabs(value - twips(*cm * kPointsPerCm)) <= 1;
}

bool HundredthsOfLines(double lines, int hundredths) {
    // The facade reports line units to the hundredth; the slack keeps 0.29f from reading 28.
    return !Undefined(lines) && Truncated(lines * 100.0 + 1e-3) == hundredths;
}

bool WholeCharacters(double value, int characters) {
    // Character units are reported to the hundredth: -2 is never read as -1.99.
    if (Undefined(value)) {
        return false;
    }
    double rounded = std::round(value * 100.0) / 100.0;
    return Truncated(rounded) == characters;
}

bool Colour(int value, int bgr) {
    return value == bgr;
}

bool NotZero(int value) {
    return value != 0;
}

}  // namespace graders::word
