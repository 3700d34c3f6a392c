// Text of Canvas, through cairo's font selection (fontconfig finds the CJK font by name).

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace plat::gfx {

namespace {

bool HasNonAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
}

// Length of the UTF-8 sequence at text[i], or 0 when it is not a valid one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    if (n == 0 || i + n > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return n;
}

// cairo refuses invalid UTF-8 (and would stay in error): invalid bytes become U+FFFD and NUL
// characters are dropped.
std::string CleanUtf8(std::string_view text) {
    // Nearly every text is clean already: one pass to see so, one copy.
    std::size_t valid = 0;
    while (valid < text.size() && text[valid] != '\0') {
        const std::size_t n = Utf8Length(text, valid);
        if (n == 0) {
            break;
        }
        valid += n;
    }
    if (valid == text.size()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8Length(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            if (text[i] != '\0')
                out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Whether a family is one of the CJK faces the installation brings.
bool CjkFamily(const std::string& family) {
    return family.rfind("WenQuanYi", 0) == 0 || family == kCjkBrushFontFamily;
}

void UseFont(cairo_t* cr, const Font& font, std::string_view text) {
    const bool cjk = HasNonAscii(text) && !CjkFamily(font.family);
    cairo_select_font_face(cr, cjk ? kCjkFontFamily : font.family.c_str(),
                           font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, std::max(1, font.size));
}

int Ascent(cairo_t* cr) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    return static_cast<int>(std::ceil(fe.ascent));
}

int Height(cairo_t* cr) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    return static_cast<int>(std::ceil(fe.ascent) + std::ceil(fe.descent));
}

int Width(cairo_t* cr, const Font& font, const std::string& text) {
    UseFont(cr, font, text);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    return static_cast<int>(std::ceil(te.x_advance));
}

// A context for measuring only.
struct Scratch {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    ~Scratch() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

std::string StripPrefixes(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;  // "&&" keeps one '&'; "&x" keeps the x
        } else if (text[i] == '&') {
            continue;
        }
        out += text[i];
    }
    return out;
}

// Tokens for wrapping: a run of spaces, a run of other ASCII, or one non-ASCII character.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t j = i;
        const auto c = static_cast<unsigned char>(line[i]);
        if (c >= 0x80) {
            j += std::max<std::size_t>(1, Utf8Length(line, i));
        } else if (c == ' ') {
            while (j < line.size() && line[j] == ' ')
                ++j;
        } else {
            while (j < line.size() && line[j] != ' ' && !(line[j] & 0x80))
                ++j;
        }
        tokens.push_back(line.substr(i, j - i));
        i = j;
    }
    return tokens;
}

std::vector<std::string> LayoutLines(cairo_t* cr, const Font& font, std::string_view raw,
                                     unsigned format, int maxWidth) {
    std::string text = CleanUtf8(raw);
    if (!(format & DT_NOPREFIX)) {
        text = StripPrefixes(text);
    }
    std::vector<std::string> paragraphs;
    if (format & DT_SINGLELINE) {
        for (char& c : text) {
            if (c == '\r' || c == '\n')
                c = ' ';
        }
        paragraphs.push_back(text);
    } else {
        std::string cur;
        for (char c : text) {
            if (c == '\n') {
                paragraphs.push_back(cur);
                cur.clear();
            } else if (c != '\r') {
                cur += c;
            }
        }
        paragraphs.push_back(cur);
    }
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
        return paragraphs;
    }
    std::vector<std::string> lines;
    for (const std::string& para : paragraphs) {
        // Token widths are added up rather than the growing line measured again and again, so
        // that a long text wraps in linear time.
        std::string cur;
        int curWidth = 0;
        bool wrapped = false;
        auto flush = [&] {
            while (!cur.empty() && cur.back() == ' ') {
                cur.pop_back();
            }
            lines.push_back(cur);
            cur.clear();
            curWidth = 0;
        };
        for (const std::string& tok : Tokens(para)) {
            if (cur.empty() && wrapped && tok[0] == ' ') {
                continue;  // spaces at a break vanish
            }
            const int w = Width(cr, font, tok);
            if (cur.empty() || curWidth + w <= maxWidth) {
                cur += tok;
                curWidth += w;
            } else {
                flush();
                wrapped = true;
                if (tok[0] != ' ') {
                    cur = tok;
                    curWidth = w;
                }
            }
        }
        flush();
    }
    return lines;
}

}  // namespace

