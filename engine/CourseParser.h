#pragma once
// The values of a course file: positions "x,y", hint boxes "x,y,w,h", hint lines
// "(r,g,b),text" and hint-figure strings "<(r,g,b),4,l,t,r,b><(r,g,b),N,x1,y1,...>".
// Numbers are read as the system's scanf reads them: what cannot be read stays 0.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

class CFigure;

class CourseParser {
public:
    static plat::Point ParsePoint(const std::string& value);
    // x, y, width, height.
    static void ParseBox(const std::string& value, int out[4]);
    // The colour is the low bytes of r, g, b (0 when unreadable); the text is everything after
    // the first comma that follows the first ")" (empty when there is none).
    static void ParseHintLine(const std::string& value, plat::Color& color, std::string& text);
    // Groups that do not follow the grammar are skipped; text outside groups is ignored.
    static std::vector<std::unique_ptr<CFigure>> ParseFigures(const std::string& value);
};
