/*
 * Turns the text values of a course file into points, boxes, hint lines and drawable figures. No
 * state is kept, so the parsers can be called in any order. A figure string takes the longest
 * path: ParseFigures cuts out the "<...>" groups, ParseGroup checks and converts each one, and a
 * refused group is dropped without stopping the rest. Hint lines and figures share the same split
 * into a leading colour and a remainder.
 */
#include "engine/CourseParser.h"

#include <cstdio>
#include <cstdlib>

#include "engine/CFigure.h"

namespace {

plat::Color ColorOf(int r, int g, int b) {
    // Only the low byte counts: 256 becomes 0 and -1 becomes 255.
    return plat::RGB(static_cast<std::uint8_t>(r & 0xFF), static_cast<std::uint8_t>(g & 0xFF),
                     static_cast<std::uint8_t>(b & 0xFF));
}

plat::Color ReadColor(const std::string& text) {
    int r = 0, g = 0, b = 0;
    // Reading stops at the first mismatch, so "(10,20,x)" gives 10, 20, 0.
    std::sscanf(text.c_str(), "(%d,%d,%d)", &r, &g, &b);
    return ColorOf(r, g, b);
}

// The part after the first comma that follows the first ")"; npos when there is none.
std::size_t AfterColor(const std::string& text) {
    std::size_t paren = text.find(')');
    if (paren == std::string::npos) {
        return std::string::npos;
    }
    // The search starts at the ")" because the colour has commas of its own.
    std::size_t comma = text.find(',', paren);
    return comma == std::string::npos ? std::string::npos : comma + 1;
}

// A decimal number as atoi reads it; false when the text holds no digits.
bool ReadNumber(std::string_view text, int& value) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    // atoi answers 0 for "0" and for "abc" alike, so a digit is demanded first. Text after the
    // digits is ignored: "12px" reads as 12.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') {
        return false;
    }
    value = std::atoi(std::string(text.substr(start)).c_str());
    return true;
}

std::unique_ptr<CFigure> ParseGroup(const std::string& group) {
    std::size_t rest = AfterColor(group);
    if (rest == std::string::npos) {
        return nullptr;
    }
    // The values after the colour, split at commas: N, then the coordinates.
    std::vector<std::string_view> fields;
    std::string_view tail(group);
    tail.remove_prefix(rest);
    while (true) {
        std::size_t comma = tail.find(',');
        // For the last field comma is npos and substr takes the whole rest, so fields holds at
        // least one entry and fields[0] below exists.
        fields.push_back(tail.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        tail.remove_prefix(comma + 1);
    }
    int n = 0;
    if (!ReadNumber(fields[0], n)) {
        return nullptr;
    }
    // N counts coordinates, not points: 6 gives three points, 5 is rounded down to 4 and gives
    // two. Only an N of exactly 4 makes a rectangle. Fields beyond the wanted ones are ignored.
    const int wanted = n == 4 ? 4 : (n / 2) * 2;
    if (wanted < 4 || static_cast<int>(fields.size()) - 1 < wanted) {
        return nullptr;
    }
    std::vector<int> values(static_cast<std::size_t>(wanted));
    for (int i = 0; i < wanted; ++i) {
        if (!ReadNumber(fields[static_cast<std::size_t>(i) + 1],
                        values[static_cast<std::size_t>(i)])) {
            return nullptr;
        }
    }
    const plat::Color color = ReadColor(group);
    if (n == 4) {
        return std::make_unique<CFigure>(plat::Rect{values[0], values[1], values[2], values[3]},
                                         color);
    }
    std::vector<plat::Point> points;
    for (int i = 0; i + 1 < wanted; i += 2) {
        points.push_back(
            {values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(i) + 1]});
    }
    return std::make_unique<CFigure>(std::move(points), color);
}

}  // namespace

plat::Point CourseParser::ParsePoint(const std::string& value) {
    plat::Point p;
    std::sscanf(value.c_str(), "%d,%d", &p.x, &p.y);
    return p;
}

void CourseParser::ParseBox(const std::string& value, int out[4]) {
    // Elements that cannot be read keep what the caller put in them.
    std::sscanf(value.c_str(), "%d,%d,%d,%d", &out[0], &out[1], &out[2], &out[3]);
}

void CourseParser::ParseHintLine(const std::string& value, plat::Color& color, std::string& text) {
    color = ReadColor(value);
    std::size_t rest = AfterColor(value);
    // Later commas belong to the text: "(0,0,255),a,b" gives "a,b".
    text = rest == std::string::npos ? std::string() : value.substr(rest);
}

std::vector<std::unique_ptr<CFigure>> CourseParser::ParseFigures(const std::string& value) {
    std::vector<std::unique_ptr<CFigure>> figures;
    std::size_t open = value.find('<');
    while (open != std::string::npos) {
        std::size_t close = value.find('>', open + 1);
        // An unclosed group ends the parse; the figures found before it are kept.
        if (close == std::string::npos) {
            break;
        }
        if (auto figure = ParseGroup(value.substr(open + 1, close - open - 1))) {
            figures.push_back(std::move(figure));
        }
        open = value.find('<', close + 1);
    }
    return figures;
}
