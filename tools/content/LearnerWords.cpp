#include "tools/content/LearnerWords.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "questions/ContextMenuSet.h"
#include "tools/content/CommandPlaces.h"
#include "tools/content/DialogButtons.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogLayout.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/KnowledgePoints.h"
#include "tools/content/OrvixMenuLabels.h"
#include "tools/content/PageDocument.h"
#include "tools/content/PageTable.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/TaskGoals.h"
#include "tools/content/TemplateWalks.h"
#include "tools/content/TrainedTasks.h"
#include "tools/content/WindowViews.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::ControlKind;
using questions::StateTest;
using questions::TableAction;

// A menu label without its shortcut key ("保存(S)\tCtrl+S" -> "保存(S)").
std::string WithoutShortcut(const std::string& label) {
    return label.substr(0, label.find('\t'));
}

std::string Quoted(const std::string& text) {
    return "“" + text + "”";
}

// Where a print dialog's box holds what the learner did not type, where it comes from: 份数
// opening on more than one copy keeps the copies of the last print, as the program keeps them
// until it closes; 页码范围 chosen fills its box with the page the insertion point is on (the
// document's one page, 第1页 on the status bar).
std::string PrintBoxWords(const questions::QuestionTable& table, int frame, const StateTest& test,
                          const std::string& label) {
    if (DialogTitleOf(table, frame) != "打印") {
        return {};
    }
    if (label == "份数" && test.what == StateTest::What::Text) {
        const questions::ControlSetup* setup = table.SetupOf(frame, test.control);
        const std::string was = setup != nullptr ? setup->text.value_or("") : "";
        return was.empty() || was == "1" ? std::string()
                                         : "（框中的" + Quoted(was) + "是上次打印的份数）";
    }
    return label == "页码范围" && test.what == StateTest::What::Checked
               ? "（右边的框自动填入插入点所在的第1页）"
               : std::string();
}

// The clause a single control test asks for, naming the control by its label in the dialog.
std::string TestWords(const questions::QuestionTable& table, int frame, const StateTest& test) {
    const bool radio = test.control.kind == ControlKind::Radio;
    const std::string label = ControlLabel(table, frame, test.control);
    const std::string name = Quoted(label);
    const std::string print = PrintBoxWords(table, frame, test, label);
    switch (test.what) {
        case StateTest::What::Text:
            return test.texts.empty()
                       ? "清空" + name + "框"
                       : "在" + name + "框中输入" + Quoted(test.texts.front()) + print;
        case StateTest::What::Checked:
            return "选中" + name + (radio ? "单选按钮" : "复选框") + print;
        case StateTest::What::Unchecked:
            return "取消选中" + name + (radio ? "单选按钮" : "复选框");
        case StateTest::What::Selection: {
            std::string label = test.label;
            const questions::ControlSetup* setup = table.SetupOf(frame, test.control);
            if (label.empty() && setup != nullptr && test.selection >= 0 &&
                test.selection < static_cast<int>(setup->items.size())) {
                label = setup->items[test.selection];
            }
            return label.empty() ? "在" + name + "下拉列表中选择正确的项"
                                 : "在" + name + "下拉列表中选择" + Quoted(label);
        }
    }
    return {};
}

// The clauses of the condition's first alternative, in the table's order. A radio button that
// must stay clear needs no clause: choosing the right one clears it.
std::vector<std::string> ConditionWords(const questions::QuestionTable& table,
                                        const TableAction& action) {
    std::vector<std::string> words;
    if (action.condition.any_of.empty()) {
        return words;
    }
    const std::vector<StateTest>& tests = action.condition.any_of.front();
    for (const StateTest& test : tests) {
        if (test.control.kind == ControlKind::Radio && test.what == StateTest::What::Unchecked) {
            continue;
        }
        words.push_back(TestWords(table, action.frame, test));
    }
    return words;
}

std::string Joined(const std::vector<std::string>& clauses) {
    std::string text;
    for (const std::string& clause : clauses) {
        text += (text.empty() ? "" : "，") + clause;
    }
    return text;
}

// What a control's own event asks for: the condition's clauses, or a plain word for the control.
std::string ControlWords(const questions::QuestionTable& table, const TableAction& action) {
    const std::string condition = Joined(ConditionWords(table, action));
    const std::string name = Quoted(ControlLabel(table, action.frame, action.trigger));
    switch (action.kind) {
        case ActionKind::EditChange:
            return condition.empty() ? "在" + name + "框中输入正确的内容" : condition;
        case ActionKind::CheckClick:
            return condition.empty() ? "单击" + name + "复选框" : condition;
        case ActionKind::RadioClick:
            return condition.empty() ? "单击" + name + "单选按钮" : condition;
        case ActionKind::ComboChange:
            return condition.empty() ? "在" + name + "下拉列表中选择正确的项" : condition;
        case ActionKind::ButtonClick: {
            const questions::ControlSetup* setup = table.SetupOf(action.frame, action.trigger);
            const std::string button =
                "单击" + Quoted(setup != nullptr ? ButtonCaption(setup->picture_stem) : "确定") +
                "按钮";
            return condition.empty() ? button : condition + "，" + button;
        }
        default:
            return {};
    }
}

