#include "tools/content/PageText.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "tools/content/PageDocument.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

// How each line of the page goes on where a place on it lies past its end, in up to four
// parts, each said in the line's own matter.
const char* const kGoesOn[][4] = {
    {},
    {"（请转发至各科室）", "请各科室负责人", "认真阅读以下内容，", "并通知到每一位员工。"},
    {"培训由信息中心组织，", "为期六周，", "学员须全程参加，", "结业时进行考核。"},
    {"样式与模板的使用、", "文档的审阅与修订、", "邮件合并、", "目录的生成、"},
    {"请勿无故缺席。", "因故不能参加者须提前请假。", "请相互转告。", "特此通知。"},
    {"每次课后布置练习，", "下次课前交回，", "如遇节假日顺延，", "另行通知。"},
    {"请提前十分钟入场，", "会场提供电脑，", "学员也可自带笔记本电脑，", "请保持会场安静。"},
    {},
    {},
    {"（如有调整，另行通知）", "每周两次课，", "共十二次课，", "安排如下："},
    {"（讲师：王芳，第二会议室）", "每次两课时，", "课后上机练习，", "交练习文档。"},
    {"（讲师：李明，第二会议室）", "每次两课时，", "课后上机练习，", "交练习文档。"},
    {"（讲师：赵强，第三会议室）", "每次两课时，", "课后上机练习，", "交练习文档。"},
    {"（讲师：王芳，第三会议室）", "每次两课时，", "课后上机练习，", "交练习文档。"},
    {"（讲师：李明，机房）", "每次两课时，", "课后上机练习，", "交练习文档。"},
    {"（讲师：赵强，机房）", "每次两课时，", "课后上机练习，", "交练习文档。"},
    {"报名表见公司内网，", "名额有限，", "额满为止，", "请尽早报名。"},
    {"联系人：人力资源部张老师，", "传真：内线 8022，", "办公室：公司二楼", "人力资源部。"},
};

// How a line goes on where the learner clicks past its end to paste there (after the words the
// click names): words that what is pasted completes (1064's place of the first week's class,
// 1066's office to ask when the classes change).
const char* const kGoesOnForPaste[][4] = {
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {"（课程如有变动，", "详情请咨询）"},
    {"（改在，讲师：王芳）"},
};

// Words that belong after the signature (人力资源部), written past the end of a line where the
// learner drags words from to after it (1067): they stand there misplaced until moved, so that
// both lines read whole once they are.
constexpr const char* kSignatureWords = "职工培训中心";

// The words that stand before the signature (人力资源部): the company's name, written after it
// where the learner drags the signature along its line to after them (1255), a space between
// them so that the words dragged are the signature alone.
constexpr const char* kSignatureLead = " 华兴科技公司";

// The words that stand before the signature (人力资源部) where the learner drags it past the end
// of a line of the schedule (1266): the week's organiser, set off from the week's subject.
constexpr const char* kOrganiserLead = "负责：";

// Writes line `line` so that its text covers `x`: a line set off to the right (the signature,
// the date) moves along to it, a line that ends short of it goes on.
void GoOn(std::string& line, std::size_t index, int x, bool pasted, bool to_signature) {
    // The place's middle well inside the text: a few characters of it on either side.
    constexpr int kInside = 16;
    const auto [left, right] = PageTextSpan(line);
    if (x >= left + 3 && x <= right - kInside) {
        return;
    }
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) {
        return;
    }
    if (indent >= 8 || x < left) {
        const std::string body = line.substr(indent);
        const int width = WriterPicture::TextWidth(body);
        const int space = std::max(1, WriterPicture::TextWidth(" "));
        const int want = std::clamp(x - width / 2, kPageTextLeft, kPageTextRight - 24 - width);
        line =
            std::string(static_cast<std::size_t>(std::max(0, want - kPageTextLeft) / space), ' ') +
            body;
        return;
    }
    if (to_signature) {
        if (PageTextSpan(line + kSignatureWords).second <= kPageTextRight - 24) {
            line += kSignatureWords;
        }
        return;
    }
    // Its own words, part by part, as far as the column goes.
    if (index >= std::size(kGoesOn)) {
        return;
    }
    const bool own =
        pasted && index < std::size(kGoesOnForPaste) && kGoesOnForPaste[index][0] != nullptr;
    bool went_on = false;
    for (const char* words : own ? kGoesOnForPaste[index] : kGoesOn[index]) {
        if (words == nullptr || PageTextSpan(line).second > x + kInside ||
            PageTextSpan(line + words).second > kPageTextRight - 24) {
            break;
        }
        line += words;
        went_on = true;
    }
    // The paragraph ends where its words stop: a sentence's last clause takes 。 for its ，
    // (1119's line 6, 每次课后布置练习。), as wide, so that the places on it stay.
    constexpr std::string_view kComma = "，";
    if (went_on && !own && line.ends_with(kComma)) {
        line.replace(line.size() - kComma.size(), kComma.size(), "。");
    }
}

}  // namespace