Size Canvas::MeasureText(const Font& font, std::string_view text) {
    Scratch s;
    const std::string clean = CleanUtf8(text);
    const int w = Width(s.cr, font, clean);
    return {w, Height(s.cr)};
}

int Canvas::LineHeight(const Font& font) {
    Scratch s;
    UseFont(s.cr, font, {});
    return Height(s.cr);
}

bool Canvas::HasGlyphs(const Font& font, std::string_view text) {
    Scratch s;
    const std::string clean = CleanUtf8(text);
    UseFont(s.cr, font, clean);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(s.cr), 0, 0, clean.c_str(),
                                         static_cast<int>(clean.size()), &glyphs, &count, nullptr,
                                         nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    // (Glyph 0 is a face's "missing character".)
    const bool all =
        std::none_of(glyphs, glyphs + count, [](const cairo_glyph_t& g) { return g.index == 0; });
    cairo_glyph_free(glyphs);
    return all;
}

void Canvas::TextOut(Point topLeft, std::string_view text) {
    const std::string clean = CleanUtf8(text);
    UseFont(cr_, font_, clean);
    cairo_text_extents_t te;
    cairo_text_extents(cr_, clean.c_str(), &te);
    const int width = static_cast<int>(std::ceil(te.x_advance));
    const int height = Height(cr_), ascent = Ascent(cr_);
    if (bkMode_ == BkMode::kOpaque) {
        FillRect({topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height}, bkColor_);
    }
    SetSourceColor(textColor_);
    cairo_move_to(cr_, topLeft.x, topLeft.y + ascent);
    cairo_show_text(cr_, clean.c_str());
    cairo_new_path(cr_);
    if (font_.underline) {
        const int thick = std::max(1, font_.size / 14);
        cairo_rectangle(cr_, topLeft.x, topLeft.y + ascent + 1, width, thick);
        cairo_fill(cr_);
    }
}

int Canvas::DrawText(std::string_view text, const Rect& rect, unsigned format) {
    const std::vector<std::string> lines = LayoutLines(cr_, font_, text, format, rect.Width());
    UseFont(cr_, font_, text);
    const int lineHeight = Height(cr_);
    const int total = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) {
            y = rect.top + (rect.Height() - lineHeight) / 2;
        } else if (format & DT_BOTTOM) {
            y = rect.bottom - lineHeight;
        }
    }
    const std::optional<Region> savedClip = clip_;
    if (!(format & DT_NOCLIP)) {
        IntersectClipRect(rect);
    }
    for (const std::string& line : lines) {
        const int w = Width(cr_, font_, line);
        int x = rect.left;
        if (format & DT_CENTER) {
            x = rect.left + (rect.Width() - w) / 2;
        } else if (format & DT_RIGHT) {
            x = rect.right - w;
        }
        TextOut({x, y}, line);
        y += lineHeight;
    }
    clip_ = savedClip;
    ApplyClip();
    return total;
}

Rect Canvas::CalcTextRect(std::string_view text, const Rect& rect, unsigned format) const {
    Scratch s;
    const std::vector<std::string> lines = LayoutLines(s.cr, font_, text, format, rect.Width());
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, Width(s.cr, font_, line));
    }
    UseFont(s.cr, font_, text);
    const int total = Height(s.cr) * static_cast<int>(lines.size());
    const bool wraps = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    const int width = wraps ? std::max(rect.Width(), widest) : widest;
    return {rect.left, rect.top, rect.left + width, rect.top + total};
}

}  // namespace plat::gfx

// fontconfig keeps its configuration and cairo's font patterns for the life of the process
// and never frees them; the leak checker of the sanitizer builds is told to let them be. The
// hook sits in this file because every program that draws text links it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