std::string ShiftWords(const questions::QuestionTable& table, const TableAction& action,
                       bool hint) {
    if (!CarriesSelection(table, action)) {
        return {};
    }
    return hint ? "按住<b>Shift</b>键，" : "按住Shift键，";
}

// Which dialog a button pressed in a dialog opened over another belongs to, where one beneath
// shows a button of the same caption ("“加密类型”对话框中的"): both stand in sight, and the
// learner presses the top one's. Empty for any other place.
std::string InWhichDialog(const questions::QuestionTable& table, const TableAction& action,
                          const PlaceName& place) {
    const FrameScene scene = DialogSceneOf(table, action.frame);
    const auto button = [&place](const std::vector<DialogControl>& controls) {
        return std::any_of(controls.begin(), controls.end(), [&place](const DialogControl& c) {
            return c.look == ControlLook::Button && c.label == place.label;
        });
    };
    if (scene.dialog_title.empty() || !button(scene.controls)) {
        return {};
    }
    const bool beneath =
        std::any_of(scene.under.begin(), scene.under.end(),
                    [&button](const FrameScene::Under& u) { return button(u.controls); });
    return beneath ? "“" + scene.dialog_title + "”对话框中的" : std::string();
}

// How a requirement names the place a row acts on; a button that sets the dialog back to its
// defaults says so, as what was entered before it is gone, and a colour button names the colour
// a press applies, the one its bar shows.
std::string PlaceWords(const questions::QuestionTable& table, const TableAction& action) {
    const PlaceName place = PlaceOf(table, action);
    if (!InDialog(table, action)) {
        return place.words;
    }
    if (place.label == "默认") {
        return place.words + "（恢复默认设置）";
    }
    if (place.label == "填充颜色") {
        return place.words + "（填充" + kPickedColour + "）";
    }
    return InWhichDialog(table, action, place) + place.words;
}

// What the red box of a hint marks outside a dialog, by what the frame draws there: a button by
// its caption ("“对象属性”按钮"), a menu title by its text, the page's text, table, graphic or
// picture, the selection bar, the ruler, the document anywhere.
std::string WindowPlaceWords(const questions::QuestionTable& table, const TableAction& action) {
    if (std::optional<CommandButton> button = CommandButtonOf(table, action)) {
        return CommandButtonWords(*button);
    }
    const PlaceName place = PlaceOf(table, action);
    if (place.label == "文档") {
        return "文档中任意位置";
    }
    if (place.own_label) {
        return Quoted(place.label);
    }
    if (place.words.find("按钮") != std::string::npos) {
        return Quoted(place.label) + "按钮";
    }
    if (place.words.find("选定栏") != std::string::npos) {
        return "选定栏";
    }
    if (place.words == kCellsSelectedWords) {
        return "选定单元格";
    }
    if (place.words == kTableSelectedWords) {
        return "选定表格";
    }
    // A graphic among others by the form that tells it from them (圆形, 椭圆).
    if (place.label == "图形" || place.label == "图片") {
        return place.words;
    }
    return place.label;
}

// What a key with Ctrl stands for where another method of its frame gives a command ("（“打印”
// 的快捷键）"): the program's keys are its own, not the ones the learner may know from elsewhere.
// A key other word processors give to aligning the paragraph (Ctrl+L, E, R, J) is named as this
// program's ("（本软件中“页面设置”的快捷键）"), so the learner reads it as no slip for 左对齐. The
// editing keys everyone knows (Ctrl+C, X, V, A, Z) go unsaid.
std::string ShortcutOf(const questions::QuestionTable& table, const TableAction& key) {
    const bool ctrl = (key.modifiers & static_cast<unsigned>(questions::Modifier::Ctrl)) != 0;
    if (!ctrl || std::string("CXVAZ").find(static_cast<char>(key.vk)) != std::string::npos) {
        return {};
    }
    for (const TableAction& row : table.actions) {
        if (row.frame == key.frame && &row != &key &&
            row.move.Target(row.frame) == key.move.Target(key.frame) &&
            (row.kind == ActionKind::MenuItem || row.kind == ActionKind::RightPress)) {
            if (const std::string label = CommandLabel(row); !label.empty()) {
                const bool aligns_elsewhere =
                    std::string("LERJ").find(static_cast<char>(key.vk)) != std::string::npos;
                return std::string("（") + (aligns_elsewhere ? "本软件中" : "") + "“" + label +
                       "”的快捷键）";
            }
        }
    }
    return {};
}

// Whether `action`, pressing the place `words` names, presses 选择图片 right after the frame that
// pressed it: it chooses another picture in place of the one the preview shows, as its hint says.
bool ChosenAgain(const questions::QuestionTable& table, const TableAction& action,
                 const std::string& words) {
    if (!words.starts_with("“选择图片”")) {
        return false;
    }
    return std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& row) {
        return row.frame == action.frame - 1 && row.kind == ActionKind::Press &&
               PlaceWords(table, row) == words;
    });
}

