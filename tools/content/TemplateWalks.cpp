#include "tools/content/TemplateWalks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/TextFormat.h"
#include "simshell/MenuPanelTable.h"
#include "tools/content/ColumnsPageSetup.h"
#include "tools/content/MenuPainter.h"
#include "tools/content/OrvixMenuLabels.h"
#include "tools/content/OrvixMenuPack.h"
#include "tools/content/PageDocument.h"
#include "tools/content/PageText.h"
#include "tools/content/WindowLayout.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

constexpr std::array<TemplateWalk, 5> kWalks = {{
    {1273, "插入页码", 5, 2, "位置|对齐方式|首页显示页码", "页面底端（页脚）|居中|是",
     "页面顶端（页眉）|右侧|否", "页脚居中显示页码“1”", TemplateWalk::Outcome::kPageNumber},
    {1274, "设置字体", 4, 1, "中文字体|西文字体|字号", "黑体|Arial|三号",
     "宋体|Times New Roman|五号", "正文改为黑体三号字", TemplateWalk::Outcome::kFont},
    {1275, "设置段落格式", 4, 3, "对齐方式|左缩进|行距", "两端对齐|2 字符|1.5 倍行距",
     "左对齐|0 字符|单倍行距", "正文左缩进2字符，行距加大为1.5倍",
     TemplateWalk::Outcome::kParagraph},
    {1276, "设置分栏", 1, 10, "栏数|网格|应用于", "2|无网格|整篇文档", "1|只指定行网格|本节",
     "正文分为两栏", TemplateWalk::Outcome::kColumns},
    {1277, "设置页面", 1, 10, "纸张大小|页边距|方向", "A4|左右各 3.5 厘米|纵向",
     "B5|左右各 3.17 厘米|横向", "左右页边距加宽，正文变窄", TemplateWalk::Outcome::kMargins},
}};

// As high as its three fields and its buttons below them.
constexpr plat::Rect kDialog{200, 150, 600, 360};

// The page as the window draws it: white from the ruler to the status bar, the heading centred
// at its top, the body below it.
constexpr plat::Rect kPaper{40, 90, 760, 574};
constexpr int kHeadingTop = 104;
constexpr int kBodyTop = 138;
constexpr int kBodyLeft = 80;
constexpr int kBodyRight = 740;
// The page's number in the footer, centred, where the program's 页码 puts it (its text is the
// page's, its place the one every 页码 question's page shows).
constexpr plat::Rect kFooterNumber{
    (kPageTextLeft + kPageTextRight - kPageNumberWidth) / 2, kPageNumberFooter,
    (kPageTextLeft + kPageTextRight + kPageNumberWidth) / 2, kPageNumberFooter + 20};
// The room between two columns.
constexpr int kColumnGap = 30;

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The command's label without its access key and ellipsis ("页码(U)..." -> "页码").
std::string Bare(const std::string& label) {
    const std::size_t at = label.find('(');
    return at == std::string::npos ? label : label.substr(0, at);
}

std::string ItemLabel(const TemplateWalk& walk) {
    const std::vector<std::string>& labels = OrvixMenuLabels(TwoDigits(walk.title));
    const std::string label = walk.item >= 1 && walk.item <= static_cast<int>(labels.size())
                                  ? labels[walk.item - 1]
                                  : std::string();
    return label.substr(0, label.find('\t'));
}

std::vector<std::string> Split(const char* text) {
    std::vector<std::string> out;
    std::string rest = text;
    for (std::size_t bar; (bar = rest.find('|')) != std::string::npos;
         rest = rest.substr(bar + 1)) {
        out.push_back(rest.substr(0, bar));
    }
    out.push_back(rest);
    return out;
}

std::vector<std::string> Fields(const TemplateWalk& walk) {
    return Split(walk.fields);
}

std::vector<std::string> Values(const TemplateWalk& walk) {
    return Split(walk.values);
}

// "栏数为“2”", "应用于“整篇文档”"
std::string Setting(const std::string& field, const std::string& value) {
    const bool verb = field.ends_with("于");
    return field + (verb ? "“" : "为“") + value + "”";
}

// "栏数为“2”、网格为“无网格”、应用于“整篇文档”"
std::string Settings(const TemplateWalk& walk) {
    const std::vector<std::string> fields = Fields(walk);
    const std::vector<std::string> values = Values(walk);
    std::string out;
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        out += (i == 0 ? "" : "、") + Setting(fields[i], values[i]);
    }
    return out;
}

// A line of the finished page: its text, where it stands, its type.
struct PlacedLine {
    std::string text;
    plat::Rect at;
    int size = 13;
    bool bold = false;
    bool right = false;  // set off to the right (a signature, a date)
};

// A paragraph of the page's body: its text, and whether it is set off to the right.
struct Paragraph {
    std::string text;
    bool right = false;
};

