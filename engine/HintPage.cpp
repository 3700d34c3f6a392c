/*
 * Turns a frame's hint lines into the bytes of an HTML page and estimates the bubble size they
 * need. Build converts text to GBK before expanding its line feeds. AutoWidth goes by the GBK
 * length of the longest line, AutoHeight by the number of lines without regard to wrapping, and
 * NeededHeight lays the words out in rows for a given width. Nothing is kept between calls.
 */
#include "engine/HintPage.h"

#include <algorithm>

#include "engine/CHelpLine.h"
#include "platform/base/Text.h"

namespace {

// A text-mode stream writes every line feed as CR LF.
std::string TextMode(std::string_view piece) {
    std::string out;
    out.reserve(piece.size() + 8);
    for (char c : piece) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// The loop runs only after converting the whole text has thrown, so one character GBK lacks does
// not cost the rest.
std::string Gbk(std::string_view utf8) {
    try {
        return plat::text::to_gbk(utf8);
    } catch (const plat::text::TextError&) {
    }
    // Character by character: what GBK cannot hold becomes '?'.
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t n = lead < 0x80    ? 1
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC0 ? 2
                                       : 1;
        // A sequence cut off at the end of the text would otherwise carry i past the end.
        n = std::min(n, utf8.size() - i);
        try {
            out += plat::text::to_gbk(utf8.substr(i, n));
        } catch (const plat::text::TextError&) {
            out += '?';
        }
        i += n;
    }
    return out;
}

// Works byte by byte, as no byte of a multi-byte UTF-8 character equals '<' or '>'. An unclosed
// '<' drops the rest of the text; a '>' is dropped even outside a tag.
std::string WithoutMarkup(const std::string& text) {
    std::string out;
    bool in_tag = false;
    for (char c : text) {
        if (c == '<') {
            in_tag = true;
        } else if (c == '>') {
            in_tag = false;
        } else if (!in_tag) {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string HintPage::Build(const std::vector<CHelpLine*>& lines) {
    std::string page;
    page += TextMode("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>");
    page += TextMode("<style type=\"text/css\">\r\n");
    page += TextMode(
        ".fixedtd{color:#173985;position:relative;top: "
        "expression(tdis.parentElement.parentElement.parentElement.scrollTop)\t\t z-index:1;\t}"
        "\t}\t</style>\r\n");
    page += TextMode(Gbk(
        "<body leftmargin=\"2\" rightmargin=\"2\" topmargin= \"2\" bgcolor=\"#dbe0e1\" "
        "style=\"font-size:12.0pt;color:#173985;font-family:楷体;overflow:hidden;border:2px "
        "#c51818 solid; padding:2px;\"  oncontextmenu='return false' ondragstart='return false' "
        "onselectstart ='return false' onselect='document.selection.empty()'  >\r\n"));
    const bool ticks = lines.size() >= 2;
    for (const CHelpLine* line : lines) {
        std::string mark;
        if (ticks && line->m_bDone) {
            mark = "<img height = 16px src=\"images/yes.png\">";
        }
        // The hint's own markup goes into the page as it is.
        page += TextMode(Gbk(line->m_strText) + mark + "<BR>\r\n");
    }
    page += TextMode("</body></html>");
    return page;
}

int HintPage::AutoWidth(const std::vector<CHelpLine*>& lines) {
    std::size_t longest = 0;
    for (const CHelpLine* line : lines) {
        longest = std::max(longest, Gbk(WithoutMarkup(line->m_strText)).size());
    }
    // Ten full-width characters are 20 GBK bytes: 170 + 30 = 200 pixels. A fraction is cut off.
    return static_cast<int>(static_cast<double>(longest) * 8.5) + 30;
}

int HintPage::AutoHeight(const std::vector<CHelpLine*>& lines) {
    return 17 * static_cast<int>(lines.size()) + 25;
}

namespace {

constexpr int kWideChar = 16;  // a full-width character of the 12-point face
constexpr int kNarrowChar = 10;
constexpr int kTick = 20;
constexpr int kRow = 24;
constexpr int kChrome = 16;  // margin, border and padding on both sides, and a little air

// The rows one line takes in `inner` pixels: full-width characters break anywhere, a run of
// narrow ones only at a space (or where it alone is wider than a row).
int Rows(const std::string& utf8, int tick, int inner) {
    int rows = 1;
    int used = 0;
    auto place = [&](int w) {
        if (used > 0 && used + w > inner) {
            ++rows;
            used = 0;
        }
        // With inner 100, a run of 250 adds two rows and leaves 50 used on the last.
        while (w > inner) {  // longer than a row: the browser breaks it where it must
            ++rows;
            w -= inner;
        }
        used += w;
    };
    int word = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead < 0x80 && lead != ' ') {
            word += kNarrowChar;
        } else {
            place(word);
            word = 0;
            place(lead == ' ' ? kNarrowChar / 2 : kWideChar);
        }
        i += n;
    }
    // The tick is joined to the last word, so both move to a new row together. A line without text
    // still takes one row.
    place(word + tick);
    return rows;
}

}  // namespace

int HintPage::NeededHeight(const std::vector<CHelpLine*>& lines, int width) {
    // The floor keeps inner positive; at zero or less, the loop in Rows that cuts up long runs
    // would never end.
    const int inner = std::max(kWideChar, width - kChrome);
    const bool ticks = lines.size() >= 2;
    int rows = 0;
    for (const CHelpLine* line : lines) {
        rows += Rows(WithoutMarkup(line->m_strText), ticks && line->m_bDone ? kTick : 0, inner);
    }
    // At width 200, inner is 184 and holds 11 full-width characters, so a single line of 12 takes
    // 2 rows: 2 * 24 + 16 = 64.
    return rows * kRow + kChrome;
}