// Which picture a press of 选择图片 takes, where its hint says it: no file dialog opens, the
// button takes the picture chosen last (the sample's landscape), a press again the next one,
// each named as the preview names it.
std::string PictureTakenWords(const std::string& words, bool again) {
    if (!words.starts_with("“选择图片”")) {
        return {};
    }
    const std::string file = PictureFileOf({.chosen = again ? 2 : 1});
    return again ? "，换选另一张图片“" + file + "”" : "，选用上次选过的图片“" + file + "”";
}

// Which bookmark the link dialog's 书签 place takes, where its hint says it: the list shows the
// notice's bookmarks under 书签, and the place takes the first of them, which the 地址 box then
// shows.
std::string BookmarkTakenWords(const questions::QuestionTable& table, const TableAction& action,
                               const std::string& at) {
    const std::optional<std::string> command = DialogTitleOf(table, action.frame);
    if (at != "“查找范围”列表中的“书签”" || !command ||
        DialogDesignOf(*command, table.id).title != "插入超链接") {
        return {};
    }
    return "，选用其下的书签“" + DialogDesignOf("书签").items.front() + "”";
}

// What a press in the drop cap dialog does with the font its list picks, where its hint says
// it: the font is the dropped character's; 无 pressed after a pick takes the drop cap away,
// greying the list, so the font picked no longer applies (1112's 黑体), and 下沉, already on as
// the document's drop cap has it, keeps the character dropped in the font picked (1111's).
std::string DropCapFontWords(const questions::QuestionTable& table, const TableAction& action,
                             const std::string& words) {
    static const std::string kFontItem = "“字体”列表中的";
    if (action.method != 1 || DialogTitleOf(table, action.frame) != "首字下沉") {
        return {};
    }
    if (words.starts_with(kFontItem)) {
        return "，选定下沉首字的字体";
    }
    const std::string position = PlaceOf(table, action).label;
    if (position != "无" && position != "下沉") {
        return {};
    }
    for (const TableAction& row : table.actions) {
        if (row.method == 1 && row.frame < action.frame && row.kind == ActionKind::Press &&
            DialogTitleOf(table, row.frame) == "首字下沉") {
            if (const std::string font = PlaceWords(table, row); font.starts_with(kFontItem)) {
                const std::string picked = font.substr(kFontItem.size());
                return position == "无"
                           ? "，取消首字下沉，“字体”列表随之变灰，所选的" + picked + "不再使用"
                           : "，首字仍然下沉，并改用所选的" + picked;
            }
        }
    }
    return {};
}

// What a kind picked in the object dialog's 线型 list changes where its 虚实 box names another
// (1219's dashed ellipse made solid): the line's kind, which 虚实 then names, so that the list
// and the box read as one setting.
std::string LineKindWords(const questions::QuestionTable& table, const TableAction& action,
                          const std::string& at) {
    const std::string list = "“线型”列表中的“";
    if (!at.starts_with(list) || !at.ends_with("”")) {
        return {};
    }
    const std::optional<std::string> title = DialogTitleOf(table, action.frame);
    if (title != "对象属性") {
        return {};
    }
    const std::string kind = at.substr(list.size(), at.size() - list.size() - 3);
    for (const auto& [label, entry] : DialogDesignOf(*title, table.id).shown) {
        if (label == "虚实" && entry != kind) {
            return "，线条由“" + entry + "”改为“" + kind + "”，“虚实”框随之显示“" + kind + "”";
        }
    }
    return {};
}

// Whether method 1 clicked the ruler (setting a tab stop) on a frame before `action`'s: a click on
// the text after it moves the caret to a paragraph whose tab stops the ruler then shows (1119).
bool RulerClickedBefore(const questions::QuestionTable& table, const TableAction& action) {
    return std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& row) {
        return row.method == 1 && row.frame < action.frame && row.kind == ActionKind::Press &&
               OnRuler({row.rect.left, row.rect.top, row.rect.right, row.rect.bottom}) &&
               !DialogTitleOf(table, row.frame);
    });
}

const TableAction* MethodOne(const questions::QuestionTable& table, int frame);

// Whether `action` clicks any place of the page on the frame before one whose step clicks the
// graphic: a click between two on the graphic (1259's, after drawing it) deselects it so that
// the next selects it again.
bool DeselectsGraphic(const questions::QuestionTable& table, const TableAction& action) {
    if (action.kind != ActionKind::Press || !AnywhereOnPage(action)) {
        return false;
    }
    const TableAction* next = MethodOne(table, action.move.Target(action.frame));
    return next != nullptr && next->kind == ActionKind::Press && !AnywhereOnPage(*next) &&
           PlaceOf(table, *next).label == "图形";
}

// Whether `action` sets the size in the 对象属性 dialog of a rectangle the learner drew on an
// earlier frame: the figures the dialog opens with are the drawn rectangle's (1259).
bool SizesDrawnRectangle(const questions::QuestionTable& table, const TableAction& action) {
    if (DialogTitleOf(table, action.frame) != "对象属性" || action.condition.any_of.empty() ||
        !SizeDialogOpensWith(table)) {
        return false;
    }
    return std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& row) {
        return row.kind == ActionKind::Draw && row.frame < action.frame &&
               row.shape == questions::DrawnShape::Rectangle;
    });
}

