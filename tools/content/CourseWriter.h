#pragma once
// Writes course files: per frame the background and overlay pictures, the hint figures, the
// hint box and the hint lines (one per method of the frame's step), as the [Course] section of
// an INI text in GBK, enciphered with the data-file cipher as packs deliver them.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

namespace content {

struct CourseFigure {
    plat::Color color = plat::RGB(255, 0, 0);
    bool rectangle = true;
    plat::Rect rect;                  // a rectangle
    std::vector<plat::Point> points;  // a polyline
};

struct CourseHintLine {
    plat::Color color = plat::RGB(0, 0, 0);
    std::string text;  // UTF-8; may hold markup
};

struct CourseFrame {
    std::string background;  // picture name in the pack
    std::string bk_pos;      // "x,y", empty = not written
    std::string overlay;
    std::string overlay_pos;
    std::vector<CourseFigure> figures;
    std::string raw_focus;  // written as it stands when not empty (hand-made strings)
    plat::Rect hint_box;    // left, top = position; width, height from right, bottom
    bool write_hint_box = true;
    std::vector<CourseHintLine> lines;
};

class CourseWriter {
public:
    CourseWriter& Frame(CourseFrame frame);
    // A hand-made key of the [Course] section, written after the frames.
    CourseWriter& Extra(std::string key, std::string value);

    // The plain course text (UTF-8, CR LF lines).
    std::string Text() const;
    // GBK text enciphered with the data-file key of `program_folder`.
    std::string Enciphered(const std::filesystem::path& program_folder) const;

    // The figure string of a frame's figures: "<(r,g,b),4,l,t,r,b>" and "<(r,g,b),N,x1,y1,...>".
    static std::string FigureString(const std::vector<CourseFigure>& figures);

private:
    std::vector<CourseFrame> frames_;
    std::vector<std::pair<std::string, std::string>> extra_;
};

}  // namespace content
