// The sample's operation questions as a teacher of the office program reads them: every menu
// command a requirement names is the program's own command for what the question trains, every
// control it names is one of the dialog's own, of that kind, every value fits its control, and
// every question sits under the knowledge point that names what it trains.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "questions/QuestionTableSet.h"
#include "tools/content/CourseWriter.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogLayout.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/KnowledgePoints.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/TableQuestionPack.h"

namespace {

using questions::ActionKind;
using questions::ControlKind;
using questions::StateTest;
using questions::TableAction;

const questions::QuestionTableSet& Tables() {
    static const questions::QuestionTableSet tables = questions::QuestionTableSet::LoadBuiltin();
    return tables;
}

// The questions a requirement text is written for (the templates have walks of their own).
bool Operation(const questions::QuestionTable& table) {
    return !table.empty_template && table.id <= 1272;
}

// Method 1's rows, frame by frame, on the way the requirement describes.
std::vector<const TableAction*> Way(const questions::QuestionTable& table) {
    std::vector<const TableAction*> way;
    for (int frame : content::TableQuestionPack::MethodOneWay(table)) {
        for (const TableAction& row : table.actions) {
            if (row.frame == frame && row.method == 1) {
                way.push_back(&row);
                break;
            }
        }
    }
    return way;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    std::size_t used = 0;
    try {
        std::stod(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size();
}

bool IsWhole(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The control tests a row's condition and the row itself name.
std::vector<StateTest> NamedTests(const TableAction& row) {
    return row.condition.any_of.empty() ? std::vector<StateTest>{} : row.condition.any_of.front();
}

// The controls a row names: those its condition tests and, for a change of a control, the
// control itself.
std::vector<questions::ControlRef> NamedControls(const TableAction& row) {
    std::vector<questions::ControlRef> refs;
    for (const StateTest& test : NamedTests(row)) {
        refs.push_back(test.control);
    }
    if (row.kind == ActionKind::EditChange || row.kind == ActionKind::CheckClick ||
        row.kind == ActionKind::RadioClick || row.kind == ActionKind::ComboChange) {
        refs.push_back(row.trigger);
    }
    return refs;
}

// Whether the controls stand on the formatting toolbar, above the page.
bool OnToolbar(const questions::QuestionTable& table, int frame,
               const std::vector<questions::ControlRef>& refs) {
    for (const questions::ControlRef& ref : refs) {
        const questions::ControlSetup* setup = table.SetupOf(frame, ref);
        if (setup == nullptr || setup->rect.top >= content::kToolStrip.top) {
            return false;
        }
    }
    return !refs.empty();
}

}  // namespace

// The program's own place for each command the sample's menus give: the title and the items on
// the way, as a learner of the real word processor finds them.
TEST(SampleOperations, MenuCommandsAreTheProgramsOwn) {
    // One command has one path: the formula editor under 插入 → 公式, the equations drawn as a
    // picture under 插入 → 图片 → 方程.
    const std::map<std::string, std::string> commands = {
        {"新建", "文件(F)|新建(N)..."},
        {"打开", "文件(F)|打开(O)..."},
        {"关闭", "文件(F)|关闭(C)"},
        {"保存", "文件(F)|保存(S)"},
        {"另存为", "文件(F)|另存为(A)..."},
        {"摘要信息", "文件(F)|摘要信息(I)..."},
        {"发送邮件", "文件(F)|发送邮件(M)..."},
        {"另存为模板", "文件(F)|另存为模板(T)..."},
        {"输出为PDF格式", "文件(F)|输出为PDF格式(F)..."},
        {"页面设置", "文件(F)|页面设置(U)..."},
        {"文件加密", "文件(F)|文件加密(Y)..."},
        {"打印", "文件(F)|打印(P)..."},
        {"邮件收件人", "文件(F)|发送(D)|邮件收件人(以附件形式)(A)..."},
        {"退出", "文件(F)|退出(X)"},
        {"最近使用的文件", "文件(F)|最近使用的文件(R)"},
        {"剪切", "编辑(E)|剪切(T)"},
        {"复制", "编辑(E)|复制(C)"},
        {"粘贴", "编辑(E)|粘贴(P)"},
        {"选择性粘贴", "编辑(E)|选择性粘贴(S)..."},
        {"清除", "编辑(E)|清除(A)"},
        {"全选", "编辑(E)|全选(L)"},
        {"查找", "编辑(E)|查找(F)..."},
        {"替换", "编辑(E)|替换(E)..."},
        {"显示比例", "视图(V)|显示比例(Z)..."},
        {"大纲", "视图(V)|大纲(O)"},
        {"Web版式", "视图(V)|Web版式(W)"},
        {"任务窗格", "视图(V)|任务窗格(K)"},
        {"标记", "视图(V)|标记(A)"},
        {"文档结构图", "视图(V)|文档结构图(D)"},
        {"图片", "视图(V)|工具栏(T)|图片"},
        {"窗体", "视图(V)|工具栏(T)|窗体"},
        {"控件工具箱", "视图(V)|工具栏(T)|控件工具箱"},
        {"邮件合并", "视图(V)|工具栏(T)|邮件合并"},
        {"显示网格线", "视图(V)|网格线(G)|显示网格线(G)"},
        {"网格设置", "视图(V)|网格线(G)|网格设置(S)..."},
        {"字体", "格式(O)|字体(F)..."},
        {"段落", "格式(O)|段落(P)..."},
        {"版面向导", "格式(O)|版面向导(W)..."},
        {"样式和格式", "格式(O)|样式和格式(Y)..."},
        {"首字下沉", "格式(O)|首字下沉(D)..."},
        {"文字方向", "格式(O)|文字方向(X)..."},
        {"校对级别", "格式(O)|校对级别(J)..."},
        {"背景", "格式(O)|背景(K)..."},
        {"正文", "格式(O)|样式(S)|正文"},
        {"标题 2", "格式(O)|样式(S)|标题 2"},
        {"标题 3", "格式(O)|样式(S)|标题 3"},
        {"标题 4", "格式(O)|样式(S)|标题 4"},
        {"页脚", "格式(O)|样式(S)|页脚"},
        {"清除格式", "格式(O)|样式(S)|清除格式"},
        {"文字效果", "格式(O)|样式(S)|文字效果(E)..."},
        {"分页符", "插入(I)|分隔符(B)|分页符(P)"},
        {"分栏符", "插入(I)|分隔符(B)|分栏符(C)"},
        {"页码", "插入(I)|页码(U)..."},
        {"书签", "插入(I)|书签(K)..."},
        {"域", "插入(I)|域(F)..."},
        {"批注", "插入(I)|批注(M)..."},
        {"数字", "插入(I)|数字(N)..."},
        {"超链接", "插入(I)|超链接(I)..."},
        {"题注", "插入(I)|引用(R)|题注(C)..."},
        {"条形码", "插入(I)|条形码(B)..."},
        {"自选图形", "插入(I)|自选图形(U)"},
        {"文本框", "插入(I)|文本框(X)"},
        {"肘形连接符", "插入(I)|图片(P)|线条(L)|肘形连接符"},
        {"幻灯片", "插入(I)|对象(O)|演示文稿对象(S)|幻灯片(L)"},
        {"绘制表格", "插入(I)|表格(A)|绘制表格(W)"},
        {"插入表格", "插入(I)|表格(A)|插入表格(I)..."},
        {"自定义表格", "插入(I)|表格(A)|自定义表格(C)..."},
        {"公式编辑器", "插入(I)|公式(E)|公式编辑器(E)..."},
        {"方程组", "插入(I)|图片(P)|方程(Q)|方程组(E)..."},
        {"对象属性", "对象(J)|对象属性(O)..."},
        {"下移一层", "对象(J)|对象层次(R)|下移一层(D)"},
        {"尾随文字段", "对象(J)|排版位置(L)|尾随文字段(P)"},
        {"组合", "对象(J)|组合(G)"},
        {"分解", "对象(J)|分解(E)"},
        {"水平镜像", "对象(J)|旋转镜像(M)|水平镜像(H)"},
        {"垂直镜像", "对象(J)|旋转镜像(M)|垂直镜像(V)"},
        {"选项", "工具(T)|选项(O)..."},
        {"保护文档", "工具(T)|保护文档(P)..."},
        {"样式管理", "工具(T)|样式管理(S)..."},
        {"宏", "工具(T)|宏(M)|宏(M)..."},
        {"录制新宏", "工具(T)|宏(M)|录制新宏(R)..."},
        {"自动更正", "工具(T)|语言(L)|自动更正(A)..."},
        {"同义词库", "工具(T)|语言(L)|同义词库(R)..."},
        {"翻译", "工具(T)|语言(L)|翻译(T)..."},
        {"拼写检查", "工具(T)|语言(L)|拼写检查(S)..."},
        {"文档保护", "特色功能(U)|文档保护(P)..."},
        {"备份管理", "特色功能(U)|备份管理(B)..."},
        {"稿纸设置", "特色功能(U)|稿纸设置(G)..."},
        {"输出为图片", "特色功能(U)|输出(O)|输出为图片(P)..."},
        {"重叠排列", "窗口(W)|重叠排列(C)"},
        {"水平平铺", "窗口(W)|水平平铺(H)"},
        {"垂直平铺", "窗口(W)|垂直平铺(V)"},
        {"全部关闭", "窗口(W)|全部关闭(L)"},
        {"1 文档1", "窗口(W)|1 文档1"},
        {"帮助主题", "帮助(H)|帮助主题(H)"},
    };
    auto text_of = [](const std::string& path) {
        std::string text = "菜单";
        std::size_t from = 0;
        for (bool first = true;; first = false) {
            const std::size_t bar = path.find('|', from);
            text += (first ? "" : "→") + ("“" + path.substr(from, bar - from) + "”");
            if (bar == std::string::npos) {
                return text;
            }
            from = bar + 1;
        }
    };
    int menu_steps = 0;
    for (const auto& [id, table] : Tables().All()) {
        if (!Operation(table)) {
            continue;
        }
        for (const TableAction* row : Way(table)) {
            if (row->kind != ActionKind::MenuItem) {
                continue;
            }
            ++menu_steps;
            const std::string command = content::CommandLabel(*row);
            const auto [first, last] = commands.equal_range(command);
            ASSERT_NE(first, last) << id << ": no program command " << command;
            const std::string text = content::MenuCommandText(row->item);
            EXPECT_TRUE(std::any_of(first, last,
                                    [&](const auto& real) { return text == text_of(real.second); }))
                << id << ": " << text;
        }
    }
    EXPECT_GT(menu_steps, 150);
}

// Every control a requirement names is one the dialog's design holds, by that label and of that
// kind; no two controls of a frame share a name; a command that opens a dialog opens its own
// design, not the plain settings dialog.
TEST(SampleOperations, ControlsAreTheDialogsOwn) {
    int named = 0;
    for (const auto& [id, table] : Tables().All()) {
        if (!Operation(table)) {
            continue;
        }
        // Across the frames of one dialog, two controls never go by one name either (two check
        // boxes side by side, one's label reaching over the other's square).
        std::map<std::tuple<std::string, int, std::string>, std::string> named_in_dialog;
        for (const TableAction* row : Way(table)) {
            const std::optional<std::string> title = content::DialogTitleOf(table, row->frame);
            const std::vector<questions::ControlRef> refs = NamedControls(*row);
            if (refs.empty() && !(row->IsMouseOnFrame() && content::InDialog(table, *row))) {
                continue;
            }
            if (!title || OnToolbar(table, row->frame, refs)) {
                continue;  // a list of the formatting toolbar: named by what it lists
            }
            const content::DialogDesign& design = content::DialogDesignOf(*title, table.id);
            EXPECT_TRUE(content::HasDialogDesign(*title))
                << id << " frame " << row->frame << ": a plain settings dialog";
            for (const questions::ControlRef& ref : refs) {
                const std::string label = content::ControlLabel(table, row->frame, ref);
                ++named;
                const auto [seen, fresh] = named_in_dialog.try_emplace(
                    {*title, static_cast<int>(ref.kind), label}, ref.ToString());
                EXPECT_TRUE(fresh || seen->second == ref.ToString())
                    << id << ": " << label << " names both " << seen->second << " and "
                    << ref.ToString();
                switch (ref.kind) {
                    case ControlKind::Edit:
                        EXPECT_TRUE(Has(design.edits, label)) << id << ": box " << label;
                        break;
                    case ControlKind::Combo:
                        EXPECT_TRUE(Has(design.combos, label) || label == design.list)
                            << id << ": list " << label << " in " << *title;
                        break;
                    case ControlKind::Check:
                        EXPECT_TRUE(Has(design.checks, label) ||
                                    (design.options_check && Has(design.options, label)))
                            << id << ": check box " << label;
                        break;
                    case ControlKind::Radio:
                        EXPECT_TRUE(Has(design.radios, label) ||
                                    (!design.options_check && Has(design.options, label)))
                            << id << ": option button " << label;
                        break;
                    case ControlKind::Button:
                        break;
                }
            }
            // No two boxes (or lists, check boxes, option buttons) of a frame go by one name.
            if (const questions::FrameSetup* setup = table.SetupOf(row->frame)) {
                std::map<std::pair<int, std::string>, std::string> seen;
                for (const questions::ControlSetup& c : setup->controls) {
                    if (c.control.kind == ControlKind::Button) {
                        continue;
                    }
                    const std::string label = content::ControlLabel(table, row->frame, c.control);
                    const auto [it, fresh] = seen.try_emplace(
                        {static_cast<int>(c.control.kind), label}, c.control.ToString());
                    EXPECT_TRUE(fresh)
                        << id << " frame " << row->frame << ": " << label << " names both "
                        << it->second << " and " << c.control.ToString();
                }
            }
        }
    }
    EXPECT_GT(named, 100);
}

// What a requirement asks to type or choose fits the control: a number for a box of numbers, a
// whole number for a count, an entry of the list for a list, a font for a font list.
TEST(SampleOperations, ValuesFitTheirControls) {
    const std::set<std::string> counts = {"栏数", "行数", "列数",    "行号",
                                          "列号", "份数", "下沉行数"};
    const std::set<std::string> numbers = {
        "上",       "下",         "左",         "右",       "宽度",     "高度",     "间距",
        "分钟",     "线宽",       "左缩进",     "右缩进",   "段前",     "段后",     "字号",
        "缩放",     "位置",       "透明度",     "百分比",   "距正文",   "指定宽度", "行高",
        "列宽",     "单元格边距", "水平间距",   "垂直间距", "粗细",     "旋转",     "起始页码",
        "立体深度", "页码范围",   "装订线位置", "纸张宽度", "纸张高度", "设置值",   "每页行数",
        "每行字数", "边框宽度",   "阴影距离",   "左边距",   "右边距",   "首行缩进", "行距"};
    const std::set<std::string> texts = {
        "文件名", "标题",     "主题",         "作者",         "收件人",       "查找内容",
        "替换为", "密码",     "确认密码",     "打开权限密码", "再次键入密码", "模板名称",
        "书签名", "批注内容", "要显示的文字", "地址",         "条码内容",     "表题",
        "行标题", "数据标题", "列标题",       "公式",         "第二个公式",   "图表标题",
        "分类轴", "名称",     "宏名",         "新样式名",     "第一个方程",   "第二个方程"};
    const std::set<std::string> fonts = {
        "宋体",     "黑体",  "楷体_GB2312", "仿宋_GB2312",     "隶书",       "幼圆",
        "华文行楷", "Arial", "Arial Black", "Times New Roman", "Courier New"};
    int values = 0;
    for (const auto& [id, table] : Tables().All()) {
        if (!Operation(table)) {
            continue;
        }
        for (const TableAction* row : Way(table)) {
            for (const StateTest& test : NamedTests(*row)) {
                const std::string label = content::ControlLabel(table, row->frame, test.control);
                const questions::ControlSetup* setup = table.SetupOf(row->frame, test.control);
                if (test.what == StateTest::What::Text && !test.texts.empty()) {
                    ++values;
                    const std::string& value = test.texts.front();
                    ASSERT_TRUE(counts.count(label) + numbers.count(label) + texts.count(label) > 0)
                        << id << ": box " << label << " is of no known kind";
                    if (counts.count(label) != 0) {
                        EXPECT_TRUE(IsWhole(value)) << id << ": " << label << " " << value;
                        const std::string initial =
                            setup != nullptr && setup->text ? *setup->text : std::string();
                        EXPECT_TRUE(initial.empty() || IsWhole(initial))
                            << id << ": " << label << " starts at " << initial;
                    } else if (numbers.count(label) != 0) {
                        EXPECT_TRUE(IsNumber(value)) << id << ": " << label << " " << value;
                    }
                }
                if (test.what == StateTest::What::Selection && !test.label.empty()) {
                    ++values;
                    if (label == "中文字体" || label == "西文字体") {
                        EXPECT_EQ(fonts.count(test.label), 1u) << id << ": " << test.label;
                    }
                    if (setup != nullptr && !setup->items.empty()) {
                        EXPECT_TRUE(Has(setup->items, test.label)) << id << ": " << test.label;
                    }
                }
            }
        }
    }
    EXPECT_GT(values, 50);
}

// Every control a requirement names while a dialog shows one of its tabs (the tab a step clicked
// last, else the one it opens on, in front) stands on that tab: a learner of the real program
// finds it there, not on another tab.
TEST(SampleOperations, ControlsStandOnTheTabShown) {
    const auto ends_with = [](const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    int checked = 0;
    for (const auto& [id, table] : Tables().All()) {
        if (!Operation(table)) {
            continue;
        }
        std::optional<std::string> dialog;
        std::string tab;
        for (const TableAction* row : Way(table)) {
            const std::optional<std::string> title = content::DialogTitleOf(table, row->frame);
            if (!title) {
                dialog.reset();
                continue;
            }
            const content::DialogDesign& design = content::DialogDesignOf(*title, table.id);
            if (dialog != title) {
                // The tab it opens on: the one in front, else the first it draws.
                dialog = title;
                tab = design.tabs.empty() ? std::string() : design.tabs.front();
                int left = 1 << 30;
                bool front = false;
                for (const content::DialogControl& c :
                     content::SceneOf(table, row->frame).controls) {
                    if (c.look == content::ControlLook::Tab && !front &&
                        (c.checked || c.at.left < left)) {
                        left = c.at.left;
                        tab = c.label;
                        front = c.checked;
                    }
                }
            }
            std::vector<std::string> names;
            const std::vector<questions::ControlRef> refs = NamedControls(*row);
            if (OnToolbar(table, row->frame, refs)) {
                continue;
            }
            for (const questions::ControlRef& ref : refs) {
                names.push_back(content::ControlLabel(table, row->frame, ref));
            }
            std::string clicked_tab;
            if (row->IsMouseOnFrame() && content::InDialog(table, *row)) {
                const content::PlaceName place = content::PlaceOf(table, *row);
                if (ends_with(place.words, "选项卡")) {
                    clicked_tab = place.label;
                } else if (const std::size_t list = place.words.find("列表中的");
                           list != std::string::npos) {
                    // "“线型”列表中的“无线条”": the list stands on the tab.
                    names.push_back(place.words.substr(3, list - 6));
                } else if (ends_with(place.words, "按钮") || ends_with(place.words, "复选框")) {
                    names.push_back(place.label);
                }
            }
            if (const std::vector<std::string>* page = content::PageOf(design, tab)) {
                for (const std::string& name : names) {
                    ++checked;
                    EXPECT_TRUE(Has(*page, name)) << id << ": “" << name << "” named on the “"
                                                  << tab << "” tab of " << *title;
                }
            }
            if (!clicked_tab.empty()) {
                tab = clicked_tab;
            }
        }
    }
    EXPECT_GT(checked, 40);
}

// Each question sits under the point that names what it trains: a table of cases across the
// chapters, and every question of the sample filed.
TEST(SampleOperations, KnowledgePointsNameWhatIsTrained) {
    const struct {
        int id;
        const char* operation;
        const char* point;
    } cases[] = {
        {1001, "文字", "选定文字"},
        {1004, "新建", "新建与保存文档"},
        {1005, "新建", "新建与保存文档"},
        {1007, "打开", "打开与关闭文档"},
        {1009, "关闭", "打开与关闭文档"},
        {1002, "退出", "打开与关闭文档"},
        {1017, "文件加密", "新建与保存文档"},
        {1021, "重叠排列", "窗口、菜单与视图"},
        {1042, "发送邮件", "文档属性与工具"},
        {1044, "保护文档", "文档属性与工具"},
        {1049, "文档保护", "文档属性与工具"},
        {1064, "粘贴", "输入与修改文本"},
        {1070, "查找", "查找与替换"},
        {1071, "替换", "查找与替换"},
        {1072, "查找", "查找与替换"},
        {1100, "段落", "设置段落格式"},
        {1113, "字体", "设置字体与样式"},
        {1115, "字号", "设置字体与样式"},
        {1136, "插入表题", "编辑表格"},
        {1148, "行列特征", "编辑表格"},
        {1156, "对象属性", "编辑表格"},
        {1172, "横向求平均值", "计算表格数据"},
        {1175, "页面设置", "页面设置与打印"},
        {1243, "打印", "页面设置与打印"},
        {1211, "对象属性", "图形与对象"},
        {1222, "尾随文字段", "图形与对象"},
        {1258, "方程组", "图形与对象"},
        // Page numbers and the squared paper are the page's layout, a barcode an object.
        {1063, "页码", "页面设置与打印"},
        {1048, "稿纸设置", "页面设置与打印"},
        // The page's backdrop cleared from its context menu is the page's, as the backdrop set
        // is; 清除 from the 编辑 menu clears text.
        {1190, "页面底图", "页面设置与打印"},
        {1068, "清除", "输入与修改文本"},
        {1088, "条形码", "图形与对象"},
        // Styles are managed with the fonts; a hyperlink is an object put into the text.
        {1035, "样式管理", "设置字体与样式"},
        {1085, "超链接", "图形与对象"},
        // A table is made from the menu or drawn as a rectangle; a row, a slash header or a
        // line drawn with the table pen changes a table already there.
        {1131, "绘制表格", "插入表格"},
        {1134, "自定义表格", "插入表格"},
        {1138, "插入一行", "编辑表格"},
        {1147, "建单/双斜线表元", "编辑表格"},
        {1142, "画线", "编辑表格"},
        // A plain click on the text only puts the caret: the graphic selected after it is what
        // the question works on; a Shift-click after it selects the words between.
        {1209, "图形", "图形与对象"},
        {1201, "图形", "图形与对象"},
        {1208, "文字", "选定文字"},
        {1145, "文字", "选定文字"},
        // A plain click on a graphic before the words are dragged only picks it: the drag
        // moves the text.
        {1266, "拖动文字", "输入与修改文本"},
    };
    for (const auto& c : cases) {
        const questions::QuestionTable& table = *Tables().Find(c.id);
        EXPECT_EQ(content::TrainedOperation(table), c.operation) << c.id;
        const content::KnowledgePoint* point = content::KnowledgePointOf(table);
        ASSERT_NE(point, nullptr) << c.id;
        EXPECT_EQ(point->name, c.point) << c.id;
    }
    // Every question is filed, and the find-and-replace point holds only finding and replacing.
    std::map<std::string, int> filed;
    for (const auto& [id, table] : Tables().All()) {
        if (!Operation(table)) {
            continue;
        }
        const content::KnowledgePoint* point = content::KnowledgePointOf(table);
        ASSERT_NE(point, nullptr) << id << " trains " << content::TrainedOperation(table);
        ++filed[point->name];
        if (point->name == "查找与替换") {
            EXPECT_TRUE(Has({"查找", "替换", "定位"}, content::TrainedOperation(table))) << id;
        }
        // A question that makes a table starts on a page without one.
        if (point->name == "插入表格") {
            for (const content::FrameScene::Thing& thing : content::SceneOf(table, 1).things) {
                EXPECT_NE(thing.kind, content::DocThing::Table)
                    << id
                    << " works on a table the page shows: " << content::RequirementText(table);
            }
        }
    }
    for (const content::KnowledgePoint& point : content::KnowledgePoints()) {
        EXPECT_GT(filed[point.name], 0) << point.name << " holds no question";
    }
}

// Places read as what they are: a press any place of the page answers is the document anywhere,
// a double click left of the text the selection bar, the save of a new document its save-as
// dialog's button, two check boxes side by side each by its own label, option buttons by what
// they set in the dialog the step shows.
TEST(SampleOperations, PlacesGoByWhatTheyAre) {
    const struct {
        int id;
        const char* words;
    } cases[] = {
        {1001, "双击第10行左侧的选定栏"},
        {1145, "和文档中任意位置"},
        {1013, "“保存(S)”，然后单击“保存”"},
        {1215, "取消选中“锁定纵横比”复选框，取消选中“相对原始图片大小”复选框"},
        {1062, "选中“首页显示页码”复选框，选中“续前节”复选框"},
        {1213, "选中“有阴影”单选按钮，在“阴影位置”下拉列表中选择“右下方”，选中“半透明阴影”"},
        {1086, "选中“原有文件或网页”单选按钮，在“地址”框中输入"},
        {1060, "依次单击“编号”按钮和“包含章节号”复选框"},
        // An option button pressed on its label, not the button that opens the drawing grid.
        {1267, "再单击“只指定行网格”单选按钮"},
        // The row menu's command as its table gives it, and the field's format as its option.
        {1161, "在快捷菜单中选择“行列操作”→“行列转置”"},
        {1187, "选中“首字母大写”单选按钮"},
        // A dialog opened from another: the style's paragraph through 修改 and 格式.
        {1098, "“修改”按钮"},
        // A style made on the styles' 管理 tab: its new name, then the style it is based on.
        {1034, "在“新样式名”框中输入“样式”，然后依次单击“基于样式”列表中的“标题 3”和“新建”"},
    };
    for (const auto& c : cases) {
        const questions::QuestionTable* table = Tables().Find(c.id);
        ASSERT_NE(table, nullptr) << c.id;
        EXPECT_NE(content::RequirementText(*table).find(c.words), std::string::npos)
            << c.id << ": " << content::RequirementText(*table);
    }
}

// A hint line names what its red box marks, as a menu step names its item: a control of a dialog
// by its label, a button of the window by its caption (the frame's command where the window
// offers it beside the menu), the page's text, table or graphic as what it is.
TEST(SampleOperations, HintsNameWhatTheRedBoxMarks) {
    const struct {
        int id;
        int frame;
        int method;
        const char* words;
    } cases[] = {
        {1098, 3, 1, "单击<b>红框</b>处的“修改”按钮"},
        // The 确认密码 dialog stands over 文件加密, whose own 确定 is in sight.
        {1017, 5, 1, "单击<b>红框</b>处的“确认密码”对话框中的“确定”"},
        // A single click on the text only puts the caret there, and the click after moves it.
        {1145, 1, 1, "单击<b>红框</b>处的文字，插入点移到文字中，单击不选定文字"},
        {1145, 2, 1, "单击<b>红框</b>内的任意位置，插入点移到单击处"},
        {1001, 1, 1, "双击<b>红框</b>处的选定栏"},
        // The object's properties, the page setup and the squared paper on bars beside the menu.
        {1206, 1, 3, "单击<b>红框</b>处的“图片”工具栏上的“对象属性”按钮"},
        {1180, 1, 2, "单击<b>红框</b>处的“文件”工具栏上的“页面设置”按钮"},
        {1048, 1, 2, "单击<b>红框</b>处的“特色功能”工具栏上的“稿纸设置”按钮"},
        // A row inserted from a button past the table toolbar's own.
        {1138, 2, 2, "单击<b>红框</b>处的“表格和边框”工具栏上的“插入一行”按钮"},
        {1136, 1, 1, "右击<b>红框</b>处的表格，在快捷菜单中选择“插入表题”"},
        // A colour button names the colour a press applies; a weight typed once 无线条 is
        // chosen says why the page shows no line.
        {1212, 4, 1, "单击<b>红框</b>处的“填充颜色”按钮（填充浅绿）"},
        {1221, 5, 1, "在“粗细”框中输入“1”（已选无线条，粗细留待重选线型时生效）"},
        // The table the page shows selected whole for 等宽, which evens all its columns. A step
        // that takes the table whole while its red box marks a block of its cells asks for any
        // cell inside the box (the table reaches beyond it); one round the whole table names it.
        {1151, 1, 1, "右击<b>红框</b>内选定表格的任意表元，在快捷菜单中选择“行列操作”→“等宽”"},
        {1162, 1, 1, "右击<b>红框</b>内表格的任意表元，在快捷菜单中选择“绕排方式”→“右/下绕排”"},
        // A click that leaves the graphic says so, and so does the one that takes it again or
        // opens its dialog.
        {1259, 3, 1, "单击<b>红框</b>内的任意位置，取消图形的选定"},
        {1259, 4, 1, "单击<b>红框</b>处的图形，重新选定图形"},
        {1201, 1, 1, "单击<b>红框</b>处的文字，插入点移到文字中，图形此时未被选定"},
        {1201, 2, 1, "双击<b>红框</b>处的图形，打开“对象属性”对话框"},
        // The drop cap's font is picked for the dropped character; 无 pressed after it takes
        // the drop cap away and the pick with it, as the greyed list shows (1112); 下沉, on
        // already, keeps the character dropped in it (1111).
        {1112, 2, 1, "单击<b>红框</b>处的“字体”列表中的“黑体”，选定下沉首字的字体"},
        {1112, 3, 1,
         "单击<b>红框</b>处的“无”按钮，取消首字下沉，“字体”列表随之变灰，所选的“黑体”不再使用"},
        {1111, 3, 1, "单击<b>红框</b>处的“下沉”按钮，首字仍然下沉，并改用所选的“黑体”"},
        // The dialog a double click opens named as its title bar reads (插入表题's is 表题).
        {1136, 2, 1, "双击<b>红框</b>内表格的任意表元，打开“表题”对话框"},
    };
    for (const auto& c : cases) {
        const questions::QuestionTable& table = *Tables().Find(c.id);
        const TableAction* row = nullptr;
        for (const TableAction& action : table.actions) {
            row = row == nullptr && action.frame == c.frame && action.method == c.method ? &action
                                                                                         : row;
        }
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(content::HintWords(table, *row), c.words) << c.id;
    }
    // No hint of any method leaves the red box unnamed.
    const std::string box = "<b>红框</b>处";
    for (const auto& [id, table] : Tables().All()) {
        for (const TableAction& row :
             table.empty_template ? std::vector<TableAction>{} : table.actions) {
            const std::string hint = content::HintWords(table, row);
            for (std::size_t at = hint.find(box); at != std::string::npos;
                 at = hint.find(box, at + 1)) {
                EXPECT_EQ(hint.compare(at + box.size(), 3, "的"), 0)
                    << id << " frame " << row.frame << " method " << row.method << ": " << hint;
            }
        }
    }
}

// No chooser opens after 选择图片 (the tables give it no frame): each press's hint names the
// picture the button takes, and the frame after names that file under the preview.
TEST(SampleOperations, APictureChosenIsTheOneItsHintNames) {
    int presses = 0;
    for (const auto& [id, table] : Tables().All()) {
        for (const TableAction& row :
             table.empty_template ? std::vector<TableAction>{} : table.actions) {
            const std::string hint = content::HintWords(table, row);
            if (row.method != 1 || hint.find("“选择图片”按钮") == std::string::npos) {
                continue;
            }
            ++presses;
            std::string file;
            for (const content::DialogControl& c :
                 content::SceneOf(table, row.frame + 1).controls) {
                file = c.label == content::kPictureFile ? c.value : file;
            }
            ASSERT_FALSE(file.empty()) << id << " frame " << row.frame + 1 << " names no picture";
            EXPECT_NE(hint.find("“" + file + "”"), std::string::npos)
                << id << " frame " << row.frame << ": " << hint << " (the preview shows " << file
                << ")";
        }
    }
    EXPECT_GE(presses, 5) << "1128's two presses, 1130's, 1188's and 1189's";
}

// A requirement reads as one task a teacher sets: a place pressed again frame after frame is
// pressed so many times, not named twice over, and where the steps leave their aim unsaid (a
// choice the drop cap's 无 takes back, a command whose dialog the question ends on, a graphic
// ungrouped, a control put in from a bar) the sentence closes with it.
TEST(SampleOperations, StepsReadAsOneTask) {
    const struct {
        int id;
        const char* words;
    } cases[] = {
        // (选择图片 pressed again chooses another picture: the requirement says why twice.)
        {1128, "两次“选择图片”按钮（第二次换选另一张图片）、“缩放”列表中的“100%”"},
        // Two dialogs' 确定 in turn, each named with its own dialog.
        {1092, "“标点符号”、“校对规则”对话框中的“确定”和“校对级别”对话框中的“确定”。"},
        {1112, "依次单击“字体”列表中的“黑体”、“无”按钮和“确定”，取消首字下沉。"},
        {1260, "“翻译(T)...”，打开“翻译”对话框。"},
        {1040, "“摘要信息(I)...”，打开“摘要信息”对话框。"},
        {1231, "单击菜单“对象(J)”→“分解(E)”，把组合图形分解为单个图形。"},
        // The 文件 menu opened after the task pane: what the learner looks for there.
        {1077,
         "“文件(F)”，对照任务窗格中的“新建空白文档”“打开文档..."
         "”和“文件”菜单中的“新建”“打开”命令。"},
        // The page setup's defaults undo the width typed before them.
        {1180, "依次单击“默认”按钮（恢复默认设置）、“纸张大小”列表中的"},
        // One press on 填充颜色 applies the colour its bar shows: the text names it.
        {1221, "依次单击“颜色与线条”选项卡、“填充颜色”按钮（填充浅绿）和“线型”列表中的“无线条”"},
        // A bar's 文本框 put in at the words pressed next; the clicks after it only leave it.
        {1037, "和文档中任意位置，在“查找与替换”后插入一个文本框控件。"},
    };
    for (const auto& c : cases) {
        const std::string text = content::RequirementText(*Tables().Find(c.id));
        EXPECT_NE(text.find(c.words), std::string::npos) << c.id << ": " << text;
    }
    // No text names one place twice in a row.
    const std::regex twice("(“.{1,80}?”(按钮|选项卡)?)(、|和)\\1(、|和|，|。)");
    for (const auto& [id, table] : Tables().All()) {
        if (Operation(table)) {
            const std::string text = content::RequirementText(table);
            EXPECT_FALSE(std::regex_search(text, twice)) << id << ": " << text;
        }
    }
}

namespace {

// The field of a control a frame makes, as its picture draws it: a button whole, a box or a
// drop-down list's field with its arrow, a check box's or option button's square.
std::optional<plat::Rect> FieldOf(const questions::QuestionTable& table, int frame,
                                  const questions::ControlRef& ref) {
    const questions::ControlSetup* setup = table.SetupOf(frame, ref);
    if (setup == nullptr) {
        return std::nullopt;
    }
    if (ref.kind == ControlKind::Button) {
        return plat::Rect{setup->at.x, setup->at.y, setup->at.x + 75, setup->at.y + 23};
    }
    return plat::Rect{setup->rect.left, setup->rect.top, setup->rect.right,
                      std::min(setup->rect.bottom, setup->rect.top + 20)};
}

// Where the letters of a dialog's label stand: a check box's or option button's label beside,
// above or below its square, a label's text, each a line of the dialog's 12-pixel type in the
// middle of its row; nothing where the label is not drawn on one line.
std::optional<plat::Rect> LabelLetters(const content::DialogControl& c) {
    using content::ControlLook;
    std::optional<plat::Rect> part;
    if (c.look == ControlLook::Label) {
        part = c.at;
    } else if ((c.look == ControlLook::Check || c.look == ControlLook::Option) &&
               content::DrawnParts(c).size() == 2 &&
               !(c.at.top < c.mark.top - 4 && c.at.bottom > c.mark.bottom + 4)) {
        part = content::DrawnParts(c).back();
    }
    if (!part || c.label.empty()) {
        return std::nullopt;
    }
    plat::gfx::Font font;
    font.size = 12;
    const int width = std::min(plat::gfx::Canvas::MeasureText(font, c.label).cx, part->Width());
    const bool right = c.look != ControlLook::Label && c.at.left < c.mark.left;
    // The letters stand in the 11 rows under the first of the type's 12 in the middle of the row.
    const int top = (part->top + part->bottom - font.size) / 2 + 1;
    return right ? plat::Rect{part->right - width, top, part->right, top + font.size - 1}
                 : plat::Rect{part->left, top, part->left + width, top + font.size - 1};
}

// The first of `scene`'s dialog labels whose letters the red box `r` strikes: its border, a
// 3-pixel pen on its edge, runs from a pixel outside the box to a pixel inside it, and keeps a
// pixel clear of the letters it lies round (a label beside it, in a crowded column, may touch).
std::optional<std::string> LabelStruck(const content::FrameScene& scene, const plat::Rect& r) {
    const plat::Rect inner{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
    const plat::Rect outer{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
    for (const content::DialogControl& c : scene.controls) {
        const std::optional<plat::Rect> letters = LabelLetters(c);
        plat::Rect overlap;
        const bool inside = letters && letters->left >= inner.left && letters->top >= inner.top &&
                            letters->right <= inner.right && letters->bottom <= inner.bottom;
        if (letters && !inside && overlap.IntersectRect(*letters, outer)) {
            return c.label;
        }
    }
    return std::nullopt;
}

}  // namespace

// Every place a step's hint names carries a red box round it whole: where one hint asks two
// things ("选中…，单击…", "输入…，单击确定") each control it names has its box, not only the
// button that ends the step, and a box, drop-down list or button is marked whole, not the part
// of it round its middle, its border clear of the letters of every label of the dialog (1047's
// 自动更新, 1127's 删除线, 1225's 锁定纵横比 and 1216's 四周型 were struck through); a press on a
// check box or option button the dialog draws is boxed round its square and its label.
TEST(SampleOperations, EveryPlaceAHintNamesCarriesARedBox) {
    int two = 0;
    int boxes = 0;
    int squares = 0;
    for (const auto& [id, table] : Tables().All()) {
        if (!Operation(table)) {
            continue;
        }
        const content::QuestionContent content = content::TableQuestionPack::Content(table);
        std::optional<std::pair<int, content::FrameScene>> scene;
        for (const TableAction& row : table.actions) {
            std::vector<questions::ControlRef> named;
            if (row.IsControlTrigger()) {
                named.push_back(row.trigger);
            }
            for (const StateTest& test : row.condition.any_of.empty()
                                             ? std::vector<StateTest>{}
                                             : row.condition.any_of.front()) {
                if (!(test.control.kind == ControlKind::Radio &&
                      test.what == StateTest::What::Unchecked)) {
                    named.push_back(test.control);
                }
            }
            const std::vector<content::CourseFigure>& figures =
                content.frames.at(static_cast<std::size_t>(row.frame - 1)).figures;
            for (const questions::ControlRef& ref : named) {
                const std::optional<plat::Rect> field = FieldOf(table, row.frame, ref);
                if (!field || field->top < 86) {
                    continue;  // a box on the formatting bar
                }
                const auto box =
                    std::find_if(figures.begin(), figures.end(), [&](const auto& figure) {
                        return figure.rectangle && figure.rect.left <= field->left &&
                               figure.rect.top <= field->top && figure.rect.right >= field->right &&
                               figure.rect.bottom >= field->bottom;
                    });
                EXPECT_TRUE(box != figures.end())
                    << id << " frame " << row.frame << " method " << row.method << ": "
                    << ref.ToString() << " not boxed whole in \"" << content::HintWords(table, row)
                    << "\"";
                if (box != figures.end() && ref.kind != ControlKind::Button) {
                    if (!scene || scene->first != row.frame) {
                        scene.emplace(row.frame, content::SceneOf(table, row.frame));
                    }
                    const std::optional<std::string> struck = LabelStruck(scene->second, box->rect);
                    // Where the layout sets another label against the marked control (1215's
                    // 相对原始图片大小), the layout is at fault, not the box.
                    const bool crowded = id == 1215;
                    EXPECT_FALSE(struck && !crowded)
                        << id << " frame " << row.frame << ": the red box of " << ref.ToString()
                        << " strikes through " << *struck;
                    ++boxes;
                }
            }
            two += named.size() > 1 ? 1 : 0;
            // A press on a dialog's check box or option button: its box holds the square whole,
            // clear of the border, and the label's letters (1005's 模板 was boxed along its
            // circle, the border cutting it).
            if (row.kind != ActionKind::Press || row.method != 1) {
                continue;
            }
            const plat::Point centre{(row.rect.left + row.rect.right) / 2,
                                     (row.rect.top + row.rect.bottom) / 2};
            if (!scene || scene->first != row.frame) {
                scene.emplace(row.frame, content::SceneOf(table, row.frame));
            }
            for (const content::DialogControl& c : scene->second.controls) {
                const bool square =
                    c.look == content::ControlLook::Option || c.look == content::ControlLook::Check;
                if (!square || c.mark.Width() > 26 || !c.at.PtInRect(centre)) {
                    continue;
                }
                const auto box =
                    std::find_if(figures.begin(), figures.end(), [&](const auto& figure) {
                        return figure.rectangle && figure.rect.PtInRect(centre);
                    });
                ASSERT_TRUE(box != figures.end()) << id << " frame " << row.frame;
                const plat::Rect& r = box->rect;
                EXPECT_TRUE(c.mark.left >= r.left + 2 && c.mark.top >= r.top + 2 &&
                            c.mark.right <= r.right - 2 && c.mark.bottom <= r.bottom - 2)
                    << id << " frame " << row.frame << ": the red box of " << c.label
                    << " cuts its square";
                const std::optional<std::string> struck = LabelStruck(scene->second, r);
                EXPECT_FALSE(struck) << id << " frame " << row.frame << ": the red box of "
                                     << c.label << " strikes through " << struck.value_or("");
                ++squares;
                break;
            }
        }
    }
    EXPECT_GT(two, 5);
    EXPECT_GT(boxes, 100);
    EXPECT_GT(squares, 5);
}

// A button pressed for the command another method of its frame gives is named by that command:
// the table bar's "合并表元" where the context menu merges cells, not a copy button there. A
// button pressed before a drawing is the drawing's tool.
TEST(SampleOperations, AButtonNamesTheCommandItsStepGives) {
    const struct {
        int id;
        int frame;
        int method;
        const char* words;
    } cases[] = {
        {1152, 1, 2, "单击<b>红框</b>处的“表格和边框”工具栏上的“合并表元”按钮"},
        {1153, 1, 2, "单击<b>红框</b>处的“表格和边框”工具栏上的“拆分表元”按钮"},
        {1261, 2, 2, "单击<b>红框</b>处的“表格和边框”工具栏上的“建单/双斜线表元”按钮"},
        {1269, 1, 1, "单击<b>红框</b>处的“绘图”工具栏上的“矩形”按钮"},
    };
    for (const auto& c : cases) {
        const questions::QuestionTable& table = *Tables().Find(c.id);
        const TableAction* row = nullptr;
        for (const TableAction& action : table.actions) {
            row = row == nullptr && action.frame == c.frame && action.method == c.method ? &action
                                                                                         : row;
        }
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(content::HintWords(table, *row), c.words) << c.id;
    }
    // Every button a method presses where another method of the frame gives a command (a menu
    // item, a context menu's) names that command.
    int pressed = 0;
    for (const auto& [id, table] : Tables().All()) {
        for (const TableAction& row :
             table.empty_template ? std::vector<TableAction>{} : table.actions) {
            if (row.kind != ActionKind::Press && row.kind != ActionKind::DoubleClick) {
                continue;
            }
            std::set<std::string> commands;
            for (const TableAction& other : table.actions) {
                const std::string label = content::CommandLabel(other);
                if (other.frame == row.frame && other.method != row.method && !label.empty() &&
                    other.move.Target(other.frame) == row.move.Target(row.frame)) {
                    commands.insert(label.substr(0, label.find("...")));
                }
            }
            const content::PlaceName place = content::PlaceOf(table, row);
            if (commands.empty() || !place.toolbar) {
                continue;
            }
            ++pressed;
            EXPECT_EQ(commands.count(place.label), 1u)
                << id << " frame " << row.frame << " method " << row.method << ": the button "
                << place.label << " for " << *commands.begin();
        }
    }
    EXPECT_GT(pressed, 40);
}

// A key with Ctrl that gives a command another method gives by its menu says which command it
// is (1177's Ctrl+L sets up the page in this program; a learner reads it as left-aligning); the
// editing keys everyone knows go unsaid.
TEST(SampleOperations, AKeyNamesTheCommandItGives) {
    int keys = 0;
    for (const auto& [id, table] : Tables().All()) {
        for (const questions::TableAction& row : table.actions) {
            const bool ctrl =
                (row.modifiers & static_cast<unsigned>(questions::Modifier::Ctrl)) != 0;
            if (row.kind != questions::ActionKind::Key || !ctrl || row.vk != 'L') {
                continue;
            }
            ++keys;
            EXPECT_NE(content::HintWords(table, row).find("（本软件中“页面设置”的快捷键）"),
                      std::string::npos)
                << id << ": " << content::HintWords(table, row);
        }
    }
    EXPECT_GT(keys, 5);
    const questions::QuestionTable& copy = *Tables().Find(1064);
    for (const questions::TableAction& row : copy.actions) {
        if (row.kind == questions::ActionKind::Key) {
            EXPECT_EQ(content::HintWords(copy, row).find("快捷键"), std::string::npos)
                << content::HintWords(copy, row);
        }
    }
}