// The page's body as paragraphs: each line as the page shows it (the text was typed line by
// line), an empty line kept empty, a line set off to the right (a signature, a date) with its
// indent, so that a reflow keeps the paragraphs and their alignment.
std::vector<Paragraph> BodyParagraphs() {
    const std::vector<std::string>& lines = WriterPicture::Notice();
    std::vector<Paragraph> out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        out.push_back(
            {lines[i].find_first_not_of(' ') == std::string::npos ? std::string() : lines[i],
             false});
    }
    return out;
}

int Width(const std::string& text, int size, bool bold) {
    plat::gfx::Font font;
    font.size = size;
    font.bold = bold;
    return plat::gfx::Canvas::MeasureText(font, text).cx;
}

// `text` broken into lines no wider than `width`, at whole characters.
std::vector<std::string> Wrap(const std::string& text, int width, int size, bool bold) {
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string ch = text.substr(i, len);
        if (!line.empty() && Width(line + ch, size, bold) > width) {
            out.push_back(line);
            line.clear();
        }
        line += ch;
        i += len;
    }
    if (line.find_first_not_of(' ') != std::string::npos) {
        out.push_back(line);
    }
    return out;
}

// What `settings` (the walk's values or what its dialog opens on) set in field `name`; empty
// where the walk has no such field.
std::string SettingOf(const TemplateWalk& walk, const char* settings, const std::string& name) {
    const std::vector<std::string> fields = Fields(walk);
    const std::vector<std::string> values = Split(settings);
    const auto k =
        static_cast<std::size_t>(std::find(fields.begin(), fields.end(), name) - fields.begin());
    return k < values.size() ? values[k] : std::string();
}

// The left and right margins `settings` (the walk's values or what its dialog opens on) give
// the page, at the page's scale: 页边距's "左右各 3.5 厘米"; the window's page where they name
// none.
int MarginPixels(const TemplateWalk& walk, const char* settings) {
    const std::string margins = SettingOf(walk, settings, "页边距");
    const std::size_t digit = margins.find_first_of("0123456789");
    if (digit == std::string::npos) {
        return kBodyLeft - kPaper.left;
    }
    return PagePixels(std::strtod(margins.c_str() + digit, nullptr) * 10);
}

// The width of the paper `settings` name at the page's scale, across as 方向 turns it (B5 on
// its side wider than the window); A4's where they name none.
int PaperPixels(const TemplateWalk& walk, const char* settings) {
    const bool side = SettingOf(walk, settings, "方向") == "横向";
    return SettingOf(walk, settings, "纸张大小") == "B5" ? PagePixels(side ? 257 : 182)
                                                         : PagePixels(side ? 297 : 210);
}

// The body's lines as the operation lays them out with `settings` in force, as far as the page
// goes.
std::vector<PlacedLine> LaidBody(const TemplateWalk& walk, const char* settings) {
    int left = kBodyLeft;
    int right = kBodyRight;
    int size = 13;
    bool bold = false;
    int step = 26;
    int bottom = kPaper.bottom - 4;
    int columns = 1;
    switch (walk.outcome) {
        case TemplateWalk::Outcome::kPageNumber:
            break;
        case TemplateWalk::Outcome::kFont:
            size = 16;
            bold = true;
            step = 30;
            break;
        case TemplateWalk::Outcome::kParagraph:
            left += 2 * 13;
            step = 39;
            break;
        case TemplateWalk::Outcome::kColumns:
            columns = 2;
            // The window shows the first column down to its foot, where the page showed
            // 联系电话, not a line short of it.
            bottom = kPaper.bottom + 2;
            break;
        case TemplateWalk::Outcome::kMargins:
            // The text between the margins at the page's scale; the line the window's foot
            // cuts (联系电话) stands clipped there, as on the window's page.
            left = kPaper.left + MarginPixels(walk, settings);
            right = kPaper.left + PaperPixels(walk, settings) - MarginPixels(walk, settings);
            bottom = kPaper.bottom + 2;
            break;
    }
    const int column_width = (right - left - (columns - 1) * kColumnGap) / columns;
    std::vector<std::pair<std::string, bool>> lines;
    for (const Paragraph& paragraph : BodyParagraphs()) {
        if (paragraph.text.empty()) {
            lines.push_back({std::string(), false});
        }
        for (std::string& line : Wrap(paragraph.text, column_width, size, bold)) {
            lines.push_back({std::move(line), paragraph.right});
        }
    }
    // Columns set for the whole document take the heading too: the first column runs from
    // under it to the page's foot (the window's, where every question's page ends and 页码 puts
    // the footer's number) before the text goes on at the top of the next, as the program fills
    // columns.
    const std::size_t per_column =
        columns == 1 ? lines.size() : static_cast<std::size_t>((bottom - 22 - kBodyTop) / step + 1);
    std::vector<PlacedLine> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int column = static_cast<int>(i / per_column);
        const int first = column == 0 ? kBodyTop : kHeadingTop;
        const int top = first + static_cast<int>(i - column * per_column) * step;
        const int x = left + column * (column_width + kColumnGap);
        if (top + step > bottom + (step - 22)) {
            continue;
        }
        out.push_back(
            {lines[i].first, {x, top, x + column_width, top + 22}, size, bold, lines[i].second});
    }
    return out;
}

