#include "tools/content/TaskGoals.h"

#include <optional>
#include <vector>

#include "tools/content/FramePlaces.h"
#include "tools/content/KnowledgePoints.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/WindowViews.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::TableAction;

// Method 1's rows on the way to the last frame.
std::vector<const TableAction*> Way(const questions::QuestionTable& table) {
    std::vector<const TableAction*> way;
    for (int frame : TableQuestionPack::MethodOneWay(table)) {
        for (const TableAction& row : table.actions) {
            if (row.frame == frame && row.method == 1) {
                way.push_back(&row);
                break;
            }
        }
    }
    return way;
}

}  // namespace

std::string TaskGoal(const questions::QuestionTable& table) {
    const std::vector<const TableAction*> way = Way(table);
    if (way.empty()) {
        return {};
    }
    // The drop-cap dialog's 无 takes the drop cap away, whatever was chosen before it; its 下沉
    // keeps the drop cap dropped, in the font chosen before it.
    if (TrainedOperation(table) == "首字下沉") {
        for (const TableAction* row : way) {
            if (row->IsMouseOnFrame() && InDialog(table, *row) &&
                PlaceOf(table, *row).label == "无") {
                return "取消首字下沉";
            }
        }
        for (const TableAction* row : way) {
            if (row->IsMouseOnFrame() && InDialog(table, *row) &&
                PlaceOf(table, *row).label == "下沉") {
                return "把下沉的首字改为所选字体";
            }
        }
    }
    // Ungrouping takes a grouped graphic apart into the graphics it was made of.
    if (TrainedOperation(table) == "分解") {
        return "把组合图形分解为单个图形";
    }
    // A bar's 文本框 chosen and then put in at a press on the text (1037): the clicks after it
    // only leave the control, so the task is the control put in there.
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        const TableAction& tool = *way[i];
        const TableAction& at = *way[i + 1];
        if (tool.kind != ActionKind::Press || at.kind != ActionKind::Press ||
            !OnPageText(table, at)) {
            continue;
        }
        const plat::Rect r{tool.rect.left, tool.rect.top, tool.rect.right + 1,
                           tool.rect.bottom + 1};
        const std::optional<BarButton> button = BarButtonAt(WindowViewOf(table, tool.frame), r);
        if (button && button->name == "文本框") {
            // (The words alone: the clause before names their line.)
            const std::string words = PlaceOf(table, at).words;
            const std::size_t quote = words.find("“");
            return "在" + (quote == std::string::npos ? words : words.substr(quote)) +
                   "后插入一个文本框控件";
        }
    }
    const TableAction& last = *way.back();
    // A way that shows the task pane and then opens the 文件 menu: the pane's links are the
    // menu's 新建 and 打开, which the learner finds there again.
    if (way.size() >= 2 && CommandLabel(*way[way.size() - 2]) == "任务窗格" &&
        last.kind == ActionKind::Press &&
        MenuTitleAt({last.rect.left, last.rect.top, last.rect.right + 1, last.rect.bottom + 1}) ==
            1) {
        return "对照任务窗格中的“新建空白文档”“打开文档...”和“文件”菜单中的“新建”“打开”命令";
    }
    // A way that ends on a command that opens a dialog ("翻译..."), with no step in the dialog:
    // the task is opening it.
    const std::string label = CommandLabel(last);
    const std::string item = last.kind == ActionKind::MenuItem ? MenuCommandText(last.item)
                             : last.kind == ActionKind::RightPress
                                 ? ContextCommandText(last.context_menu, last.command)
                                 : std::string();
    if (!label.empty() && item.find("...") != std::string::npos) {
        return "打开“" + label + "”对话框";
    }
    // So does a way that ends on a double click opening one (a graphic's 对象属性).
    if (last.kind == ActionKind::DoubleClick && !DialogTitleOf(table, last.frame)) {
        if (const std::optional<std::string> title =
                DialogTitleOf(table, last.move.Target(last.frame))) {
            return "打开“" + *title + "”对话框";
        }
    }
    return {};
}

}  // namespace content