// Whether `action` clicks the graphic the click before it deselected.
bool ReselectsGraphic(const questions::QuestionTable& table, const TableAction& action) {
    return std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& row) {
        return row.method == 1 && row.frame != action.frame &&
               row.move.Target(row.frame) == action.frame && DeselectsGraphic(table, row);
    });
}

// Whether `action` clicks the text on the frame before one whose step double-clicks the graphic:
// the caret goes into the text, the graphic not selected yet, so that the double click is what
// takes it (1201's click on 讲师).
bool LeavesGraphicForText(const questions::QuestionTable& table, const TableAction& action) {
    if (action.kind != ActionKind::Press || !OnPageText(table, action) || AnywhereOnPage(action)) {
        return false;
    }
    const TableAction* next = MethodOne(table, action.move.Target(action.frame));
    return next != nullptr && next->kind == ActionKind::DoubleClick &&
           PlaceOf(table, *next).label == "图形";
}

// Whether `action` clicks the page's text on the frame before one whose step clicks any place
// of the page: the single click only puts the caret in the text, which the next click moves on,
// so nothing stands selected between them (1145's 培训).
bool PutsCaretOnly(const questions::QuestionTable& table, const TableAction& action) {
    if (action.kind != ActionKind::Press || !OnPageText(table, action) ||
        WindowPlaceWords(table, action) != "文字" || CarriesSelection(table, action)) {
        return false;
    }
    const TableAction* next = MethodOne(table, action.move.Target(action.frame));
    return next != nullptr && next->kind == ActionKind::Press && AnywhereOnPage(*next);
}

// Whether `action` clicks any place of the page after a click that only put the caret in the
// text: the caret moves to where it clicks.
bool MovesCaretOn(const questions::QuestionTable& table, const TableAction& action) {
    return action.kind == ActionKind::Press && AnywhereOnPage(action) &&
           std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& row) {
               return row.method == 1 && row.frame != action.frame &&
                      row.move.Target(row.frame) == action.frame && PutsCaretOnly(table, row);
           });
}

// The dialog a double click on the page opens on the frame it leads to (a graphic's 对象属性),
// where it opens one, named as its title bar reads (插入表题's dialog is titled 表题).
std::optional<std::string> DialogDoubleClickOpens(const questions::QuestionTable& table,
                                                  const TableAction& action) {
    if (action.kind != ActionKind::DoubleClick || InDialog(table, action)) {
        return std::nullopt;
    }
    const std::optional<std::string> title = DialogTitleOf(table, action.move.Target(action.frame));
    if (title && HasDialogDesign(*title)) {
        const DialogDesign& design = DialogDesignOf(*title, table.id);
        if (!design.command_titled) {
            return design.title;
        }
    }
    return title;
}

// What the presses on the page after a bar's 文本框 do (1037), for their hints: the first puts
// the control in after the words pressed, the next leaves the control, its handles going while
// the 文本框 button stays pressed in, and a press on the page after that ends the putting in,
// the button popping up.
std::string TextBoxToolWords(const questions::QuestionTable& table, const TableAction& action) {
    if (action.method != 1 || action.kind != ActionKind::Press) {
        return {};
    }
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    const auto at = std::find(way.begin(), way.end(), action.frame);
    for (auto f = way.begin(); f != at && at != way.end(); ++f) {
        const TableAction* tool = MethodOne(table, *f);
        if (tool == nullptr || tool->kind != ActionKind::Press || at - f > 3) {
            continue;
        }
        const plat::Rect r{tool->rect.left, tool->rect.top, tool->rect.right + 1,
                           tool->rect.bottom + 1};
        const std::optional<BarButton> button = BarButtonAt(WindowViewOf(table, *f), r);
        if (!button || button->name != "文本框") {
            continue;
        }
        if (at - f == 1 && !AnywhereOnPage(action)) {
            return "，在这段文字后插入文本框控件";
        }
        if (at - f == 2) {
            return "，取消对文本框控件的选定，“文本框”按钮仍按下";
        }
        if (at - f == 3 && AnywhereOnPage(action)) {
            return "，结束文本框控件的插入，“文本框”按钮弹起";
        }
    }
    return {};
}

// What a click anywhere on the page right after the background dialog's 确定 is for, for its
// hint: the dialog's work done, the caret goes back into the text where the click lands, the
// background staying under it (1128, 1129, 1130).
std::string BackgroundLeftWords(const questions::QuestionTable& table, const TableAction& action) {
    if (action.method != 1 || !AnywhereOnPage(action)) {
        return {};
    }
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    const auto at = std::find(way.begin(), way.end(), action.frame);
    if (at == way.begin() || at == way.end() || DialogTitleOf(table, *(at - 1)) != "背景") {
        return {};
    }
    return "，插入点回到正文中单击处，背景留在文字下";
}