std::vector<PlacedLine> FinishedBody(const TemplateWalk& walk) {
    return LaidBody(walk, walk.values);
}

// The field's buttons at its right, as the program draws the box: a measure or a count ("0 字符",
// "1") has up and down arrows to step it, a choice its drop-down arrow. Returns their width.
int FieldButtons(plat::gfx::Canvas& canvas, const plat::Rect& box, const std::string& opening) {
    constexpr int kWidth = 16;
    const plat::Color face = plat::RGB(193, 211, 251);
    const plat::Color ink = plat::RGB(77, 97, 133);
    const int left = box.right - kWidth;
    if (!opening.empty() && opening.front() >= '0' && opening.front() <= '9') {
        const int middle = (box.top + box.bottom) / 2;
        canvas.FillRect({left, box.top + 1, box.right - 1, middle}, face);
        canvas.FillRect({left, middle + 1, box.right - 1, box.bottom - 1}, face);
        WriterPicture::Label(canvas, "▲", {left, box.top + 1, box.right - 1, middle},
                             plat::DT_CENTER, 7, false, ink);
        WriterPicture::Label(canvas, "▼", {left, middle + 1, box.right - 1, box.bottom - 1},
                             plat::DT_CENTER, 7, false, ink);
        return kWidth;
    }
    // A setting described in words (页边距's 左右各 3.17 厘米) is no one control's value.
    if (opening.find(' ') != std::string::npos && opening.find("厘米") != std::string::npos) {
        return 0;
    }
    canvas.FillRect({left, box.top + 1, box.right - 1, box.bottom - 1}, face);
    WriterPicture::Label(canvas, "▼", {left, box.top + 1, box.right - 1, box.bottom - 1},
                         plat::DT_CENTER, 8, false, ink);
    return kWidth;
}

// The body's lines selected whole, as the learner selects the text an operation on the body
// works on before the command.
void SelectBody(plat::gfx::Canvas& canvas) {
    const std::vector<std::string>& lines = WriterPicture::Notice();
    std::vector<plat::Rect> boxes;
    for (const auto& [i, top] : WriterPicture::LineTops(lines.size(), std::nullopt, {})) {
        if (i == 0) {
            continue;
        }
        if (const auto [left, right] = PageTextSpan(lines[i]); left < right) {
            boxes.push_back({left, top, right, top + 23});
        }
    }
    WriterPicture::Selection(canvas, boxes, lines, std::nullopt, {});
}

// The 分栏 walk's settings as its page setup dialog opens (`opening`) or as its steps set them.
ColumnsPageSetup::Settings ColumnsSettings(const char* text) {
    const std::vector<std::string> v = Split(text);
    return {v.size() > 0 ? v[0] : std::string(), v.size() > 1 ? v[1] : std::string(),
            v.size() > 2 ? v[2] : std::string()};
}

bool InPageSetup(const TemplateWalk& walk) {
    return walk.outcome == TemplateWalk::Outcome::kColumns;
}

