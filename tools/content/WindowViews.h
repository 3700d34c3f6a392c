#pragma once
// What the window round the document shows as the learner's commands left it: the floating bars
// shown from 视图 → 工具栏, the view (大纲, Web版式, the document map, the task pane) and the
// document windows arranged by 窗口 → 平铺 or the document tabs' context menu. A frame shows what
// the steps before it on the learner's way did (a macro's recording under way too, the help window
// opened, the document printing); the document tabs stand above the status bar, the page ending
// above them.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"

namespace content {

struct FrameScene;

struct WindowView {
    std::vector<std::string> toolbars;  // floating bars shown, the first shown first ("窗体")
    std::vector<plat::Rect> bar_boxes;  // where each stands
    // The places on the bars' buttons the steps press: each button there drawn to its place.
    std::vector<plat::Rect> bar_places;
    std::string view;  // "大纲", "Web版式", "文档结构图", "任务窗格"; empty: page view
    std::string arrangement;  // "水平平铺", "垂直平铺", "重叠排列"; empty: one window
    // A macro being recorded: its 停止录制 bar among the floating bars, the status bar's 录制
    // sign lit.
    bool recording = false;
    // 帮助 → 帮助主题 (F1): the help window stands over the document, open at its contents.
    bool help = false;
    // The print dialog's 确定: the document goes to the printer, the printing message over the
    // page and the printer's sign on the status bar.
    bool printing = false;
    // ... its box over the page: the box the question shows as a dialog of its own (1244's,
    // closed by 关闭) is not drawn here, and once closed the printer's sign stays alone.
    bool printing_box = true;
    // ... to a file (打印到文件 checked): no printer's message; the program asks for the file's
    // name in its 打印到文件 dialog (`kPrintToFileBox`).
    bool to_file = false;
    // What the print dialog's steps chose beyond one copy of every page, as the printing message
    // names it: "共 5 份", "奇数页"; empty where they chose nothing of that.
    std::string printed;
    // 校对级别's 开始: the proofreading ran, its message saying the check is complete.
    bool proofread = false;
    // 视图 → 网格线 → 显示网格线: the drawing grid's lines across the page's text, half a line
    // apart (its horizontal lines alone, as the grid shows them by default); again, hides them.
    bool grid = false;
    // The document's pages (a question whose steps turn to the next page shows a document of
    // two) and the one at the window's top: the page buttons' 下一页 turns to the next.
    int pages = 1;
    int page = 1;
    // 文件 → 最近使用的文件, the step just before: the menu stands open on the recent files' list.
    bool recent_files = false;
    // The tool of a floating bar a step before chose (控件工具箱's 文本框): its button stands
    // pressed in while the presses on the text put the control in and leave it, until a press
    // anywhere on the page ends the putting in.
    std::string tool;

    bool Plain() const {
        return toolbars.empty() && view.empty() && arrangement.empty() && !recording && !help &&
               !printing && !proofread && !grid && page == 1 && !recent_files;
    }
};

// Where the 打印到文件 dialog stands over the page, asking for the file's name.
inline constexpr plat::Rect kPrintToFileBox{230, 250, 570, 376};

// The window as the steps on the learner's way before frame `frame` left it.
WindowView WindowViewOf(const questions::QuestionTable& table, int frame);

// Where the bars the question's way shows from 视图 → 工具栏 (and 标记's, 自选图形's) stand over
// the page, on whichever frames they show: what the page's text keeps clear of.
std::vector<plat::Rect> BarsOverThePage(const questions::QuestionTable& table);

// A button of a floating bar under `place`: its name ("文本框") and how a text names it
// ("“控件工具箱”工具栏上的“文本框”按钮").
struct BarButton {
    std::string name;
    std::string words;
};
std::optional<BarButton> BarButtonAt(const WindowView& view, const plat::Rect& place);

// The glyphs the window's bars draw as text on their buttons (a button with an icon of its own
// draws that): each one the font has, as the check of the sample's pictures holds.
std::vector<std::string> BarGlyphs();

// Draws the view over the window painted with the page and its things; `tabs`, where the frame
// shows the document tabs (`one_tab` after the front document is closed; `front` the name the
// first tab reads, empty: 文档1).
void DrawWindowView(plat::gfx::Canvas& canvas, const WindowView& view,
                    const std::optional<plat::Rect>& tabs, bool one_tab,
                    const std::string& front = {});

// Draws what the window shows round the page of `scene`: the buttons its steps press for a
// command, then its view, arrangement, document tabs and floating bars.
void DrawWindowRound(plat::gfx::Canvas& canvas, const FrameScene& scene);

}  // namespace content