// What a press or double click on a symbol of the formula editor's lists does, where its hint
// says it: the symbol goes into the formula at the gesture the step gives, which differs from
// list to list (1272: 关系符号's at a double click, 运算符号's at a click).
std::string SymbolInsertedWords(const questions::QuestionTable& table, const TableAction& action) {
    if (DialogTitleOf(table, action.frame) != "公式编辑器" ||
        PlaceWords(table, action).find("列表中的") == std::string::npos) {
        return {};
    }
    return action.kind == ActionKind::DoubleClick ? "，将它插入公式（这个列表要双击才插入）"
                                                  : "，将它插入公式（这个列表单击即插入）";
}

// Where a single slash puts the titles, where the 单斜线 press's hint says it: the corner parts
// in two, the row's title at its top right with a data title typed under it, the column's at its
// bottom left (1146, 1147 types all three).
std::string SingleSlashWords(const questions::QuestionTable& table, const TableAction& action) {
    if (DialogTitleOf(table, action.frame) != "建单/双斜线表元" ||
        PlaceWords(table, action) != "“单斜线”按钮") {
        return {};
    }
    return "（单斜线把表元分成两部分：行标题和数据标题在右上，列标题在左下）";
}

// What a link's tip dialog sets where its 确定 is pressed with nothing typed in it, where its hint
// says it: the tip is left empty, so the link gets none (1085), not a step that sets one.
std::string EmptyTipWords(const questions::QuestionTable& table, const TableAction& action) {
    const std::string at = PlaceWords(table, action);
    if (at.find("设置超链接屏幕提示") == std::string::npos ||
        at.find("确定") == std::string::npos) {
        return {};
    }
    const bool typed =
        std::any_of(table.actions.begin(), table.actions.end(), [&action](const TableAction& a) {
            return a.frame == action.frame &&
                   std::any_of(
                       a.condition.any_of.begin(), a.condition.any_of.end(), [](const auto& tests) {
                           return std::any_of(tests.begin(), tests.end(), [](const auto& t) {
                               return t.what == questions::StateTest::What::Text;
                           });
                       });
        });
    return typed ? std::string() : "（屏幕提示文字留空，不设屏幕提示）";
}

// What the formula editor's 插入 puts in, where its hint says it: the formula its 公式 box
// holds, which the learner sees there (1202's editor opens holding one).
std::string FormulaInsertedWords(const questions::QuestionTable& table, const TableAction& action) {
    if (DialogTitleOf(table, action.frame) != "公式编辑器" ||
        PlaceOf(table, action).label != "插入") {
        return {};
    }
    return "，将“公式”框中的公式插入文档";
}

// Whether `action` types the object dialog's 粗细 after method 1 chose 无线条 there on a frame
// before: the graphic shows no line, the weight kept for a line chosen again, as its hint says.
bool WeightWithoutLine(const questions::QuestionTable& table, const TableAction& action) {
    if (action.kind != ActionKind::EditChange || DialogTitleOf(table, action.frame) != "对象属性" ||
        ControlLabel(table, action.frame, action.trigger) != "粗细") {
        return false;
    }
    return std::any_of(table.actions.begin(), table.actions.end(), [&](const TableAction& row) {
        return row.method == 1 && row.frame < action.frame && row.kind == ActionKind::Press &&
               DialogTitleOf(table, row.frame) == "对象属性" &&
               PlaceOf(table, row).label == "无线条";
    });
}

// Whether `action` takes the table whole (a double click entering it, a right press for a command
// on the table as a whole) while its red box marks a block of the table's cells only: its hint
// then asks for any cell inside the box, not for the table (which reaches outside the box).
bool OnTableBlockMarked(const questions::QuestionTable& table, const TableAction& action) {
    if (action.kind != ActionKind::DoubleClick && action.kind != ActionKind::RightPress) {
        return false;
    }
    const std::string command = CommandLabel(action);
    const bool whole = action.kind == ActionKind::DoubleClick || ActsOnWholeTable(command) ||
                       RightPressesTableSelected(command) || command == "插入表题";
    const questions::HitRect& r = action.rect;
    return whole && PlaceOf(table, action).label == "表格" &&
           MarksBlockOfTable(table, action.frame, {r.left, r.top, r.right + 1, r.bottom + 1});
}