plat::Point Centre(const plat::Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The entries a field's drop-down list offers, top to bottom; empty for a field without a list
// (a measure stepped by its arrows, a setting described in words).
std::vector<std::string> ListEntries(const TemplateWalk& walk, const std::string& field) {
    // A dialog's own list where another dialog has one of the same name (页码's 对齐方式).
    static const std::array<std::array<const char*, 3>, 5> kOwnLists = {{
        {"页码", "位置", "页面顶端（页眉）|页面底端（页脚）|页边距"},
        {"页码", "对齐方式", "左侧|居中|右侧|内侧|外侧"},
        {"页码", "首页显示页码", "是|否"},
        {"页面设置", "纸张大小", "A4|A3|B5|16 开|32 开|Letter|Legal"},
        {"页面设置", "方向", "纵向|横向"},
    }};
    for (const auto& [dialog, name, entries] : kOwnLists) {
        if (Bare(ItemLabel(walk)) == dialog && field == name) {
            return Split(entries);
        }
    }
    static const std::pair<const char*, const char*> kLists[] = {
        {"中文字体", "宋体|仿宋|黑体|楷体|隶书|幼圆"},
        {"西文字体", "Times New Roman|Arial|Arial Black|Courier New|Tahoma|Verdana"},
        {"字号", "初号|小初|一号|小一|二号|小二|三号|小三|四号|小四|五号|小五"},
        {"对齐方式", "左对齐|两端对齐|居中|右对齐|分散对齐"},
        {"行距", "单倍行距|1.5 倍行距|2 倍行距|最小值|固定值|多倍行距"},
    };
    for (const auto& [name, entries] : kLists) {
        if (field == name) {
            return Split(entries);
        }
    }
    return {};
}

// The list a step drops to pick field `k`'s value from: its entries in view (at most six, the
// value among them, the one it opens on too where they fit) and the value's row; nothing where
// the step sets a value the field does not pick from a list, or leaves the field as it opened.
struct DroppedList {
    std::vector<std::string> entries;
    std::size_t picked = 0;              // the entry the walk presses
    std::optional<std::size_t> current;  // the field's value as it opened, lit
    plat::Rect box;                      // the list, under its field
};

constexpr int kEntryHeight = 18;
constexpr std::size_t kEntriesShown = 6;

std::optional<DroppedList> DropOf(const TemplateWalk& walk, std::size_t k) {
    const std::vector<std::string> fields = Fields(walk);
    const std::vector<std::string> values = Values(walk);
    const std::vector<std::string> opening = Split(walk.opening);
    if (k >= fields.size() || k >= values.size() || k >= opening.size() ||
        values[k] == opening[k]) {
        return std::nullopt;
    }
    const std::vector<std::string> all = ListEntries(walk, fields[k]);
    const auto at = std::find(all.begin(), all.end(), values[k]);
    if (at == all.end()) {
        return std::nullopt;
    }
    const std::size_t value = static_cast<std::size_t>(at - all.begin());
    // The list drops lit on the field's value, scrolled so the entry pressed is in view too
    // (字号's 五号 and 三号).
    const auto was = std::find(all.begin(), all.end(), opening[k]);
    const std::size_t current =
        was == all.end() ? value : static_cast<std::size_t>(was - all.begin());
    const std::size_t shown = std::min(kEntriesShown, all.size());
    const std::size_t low = std::min(value, current);
    const std::size_t high = std::max(value, current);
    std::size_t first = std::min(low > 2 ? low - 2 : 0, all.size() - shown);
    if (high >= first + shown) {
        first = high + 1 - shown;
    }
    DroppedList list;
    list.entries.assign(all.begin() + static_cast<std::ptrdiff_t>(first),
                        all.begin() + static_cast<std::ptrdiff_t>(first + shown));
    list.picked = value - first;
    if (was != all.end() && current >= first && current < first + shown) {
        list.current = current - first;
    }
    const plat::Rect field = TemplateWalks::FieldBox(k);
    list.box = {field.left, field.bottom, field.right,
                field.bottom + static_cast<int>(shown) * kEntryHeight + 2};
    return list;
}

plat::Rect EntryBox(const DroppedList& list, std::size_t row) {
    const int top = list.box.top + 1 + static_cast<int>(row) * kEntryHeight;
    return {list.box.left + 1, top, list.box.right - 1, top + kEntryHeight};
}

// The list dropped under its field, the entry the step picks lit.
void DrawDropped(plat::gfx::Canvas& canvas, const DroppedList& list) {
    canvas.FillRect(list.box, plat::RGB(255, 255, 255));
    canvas.FrameRect(list.box, plat::RGB(0, 0, 0));
    for (std::size_t row = 0; row < list.entries.size(); ++row) {
        const plat::Rect r = EntryBox(list, row);
        const bool lit = row == list.current;
        if (lit) {
            canvas.FillRect(r, plat::RGB(49, 106, 197));
        }
        WriterPicture::Label(canvas, list.entries[row], {r.left + 5, r.top, r.right, r.bottom},
                             plat::DT_LEFT, 12, false,
                             lit ? plat::RGB(255, 255, 255) : plat::RGB(0, 0, 0));
    }
}

// One click in the dialog before its 确定: on field `field`, what it presses.
struct DialogPress {
    enum class Kind {
        kSet,     // the field set at one go (a value typed, kept as it opened)
        kArrow,   // the arrow that drops the field's list
        kEntry,   // the entry picked from the list dropped
        kUpArrow  // the up arrow that steps a measure by one
    };
    std::size_t field = 0;
    Kind kind = Kind::kSet;
    int stepped = 0;  // the count a press on the up arrow steps the measure to
};

// A measure's count and its unit ("2 字符" -> 2, " 字符"); no count where it starts otherwise.
std::optional<std::pair<int, std::string>> Measure(const std::string& value) {
    std::size_t digits = 0;
    while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') {
        ++digits;
    }
    if (digits == 0 || digits > 3 || (digits < value.size() && value[digits] == '.')) {
        return std::nullopt;
    }
    return std::pair{std::stoi(value.substr(0, digits)), value.substr(digits)};
}

// The clicks the walk's dialog takes before its 确定 (the page setup's own aside).
std::vector<DialogPress> Presses(const TemplateWalk& walk) {
    const std::vector<std::string> fields = Fields(walk);
    const std::vector<std::string> values = Values(walk);
    const std::vector<std::string> opening = Split(walk.opening);
    std::vector<DialogPress> out;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (DropOf(walk, k)) {
            out.push_back({k, DialogPress::Kind::kArrow});
            out.push_back({k, DialogPress::Kind::kEntry});
            continue;
        }
        const auto from = k < opening.size() ? Measure(opening[k]) : std::nullopt;
        const auto to = k < values.size() ? Measure(values[k]) : std::nullopt;
        if (from && to && from->second == to->second && from->first < to->first) {
            for (int count = from->first + 1; count <= to->first; ++count) {
                out.push_back({k, DialogPress::Kind::kUpArrow, count});
            }
            continue;
        }
        out.push_back({k, DialogPress::Kind::kSet});
    }
    return out;
}