PageGlyphs PageGlyphsOf(const std::string& line, bool heading) {
    PageGlyphs g;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        g.chars.push_back(line.substr(i, n));
        i += n;
    }
    const int width = WriterPicture::TextWidth(line, heading);
    const int left =
        heading ? kPageTextLeft + (kPageTextRight - kPageTextLeft - width) / 2 : kPageTextLeft;
    std::string prefix;
    g.lefts.push_back(left);
    for (const std::string& c : g.chars) {
        prefix += c;
        g.lefts.push_back(left + WriterPicture::TextWidth(prefix, heading));
    }
    return g;
}

bool PageBlank(const std::string& c) {
    return c == " " || c == "　";
}

bool PageStop(const std::string& c) {
    static const std::set<std::string> stops = {"，", "。", "、", "：", "；", "（", "）", "“",
                                                "的", "”",  ",",  ".",  ":",  ";",  "(",  ")"};
    return PageBlank(c) || stops.count(c) != 0;
}

bool PageClosing(const std::string& c) {
    static const std::set<std::string> closing = {"，", "。", "、", "：", "；", "）",
                                                  "”",  ",",  ".",  ":",  ";",  ")"};
    return closing.count(c) != 0;
}

// The span of a line's text, its indent left out.
std::pair<int, int> PageTextSpan(const std::string& line) {
    const PageGlyphs g = PageGlyphsOf(line, false);
    std::size_t first = 0;
    while (first < g.chars.size() && PageBlank(g.chars[first])) {
        ++first;
    }
    return {g.lefts[first], g.lefts.back()};
}

std::optional<std::pair<int, int>> PageWordSpan(const std::string& line, const std::string& word) {
    const std::size_t at = line.find(word);
    if (word.empty() || at == std::string::npos) {
        return std::nullopt;
    }
    const PageGlyphs g = PageGlyphsOf(line, false);
    std::size_t bytes = 0;
    std::size_t first = 0;
    for (; first < g.chars.size() && bytes < at; ++first) {
        bytes += g.chars[first].size();
    }
    std::size_t last = first;
    for (; last < g.chars.size() && bytes < at + word.size(); ++last) {
        bytes += g.chars[last].size();
    }
    return std::pair{g.lefts[first], g.lefts[last]};
}

std::optional<std::string> PageCharUnder(const std::string& line, int x) {
    const PageGlyphs g = PageGlyphsOf(line, false);
    for (std::size_t n = 0; n < g.chars.size(); ++n) {
        if (x >= g.lefts[n] && x < g.lefts[n + 1]) {
            return g.chars[n];
        }
    }
    return std::nullopt;
}

// GoOn, then the line's indent a little deeper while the place falls on a stop or a space
// between words, so that a word stands under it.
void CoverPlace(std::string& line, std::size_t index, int x, bool pasted, bool to_signature) {
    GoOn(line, index, x, pasted, to_signature);
    for (int k = 0; k < 6; ++k) {
        const std::optional<std::string> under = PageCharUnder(line, x);
        if (!under || !PageStop(*under)) {
            return;
        }
        line.insert(0, " ");
    }
}

bool LeadBeforeDrop(std::string& line, int drop_left, int drop_middle) {
    constexpr std::size_t kSetOff = 8;  // a line set off to the right (the signature, the date)
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos || indent < kSetOff || PageTextSpan(line).second >= drop_left) {
        return false;
    }
    const int end = PageTextSpan(line + kSignatureLead).second;
    if (end < drop_left - 8 || end >= drop_middle || end > kPageTextRight - 24) {
        return false;
    }
    line += kSignatureLead;
    return true;
}