std::string Words(const questions::QuestionTable& table, const TableAction& action, bool hint) {
    // Where the frame asks the learner to act: the red box of the hint (in a dialog with the
    // control it marks, as a menu step names its item), or the place by the name the frame
    // picture gives it.
    auto place = [&](const char*) {
        if (!hint) {
            return PlaceWords(table, action);
        }
        if (InDialog(table, action)) {
            return "<b>红框</b>处的" + PlaceWords(table, action);
        }
        const std::string what = WindowPlaceWords(table, action);
        if (OnTableBlockMarked(table, action)) {
            return "<b>红框</b>内" + what + "的任意表元";
        }
        return what == "文档中任意位置" ? std::string("<b>红框</b>内的任意位置")
                                        : "<b>红框</b>处的" + what;
    };
    std::string words;
    switch (action.kind) {
        case ActionKind::Press: {
            if (hint && InDialog(table, action)) {
                const std::string at = PlaceWords(table, action);
                const bool again = ChosenAgain(table, action, at);
                words = ShiftWords(table, action, hint) + (again ? "再次单击" : "单击") +
                        "<b>红框</b>处的" + at + PictureTakenWords(at, again) +
                        BookmarkTakenWords(table, action, at) + LineKindWords(table, action, at) +
                        SymbolInsertedWords(table, action) + FormulaInsertedWords(table, action) +
                        SingleSlashWords(table, action) + EmptyTipWords(table, action) +
                        DropCapFontWords(table, action, at);
                // A press that closes the dialog beneath too says so: the learner sees both go.
                if (const std::optional<std::string> beneath = DialogClosedAlong(table, action)) {
                    words += "，“" + *beneath + "”对话框随之关闭";
                }
                break;
            }
            words = ShiftWords(table, action, hint) + "单击" + place("单击");
            if (hint && HandsCaretBackToText(table, action)) {
                // The page opens typing in the graphic: the click ends it and selects the
                // graphic, and the words the next step drags stand selected in the text, as the
                // learner left them.
                words +=
                    "，插入点和斜线边框消失，图形出现控点，正文中已选定的文字重新以蓝色"
                    "亮显，可以拖动";
            }
            // (What a press does to a text box control being put in, or to the page after the
            // background's 确定, is all its hint says.)
            const std::string tool =
                hint ? TextBoxToolWords(table, action) + BackgroundLeftWords(table, action)
                     : std::string();
            words += tool;
            if (hint && OnRuler({action.rect.left, action.rect.top, action.rect.right,
                                 action.rect.bottom})) {
                words += "，在插入点所在的段落设置制表位";
            } else if (hint && RulerClickedBefore(table, action) && OnPageText(table, action)) {
                words += "，插入点移入该段，标尺显示该段的制表位";
            } else if (hint && LeavesGraphicForText(table, action)) {
                words += "，插入点移到文字中，图形此时未被选定";
            } else if (hint && DeselectsGraphic(table, action)) {
                words += "，取消图形的选定";
            } else if (hint && ReselectsGraphic(table, action)) {
                words += "，重新选定图形";
            } else if (hint && tool.empty() && PutsCaretOnly(table, action)) {
                words += "，插入点移到文字中，单击不选定文字";
            } else if (hint && tool.empty() && MovesCaretOn(table, action)) {
                words += "，插入点移到单击处";
            }
            break;
        }
        case ActionKind::Release:
            words = "在" + place("松开") + "松开鼠标左键";
            break;
        case ActionKind::DoubleClick: {
            words = "双击" + place("双击");
            if (hint && InDialog(table, action)) {
                words += SymbolInsertedWords(table, action);
            }
            if (const std::optional<std::string> opens = DialogDoubleClickOpens(table, action);
                hint && opens) {
                words += "，打开“" + *opens + "”对话框";
            }
            // A double click on a dialog's button that also closes the dialog, the steps after
            // the single click left out (1202's 插入, which then needs no 关闭): the hint says so.
            const std::optional<std::string> title =
                hint && InDialog(table, action) ? DialogTitleOf(table, action.frame) : std::nullopt;
            const int to = action.move.Target(action.frame);
            const std::string label = title ? PlaceOf(table, action).label : std::string();
            if (title && !label.empty() && to > action.frame + 1 && !DialogTitleOf(table, to)) {
                words += "，" + label + "后即关闭“" + *title + "”对话框";
            }
            break;
        }
        case ActionKind::RightPress:
            words = "右击" + place("右击") + "，在快捷菜单中选择" +
                    ContextCommandWords(action.context_menu, action.command);
            break;
        case ActionKind::Key:
            words = hint ? "按<b>" + KeyText(action) + "</b>键" : "按" + KeyText(action) + "键";
            words += ShortcutOf(table, action);
            break;
        case ActionKind::MenuItem:
            words = "单击" + MenuCommandText(action.item);
            break;
        case ActionKind::Drop:
            words = hint ? "将<b>红框</b>中的" + WindowPlaceWords(table, action) + "拖到目标位置"
                         : "将" + PlaceOf(table, action).words + "拖到标出的目标位置";
            break;
        case ActionKind::Draw: {
            const char* shape = action.shape == questions::DrawnShape::Line ? "直线" : "矩形";
            words = hint ? std::string("从红框处拖动鼠标画出") + shape
                         : std::string("从标出的起点拖动鼠标画出") + shape;
            break;
        }
        default:
            return hint && WeightWithoutLine(table, action)
                       ? ControlWords(table, action) + "（已选无线条，粗细留待重选线型时生效）"
                       : ControlWords(table, action);
    }
    // A press that counts only while the frame's controls are set asks for them first.
    const std::string condition = Joined(ConditionWords(table, action));
    const std::string drawn =
        hint && SizesDrawnRectangle(table, action) ? "框中为所画矩形的大小，" : "";
    return condition.empty() ? words : drawn + condition + "，再" + words;
}