std::size_t DialogClicks(const TemplateWalk& walk) {
    return InPageSetup(walk) ? ColumnsPageSetup::kSteps : Presses(walk).size();
}

// What field `k` shows once the first `done` clicks are made.
std::string ValueAfter(const TemplateWalk& walk, const std::vector<DialogPress>& presses,
                       std::size_t k, std::size_t done) {
    const std::vector<std::string> values = Values(walk);
    const std::vector<std::string> opening = Split(walk.opening);
    std::string shown = k < opening.size() ? opening[k] : std::string();
    for (std::size_t i = 0; i < done && i < presses.size(); ++i) {
        const DialogPress& press = presses[i];
        if (press.field != k || press.kind == DialogPress::Kind::kArrow) {
            continue;
        }
        if (press.kind == DialogPress::Kind::kUpArrow) {
            shown = std::to_string(press.stepped) + Measure(shown)->second;
        } else {
            shown = k < values.size() ? values[k] : std::string();
        }
    }
    return shown;
}

// What a click in the dialog does, naming its red box: "方法1：单击红框处的“行距”框右端的箭头".
std::string ClickHint(const TemplateWalk& walk, const DialogPress& press) {
    const std::string field = Fields(walk)[press.field];
    const std::vector<std::string> values = Values(walk);
    const std::string value = press.field < values.size() ? values[press.field] : std::string();
    switch (press.kind) {
        case DialogPress::Kind::kArrow:
            return "方法1：单击<b>红框</b>处的“" + field + "”框右端的箭头";
        case DialogPress::Kind::kEntry:
            return "方法1：在展开的列表中单击<b>红框</b>处的“" + value + "”";
        case DialogPress::Kind::kUpArrow: {
            const std::string unit = Measure(value)->second;
            return "方法1：单击<b>红框</b>处的“" + field + "”框右端的上箭头，“" + field + "”由“" +
                   std::to_string(press.stepped - 1) + unit + "”增为“" +
                   std::to_string(press.stepped) + unit + "”";
        }
        case DialogPress::Kind::kSet:
            break;
    }
    return "方法1：在<b>红框</b>处的“" + field + "”框中输入“" + value + "”";
}

// A field's drop-down arrow, or its up arrow, at its box's right end.
plat::Rect ArrowBox(std::size_t field, bool up) {
    const plat::Rect box = TemplateWalks::FieldBox(field);
    const int bottom = up ? (box.top + box.bottom) / 2 : box.bottom - 1;
    return {box.right - 16, box.top + 1, box.right - 1, bottom};
}

}  // namespace

std::span<const TemplateWalk> TemplateWalks::All() {
    return kWalks;
}

const TemplateWalk* TemplateWalks::Find(int id) {
    for (const TemplateWalk& walk : kWalks) {
        if (walk.id == id) {
            return &walk;
        }
    }
    return nullptr;
}

const KnowledgePoint& TemplateWalks::Point(const TemplateWalk& walk) {
    static const std::vector<KnowledgePoint> points = [] {
        std::vector<KnowledgePoint> out;
        for (const TemplateWalk& w : kWalks) {
            out.push_back({kChapter, static_cast<int>(out.size()) + 1, w.task});
        }
        return out;
    }();
    return points[static_cast<std::size_t>(&walk - kWalks.data())];
}

plat::Rect TemplateWalks::ResultBox(const TemplateWalk& walk) {
    if (walk.outcome == TemplateWalk::Outcome::kPageNumber) {
        return {kFooterNumber.left - 10, kFooterNumber.top - 4, kFooterNumber.right + 10,
                kFooterNumber.bottom + 4};
    }
    plat::Rect box{kPaper.right, kPaper.bottom, kPaper.left, kPaper.top};
    for (const PlacedLine& line : FinishedBody(walk)) {
        box.left = std::min(box.left, line.at.left);
        box.top = std::min(box.top, line.at.top);
        box.right = std::max(box.right, line.at.right);
        box.bottom = std::max(box.bottom, line.at.bottom);
    }
    return {box.left - 6, box.top - 4, box.right + 6, std::min(box.bottom + 4, kPaper.bottom - 1)};
}

plat::Rect TemplateWalks::HeadingBox(const TemplateWalk& walk) {
    if (walk.outcome == TemplateWalk::Outcome::kColumns) {
        return {kBodyLeft, kHeadingTop, kBodyLeft + (kBodyRight - kBodyLeft - kColumnGap) / 2,
                kHeadingTop + 22};
    }
    return {kBodyLeft, kHeadingTop, kPaper.right, kHeadingTop + 22};
}

