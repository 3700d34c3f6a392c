#include "tools/content/ColumnsPageSetup.h"

#include <array>

#include "platform/gfx/Font.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

constexpr plat::Rect kCountBox{350, 194, 560, 216};
// The count's arrows at the box's right end, the upper one stepping it up.
constexpr plat::Rect kUpArrow{544, 195, 559, 205};
constexpr plat::Rect kDownArrow{544, 205, 559, 215};
constexpr int kGridTop = 235;
constexpr int kGridRow = 20;
constexpr std::array<const char*, 4> kGrids = {"无网格", "只指定行网格", "指定行和字符网格",
                                               "文字对齐字符网格"};
// 应用于 at the tab's foot, left of the dialog's buttons, its list dropping below it.
constexpr plat::Rect kAppliesBox{244, 321, 344, 343};
constexpr std::array<const char*, 3> kApplies = {"本节", "插入点之后", "整篇文档"};
constexpr int kEntryHeight = 18;
// 页边距's boxes as the dialog opens on them.
constexpr std::array<std::pair<const char*, const char*>, 4> kMargins = {
    {{"上:", "2.54 厘米"}, {"下:", "2.54 厘米"}, {"左:", "3.17 厘米"}, {"右:", "3.17 厘米"}}};
// The 文档网格 tab the first step brings to the front.
constexpr plat::Rect kGridTab{350, 140, 430, 162};
// 应用于's drop-down arrow at its box's right end.
constexpr plat::Rect kAppliesArrow{kAppliesBox.right - 17, kAppliesBox.top + 1,
                                   kAppliesBox.right - 1, kAppliesBox.bottom - 1};
constexpr plat::Rect kOk{420, 320, 495, 343};
constexpr plat::Rect kCancel{505, 320, 580, 343};

plat::Rect GridRow(std::size_t row) {
    const int top = kGridTop + static_cast<int>(row) * kGridRow;
    return {350, top, 560, top + kGridRow};
}

std::size_t GridRowOf(const std::string& grid) {
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
        if (grid == kGrids[i]) {
            return i;
        }
    }
    return 0;
}

plat::Rect EntryBox(std::size_t row) {
    const int top = kAppliesBox.bottom + 1 + static_cast<int>(row) * kEntryHeight;
    return {kAppliesBox.left + 1, top, kAppliesBox.right - 1, top + kEntryHeight};
}

plat::Rect DroppedBox() {
    return {kAppliesBox.left, kAppliesBox.bottom, kAppliesBox.right,
            EntryBox(kApplies.size() - 1).bottom + 1};
}

std::size_t EntryOf(const std::string& applies) {
    for (std::size_t i = 0; i < kApplies.size(); ++i) {
        if (applies == kApplies[i]) {
            return i;
        }
    }
    return kApplies.size() - 1;
}

int Width12(const std::string& text) {
    plat::gfx::Font font;
    font.size = 12;
    return plat::gfx::Canvas::MeasureText(font, text).cx;
}

// The dotted frame round the label of the control that has the focus.
void FocusFrame(plat::gfx::Canvas& canvas, const plat::Rect& r) {
    const plat::Color ink = plat::RGB(0, 0, 0);
    for (int x = r.left; x < r.right; x += 2) {
        canvas.FillRect({x, r.top, x + 1, r.top + 1}, ink);
        canvas.FillRect({x, r.bottom - 1, x + 1, r.bottom}, ink);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        canvas.FillRect({r.left, y, r.left + 1, y + 1}, ink);
        canvas.FillRect({r.right - 1, y, r.right, y + 1}, ink);
    }
}

DialogControl Labelled(const plat::Rect& at, const std::string& text) {
    return {ControlLook::Label, at, text};
}

}  // namespace

std::vector<DialogControl> ColumnsPageSetup::Controls(const Settings& opening,
                                                      const Settings& values, std::size_t set) {
    std::vector<DialogControl> out;
    out.push_back({ControlLook::Panel, {kBox.left + 6, 162, kBox.right - 6, kBox.bottom - 10}});
    // The tab strip: the dialog opens on 页边距, the program's first tab; the first step's click
    // brings 文档网格, which holds 栏数 and 网格, to the front.
    const bool grid_page = set > 0;
    int left = kBox.left + 10;
    for (const auto& [label, width] : {std::pair{"页边距", 58}, std::pair{"纸张", 48},
                                       std::pair{"版式", 48}, std::pair{"文档网格", 80}}) {
        DialogControl tab{ControlLook::Tab, {left, 140, left + width, 162}, label};
        tab.checked = std::string(label) == (grid_page ? "文档网格" : "页边距");
        out.push_back(tab);
        left += width + 2;
    }
    if (grid_page) {
        out.push_back(
            Labelled({306, kCountBox.top, kCountBox.left - 4, kCountBox.bottom}, "栏数:"));
        DialogControl count{ControlLook::Edit, kCountBox, "栏数"};
        count.value = set > 1 ? values.count : opening.count;
        out.push_back(count);
        out.push_back(Labelled({306, kGridTop, 346, kGridTop + kGridRow}, "网格:"));
        const std::string grid = set > 2 ? values.grid : opening.grid;
        for (std::size_t row = 0; row < kGrids.size(); ++row) {
            DialogControl option{ControlLook::Option, GridRow(row), kGrids[row]};
            option.mark = option.at;
            option.checked = grid == kGrids[row];
            out.push_back(option);
        }
    } else {
        // 页边距 as the document has them, the page upright.
        for (std::size_t row = 0; row < kMargins.size(); ++row) {
            const int top = 180 + static_cast<int>(row) * 28;
            out.push_back(Labelled({200, top, 222, top + 22}, kMargins[row].first));
            DialogControl margin{ControlLook::Edit, {224, top, 334, top + 22}, kMargins[row].first};
            margin.value = kMargins[row].second;
            out.push_back(margin);
        }
        out.push_back(Labelled({400, 180, 460, 200}, "方向:"));
        for (const auto& [label, top] : {std::pair{"纵向", 202}, std::pair{"横向", 224}}) {
            DialogControl option{ControlLook::Option, {400, top, 480, top + 20}, label};
            option.mark = option.at;
            option.checked = std::string(label) == "纵向";
            out.push_back(option);
        }
    }
    out.push_back(Labelled(
        {kBox.left + 16, kAppliesBox.top, kAppliesBox.left - 2, kAppliesBox.bottom}, "应用于:"));
    DialogControl applies{ControlLook::Combo, kAppliesBox, "应用于"};
    applies.value = set > kSteps - 1 ? values.applies : opening.applies;
    out.push_back(applies);
    out.push_back({ControlLook::Button, kOk, "确定"});
    out.push_back({ControlLook::Button, kCancel, "取消"});
    // The press on 应用于's arrow drops its list under the box, the entry the next step picks
    // lit.
    if (set == kSteps - 1) {
        out.push_back({ControlLook::List, DroppedBox(), "", false, {}, "应用于"});
        for (std::size_t row = 0; row < kApplies.size(); ++row) {
            DialogControl entry{ControlLook::Item, EntryBox(row), kApplies[row]};
            entry.owner = "应用于";
            entry.checked = values.applies == kApplies[row];
            out.push_back(entry);
        }
    }
    return out;
}