bool OrganiserBeforeDrop(std::string& line, int drop_left, int drop_middle) {
    constexpr std::size_t kSetOff = 8;  // a line set off to the right (the signature, the date)
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos || indent >= kSetOff ||
        PageTextSpan(line).second >= drop_left) {
        return false;
    }
    // Spaces part the subject from the organiser until the organiser's words reach the drop.
    std::string gone = line + "  ";
    while (PageTextSpan(gone + kOrganiserLead).second < drop_left + 8 &&
           PageTextSpan(gone + kOrganiserLead).second < drop_middle) {
        gone += ' ';
    }
    const int end = PageTextSpan(gone + kOrganiserLead).second;
    if (end >= drop_middle || end > kPageTextRight - 24) {
        return false;
    }
    line = gone + kOrganiserLead;
    return true;
}

void EndAtDrop(std::vector<std::string>& lines, const std::vector<std::string>& usual,
               std::size_t index, int x) {
    constexpr std::size_t kSetOff = 8;  // a line set off to the right (the signature, the date)
    const auto indent = [](const std::string& line) { return line.find_first_not_of(' '); };
    if (index >= lines.size() || index >= usual.size() ||
        indent(lines[index]) == std::string::npos || indent(lines[index]) < kSetOff ||
        indent(usual[index]) != indent(lines[index])) {
        return;
    }
    const int space = std::max(1, WriterPicture::TextWidth(" "));
    const int right = PageTextSpan(lines[index]).second;
    if (x <= right) {
        return;
    }
    const std::size_t more = static_cast<std::size_t>((x - right) / space);
    const std::size_t edge = indent(usual[index]);
    std::size_t from = index;
    while (from > 0 && indent(usual[from - 1]) == edge) {
        --from;
    }
    for (std::size_t i = from; i < lines.size() && i < usual.size() && indent(usual[i]) == edge;
         ++i) {
        if (indent(lines[i]) == edge &&
            PageTextSpan(lines[i]).second + static_cast<int>(more) * space <= kPageTextRight - 24) {
            lines[i].insert(0, more, ' ');
        }
    }
}

// The characters of line `i` between `left` and `right` (by their middles): their indexes.
std::pair<std::size_t, std::size_t> PageCharsBetween(const std::string& line, bool heading,
                                                     int left, int right) {
    const PageGlyphs g = PageGlyphsOf(line, heading);
    std::size_t from = g.chars.size();
    std::size_t to = 0;
    for (std::size_t k = 0; k < g.chars.size(); ++k) {
        const int middle = (g.lefts[k] + g.lefts[k + 1]) / 2;
        if (middle >= left && middle < right) {
            from = std::min(from, k);
            to = k + 1;
        }
    }
    return {from, std::max(from, to)};
}

std::string PageJoin(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t k = from; k < to && k < chars.size(); ++k) {
        out += chars[k];
    }
    return out;
}

void KeepEdgesAlike(std::vector<std::string>& lines, const std::vector<std::string>& usual,
                    const std::vector<std::pair<std::size_t, int>>& places) {
    const auto indent = [](const std::string& line) {
        const std::size_t n = line.find_first_not_of(' ');
        return n == std::string::npos ? std::size_t{0} : n;
    };
    constexpr std::size_t kSetOff = 8;  // a line set off to the right (the signature, the date)
    const std::size_t count = std::min(lines.size(), usual.size());
    for (std::size_t from = 1; from < count;) {
        // The run of lines that start at one edge on the usual page.
        const std::size_t edge = indent(usual[from]);
        std::size_t to = from + 1;
        while (to < count && indent(usual[to]) == edge) {
            ++to;
        }
        std::size_t moved = 0;
        for (std::size_t i = from; i < to && edge < kSetOff; ++i) {
            if (indent(lines[i]) > edge && usual[i].find_first_not_of(' ') != std::string::npos) {
                moved = std::max(moved, indent(lines[i]) - edge);
            }
        }
        // Each line of the run moved as far, as long as no place then lies on a stop.
        for (int tries = 0; moved > 0 && tries < 6; ++tries) {
            for (std::size_t i = from; i < to; ++i) {
                if (usual[i].find_first_not_of(' ') != std::string::npos) {
                    lines[i].insert(0, edge + moved - std::min(edge + moved, indent(lines[i])),
                                    ' ');
                }
            }
            const bool on_stop = std::any_of(places.begin(), places.end(), [&](const auto& place) {
                const std::optional<std::string> under =
                    place.first >= from && place.first < to
                        ? PageCharUnder(lines[place.first], place.second)
                        : std::nullopt;
                return under && PageStop(*under);
            });
            if (!on_stop) {
                break;
            }
            ++moved;
        }
        from = to;
    }
}

}  // namespace content