plat::Rect TemplateWalks::ItemBox(const TemplateWalk& walk) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(TwoDigits(walk.title));
    if (panel == nullptr) {
        return {};
    }
    const int left = kWriterMenuBar.left + panel->dx + panel->item_x;
    const int top = kWriterMenuBar.top + panel->dy + panel->ItemTop(walk.item);
    const int width = OrvixMenuPack::PanelWidth(TwoDigits(walk.title)) - 2 * panel->item_x;
    return {left, top, left + width, top + OrvixMenuPack::kItemHeight};
}

plat::Rect TemplateWalks::PanelBox(const TemplateWalk& walk) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(TwoDigits(walk.title));
    if (panel == nullptr) {
        return {};
    }
    const int left = kWriterMenuBar.left + panel->dx;
    const int top = kWriterMenuBar.top + panel->dy;
    return {left, top, left + OrvixMenuPack::PanelWidth(TwoDigits(walk.title)),
            top + panel->ItemTop(panel->items) + OrvixMenuPack::kItemHeight + panel->first_y};
}

int TemplateWalks::Frames(const TemplateWalk& walk) {
    return static_cast<int>(DialogClicks(walk)) + 3;
}

plat::Rect TemplateWalks::PressOf(const TemplateWalk& walk, int n) {
    const int clicks = static_cast<int>(DialogClicks(walk));
    if (n == 1) {
        return ItemBox(walk);
    }
    if (n >= 2 && n < clicks + 2 && InPageSetup(walk)) {
        return ColumnsPageSetup::PressOf(ColumnsSettings(walk.values),
                                         static_cast<std::size_t>(n - 2));
    }
    if (n >= 2 && n < clicks + 2) {
        const DialogPress press = Presses(walk)[static_cast<std::size_t>(n - 2)];
        switch (press.kind) {
            case DialogPress::Kind::kArrow:
                return ArrowBox(press.field, false);
            case DialogPress::Kind::kUpArrow:
                return ArrowBox(press.field, true);
            case DialogPress::Kind::kEntry: {
                // A value picked from a list: the press is on its entry in the list dropped.
                const std::optional<DroppedList> list = DropOf(walk, press.field);
                return EntryBox(*list, list->picked);
            }
            case DialogPress::Kind::kSet:
                break;
        }
        return FieldBox(press.field);
    }
    return n == clicks + 2 ? OkBox() : plat::Rect{};
}

plat::Rect TemplateWalks::ShownAt(const TemplateWalk& walk, int n) {
    const int clicks = static_cast<int>(DialogClicks(walk));
    if (n >= 2 && n < clicks + 2 && InPageSetup(walk)) {
        return ColumnsPageSetup::ShownAt(ColumnsSettings(walk.values),
                                         static_cast<std::size_t>(n - 2));
    }
    if (n >= 2 && n < clicks + 2) {
        // The arrow's press drops the list, the entry and the up arrow show in the field.
        const DialogPress press = Presses(walk)[static_cast<std::size_t>(n - 2)];
        switch (press.kind) {
            case DialogPress::Kind::kArrow:
                return DropOf(walk, press.field)->box;
            case DialogPress::Kind::kEntry:
                return FieldBox(press.field);
            case DialogPress::Kind::kUpArrow: {
                // The count it steps, at the box's left ("1 字符" -> "2 字符").
                const plat::Rect box = FieldBox(press.field);
                return {box.left, box.top, box.left + 50, box.bottom};
            }
            case DialogPress::Kind::kSet:
                break;
        }
    }
    return PressOf(walk, n);
}

plat::Rect TemplateWalks::FieldBox(std::size_t field) {
    const int top = kDialog.top + 44 + 40 * static_cast<int>(field);
    return {kDialog.left + 150, top, kDialog.right - 40, top + 22};
}

plat::Rect TemplateWalks::OkBox() {
    return {kDialog.right - 180, kDialog.bottom - 40, kDialog.right - 105, kDialog.bottom - 17};
}

std::string TemplateWalks::Requirement(const TemplateWalk& walk) {
    return std::string(walk.task) + "：单击菜单“" + OrvixMenuTitle(walk.title) + "”→“" +
           ItemLabel(walk) + "”，在“" + Bare(ItemLabel(walk)) + "”对话框中设置" + Settings(walk) +
           "，单击“确定”，" + walk.result + "。";
}