const TableAction* MethodOne(const questions::QuestionTable& table, int frame) {
    for (const TableAction& action : table.actions) {
        if (action.frame == frame && action.method == 1) {
            return &action;
        }
    }
    return nullptr;
}

// Both rows are plain clicks or double clicks of the same kind on a marked place, with no key
// held (nor Shift the selection by two clicks holds) and no control to set first.
bool SameMarkedClick(const questions::QuestionTable& table, const TableAction& a,
                     const TableAction& b) {
    return (a.kind == ActionKind::Press || a.kind == ActionKind::DoubleClick) && a.kind == b.kind &&
           a.modifiers == 0 && b.modifiers == 0 && !CarriesSelection(table, a) &&
           !CarriesSelection(table, b) && a.condition.any_of.empty() && b.condition.any_of.empty();
}

// How often a place is pressed in a row, as a requirement says it before the place ("两次").
std::string Times(int n) {
    static const char* const kTimes[] = {"", "", "两次", "三次", "四次"};
    return n < static_cast<int>(std::size(kTimes)) ? kTimes[n] : std::to_string(n) + "次";
}

// What pressing a place again does, where the picture does not say it by itself: 选择图片
// pressed again chooses another picture in place of the one it chose.
std::string AgainSays(const std::string& place, int times) {
    return times > 1 && place.starts_with("“选择图片”") ? "（第二次换选另一张图片）" : "";
}

}  // namespace

std::string SlideKeyName(int vk) {
    switch (vk) {
        case 8:
            return "BackSpace";
        case 9:
            return "Tab";
        case 13:
            return "Enter";
        case 27:
            return "Esc";
        case 32:
            return "Space";
        case 37:
            return "Left";
        case 38:
            return "Up";
        case 39:
            return "Right";
        case 40:
            return "Down";
        case 45:
            return "Insert";
        case 46:
            return "Delete";
        default:
            break;
    }
    if (vk >= 112 && vk <= 123) {
        return "F" + std::to_string(vk - 111);
    }
    return std::string(1, static_cast<char>(vk));
}

std::string KeyText(const TableAction& action) {
    using questions::Modifier;
    std::string text;
    if ((action.modifiers & static_cast<unsigned>(Modifier::Ctrl)) != 0) {
        text += "Ctrl+";
    }
    if ((action.modifiers & static_cast<unsigned>(Modifier::Alt)) != 0) {
        text += "Alt+";
    }
    if ((action.modifiers & static_cast<unsigned>(Modifier::Shift)) != 0) {
        text += "Shift+";
    }
    switch (action.vk) {
        case 33:
            return text + "PgUp";
        case 34:
            return text + "PgDn";
        case 35:
            return text + "End";
        case 36:
            return text + "Home";
        default:
            return text + SlideKeyName(action.vk);
    }
}

namespace {

// The texts of the submenus on the way to `command` in `items`, then the command's own.
bool ContextPath(const std::vector<questions::ContextMenuItem>& items, int command,
                 std::vector<std::string>& path) {
    for (const questions::ContextMenuItem& item : items) {
        if (item.kind == questions::ContextMenuItem::Kind::Item && item.id == command) {
            return true;
        }
        if (item.kind == questions::ContextMenuItem::Kind::Popup) {
            path.push_back(item.text);
            if (ContextPath(item.children, command, path)) {
                return true;
            }
            path.pop_back();
        }
    }
    return false;
}

}  // namespace

std::string ContextCommandWords(int menu, int command) {
    static const questions::ContextMenuSet menus = questions::ContextMenuSet::LoadBuiltin();
    const questions::ContextMenuResource* resource = menus.Find(menu);
    std::vector<std::string> path;
    std::string words;
    if (resource != nullptr && ContextPath(resource->items, command, path)) {
        for (std::string text : path) {
            if (text.size() > 3 && text[0] == '&' && text[2] == '.') {
                text = text.substr(3);
            }
            text.erase(text.find_last_not_of(' ') + 1);
            words += Quoted(text) + "→";
        }
    }
    return words + Quoted(ContextCommandText(menu, command));
}

