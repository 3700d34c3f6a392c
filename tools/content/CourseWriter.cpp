/*
 * Gathers frames and extra keys in memory and renders them as one INI section. Frame and Extra
 * only append and return the writer, so calls chain, and nothing is formatted until Text runs.
 * Text walks the frames in the order they were added and turns their figures into strings through
 * FigureString. Enciphered starts from the same text, so the plain and the enciphered forms cannot
 * drift apart.
 */
#include "tools/content/CourseWriter.h"

#include "app/DataCipher.h"
#include "platform/base/Text.h"

namespace content {

namespace {

std::string ColorText(plat::Color c) {
    return "(" + std::to_string(plat::GetRValue(c)) + "," + std::to_string(plat::GetGValue(c)) +
           "," + std::to_string(plat::GetBValue(c)) + ")";
}

}  // namespace

CourseWriter& CourseWriter::Frame(CourseFrame frame) {
    frames_.push_back(std::move(frame));
    return *this;
}

CourseWriter& CourseWriter::Extra(std::string key, std::string value) {
    extra_.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string CourseWriter::FigureString(const std::vector<CourseFigure>& figures) {
    std::string out;
    for (const CourseFigure& f : figures) {
        out += "<" + ColorText(f.color);
        if (f.rectangle) {
            out += ",4," + std::to_string(f.rect.left) + "," + std::to_string(f.rect.top) + "," +
                   std::to_string(f.rect.right) + "," + std::to_string(f.rect.bottom);
        } else {
            // A count of 4 reads as a rectangle: a line of two points goes through its middle
            // as a third.
            std::vector<plat::Point> points = f.points;
            // From (0,0) and (10,20) the inserted middle is (5,10), so the count becomes 6 and the
            // line keeps its course. Integer halving may move the middle by a fraction of a pixel.
            if (points.size() == 2) {
                points.insert(points.begin() + 1,
                              {(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2});
            }
            // The count is of coordinates, two per point, not of points.
            out += "," + std::to_string(points.size() * 2);
            for (const plat::Point& p : points) {
                out += "," + std::to_string(p.x) + "," + std::to_string(p.y);
            }
        }
        out += ">";
    }
    return out;
}

std::string CourseWriter::Text() const {
    std::string out = "[Course]\r\n";
    auto put = [&out](const std::string& key, const std::string& value) {
        out += key + "=" + value + "\r\n";
    };
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const CourseFrame& f = frames_[i];
        // Keys count frames from 1, so the order of the Frame calls decides the numbers.
        const std::string n = std::to_string(i + 1);
        put("backG_" + n, f.background);
        if (!f.bk_pos.empty()) {
            put("BGPos_" + n, f.bk_pos);
        }
        // An overlay position without an overlay picture is dropped.
        if (!f.overlay.empty()) {
            put("ViceG_" + n, f.overlay);
            if (!f.overlay_pos.empty()) {
                put("VGPos_" + n, f.overlay_pos);
            }
        }
        // A raw string replaces the figures entirely; the two are never merged.
        const std::string focus = !f.raw_focus.empty() ? f.raw_focus : FigureString(f.figures);
        if (!focus.empty()) {
            put("focus_" + n, focus);
        }
        if (f.write_hint_box) {
            const plat::Rect& b = f.hint_box;
            put("TISHI_" + n, std::to_string(b.left) + "," + std::to_string(b.top) + "," +
                                  std::to_string(b.Width()) + "," + std::to_string(b.Height()));
        }
        // The count is written even when it is 0, and the line keys below it run from 1 up to it.
        put("TISHI_" + n + "_LC", std::to_string(f.lines.size()));
        for (std::size_t k = 0; k < f.lines.size(); ++k) {
            put("TISHI_" + n + "_LINE_" + std::to_string(k + 1),
                ColorText(f.lines[k].color) + "," + f.lines[k].text);
        }
    }
    // Extra keys keep their order of adding and are not compared with the frame keys, so a
    // repeated key appears twice.
    for (const auto& [key, value] : extra_) {
        put(key, value);
    }
    return out;
}

std::string CourseWriter::Enciphered(const std::filesystem::path& program_folder) const {
    // Conversion to GBK comes first, so the cipher works on the bytes a reader gets back after
    // deciphering.
    return MakeDataFileCipher(program_folder)->Encrypt(plat::text::to_gbk(Text()));
}

}  // namespace content