std::string TemplateWalks::FramePicture(const TemplateWalk& walk, int n) {
    plat::gfx::Bitmap bitmap(kWriterWidth, kWriterHeight);
    plat::gfx::Canvas canvas(bitmap);
    const int frames = Frames(walk);
    WriterPicture::Window(canvas, n >= frames);
    const bool on_body = walk.outcome == TemplateWalk::Outcome::kFont ||
                         walk.outcome == TemplateWalk::Outcome::kParagraph;
    if (n < frames && on_body) {
        SelectBody(canvas);
    }
    if (n >= frames && walk.outcome == TemplateWalk::Outcome::kPageNumber) {
        // The body stays as it is: the number stands in the footer, the window scrolled on to
        // the page's foot to show it, as every 页码 question's page shows its number.
        WriterPicture::Note(
            canvas,
            {FrameScene::Note::Kind::PageNumber, {kFooterNumber.left, kFooterNumber.top}, "1"});
    } else if (n >= frames || walk.outcome == TemplateWalk::Outcome::kMargins) {
        // The document as the operation leaves it; the margins' page as its margins lay it out
        // from the first frame on, the text starting where the dialog's 页边距 says.
        canvas.FillRect(kPaper, plat::RGB(255, 255, 255));
        const std::vector<std::string>& text = WriterPicture::Notice();
        // The heading where the window's page centres it: the operation leaves it there, but
        // for columns set for the whole document, which centre it over the first.
        WriterPicture::Label(canvas, text.front(), TemplateWalks::HeadingBox(walk), plat::DT_CENTER,
                             16, true);
        const std::vector<PlacedLine> body =
            n >= frames ? FinishedBody(walk) : LaidBody(walk, walk.opening);
        // The body the operation worked on stays selected, in its new look.
        for (const PlacedLine& line : on_body ? body : std::vector<PlacedLine>{}) {
            const std::size_t first = line.text.find_first_not_of(' ');
            if (first == std::string::npos || line.right) {
                continue;
            }
            // (From its first character: the spaces that set a line in stay unlit.)
            const int lead =
                first == 0 ? 0 : Width(line.text.substr(0, first), line.size, line.bold);
            const int width = Width(line.text, line.size, line.bold);
            canvas.FillRect({line.at.left + lead, line.at.top, line.at.left + width,
                             line.at.top + std::max(23, line.size + 10)},
                            plat::RGB(173, 200, 240));
        }
        for (const PlacedLine& line : body) {
            WriterPicture::Label(canvas, line.text, line.at,
                                 line.right ? plat::DT_RIGHT : plat::DT_LEFT, line.size, line.bold);
        }
        // The toolbar's font box says the font and size the selected body now has.
        if (walk.outcome == TemplateWalk::Outcome::kFont) {
            const std::vector<std::string> fields = Fields(walk);
            const std::vector<std::string> values = Values(walk);
            std::string font;
            for (const char* name : {"中文字体", "字号"}) {
                const auto at = std::find(fields.begin(), fields.end(), name);
                const auto k = static_cast<std::size_t>(at - fields.begin());
                font += k < values.size() ? (font.empty() ? "" : "  ") + values[k] : "";
            }
            WriterPicture::FontBox(canvas, font);
        }
    }
    if (walk.outcome == TemplateWalk::Outcome::kMargins) {
        // The text area's top corners marked, as the program marks them: the margins' change
        // shows as the area narrowing.
        const char* settings = n >= frames ? walk.values : walk.opening;
        const int margin = MarginPixels(walk, settings);
        const int paper = PaperPixels(walk, settings);
        canvas.SelectPen(plat::gfx::Pen::Solid(plat::RGB(128, 128, 128)));
        for (const int x : {kPaper.left + margin, kPaper.left + paper - margin}) {
            if (x >= kPaper.right) {
                continue;  // beyond the window's right edge
            }
            const int out = x == kPaper.left + margin ? -10 : 10;
            canvas.Line({x + out, kHeadingTop - 4}, {x, kHeadingTop - 4});
            canvas.Line({x, kPaper.top}, {x, kHeadingTop - 4});
        }
        // A paper wider than the window: the scroll bar across the page's foot, its thumb the
        // part shown, as the window shows any wider paper.
        if (paper > kPaper.Width()) {
            WriterPicture::HorizontalScrollBar(
                canvas, {0, kPageBottom - 17, kScrollBarLeft, kPageBottom}, kPaper.Width(), paper);
        }
    }
    const std::string panel_id = TwoDigits(walk.title);
    if (n == 1) {
        // The menu opened at its title as the program opens it (the title pressed, the
        // separators, the submenus' arrows), the command's item lit and marked.
        WriterPicture::OpenMenu(canvas, walk.title);
        if (const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(panel_id)) {
            const plat::Rect box = PanelBox(walk);
            const std::vector<std::string>& labels = OrvixMenuLabels(panel_id);
            if (walk.item >= 1 && walk.item <= static_cast<int>(labels.size())) {
                MenuItemLook look;
                const std::string& label = labels[static_cast<std::size_t>(walk.item - 1)];
                look.text = label.substr(0, label.find('\t'));
                if (label.find('\t') != std::string::npos) {
                    look.shortcut = label.substr(label.find('\t') + 1);
                }
                look.opener = panel->IsOpener(walk.item);
                canvas.BitBlt(
                    {box.left + panel->item_x, box.top + panel->ItemTop(walk.item)},
                    MenuPainter::Item(box.Width() - 2 * panel->item_x, OrvixMenuPack::kItemHeight,
                                      panel->item_x, look, true));
            }
        }
    } else if (n < frames && InPageSetup(walk)) {
        ColumnsPageSetup::Draw(canvas, ColumnsSettings(walk.opening), ColumnsSettings(walk.values),
                               static_cast<std::size_t>(n - 2));
    } else if (n < frames) {
        // The dialog opens on the document as it is; each step's value shows once it is set,
        // the field just set in front, its value selected.
        WriterPicture::Dialog(canvas, kDialog, Bare(ItemLabel(walk)));
        const std::vector<std::string> fields = Fields(walk);
        const std::vector<std::string> opening = Split(walk.opening);
        const std::vector<DialogPress> presses = Presses(walk);
        const std::size_t done = static_cast<std::size_t>(n - 2);
        // The field the last click set (not one whose list it only dropped) in front.
        const std::optional<std::size_t> last =
            done > 0 && done <= presses.size() &&
                    presses[done - 1].kind != DialogPress::Kind::kArrow
                ? std::optional{presses[done - 1].field}
                : std::nullopt;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const plat::Rect box = FieldBox(k);
            WriterPicture::Label(canvas, fields[k] + "：",
                                 {kDialog.left + 24, box.top, kDialog.left + 150, box.bottom},
                                 plat::DT_LEFT);
            canvas.FillRect(box, plat::RGB(255, 255, 255));
            canvas.FrameRect(box, plat::RGB(127, 157, 185));
            const std::string shown = ValueAfter(walk, presses, k, done);
            const int buttons = FieldButtons(canvas, box, k < opening.size() ? opening[k] : "");
            if (shown.empty()) {
                continue;
            }
            const plat::Rect text{box.left + 6, box.top, box.right - buttons, box.bottom};
            if (last == k) {
                const int width = Width(shown, 12, false);
                canvas.FillRect({text.left - 2, box.top + 3, text.left + width + 2, box.bottom - 3},
                                plat::RGB(49, 106, 197));
                WriterPicture::Label(canvas, shown, text, plat::DT_LEFT, 12, false,
                                     plat::RGB(255, 255, 255));
            } else {
                WriterPicture::Label(canvas, shown, text, plat::DT_LEFT);
            }
        }
        WriterPicture::Button(
            canvas,
            {kDialog.right - 95, kDialog.bottom - 40, kDialog.right - 20, kDialog.bottom - 17},
            "取消");
        WriterPicture::Button(canvas, OkBox(), "确定");
        // The field this frame's click picks from has its list dropped over what stands below.
        if (done < presses.size() && presses[done].kind == DialogPress::Kind::kEntry) {
            DrawDropped(canvas, *DropOf(walk, presses[done].field));
        }
    }
    auto jpeg = plat::gfx::EncodeJpeg(bitmap, kFrameJpegQuality);
    return jpeg ? *jpeg : std::string();
}