void ColumnsPageSetup::Draw(plat::gfx::Canvas& canvas, const Settings& opening,
                            const Settings& values, std::size_t set) {
    WriterPicture::Dialog(canvas, kBox, "页面设置");
    WriterPicture::DialogControls(canvas, Controls(opening, values, set));
    if (set == 0) {
        return;
    }
    // The control the last step clicked has the focus: the count stepped shows its value
    // selected, the option turned on its label framed.
    if (set == 2) {
        const int width = Width12(values.count);
        const plat::Rect text{kCountBox.left + 2, kCountBox.top + 3, kCountBox.left + 5 + width,
                              kCountBox.bottom - 3};
        canvas.FillRect(text, plat::RGB(49, 106, 197));
        WriterPicture::Label(canvas, values.count,
                             {text.left + 1, kCountBox.top, kUpArrow.left, kCountBox.bottom},
                             plat::DT_LEFT, 12, false, plat::RGB(255, 255, 255));
    } else if (set == 3) {
        const plat::Rect row = GridRow(GridRowOf(values.grid));
        // (The label stands right of the option's 13-pixel circle.)
        const int left = row.left + 2 + 13 + 2;
        FocusFrame(canvas, {left, row.top + 1, left + Width12(values.grid) + 5, row.bottom - 1});
    }
    // The count's up and down arrows, which step it.
    const plat::Color face = plat::RGB(193, 211, 251);
    const plat::Color ink = plat::RGB(77, 97, 133);
    for (const auto& [arrow, mark] : {std::pair{kUpArrow, "▲"}, std::pair{kDownArrow, "▼"}}) {
        canvas.FillRect(arrow, face);
        WriterPicture::Label(canvas, mark, arrow, plat::DT_CENTER, 7, false, ink);
    }
}

plat::Rect ColumnsPageSetup::PressOf(const Settings& values, std::size_t step) {
    switch (step) {
        case 0:
            return kGridTab;
        case 1:
            // The step clicks the count's up arrow, not its text.
            return kUpArrow;
        case 2: {
            // The option's row, a little taller: the step's place holds its whole line.
            const plat::Rect row = GridRow(GridRowOf(values.grid));
            return {row.left, row.top - 1, row.right, row.bottom + 1};
        }
        case 3:
            return kAppliesArrow;
        case 4:
            return EntryBox(EntryOf(values.applies));
        default:
            return kOk;
    }
}

plat::Rect ColumnsPageSetup::ShownAt(const Settings& values, std::size_t step) {
    switch (step) {
        case 0:
            // The tab's page: 栏数 and 网格 in place of the margins.
            return {kBox.left + 6, 162, kBox.right - 6, kAppliesBox.top - 4};
        case 1:
            return kCountBox;
        case 3:
            return DroppedBox();
        case 4:
            return kAppliesBox;
        default:
            return PressOf(values, step);
    }
}

plat::Point ColumnsPageSetup::PointOf(const Settings& values, std::size_t step) {
    const plat::Rect r = PressOf(values, step);
    // An option is clicked on its label.
    return {step == 2 ? r.left + 40 : (r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string ColumnsPageSetup::Hint(const Settings& opening, const Settings& values,
                                   std::size_t step) {
    switch (step) {
        case 0:
            return "方法1：单击<b>红框</b>处的“文档网格”选项卡";
        case 1:
            return "方法1：单击<b>红框</b>处的“栏数”框右端的上箭头，栏数由“" + opening.count +
                   "”增为“" + values.count + "”";
        case 2:
            return "方法1：单击<b>红框</b>处的“" + values.grid + "”单选按钮";
        case 3:
            return "方法1：单击<b>红框</b>处的“应用于”框右端的箭头";
        default:
            return "方法1：在展开的列表中单击<b>红框</b>处的“" + values.applies + "”";
    }
}

}  // namespace content