std::string ContextSubmenu(int menu, int command) {
    static const questions::ContextMenuSet menus = questions::ContextMenuSet::LoadBuiltin();
    const questions::ContextMenuResource* resource = menus.Find(menu);
    std::vector<std::string> path;
    if (resource == nullptr || !ContextPath(resource->items, command, path) || path.empty()) {
        return {};
    }
    std::string text = path.back();
    if (text.size() > 3 && text[0] == '&' && text[2] == '.') {
        text = text.substr(3);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string ContextCommandText(int menu, int command) {
    static const questions::ContextMenuSet menus = questions::ContextMenuSet::LoadBuiltin();
    const questions::ContextMenuResource* resource = menus.Find(menu);
    if (resource == nullptr) {
        return {};
    }
    auto items = resource->ItemsWithCommand(command);
    if (items.empty()) {
        return {};
    }
    std::string text = items.front()->text;
    if (text.size() > 3 && text[0] == '&' && text[2] == '.') {
        text = text.substr(3);
    }
    const std::size_t gap = text.find("  ");
    return gap == std::string::npos ? text : text.substr(0, gap);
}

std::string ButtonCaption(const std::string& picture_stem) {
    const std::string key =
        picture_stem.rfind("btn_", 0) == 0 ? picture_stem.substr(4) : picture_stem;
    static const std::pair<const char*, const char*> kCaptions[] = {
        {"ok", "确定"},         {"save", "保存"},    {"send", "发送"},
        {"find", "查找下一处"}, {"all", "全部替换"}, {"star", "开始"}};
    for (const auto& [name, caption] : kCaptions) {
        if (key == name) {
            return caption;
        }
    }
    return key;
}

std::string MenuCommandText(const questions::MenuPath& item) {
    if (item.panel.empty()) {
        return {};
    }
    std::string text = "菜单" + Quoted(OrvixMenuTitle(item.panel.front()));
    const std::vector<std::string> panels = item.PanelsOnTheWay();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const int position = i + 1 < item.panel.size() ? item.panel[i + 1] : item.item;
        const std::vector<std::string>& labels = OrvixMenuLabels(panels[i]);
        const std::string label = position >= 1 && position <= static_cast<int>(labels.size())
                                      ? WithoutShortcut(labels[position - 1])
                                      : "第" + std::to_string(position) + "项";
        text += "→" + Quoted(label);
    }
    return text;
}

std::string HintWords(const questions::QuestionTable& table, const TableAction& action) {
    return Words(table, action, true);
}

std::string StepWords(const questions::QuestionTable& table, const TableAction& action) {
    return Words(table, action, false);
}

std::string RequirementText(const questions::QuestionTable& table) {
    if (const TemplateWalk* walk = table.empty_template ? TemplateWalks::Find(table.id) : nullptr) {
        return TemplateWalks::Requirement(*walk);
    }
    std::vector<const TableAction*> way;
    std::set<int> seen;
    int frame = 1;
    while (!table.empty_template && seen.insert(frame).second) {
        const TableAction* row = MethodOne(table, frame);
        if (row == nullptr) {
            break;
        }
        way.push_back(row);
        frame = row->move.Target(frame);
    }
    // The lead names what the question trains: its knowledge point.
    const KnowledgePoint* point = KnowledgePointOf(table);
    const std::string task = point != nullptr ? point->name : TrainedTask(table.id);
    const std::string lead = task.empty() ? std::string() : task + "：";
    if (way.empty()) {
        return lead + "浏览本题的各步画面。";
    }
    // Clicks on marked places one frame after another read as one clause with their number.
    std::vector<std::string> clauses;
    for (std::size_t i = 0; i < way.size();) {
        std::size_t run = 1;
        while (i + run < way.size() && SameMarkedClick(table, *way[i], *way[i + run])) {
            ++run;
        }
        if (run == 1) {
            clauses.push_back(StepWords(table, *way[i]));
        } else {
            // "依次单击“选项3”、“列表项5”和“确定”"; the same place pressed again, frame after
            // frame, is one place pressed so many times ("两次“确定”").
            std::vector<std::pair<std::string, int>> pressed;
            for (std::size_t k = 0; k < run; ++k) {
                std::string words = PlaceWords(table, *way[i + k]);
                // A button named with its dialog before ("“字体”对话框中的“确定”") leaves the
                // next press of that caption named with its own, not read as the same one again.
                const bool named_before = std::any_of(
                    pressed.begin(), pressed.end(),
                    [&words](const auto& p) { return p.first.ends_with("对话框中的" + words); });
                const std::string title = DialogSceneOf(table, way[i + k]->frame).dialog_title;
                if (named_before && !title.empty()) {
                    words = "“" + title + "”对话框中的" + words;
                }
                // A press that closes the dialog beneath too says so, as its hint does.
                if (const auto beneath = DialogClosedAlong(table, *way[i + k])) {
                    words += "（“" + *beneath + "”对话框随之关闭）";
                }
                if (!pressed.empty() && pressed.back().first == words) {
                    ++pressed.back().second;
                } else {
                    pressed.emplace_back(words, 1);
                }
            }
            std::string places;
            for (std::size_t k = 0; k < pressed.size(); ++k) {
                places += (k == 0                    ? ""
                           : k + 1 == pressed.size() ? "和"
                                                     : "、") +
                          Times(pressed[k].second) + pressed[k].first +
                          AgainSays(pressed[k].first, pressed[k].second);
            }
            const char* press = way[i]->kind == ActionKind::DoubleClick ? "双击" : "单击";
            clauses.push_back(pressed.size() == 1 ? press + places
                                                  : std::string("依次") + press + places);
        }
        i += run;
    }
    std::string text;
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        if (i > 0) {
            text += i + 1 == clauses.size() ? "，然后" : "，";
        }
        text += clauses[i];
    }
    // What the steps achieve, where they leave it unsaid, closes the sentence.
    if (const std::string goal = TaskGoal(table); !goal.empty()) {
        text += "，" + goal;
    }
    return lead + text + "。";
}

}  // namespace content
