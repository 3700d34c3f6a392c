#include "tools/content/KnowledgePoints.h"

#include <utility>

#include "tools/content/FramePlaces.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/TemplateWalks.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::TableAction;

// The points, and the operations each files: commands by their bare labels, and "文字", "表格",
// "图形", "图片" for questions that act on the thing without a command.
struct PointOperations {
    KnowledgePoint point;
    std::vector<std::string> operations;
};

const std::vector<PointOperations>& Table() {
    static const std::vector<PointOperations> table = {
        {{1, 1, "新建与保存文档"},
         {"新建", "保存", "另存为", "文件加密", "输出为PDF格式", "另存为模板", "输出为图片",
          "备份管理"}},
        {{1, 2, "打开与关闭文档"}, {"打开", "关闭", "全部关闭", "最近使用的文件", "退出"}},
        {{1, 3, "窗口、菜单与视图"},
         {"菜单栏",   "下一页",     "标尺",       "重叠排列",   "水平平铺", "垂直平铺",
          "新建窗口", "1 文档1",    "显示比例",   "页面",       "大纲",     "Web版式",
          "任务窗格", "标记",       "文档结构图", "显示网格线", "网格设置", "图片",
          "窗体",     "控件工具箱", "邮件合并",   "帮助主题"}},
        {{1, 4, "文档属性与工具"},
         {"摘要信息", "属性", "发送邮件", "邮件收件人", "选项", "宏", "录制新宏", "自动更正",
          "同义词库", "翻译", "拼写检查", "校对级别", "文档保护", "保护文档"}},
        {{1, 5, "选定文字"}, {"文字"}},
        {{2, 1, "输入与修改文本"},
         {"复制", "剪切", "粘贴", "选择性粘贴", "清除", "全选", "批注", "数字", "书签", "域",
          "题注", "拖动文字", "移动光标"}},
        {{2, 2, "查找与替换"}, {"查找", "替换", "定位"}},
        {{2, 3, "设置字体与样式"},
         {"字体", "字号", "样式", "正文", "标题 2", "标题 3", "标题 4", "页脚", "清除格式",
          "文字效果", "样式和格式", "样式管理", "新建样式", "修改样式", "删除样式", "首字下沉",
          "文字方向"}},
        {{2, 4, "设置段落格式"}, {"段落", "分栏"}},
        // Making a table; what is done to a table once made (a row, a title or a slash added, a
        // line erased) is table editing.
        {{3, 1, "插入表格"}, {"绘制表格", "插入表格", "自定义表格"}},
        {{3, 2, "编辑表格"},
         {"表格",     "插入一行",        "插入一列",     "插入表题",     "擦除",
          "绘制斜线", "建单/双斜线表元", "删除本行",     "删除本列",     "行列特征",
          "表框特征", "表格外观",        "表格样式",     "等宽",         "合并表元",
          "拆分表元", "行列转置",        "平均分布各行", "平均分布各列", "剪取行",
          "粘贴行",   "剪取列",          "粘贴列",       "复制行",       "复制列",
          "画线",     "画任意斜线",      "擦线"}},
        {{3, 3, "计算表格数据"}, {"横向求和", "横向求平均值", "自动填充数据", "创建图表"}},
        {{4, 1, "页面设置与打印"},
         {"页面设置", "稿纸设置", "页码", "打印", "分页符", "分栏符", "背景", "边框和底纹",
          "版面向导", "页面底图"}},
        {{4, 2, "图形与对象"},
         {"对象属性",   "两边不绕排", "不影响排文", "右/下绕排", "尾随文字段", "自选图形", "文本框",
          "公式编辑器", "灰度",       "矩形",       "椭圆",      "下移一层",   "组合",     "分解",
          "水平镜像",   "垂直镜像",   "肘形连接符", "幻灯片",    "尺寸标注",   "在文字下", "图形",
          "图片对象",   "条形码",     "方程组",     "超链接"}},
    };
    return table;
}

const TableAction* MethodOne(const questions::QuestionTable& table, int frame) {
    for (const TableAction& action : table.actions) {
        if (action.frame == frame && action.method == 1) {
            return &action;
        }
    }
    return nullptr;
}

// The editing command a key gives (Ctrl+C copies); empty for a key that moves the caret.
std::string KeyCommand(const TableAction& row) {
    if ((row.modifiers & static_cast<unsigned>(questions::Modifier::Ctrl)) == 0) {
        return {};
    }
    switch (row.vk) {
        case 'C':
            return "复制";
        case 'X':
            return "剪切";
        case 'V':
            return "粘贴";
        case 'A':
            return "全选";
        default:
            return {};
    }
}

// Whether the frame's control stands on the formatting toolbar, above the page.
bool OnToolbar(const questions::QuestionTable& table, int frame, const questions::ControlRef& ref) {
    if (const questions::FrameSetup* setup = table.SetupOf(frame)) {
        for (const questions::ControlSetup& control : setup->controls) {
            if (control.control == ref) {
                return control.rect.top < kToolStrip.top;
            }
        }
    }
    return false;
}