QuestionContent TemplateWalks::Content(const TemplateWalk& walk) {
    QuestionContent q;
    q.id = walk.id;
    q.width = kWriterWidth;
    q.height = kWriterHeight;
    const int frames = Frames(walk);
    for (int n = 1; n <= frames; ++n) {
        std::string hint;
        if (n == 1) {
            hint = "方法1：单击菜单“" + OrvixMenuTitle(walk.title) + "”→“" + ItemLabel(walk) + "”";
        } else if (n < frames - 1 && InPageSetup(walk)) {
            hint =
                ColumnsPageSetup::Hint(ColumnsSettings(walk.opening), ColumnsSettings(walk.values),
                                       static_cast<std::size_t>(n - 2));
        } else if (n < frames - 1) {
            hint = ClickHint(walk, Presses(walk)[static_cast<std::size_t>(n - 2)]);
        } else if (n == frames - 1) {
            hint = "方法1：单击<b>红框</b>处的“确定”";
        } else {
            // The finished document: what the operation made, no place left to press.
            hint = std::string(walk.task) + "完成：" + walk.result;
        }
        QuestionFrame frame;
        frame.caption = "第" + std::to_string(n) + "步";
        frame.lines.push_back({plat::RGB(0, 0, 0), hint});
        if (n < frames) {
            frame.figures.push_back({plat::RGB(255, 0, 0), true, PressOf(walk, n), {}});
        }
        frame.hint_box = {560, 470, 780, 522};
        q.frames.push_back(std::move(frame));
    }
    return q;
}

SlideScriptWriter TemplateWalks::Demonstration(const TemplateWalk& walk) {
    SlideScriptWriter w;
    w.BeginMouse();
    const int frames = Frames(walk);
    for (int n = 1; n < frames; ++n) {
        const int clicks = static_cast<int>(DialogClicks(walk));
        const plat::Point at = InPageSetup(walk) && n >= 2 && n < clicks + 2
                                   ? ColumnsPageSetup::PointOf(ColumnsSettings(walk.values),
                                                               static_cast<std::size_t>(n - 2))
                                   : Centre(PressOf(walk, n));
        w.Goto(n).Delay(300).MoveTo(at.x, at.y).Delay(800);
    }
    w.Goto(frames).Delay(1000);
    w.EndMouse();
    return w;
}

}  // namespace content