// Whether a place the question acts on is a table.
bool ActsOnTable(const questions::QuestionTable& table) {
    for (const TableAction& row : table.actions) {
        if (row.IsMouseOnFrame() && !InDialog(table, row) && PlaceOf(table, row).label == "表格") {
            return true;
        }
    }
    return false;
}

// Whether the question draws a line with the table pen: a line splits the cells of a table
// already there, where a rectangle makes a table.
bool DrawsALine(const questions::QuestionTable& table) {
    for (const TableAction& row : table.actions) {
        if (row.kind == ActionKind::Draw && row.shape == questions::DrawnShape::Line) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<KnowledgePoint>& KnowledgePoints() {
    static const std::vector<KnowledgePoint> points = [] {
        std::vector<KnowledgePoint> all;
        for (const PointOperations& row : Table()) {
            all.push_back(row.point);
        }
        return all;
    }();
    return points;
}

std::string TrainedOperation(const questions::QuestionTable& table) {
    std::string command;
    std::string thing;
    bool caret_only = false;
    bool clicked = false;  // the thing named by a plain click alone
    for (int frame : TableQuestionPack::MethodOneWay(table)) {
        const TableAction* row = MethodOne(table, frame);
        if (row == nullptr) {
            break;
        }
        if (std::string label = CommandLabel(*row); !label.empty()) {
            // The page's context menu files the commands of its backdrop's submenu (设置,
            // 清除) under the backdrop, whatever their own names (清除 is text editing).
            const bool backdrop = row->kind == ActionKind::RightPress &&
                                  ContextSubmenu(row->context_menu, row->command) == "页面底图";
            command = backdrop ? "页面底图" : label;
            continue;
        }
        if (row->kind == ActionKind::Key) {
            command = KeyCommand(*row).empty() ? command : KeyCommand(*row);
            thing = thing.empty() ? "移动光标" : thing;
            continue;
        }
        if (row->kind == ActionKind::ComboChange && command.empty() &&
            OnToolbar(table, frame, row->trigger)) {
            // A list of a toolbar (the formatting toolbar's 字号 or 样式 box).
            command = ControlLabel(table, frame, row->trigger);
            continue;
        }
        if (row->kind == ActionKind::Drop) {
            // Words dragged after a plain click (on the text, or on a graphic beside them):
            // the click only sets the caret or ends the typing in the graphic, the drag moves
            // the text (1266).
            const bool words = !row->IsMouseOnFrame() || PlaceOf(table, *row).label == "文字";
            thing = thing.empty() || (clicked && words) ? "拖动文字" : thing;
            continue;
        }
        const PlaceName place = row->IsMouseOnFrame() ? PlaceOf(table, *row) : PlaceName{};
        if (place.own_label && !InDialog(table, *row)) {
            thing = thing.empty() ? "菜单栏" : thing;
        } else if (place.toolbar && place.label != "工具栏") {
            command = place.label;
        } else if ((thing.empty() ||
                    (caret_only && (place.label == "图形" || place.label == "图片"))) &&
                   !place.label.empty() && !InDialog(table, *row)) {
            thing =
                row->kind == ActionKind::Drop && place.label == "文字" ? "拖动文字" : place.label;
            // A plain click on the text only puts the caret there: a graphic or picture the
            // steps select after it is what the question works on (1209).
            clicked = row->kind == ActionKind::Press && row->modifiers == 0;
            caret_only = thing == "文字" && clicked;
        }
    }
    return command.empty() ? thing : command;
}

const KnowledgePoint* PointOfOperation(const std::string& operation) {
    for (const PointOperations& row : Table()) {
        for (const std::string& name : row.operations) {
            if (name == operation) {
                return &row.point;
            }
        }
    }
    return nullptr;
}

const KnowledgePoint* KnowledgePointOf(const questions::QuestionTable& table) {
    // A demonstration is filed by what it shows.
    if (const TemplateWalk* walk = table.empty_template ? TemplateWalks::Find(table.id) : nullptr) {
        return &TemplateWalks::Point(*walk);
    }
    const KnowledgePoint* point = PointOfOperation(TrainedOperation(table));
    // A table is an object too: its properties, wrapping and place are table editing, and so is
    // clearing, copying or pasting what a table holds.
    if (point != nullptr && point->chapter != 3 && point->name != "选定文字" &&
        ActsOnTable(table)) {
        return PointOfOperation("表格");
    }
    // The table tools used on a table the page shows already change it: table editing.
    if (point != nullptr && point->name == "插入表格" &&
        (ActsOnTable(table) || DrawsALine(table))) {
        return PointOfOperation("表格");
    }
    return point;
}

}  // namespace content
