#include "tools/content/FramePlaces.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "questions/text/PressPlace.h"
#include "tools/content/ButtonsPressedApart.h"
#include "tools/content/DialogButtons.h"
#include "tools/content/DialogChoices.h"
#include "tools/content/DialogClearance.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogLayout.h"
#include "tools/content/DialogMeasures.h"
#include "tools/content/DialogSettings.h"
#include "tools/content/DropPanel.h"
#include "tools/content/FieldCode.h"
#include "tools/content/GradientTab.h"
#include "tools/content/LearnerSteps.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/LinkDialogBody.h"
#include "tools/content/OpenFolder.h"
#include "tools/content/OrvixMenuLabels.h"
#include "tools/content/OrvixMenuPack.h"
#include "tools/content/PageDocument.h"
#include "tools/content/PageTable.h"
#include "tools/content/TableMemo.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WatermarkGroups.h"
#include "tools/content/WindowLayout.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::TableAction;

constexpr int kTitleBarBottom = 26;
constexpr int kMenuBarBottom = 50;

// The left edges of the formatting bar's style, font and size boxes.
constexpr int kFormatBarBoxes[] = {10, 91, 210};
// Where the page's text starts: left of it lies the margin, the selection bar.
constexpr int kTextLeft = 80;
// The room a dialog gives the label left of a box.
constexpr int kLabelRoom = 110;

plat::Rect Box(const questions::HitRect& r) {
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

const TableAction* MethodOne(const questions::QuestionTable& table, int frame) {
    for (const TableAction& action : table.actions) {
        if (action.frame == frame && action.method == 1) {
            return &action;
        }
    }
    return nullptr;
}

// A label without its access key, ellipsis and shortcut ("新建(N)...\tCtrl+N" -> "新建",
// "&O.对象属性..." -> "对象属性").
std::string Bare(std::string label) {
    label = label.substr(0, label.find('\t'));
    if (label.size() > 3 && label[0] == '&' && label[2] == '.') {
        label = label.substr(3);
    }
    const std::size_t gap = label.find("  ");
    if (gap != std::string::npos) {
        label = label.substr(0, gap);
    }
    for (const char* tail : {"...", "(", "（"}) {
        const std::size_t at = label.find(tail);
        if (at != std::string::npos && at > 0) {
            label = label.substr(0, at);
        }
    }
    return label;
}

// The label of the command a row gives, and whether it opens a dialog ("..." after it).
std::optional<std::pair<std::string, bool>> CommandOf(const TableAction& row) {
    std::string label;
    if (row.kind == ActionKind::MenuItem) {
        const std::vector<std::string> panels = row.item.PanelsOnTheWay();
        if (panels.empty()) {
            return std::nullopt;
        }
        const std::vector<std::string>& labels = OrvixMenuLabels(panels.back());
        if (row.item.item < 1 || row.item.item > static_cast<int>(labels.size())) {
            return std::nullopt;
        }
        label = labels[row.item.item - 1];
    } else if (row.kind == ActionKind::RightPress) {
        label = row.command_label.empty() ? ContextCommandText(row.context_menu, row.command)
                                          : row.command_label;
    } else {
        return std::nullopt;
    }
    return std::make_pair(Bare(label), label.find("...") != std::string::npos);
}

// The command frame `frame` gives: a context-menu command names it best (its text is the
// object's own), else the menu item; nullopt when no method of the frame is a command.
std::optional<std::pair<std::string, bool>> FrameCommand(const questions::QuestionTable& table,
                                                         int frame) {
    std::optional<std::pair<std::string, bool>> menu;
    for (const TableAction& action : table.actions) {
        if (action.frame != frame) {
            continue;
        }
        if (action.kind == ActionKind::RightPress) {
            if (auto command = CommandOf(action)) {
                return command;
            }
        }
        if (action.kind == ActionKind::MenuItem && !menu) {
            menu = CommandOf(action);
        }
    }
    return menu;
}

bool InToolStrip(const plat::Rect& r) {
    return r.top >= kToolStrip.top - 4 && r.bottom <= kToolStrip.bottom + 4 && r.Width() <= 32 &&
           r.left < kStripReach;
}

bool InChrome(const plat::Rect& r) {
    return r.bottom <= kToolbarBottom + 2;
}

// A control the frame makes on the formatting bar below the toolbar (a style, font or size box,
// where the bar has them), not in a dialog that reaches up there.
bool OnFormatBar(const questions::ControlSetup& c) {
    return c.control.kind != questions::ControlKind::Button && c.rect.top < kPageTop &&
           std::any_of(std::begin(kFormatBarBoxes), std::end(kFormatBarBoxes),
                       [&c](int left) { return std::abs(c.rect.left - left) <= 3; });
}

// The formatting bar's style box, the first of its boxes.
bool IsStyleBox(const questions::ControlSetup& c) {
    return OnFormatBar(c) && c.control.kind == questions::ControlKind::Combo &&
           std::abs(c.rect.left - kFormatBarBoxes[0]) <= 3;
}

// The places of the frame a dialog holds: presses and the controls the frame makes (a box or
// drop-down list with the room of its label, unless `bare`).
std::vector<plat::Rect> DialogParts(const questions::QuestionTable& table, int frame,
                                    bool bare = false) {
    std::vector<plat::Rect> parts;
    for (const TableAction& action : table.actions) {
        if (action.frame != frame) {
            continue;
        }
        if (action.kind == ActionKind::Press || action.kind == ActionKind::DoubleClick) {
            const plat::Rect r = Box(action.rect);
            if (!InChrome(r) && r.Width() < 500) {
                parts.push_back(r);
            }
        }
    }
    if (const questions::FrameSetup* setup = table.SetupOf(frame)) {
        for (const questions::ControlSetup& c : setup->controls) {
            if (OnFormatBar(c)) {
                continue;
            }
            if (c.control.kind == questions::ControlKind::Button) {
                parts.push_back(
                    {c.at.x, c.at.y, c.at.x + kImageButtonWidth, c.at.y + kImageButtonHeight});
            } else {
                // A box or drop-down list with the room of its label to its left.
                const bool labelled = !bare && (c.control.kind == questions::ControlKind::Edit ||
                                                c.control.kind == questions::ControlKind::Combo);
                // A drop-down list's field, not its list.
                const bool combo = c.control.kind == questions::ControlKind::Combo;
                parts.push_back({c.rect.left - (labelled ? kLabelRoom : 0), c.rect.top,
                                 c.rect.right,
                                 combo ? std::min(c.rect.bottom, c.rect.top + 24) : c.rect.bottom});
            }
        }
    }
    return parts;
}

bool HasControls(const questions::QuestionTable& table, int frame) {
    const questions::FrameSetup* setup = table.SetupOf(frame);
    return setup != nullptr && std::any_of(setup->controls.begin(), setup->controls.end(),
                                           [](const auto& c) { return !OnFormatBar(c); });
}

// Whether a row sets a control of its frame (text typed, a box ticked, an option or an entry
// chosen, a press on a check box's or option button's square) without pressing a button: the
// dialog stays open after it.
bool SetsControl(const TableAction& row) {
    const plat::Rect r = Box(row.rect);
    return row.kind == ActionKind::EditChange || row.kind == ActionKind::CheckClick ||
           row.kind == ActionKind::RadioClick || row.kind == ActionKind::ComboChange ||
           (row.kind == ActionKind::Press && r.Width() <= 26 && r.Height() <= 26 && !InChrome(r));
}

// The dialogs the question's steps open from others (`DialogsOver`), each open until the step
// that closes it: one whose last step sets a control as the question ends (1060's box ticked)
// stays open on the last frame. (An option pressed in a chooser with steps after it picks and
// closes it: 1160's 边框和底纹.)
std::vector<DialogOver> MakeOpenOver(const questions::QuestionTable& table);

std::vector<DialogOver> OpenOver(const questions::QuestionTable& table) {
    return Remembered<std::vector<DialogOver>>(table, "dialogs over", 0,
                                               [&] { return MakeOpenOver(table); });
}

std::vector<DialogOver> MakeOpenOver(const questions::QuestionTable& table) {
    std::vector<DialogOver> over = DialogsOver(table.id);
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    for (DialogOver& dialog : over) {
        const auto last = std::find(way.begin(), way.end(), dialog.last);
        const TableAction* row = MethodOne(table, dialog.last);
        if (last != way.end() && last + 2 == way.end() && row != nullptr && SetsControl(*row)) {
            dialog.last = *(last + 1);
        }
    }
    return over;
}

// Per frame on method 1's way, the command whose dialog it shows, if any: a frame reached by a
// command that opens a dialog, or by a press inside the dialog before it, or one whose controls
// make a dialog (the dialog of the last command given, else a plain settings dialog). The press
// that leads to the last frame, or to a frame with nothing to act on, closes the dialog; text
// typed, a box ticked or an entry chosen never does (the next step presses its closer).
std::map<int, std::string> MakeDialogTitles(const questions::QuestionTable& table);

std::map<int, std::string> DialogTitles(const questions::QuestionTable& table) {
    return Remembered<std::map<int, std::string>>(table, "dialog titles", 0,
                                                  [&] { return MakeDialogTitles(table); });
}

DocThing ThingAt(const questions::QuestionTable& table, const TableAction& action);

std::map<int, std::string> MakeDialogTitles(const questions::QuestionTable& table) {
    std::map<int, std::string> titles;
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    std::optional<std::string> title;
    std::string last_command;
    for (int f : way) {
        if (!title && HasControls(table, f)) {
            title = HasDialogDesign(last_command) ? last_command : std::string("设置");
        }
        if (title) {
            titles[f] = *title;
        }
        const TableAction* row = MethodOne(table, f);
        if (row == nullptr) {
            break;
        }
        const int next = row->move.Target(f);
        if (auto command = FrameCommand(table, f)) {
            // The sample's documents are new ones, never saved: 保存 opens the save-as dialog.
            const bool opens = command->second || command->first == "保存";
            title = opens ? std::optional<std::string>(command->first) : std::nullopt;
            last_command = command->first;
        } else if (title && (next == way.back() || DialogParts(table, next).empty()) &&
                   !SetsControl(*row) && !FindsNext(table, *row)) {
            title.reset();
        }
    }
    // A double click on a graphic opens its 对象属性 dialog: where it is the way's last step,
    // the last frame shows the dialog it opened (1201).
    if (way.size() >= 2 && titles.count(way.back()) == 0 &&
        titles.count(way[way.size() - 2]) == 0) {
        const TableAction* row = MethodOne(table, way[way.size() - 2]);
        if (row != nullptr && row->kind == ActionKind::DoubleClick &&
            row->move.Target(row->frame) == way.back() && ThingAt(table, *row) == DocThing::Shape) {
            titles[way.back()] = "对象属性";
        }
    }
    // The dialogs the steps open from another, by their own commands.
    const std::vector<DialogOver> over = OpenOver(table);
    for (const DialogOver& dialog : over) {
        for (int f = dialog.first; f <= dialog.last; ++f) {
            if (titles.count(f) != 0) {
                titles[f] = dialog.command;
            }
        }
    }
    // A dialog opened over another closes alone: the other stays open on the frame after, where
    // the steps go on in it or end (its own closing button, pressed, closes it).
    for (const DialogOver& dialog : over) {
        const auto opened = std::find(way.begin(), way.end(), dialog.first);
        const auto closed = std::find(way.begin(), way.end(), dialog.last);
        if (dialog.confirms || opened == way.begin() || opened == way.end() ||
            closed == way.end() || closed + 1 == way.end() || titles.count(*(opened - 1)) == 0 ||
            titles.count(*(closed + 1)) != 0) {
            continue;
        }
        titles[*(closed + 1)] = titles[*(opened - 1)];
    }
    return titles;
}

std::optional<std::string> DialogTitle(const questions::QuestionTable& table, int frame) {
    const std::map<int, std::string> titles = DialogTitles(table);
    const auto it = titles.find(frame);
    return it == titles.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// The dialogs open on frame `frame`, the first opened first, each as the frames of its run: the
// frames on the way from the command that opens the first to the press that closes it, the
// frames of a dialog opened from another (`DialogsOver`) taken out of the other's run. Where the
// question names none, a frame that makes a control where an earlier frame of the dialog made
// another shows a dialog opened over the first.
std::vector<std::vector<int>> DialogStack(const questions::QuestionTable& table, int frame) {
    const std::map<int, std::string> titles = DialogTitles(table);
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    const auto at = std::find(way.begin(), way.end(), frame);
    if (at == way.end() || titles.count(frame) == 0) {
        return {{frame}};
    }
    auto first = at;
    while (first != way.begin() && titles.count(*(first - 1)) != 0 &&
           !FrameCommand(table, *(first - 1))) {
        --first;
    }
    auto last = at;
    while (last + 1 != way.end() && titles.count(*(last + 1)) != 0 && !FrameCommand(table, *last)) {
        ++last;
    }
    const std::vector<int> frames(first, last + 1);
    const std::vector<DialogOver> over = OpenOver(table);
    if (!over.empty()) {
        // The dialogs open on `frame`: the first, then each named one whose frames hold it.
        const auto inner = [&over](int f) {
            int in = -1;
            for (std::size_t k = 0; k < over.size(); ++k) {
                in = over[k].first <= f && f <= over[k].last ? static_cast<int>(k) : in;
            }
            return in;
        };
        std::vector<int> open = {-1};
        for (std::size_t k = 0; k < over.size(); ++k) {
            if (over[k].first <= frame && frame <= over[k].last) {
                // (One whose opening closed the dialog beneath stands alone.)
                if (over[k].alone) {
                    open.clear();
                }
                open.push_back(static_cast<int>(k));
            }
        }
        std::vector<std::vector<int>> stack;
        for (int k : open) {
            std::vector<int> run;
            for (int f : frames) {
                if (inner(f) == k) {
                    run.push_back(f);
                }
            }
            if (!run.empty()) {
                stack.push_back(run);
            }
        }
        return stack;
    }
    std::vector<std::vector<int>> stack;
    std::vector<plat::Rect> made;
    for (int f : frames) {
        std::vector<plat::Rect> mine;
        if (const questions::FrameSetup* setup = table.SetupOf(f)) {
            for (const questions::ControlSetup& c : setup->controls) {
                if (!OnFormatBar(c) && c.control.kind != questions::ControlKind::Button) {
                    mine.push_back({c.rect.left, c.rect.top, c.rect.right,
                                    std::min(c.rect.bottom, c.rect.top + 20)});
                }
            }
        }
        const bool over_made = std::any_of(mine.begin(), mine.end(), [&made](const plat::Rect& r) {
            return std::any_of(made.begin(), made.end(), [&r](const plat::Rect& m) {
                plat::Rect overlap;
                return overlap.IntersectRect(r, m);
            });
        });
        if (stack.empty() || over_made) {
            if (!stack.empty() &&
                std::find(stack.back().begin(), stack.back().end(), frame) != stack.back().end()) {
                break;
            }
            // The first dialog stays open beneath the one opened over it.
            if (stack.size() > 1) {
                stack.pop_back();
            }
            stack.push_back({});
            made.clear();
        }
        stack.back().push_back(f);
        made.insert(made.end(), mine.begin(), mine.end());
    }
    return stack;
}

// The controls the frames of a dialog's run make, each once and in the order they are first
// made, as frame `frame` shows them: as the frame makes them (its own controls stand over them),
// as the learner left them on an earlier frame of the run (the text typed, the entry chosen, the
// box ticked), or as a later frame makes them. A control a later frame makes again at the place
// of one before is that control. What the learner did up to frame `reset` (a press that sets the
// dialog back to its defaults) is undone. `stepped`: the frame's own step is taken too (a dialog
// beneath another, whose step opened the other, shows what that step typed).
std::vector<questions::ControlSetup> RunSetups(const questions::QuestionTable& table,
                                               const std::vector<int>& run, int frame,
                                               int reset = 0, bool stepped = false) {
    struct Shown {
        questions::ControlSetup setup;
        int made = 0;  // the last frame up to `frame` that made it, else the first after
    };
    std::vector<Shown> shown;
    const auto place = [](const questions::ControlSetup& c) -> plat::Rect {
        if (c.control.kind == questions::ControlKind::Button) {
            return {c.at.x, c.at.y, c.at.x + kImageButtonWidth, c.at.y + kImageButtonHeight};
        }
        return {c.rect.left, c.rect.top, c.rect.right, std::min(c.rect.bottom, c.rect.top + 20)};
    };
    const bool before_frame = std::find(run.begin(), run.end(), frame) != run.end();
    bool passed = !before_frame;
    for (int f : run) {
        const bool later = passed && f != frame;
        passed = passed || f == frame;
        if (const questions::FrameSetup* setup = table.SetupOf(f)) {
            for (const questions::ControlSetup& c : setup->controls) {
                if (OnFormatBar(c)) {
                    continue;
                }
                const auto same = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) {
                    plat::Rect overlap;
                    return overlap.IntersectRect(place(s.setup), place(c));
                });
                if (same == shown.end()) {
                    shown.push_back({c, f});
                } else if (!later) {
                    *same = {c, f};
                }
            }
        }
        // What the learner did on frame f, on the way to the next: the first alternative of the
        // condition of its method 1. A frame shows the dialog before its own step, a step that
        // types a value and presses 确定 at once too: the learner meets the box as the document
        // has it and types the value there.
        const TableAction* row = MethodOne(table, f);
        if ((f == frame && !stepped) || later || f <= reset) {
            continue;
        }
        if (row == nullptr || row->condition.any_of.empty()) {
            continue;
        }
        for (const questions::StateTest& test : row->condition.any_of.front()) {
            Shown* target = nullptr;
            for (Shown& s : shown) {
                if (s.setup.control == test.control && s.made <= f) {
                    target = &s;
                }
            }
            if (target == nullptr) {
                continue;
            }
            questions::ControlSetup& c = target->setup;
            switch (test.what) {
                case questions::StateTest::What::Text:
                    c.text = test.texts.empty() ? std::string() : test.texts.front();
                    break;
                case questions::StateTest::What::Checked:
                case questions::StateTest::What::Unchecked:
                    c.checked = test.what == questions::StateTest::What::Checked;
                    break;
                case questions::StateTest::What::Selection:
                    c.selection = test.selection;
                    break;
            }
        }
    }
    std::vector<questions::ControlSetup> setups;
    for (const Shown& s : shown) {
        setups.push_back(s.setup);
        // 默认 puts the program's own figures back in the boxes the dialog opened with: the
        // box shows what the program fills in, not what the document had (1180's 宽度 1).
        if (reset != 0 && s.made <= reset && s.setup.control.kind == questions::ControlKind::Edit) {
            setups.back().text.reset();
        }
    }
    return setups;
}

// The thing the question's document holds, from its context menus, double clicks and place in
// the course.
DocThing ThingOf(const questions::QuestionTable& table) {
    for (const TableAction& action : table.actions) {
        if (action.kind != ActionKind::RightPress) {
            continue;
        }
        switch (action.context_menu) {
            case 275:
            case 276:
            case 277:
                return DocThing::Table;
            case 278:
            case 280:
                return DocThing::Shape;
            case 279:
                return DocThing::Picture;
            default:
                break;
        }
    }
    if (table.id >= 1136 && table.id <= 1173) {
        return DocThing::Table;
    }
    if ((table.id >= 1195 && table.id <= 1237) || (table.id >= 1255 && table.id <= 1272)) {
        return DocThing::Shape;
    }
    return DocThing::Text;
}

const char* ThingName(DocThing kind) {
    switch (kind) {
        case DocThing::Text:
            return "文字";
        case DocThing::Table:
            return "表格";
        case DocThing::Shape:
            return "图形";
        case DocThing::Picture:
            return "图片";
        case DocThing::Tabs:
            return "文档标签栏";
    }
    return "文字";
}

DocThing ThingAt(const questions::QuestionTable& table, const TableAction& action);

// A graphic among others on the page goes by its form, so that the steps say which one a press
// is on (1264's circle above and the small ellipse below it); two of one form by their place.
// nullopt: the page holds one graphic, or none lies under the press.
std::optional<std::string> GraphicAmongOthers(const questions::QuestionTable& table, int frame,
                                              const plat::Rect& r) {
    // (Only where the steps press graphics at two places apart is the page drawn to name them:
    // drawing it for every press on a graphic would cost each question's words its document.)
    std::optional<plat::Rect> first;
    const bool apart = std::any_of(table.actions.begin(), table.actions.end(), [&](const auto& a) {
        const plat::Rect at = Box(a.rect);
        const DocThing kind = ThingAt(table, a);
        if ((a.kind != ActionKind::Press && a.kind != ActionKind::RightPress &&
             a.kind != ActionKind::DoubleClick) ||
            (kind != DocThing::Shape && kind != DocThing::Picture) || at.top < kPageTop) {
            return false;
        }
        plat::Rect both;
        first = first.value_or(at);
        return !both.IntersectRect(*first, at);
    });
    if (!apart) {
        return std::nullopt;
    }
    const PageDocument page = PageOf(table, frame);
    std::vector<const FrameScene::Thing*> graphics;
    for (const FrameScene::Thing& t : page.things) {
        if (t.kind == DocThing::Shape || t.kind == DocThing::Picture) {
            graphics.push_back(&t);
        }
    }
    const plat::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    const auto under = std::find_if(graphics.rbegin(), graphics.rend(),
                                    [&](const auto* t) { return t->at.PtInRect(centre); });
    if (graphics.size() < 2 || under == graphics.rend()) {
        return std::nullopt;
    }
    const auto form = [](const FrameScene::Thing& t) -> std::string {
        if (t.kind == DocThing::Picture) {
            return "图片";
        }
        if (t.drawn == questions::DrawnShape::Rectangle) {
            return "矩形";
        }
        if (t.drawn || t.group || t.grouped_in) {
            return "图形";
        }
        return std::abs(t.at.Width() - t.at.Height()) * 10 <= t.at.Width() ? "圆形" : "椭圆";
    };
    const FrameScene::Thing& it = **under;
    const std::string name = form(it);
    const bool alike = std::any_of(graphics.begin(), graphics.end(),
                                   [&](const auto* t) { return t != &it && form(*t) == name; });
    if (!alike) {
        return name;
    }
    const auto middle = [](const plat::Rect& a) {
        return plat::Point{(a.left + a.right) / 2, (a.top + a.bottom) / 2};
    };
    const plat::Point m = middle(it.at);
    const bool above = std::all_of(graphics.begin(), graphics.end(), [&](const auto* t) {
        return t == &it || middle(t->at).y > m.y;
    });
    const bool below = std::all_of(graphics.begin(), graphics.end(), [&](const auto* t) {
        return t == &it || middle(t->at).y < m.y;
    });
    return (above ? "上方的" : below ? "下方的" : "") + name;
}

// The thing under a place of the page: a wide strip at the foot is the document tabs, a big
// place the question's object, a small one text.
DocThing ThingAt(const questions::QuestionTable& table, const TableAction& action) {
    const plat::Rect r = Box(action.rect);
    if (action.kind == ActionKind::RightPress && action.context_menu == 272) {
        return DocThing::Tabs;
    }
    if (action.kind == ActionKind::RightPress &&
        (action.context_menu == 273 || action.context_menu == 274)) {
        return DocThing::Text;
    }
    if (r.Width() > 600) {
        return r.top > 480 ? DocThing::Tabs : DocThing::Text;
    }
    const DocThing kind = ThingOf(table);
    if (kind != DocThing::Text && r.Width() >= 40 && r.Height() >= 30) {
        return kind;
    }
    return DocThing::Text;
}

// Whether the row acts on the page rather than on a dialog of its frame.
bool OnPage(const questions::QuestionTable& table, const TableAction& action) {
    if (action.kind == ActionKind::RightPress || action.kind == ActionKind::Drop ||
        action.kind == ActionKind::Draw) {
        return true;
    }
    if (!DialogTitle(table, action.frame)) {
        return true;
    }
    const plat::Rect r = Box(action.rect);
    return InChrome(r) || r.Width() >= 500;
}

// What a place of a dialog is: its closing button, an option, a tab, a list entry or a button.
PlaceKind KindOf(const questions::QuestionTable& table, const TableAction& action,
                 const plat::Rect& dialog) {
    const plat::Rect r = Box(action.rect);
    const int target = action.move.Target(action.frame);
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    // A press that leaves the dialog: to no dialog, to the last frame, or back to the dialog it
    // was opened from.
    const std::size_t depth = DialogStack(table, action.frame).size();
    const std::size_t next_depth =
        DialogTitle(table, target) ? DialogStack(table, target).size() : 0;
    const bool closes = next_depth < depth || target == way.back();
    const std::optional<std::string> title = DialogTitle(table, action.frame);
    const DialogDesign& design = DialogDesignOf(title.value_or(std::string()), table.id);
    // An entry picked in a chooser opened over a dialog closes the chooser. A dialog over
    // another where an option was chosen before (1160's 边框和底纹: 无), or an entry of its list
    // picked without closing it (1257's font dialog: 小一, then 确定), is not a chooser: its
    // closing button closes it.
    bool chosen = false;
    if (depth > 1) {
        const std::vector<std::vector<int>> stack = DialogStack(table, action.frame);
        for (int f : stack.back()) {
            const TableAction* before = f < action.frame ? MethodOne(table, f) : nullptr;
            chosen = chosen || (before != nullptr &&
                                (SetsControl(*before) ||
                                 (before->kind == ActionKind::Press &&
                                  Box(before->rect).Height() <= 21 && !design.list.empty())));
        }
    }
    const bool picked = depth > 1 && !chosen && r.Height() <= 21 && !design.list.empty();
    if (closes && r.Width() >= 40 && !picked) {
        return PlaceKind::Closer;
    }
    if (r.Width() <= 26 && r.Height() <= 26) {
        return PlaceKind::Option;
    }
    // A press that opens a dialog over this one is a button of it.
    if (next_depth > depth) {
        return PlaceKind::Button;
    }
    // A place at the top of a tabbed dialog is a tab.
    if (r.top < dialog.top + kDialogTitleHeight + 34 && !design.tabs.empty()) {
        return PlaceKind::Tab;
    }
    // A low place is an entry of the dialog's list, where its design has one.
    if (r.Height() <= 21 && !design.list.empty()) {
        return PlaceKind::Item;
    }
    // A press on an option button's label, where the design says its options are pressed so.
    return design.options_by_label ? PlaceKind::Option : PlaceKind::Button;
}

// A dialog whose 选择图片 button chooses a picture (the background's picture tab) previews it in
// the free room left of the button: empty until the button is pressed (`pressed`: the places
// pressed on the frames before), the picture chosen from then on, washed out while 冲蚀 is ticked.
void ShowPicturePreview(std::vector<DialogControl>& controls,
                        const std::vector<plat::Rect>& pressed) {
    const auto button = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Button && c.label == "选择图片";
    });
    const auto page = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Panel;
    });
    if (button == controls.end() || page == controls.end()) {
        return;
    }
    // The room left of the button, between the controls above and below it.
    plat::Rect room{page->at.left + 12, page->at.top + 12, button->at.left - 16,
                    page->at.bottom - 12};
    for (const DialogControl& c : controls) {
        if (c.look == ControlLook::Panel || c.look == ControlLook::Tab || c.at.right <= room.left ||
            c.at.left >= room.right) {
            continue;
        }
        if (c.at.bottom <= button->at.top) {
            room.top = std::max(room.top, c.at.bottom + 8);
        } else {
            room.bottom = std::min(room.bottom, c.at.top - 8);
        }
    }
    // Where controls stand there, the room right of the button's column below the controls
    // beside the button (1188: the fonts' lists), at most a small picture's size.
    if (room.Width() < 60 || room.Height() < 50) {
        room = {button->at.right + 16, button->at.top, page->at.right - 12, page->at.bottom - 12};
        for (const DialogControl& c : controls) {
            plat::Rect common;
            if (c.look == ControlLook::Panel || c.look == ControlLook::Tab ||
                !common.IntersectRect(c.at, room)) {
                continue;
            }
            if (c.at.top < room.top + 50) {
                room.top = std::max(room.top, c.at.bottom + 8);
            } else {
                room.bottom = std::min(room.bottom, c.at.top - 8);
            }
        }
        room.right = std::min(room.right, room.left + 120);
        room.bottom = std::min(room.bottom, room.top + 110);
    }
    if (room.Width() < 60 || room.Height() < 50) {
        return;
    }
    const plat::Rect& by = button->marked ? button->mark : button->at;
    const bool chosen = std::any_of(pressed.begin(), pressed.end(), [&by](const plat::Rect& r) {
        plat::Rect common;
        return common.IntersectRect(by, r);
    });
    DialogControl preview{ControlLook::Panel, room, std::string(kPicturePreview)};
    preview.checked = chosen;
    PreviewShown shown;
    // 冲蚀 ticked washes the picture out, in the preview as on the page.
    shown.washed = std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Check && c.label == kWashout && c.checked;
    });
    // The 缩放 entry chosen sizes it: a percentage of the size that fits the preview (自动).
    for (const DialogControl& c : controls) {
        if (c.look == ControlLook::Item && c.owner == "缩放" && c.checked &&
            c.label.ends_with("%")) {
            shown.scale = std::atoi(c.label.c_str());
        }
    }
    preview.value = PreviewValue(shown);
    // The file chosen is named under the picture, where the room holds both (the line stands
    // empty until a picture is chosen).
    constexpr int kNameRow = 18;
    const bool named = room.Height() >= 50 + kNameRow;
    if (named) {
        preview.at.bottom -= kNameRow;
    }
    const auto at = controls.insert(page + 1, preview);
    if (named) {
        DialogControl name{ControlLook::Label,
                           {room.left, room.bottom - kNameRow + 2, room.right, room.bottom},
                           std::string(kPictureFile)};
        name.value = chosen ? PictureFileOf(shown) : std::string();
        controls.insert(at + 1, name);
    }
}

// The entry the learner pressed in the list of the dialog `over` opens, on its last frame that
// presses one; empty where none is pressed.
std::string EntryPressedIn(const questions::QuestionTable& table, const DialogOver& over) {
    std::string chosen;
    for (int f = over.first; f <= over.last; ++f) {
        const TableAction* row = MethodOne(table, f);
        if (row == nullptr || !row->IsMouseOnFrame()) {
            continue;
        }
        const plat::Rect pressed = Box(row->rect);
        for (const DialogControl& c : DialogSceneOf(table, f).controls) {
            plat::Rect common;
            if ((c.look == ControlLook::Item || c.look == ControlLook::Option) && c.marked &&
                common.IntersectRect(c.mark, pressed)) {
                chosen = c.label;
            }
        }
    }
    return chosen;
}

// A chooser a button of the dialog opened over it (the object dialog's 线型, 线条颜色), closed
// before frame `frame`, leaves the entry chosen in it shown in the dialog: in the drop-down list
// of what it chose, named by the chooser's list or by a group of its own (虚实: the line's dash).
void ShowChooserChoices(const questions::QuestionTable& table, const std::vector<int>& run,
                        int frame, std::vector<DialogControl>& controls) {
    for (const DialogOver& over : DialogsOver(table.id)) {
        // A chooser: a list to pick from, with no boxes or tabs of its own.
        const DialogDesign& chooser = DialogDesignOf(over.command);
        if (over.confirms || chooser.list.empty() || !chooser.edits.empty() ||
            !chooser.combos.empty() || !chooser.tabs.empty()) {
            continue;
        }
        // A chooser that drops from a button as its panel: the button sets what it picks, the
        // dialog has no drop-down list of its own for it, and the button shows the pick.
        const auto button = std::find_if(controls.begin(), controls.end(), [&over](const auto& c) {
            return !over.drops_from.empty() && c.look == ControlLook::Button &&
                   c.label == over.drops_from;
        });
        if (button != controls.end()) {
            if (over.first > run.front() && over.last < frame) {
                button->value = EntryPressedIn(table, over);
            }
            TakeOutListOfPanel(chooser, controls);
            continue;
        }
        if (over.first <= run.front() || over.last >= frame) {
            continue;
        }
        const std::string chosen = EntryPressedIn(table, over);
        if (chosen.empty()) {
            continue;
        }
        std::vector<std::string> kinds{chooser.list};
        for (const auto& [label, members] : chooser.groups) {
            kinds.push_back(label);
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].look == ControlLook::Combo &&
                std::find(kinds.begin(), kinds.end(), BoxLabel(controls, i)) != kinds.end()) {
                controls[i].value = chosen;
            }
        }
    }
}

// Before a chooser opened over the dialog (the object dialog's 线型) picks an option of a group,
// the group's box in the dialog shows the option the chooser opens on, the first of the group but
// the one its step picks (虚实: 短划线 until 实线 is chosen), as the page draws the line. (Only
// for a dialog drawn: the chooser's frames are laid out with this dialog beneath.)
void ShowChooserOpening(const questions::QuestionTable& table, const std::vector<int>& run,
                        int frame, std::vector<DialogControl>& controls) {
    for (const DialogOver& over : DialogsOver(table.id)) {
        const DialogDesign& chooser = DialogDesignOf(over.command);
        if (over.confirms || over.first <= run.front() || over.first < frame ||
            !chooser.edits.empty() || !chooser.tabs.empty()) {
            continue;
        }
        // A button that drops a palette shows the colour it opens on (自动).
        const auto button = std::find_if(controls.begin(), controls.end(), [&over](const auto& c) {
            return !over.drops_from.empty() && c.look == ControlLook::Button &&
                   c.label == over.drops_from;
        });
        if (button != controls.end() && chooser.groups.empty() && !chooser.items.empty()) {
            button->value = chooser.items.front();
        }
        if (chooser.groups.empty()) {
            continue;
        }
        const std::string chosen = EntryPressedIn(table, over);
        for (const auto& [label, members] : chooser.groups) {
            const auto other = std::find_if(members.begin(), members.end(),
                                            [&chosen](const auto& m) { return m != chosen; });
            if (std::find(members.begin(), members.end(), chosen) == members.end() ||
                other == members.end()) {
                continue;
            }
            for (std::size_t i = 0; i < controls.size(); ++i) {
                if (controls[i].look == ControlLook::Combo && BoxLabel(controls, i) == label) {
                    controls[i].value = *other;
                }
            }
            // (The line button that drops the kinds shows the line it opens on.)
            if (button != controls.end()) {
                button->value = *other;
            }
        }
    }
}

// A shadow's place chosen in the 阴影位置 list on the frames of `run` before `frame` gives the
// object a shadow: the dialog's 有阴影 shows on from then (无阴影 off), as the page shows the
// shadow once the dialog closes. 有阴影 chosen there casts it where the page draws it, at the
// bottom right: the 阴影位置 list says 右下方 from then, no longer 无, until a step picks in it.
void ShowShadowCast(const questions::QuestionTable& table, const std::vector<int>& run, int frame,
                    std::vector<DialogControl>& controls) {
    const auto shadow_option = [](const DialogControl& c) {
        return c.look == ControlLook::Option && (c.label == "有阴影" || c.label == "无阴影");
    };
    if (std::none_of(controls.begin(), controls.end(), shadow_option)) {
        return;  // no dialog but one with the shadow options shows a shadow cast
    }
    DialogSettings set;
    for (const int f : run) {
        const TableAction* row = MethodOne(table, f);
        if (f < frame && row != nullptr) {
            AddSetting(table, *row, set);
        }
    }
    if (set.Chose("有阴影") && !set.Chose("阴影位置")) {
        // The list a frame makes, named by its label, says it too, unless its step picks 右下方
        // itself, which would then change nothing the learner sees (1213 picks it from 无).
        DialogSettings all;
        for (const int f : run) {
            if (const TableAction* row = MethodOne(table, f)) {
                AddSetting(table, *row, all);
            }
        }
        const bool made_says = !all.Chose("右下方");
        // (The list drawn to fill the dialog goes by the label before it on its row.)
        for (const DialogControl& label : controls) {
            if (label.look != ControlLook::Label || label.label != "阴影位置:") {
                continue;
            }
            for (DialogControl& c : controls) {
                const bool before = std::abs(c.at.left - label.at.right) <= 8 &&
                                    c.at.top < label.at.bottom && label.at.top < c.at.bottom;
                if (c.look == ControlLook::Combo && c.value == "无" &&
                    (before || (made_says && c.label == "阴影位置"))) {
                    c.value = "右下方";
                }
            }
        }
    }
    if (!set.Chose("阴影位置") || set.Chose("无") || set.Chose("无阴影")) {
        return;
    }
    for (DialogControl& c : controls) {
        if (shadow_option(c)) {
            c.checked = c.label == "有阴影";
        }
    }
}

// The graphic or picture a dialog works on: the one the learner chose last, else the page's
// first; nullptr where the page has none.
// The table the page draws, if any.
const FrameScene::Thing* TableOnPage(const std::vector<FrameScene::Thing>& things) {
    const auto table = std::find_if(things.begin(), things.end(), [](const FrameScene::Thing& t) {
        return t.kind == DocThing::Table;
    });
    return table == things.end() ? nullptr : &*table;
}

// Whether the trainer makes its own 列宽 box on frame `frame` of dialog run `run` or before it:
// from then on the box shows the trainer's figure, or the learner's.
bool ColumnWidthMade(const questions::QuestionTable& table, const std::vector<int>& run,
                     int frame) {
    for (const int f : run) {
        const questions::FrameSetup* setup = f <= frame ? table.SetupOf(f) : nullptr;
        if (setup == nullptr) {
            continue;
        }
        for (const questions::ControlSetup& c : setup->controls) {
            if (c.control.kind == questions::ControlKind::Edit &&
                ControlLabel(table, f, c.control) == "列宽") {
                return true;
            }
        }
    }
    return false;
}

const FrameScene::Thing* GraphicWorkedOn(const std::vector<FrameScene::Thing>& things) {
    const FrameScene::Thing* first = nullptr;
    for (const FrameScene::Thing& t : things) {
        if ((t.kind != DocThing::Shape && t.kind != DocThing::Picture) || t.control) {
            continue;
        }
        if (t.chosen) {
            return &t;
        }
        first = first == nullptr ? &t : first;
    }
    return first;
}

// The dialog the frames of `run` show, as frame `frame` shows it: one box round the places of
// every frame of the run, its title and its controls; nullopt where the run marks nothing.
// `stepped`: as the learner left it after the frame's step (a dialog beneath the one that step
// opened).
std::optional<FrameScene::Under> DialogOf(const questions::QuestionTable& table,
                                          const std::vector<int>& run, int frame,
                                          bool stepped = false) {
    const std::string title = DialogTitles(table).at(frame);
    std::vector<plat::Rect> parts;
    for (int f : run) {
        const std::vector<plat::Rect> more = DialogParts(table, f);
        parts.insert(parts.end(), more.begin(), more.end());
    }
    const bool only_opened = parts.empty();
    if (only_opened) {
        // A dialog the operation ends on, nothing done in it yet (the task is opening it),
        // stands open in the middle of the window, as the command opens it.
        if (run.size() != 1 || run.front() != TableQuestionPack::MethodOneWay(table).back()) {
            return std::nullopt;
        }
        parts.push_back({300, 300, 500, 380});
    }
    plat::Rect box = parts.front();
    for (const plat::Rect& r : parts) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    box = {box.left - 24, box.top - kDialogTitleHeight - 30, box.right + 24, box.bottom + 18};
    // At least a dialog's size (a message box's: its words in a line above its buttons), and
    // inside the window below the toolbar.
    const DialogDesign& sized = DialogDesignOf(title, table.id);
    const std::string& message = sized.message;
    const int least_width = message.empty() ? 400 : std::max(240, EntryWidth(message) + 80);
    const int least_height = sized.least_height > 0 ? sized.least_height
                             : message.empty()      ? 260
                                                    : 130;
    const int cx = (box.left + box.right) / 2;
    if (box.Width() < least_width) {
        box.left = cx - least_width / 2;
        box.right = cx + least_width / 2;
    }
    // Taller upwards: its foot stays below its lowest place, where its closing button stands.
    if (box.Height() < least_height) {
        box.top = box.bottom - least_height;
    }
    if (box.left < 4) {
        box.right = std::min(796, box.right + 4 - box.left);
        box.left = 4;
    }
    if (box.right > 796) {
        box.left = std::max(4, box.left - (box.right - 796));
        box.right = 796;
    }
    // Below the toolbars: pushed down from there, a dialog keeps its foot where it was (under
    // its lowest place) unless it would be shorter than a dialog; one whose places reach up
    // there stands as high as they need (below) and keeps its foot.
    bool reaches_up = false;
    for (int f : run) {
        for (const plat::Rect& r : DialogParts(table, f, true)) {
            reaches_up = reaches_up || r.top - kDialogTitleHeight - 6 < kToolbarBottom + 4;
        }
    }
    if (box.top < kToolbarBottom + 4) {
        box.top = kToolbarBottom + 4;
        if (!reaches_up) {
            box.bottom = std::min(574, std::max(box.bottom, box.top + 260));
        }
    }
    if (box.bottom > 574) {
        box.top = std::max(kToolbarBottom + 4, box.top - (box.bottom - 574));
        box.bottom = 574;
    }
    // Where the program shows the dialog at a place of its own, it stands there.
    const DialogDesign& design = DialogDesignOf(title, table.id);
    if (design.box.size() == 4) {
        box = {design.box[0], design.box[1], design.box[2], design.box[3]};
    }
    // Every place stands inside the dialog, below its title bar, where the question puts it near
    // the window's edge or over the toolbar: the dialog reaches there (to the window's edge,
    // over the toolbar), as a dialog the learner moved would, never over the menu bar.
    for (int f : run) {
        for (const plat::Rect& r : DialogParts(table, f, true)) {
            box.left = std::min(box.left, std::max(0, r.left - 8));
            box.top = std::min(box.top, std::max(kDialogHighest, r.top - kDialogTitleHeight - 6));
            box.right = std::max(box.right, std::min(800, r.right + 8));
            box.bottom = std::max(box.bottom, r.bottom + 8);
        }
    }
    // The places the frames `frames` mark, and the tabs and closing buttons every frame of the run
    // marks (they stand outside the tabs' pages).
    const auto places_on = [&](const plat::Rect& dialog, const std::vector<int>& frames) {
        std::vector<DialogPlace> places;
        for (int f : run) {
            const bool on = std::find(frames.begin(), frames.end(), f) != frames.end();
            for (const TableAction& action : table.actions) {
                if (action.frame == f &&
                    (action.kind == ActionKind::Press || action.kind == ActionKind::DoubleClick) &&
                    !OnPage(table, action)) {
                    const PlaceKind kind = KindOf(table, action, dialog);
                    if (on || kind == PlaceKind::Tab || kind == PlaceKind::Closer) {
                        places.push_back({kind, Box(action.rect)});
                    }
                }
            }
        }
        return places;
    };
    const auto places_in = [&](const plat::Rect& dialog) { return places_on(dialog, run); };
    std::vector<DialogPlace> places = places_in(box);
    // A tabbed dialog whose tabs the question does not mark has its tab strip above its highest
    // place.
    const bool tab_marked = std::any_of(places.begin(), places.end(), [](const DialogPlace& p) {
        return p.kind == PlaceKind::Tab;
    });
    if (!design.tabs.empty() && !tab_marked) {
        for (int f : run) {
            for (const plat::Rect& r : DialogParts(table, f, true)) {
                box.top =
                    std::min(box.top, std::max(kDialogHighest, r.top - kDialogTitleHeight - 30));
            }
        }
        places = places_in(box);
    }
    const std::vector<questions::ControlSetup> setups = RunSetups(table, run, frame, 0, stepped);
    // Widened to a dialog's least width, it ends before what the steps work on and the page's
    // heading where its places leave it room, its tab strip whole.
    if (design.box.size() != 4 && !only_opened) {
        int needed = box.left + 8;
        for (const std::string& tab : design.tabs) {
            needed += EntryWidth(tab) + 12;
        }
        needed = design.tabs.empty() ? box.left : needed + 4;
        for (int f : run) {
            for (const plat::Rect& r : DialogParts(table, f, true)) {
                needed = std::max(needed, r.right + 24);
            }
        }
        // The narrowest that keeps its tab strip whole.
        for (const int right : RightEdgesClearOf(box, needed, WorkedOnPlaces(table))) {
            plat::Rect narrower = box;
            narrower.right = right;
            const std::vector<DialogPlace> there = places_in(narrower);
            const std::vector<DialogControl> laid = LayOutDialog(design, narrower, there, setups);
            const auto tabs = std::count_if(laid.begin(), laid.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Tab;
            });
            if (static_cast<std::size_t>(tabs) >= design.tabs.size()) {
                box = narrower;
                places = there;
                break;
            }
        }
    }
    // 取消 stands right of the closing button: the dialog reaches past it by a button's width.
    // A dialog whose closing button the question does not press shows it at its foot, below the
    // controls its frames make. One the program shows at a place of its own with room under its
    // closing button keeps its width, 取消 under that button (确认密码).
    bool closer = false;
    for (const DialogPlace& place : places) {
        if (place.kind == PlaceKind::Closer) {
            closer = true;
            const bool room_under =
                design.box.size() == 4 && place.at.bottom + 6 + place.at.Height() <= box.bottom - 4;
            if (!room_under) {
                box.right =
                    std::max(box.right, std::min(800, place.at.right + place.at.Width() + 20));
            }
        }
    }
    for (const questions::ControlSetup& c : setups) {
        const std::string caption = c.control.kind == questions::ControlKind::Button
                                        ? ButtonCaption(c.picture_stem)
                                        : std::string();
        if (caption == design.closer || caption == "确定") {
            closer = true;
            box.right = std::max(box.right, std::min(800, c.at.x + 2 * kImageButtonWidth + 20));
        }
    }
    // A dialog whose closing caption the question's steps give a button that opens another
    // (the password's 确定) has it already.
    closer = closer || std::find(design.buttons.begin(), design.buttons.end(), design.closer) !=
                           design.buttons.end();
    if (!closer && design.message.empty()) {
        box.bottom = std::min(574, box.bottom + kFootRow);
    }
    FrameScene::Under dialog{box, title, {}};
    dialog.title = HasDialogDesign(title) && !design.command_titled ? design.title : title;
    // A dialog titled by its command takes the command method 1 gives, as the text names it (the
    // table's 表框特征 given from the object menu's 对象属性).
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    const auto opened = std::find(way.begin(), way.end(), run.front());
    if (design.command_titled && opened != way.begin() && opened != way.end()) {
        const TableAction* row = MethodOne(table, *(opened - 1));
        if (row != nullptr && row->kind == ActionKind::MenuItem) {
            if (const auto command = CommandOf(*row)) {
                dialog.title = command->first;
            }
        }
    }
    // A tab the learner presses partway through a run of a dialog with pages is named by the
    // page that holds what the frames from its press on ask for (条形码's 大小, pressed for the
    // width after 常规's code and content); before it the dialog shows the tab it opens on.
    std::vector<int> named_by = run;
    for (auto f = run.begin(); !design.pages.empty() && f != run.end(); ++f) {
        const TableAction* row = MethodOne(table, *f);
        if (row != nullptr && row->kind == ActionKind::Press && !OnPage(table, *row) &&
            KindOf(table, *row, box) == PlaceKind::Tab) {
            named_by.assign(f, run.end());
            break;
        }
    }
    const auto lay_out = [&]() {
        return named_by.size() == run.size()
                   ? LayOutDialog(design, dialog.box, places, setups)
                   : LayOutDialog(design, dialog.box, places_on(dialog.box, named_by),
                                  RunSetups(table, named_by, frame, 0, stepped));
    };
    // One layout for every frame of the run, its controls as this frame shows them.
    dialog.controls = lay_out();
    // Where the tab strip above the highest place leaves a box no room for its label before it,
    // the strip stands a line higher.
    if (!design.tabs.empty() && !tab_marked && design.box.size() != 4 &&
        !LabelsStandBefore(dialog.controls) && dialog.box.top > kDialogHighest) {
        dialog.box.top = std::max(kDialogHighest, dialog.box.top - 18);
        dialog.controls = LayOutDialog(design, dialog.box, places, setups);
    }
    // Where the tab the question marks stands too near the dialog's left edge for the tabs before
    // it, the dialog reaches further left: the strip begins with the dialog's first tab.
    const auto strip_begins = [&design](const std::vector<DialogControl>& controls) {
        const DialogControl* first = nullptr;
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Tab && (first == nullptr || c.at.left < first->at.left)) {
                first = &c;
            }
        }
        return first == nullptr || first->label == design.tabs.front();
    };
    if (tab_marked && !design.tabs.empty() && design.box.size() != 4) {
        while (!strip_begins(dialog.controls) && dialog.box.left > 0) {
            dialog.box.left = std::max(0, dialog.box.left - 8);
            places = places_in(dialog.box);
            dialog.controls = lay_out();
        }
    }
    // A press on "默认" before this frame set the dialog back to its defaults: what the learner
    // typed, ticked or chose before it shows as the dialog makes it.
    int reset = 0;
    for (int f : run) {
        const TableAction* row = MethodOne(table, f);
        if (f >= frame || row == nullptr || row->kind != ActionKind::Press || OnPage(table, *row)) {
            continue;
        }
        const plat::Rect r = Box(row->rect);
        const plat::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        for (const DialogControl& c : dialog.controls) {
            if (c.look == ControlLook::Button && c.marked && c.label == "默认" &&
                c.mark.PtInRect(centre)) {
                reset = f;
            }
        }
    }
    if (reset != 0) {
        dialog.controls =
            LayOutDialog(design, dialog.box, places, RunSetups(table, run, frame, reset, stepped));
    }
    // Whether the run's frames make 相对原始图片大小 a box to set, read from the whole run before
    // the page of the tab in front takes its place.
    const bool sets_picture_size = SetsPictureSize(dialog.controls);
    // A dialog whose tabs hold pages of their own shows the page of the tab in front: the places
    // and the controls the frames make while that tab is in front, under the whole run's strip.
    // A press on a button that brings a tab to the front (1035's 新建) counts as a press on that
    // tab, the button found on the page in front as it is pressed.
    std::map<int, plat::Rect> tab_shown_by;
    const auto pressed_at = [&](int f, const TableAction& row) {
        const auto shown = tab_shown_by.find(f);
        return shown != tab_shown_by.end() ? shown->second : Box(row.rect);
    };
    const auto presses = [&](int before) {
        std::pair<std::vector<plat::Rect>, std::vector<plat::Rect>> split;
        for (int f : run) {
            const TableAction* row = MethodOne(table, f);
            if (row != nullptr && row->kind == ActionKind::Press && !OnPage(table, *row)) {
                (f < before ? split.first : split.second).push_back(pressed_at(f, *row));
            }
        }
        return split;
    };
    const auto in_front = [&](int f) {
        const auto [before, after] = presses(f);
        return TabInFront(dialog.controls, before, after);
    };
    for (int f : design.shows_tab.empty() ? std::vector<int>{} : run) {
        const TableAction* row = MethodOne(table, f);
        if (row == nullptr || row->kind != ActionKind::Press || OnPage(table, *row)) {
            continue;
        }
        const std::vector<DialogControl> there = LayOutDialog(
            design, dialog.box, places_on(dialog.box, {f}), RunSetups(table, {f}, f), in_front(f));
        for (const DialogControl& b : there) {
            plat::Rect common;
            if (b.look != ControlLook::Button || !b.marked ||
                !common.IntersectRect(b.mark, Box(row->rect))) {
                continue;
            }
            for (const auto& [button, tab] : design.shows_tab) {
                for (const DialogControl& t : dialog.controls) {
                    if (b.label == button && t.look == ControlLook::Tab && t.label == tab) {
                        tab_shown_by[f] = t.at;
                    }
                }
            }
        }
    }
    const std::string front = design.pages.empty() ? std::string() : in_front(frame);
    // The boxes the frames make on the page shown: a box a frame makes under another tab (1174's
    // 纸张大小 over the margins' 左) leaves the box here showing the document's value.
    std::vector<questions::ControlSetup> shown_setups = setups;
    if (!front.empty()) {
        std::vector<int> shown;  // the frames of the run that show the same tab in front
        for (int f : run) {
            if (in_front(f) == front) {
                shown.push_back(f);
            }
        }
        // The closing buttons the frames make stand below the pages, the same under every tab.
        std::vector<questions::ControlSetup> on_page =
            RunSetups(table, shown, frame, reset, stepped);
        shown_setups = on_page;
        for (const questions::ControlSetup& c : RunSetups(table, run, frame, reset, stepped)) {
            const bool closes = c.control.kind == questions::ControlKind::Button &&
                                (ButtonCaption(c.picture_stem) == design.closer ||
                                 ButtonCaption(c.picture_stem) == "确定");
            const bool made = std::any_of(on_page.begin(), on_page.end(),
                                          [&c](const auto& o) { return o.control == c.control; });
            if (closes && !made) {
                on_page.push_back(c);
            }
        }
        std::vector<DialogControl> page =
            LayOutDialog(design, dialog.box, places_on(dialog.box, shown), on_page, front);
        std::erase_if(page, [](const DialogControl& c) { return c.look == ControlLook::Tab; });
        const auto panel = std::find_if(page.begin(), page.end(), [](const DialogControl& c) {
            return c.look == ControlLook::Panel;
        });
        std::vector<DialogControl> strip;
        for (const DialogControl& c : dialog.controls) {
            if (c.look == ControlLook::Tab) {
                strip.push_back(c);
            }
        }
        page.insert(panel == page.end() ? page.begin() : panel + 1, strip.begin(), strip.end());
        dialog.controls = std::move(page);
    }
    // What the boxes and options show before the learner sets them: the document's state.
    ShowOpeningState(dialog.controls, dialog.title, shown_setups);
    ShowGroupsOpenChoice(dialog.controls, design, shown_setups);
    ShowEntriesOpenedOn(dialog.controls, design);
    const bool drawn_shape = ThingOf(table) == DocThing::Shape;
    ShowLineKindOpenedOn(dialog.controls, dialog.title, drawn_shape);
    GreyPictureTab(dialog.controls, dialog.title, drawn_shape && !sets_picture_size);
    // The figures the run's frames give its boxes, as they open and as the learner types them.
    std::vector<BoxFigure> figures;
    std::vector<BoxFigure> figures_by_now;  // those the boxes took by this frame
    for (int f : run) {
        if (const questions::FrameSetup* setup = table.SetupOf(f)) {
            for (const questions::ControlSetup& c : setup->controls) {
                if (c.control.kind == questions::ControlKind::Edit && c.text) {
                    figures.push_back(
                        {{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}, *c.text});
                    if (f <= frame) {
                        figures_by_now.push_back(figures.back());
                    }
                }
            }
        }
        const TableAction* row = MethodOne(table, f);
        if (row == nullptr || row->condition.any_of.empty()) {
            continue;
        }
        for (const questions::StateTest& test : row->condition.any_of.front()) {
            const questions::ControlSetup* c = table.SetupOf(f, test.control);
            if (c != nullptr && test.what == questions::StateTest::What::Text &&
                !test.texts.empty()) {
                figures.push_back({{c->rect.left, c->rect.top, c->rect.right, c->rect.bottom},
                                   test.texts.front()});
                if (f < frame) {
                    figures_by_now.push_back(figures.back());
                }
            }
        }
    }
    ShowMeasures(dialog.controls, dialog.title, MeasureOf(dialog.controls, dialog.title, figures),
                 setups, figures);
    ShowGraphicScale(dialog.controls, dialog.title, figures);
    // No empty band under the title bar: the dialog begins a little above its highest control
    // (one the program shows at a place of its own keeps that place).
    if (design.box.size() != 4 && !dialog.controls.empty()) {
        int highest = dialog.box.bottom;
        for (const DialogControl& c : dialog.controls) {
            highest = std::min(highest, c.at.top);
        }
        dialog.box.top = std::max(dialog.box.top, highest - kDialogTitleHeight - 12);
    }
    // ... and a dialog the task only opens ends a little below its lowest control (its closing
    // button may stand in the column of its buttons), at a dialog's least height.
    if (only_opened && design.box.size() != 4 && !dialog.controls.empty()) {
        int lowest = dialog.box.top;
        for (const DialogControl& c : dialog.controls) {
            lowest = c.look == ControlLook::Panel ? lowest : std::max(lowest, c.at.bottom);
        }
        dialog.box.bottom =
            std::min(dialog.box.bottom, std::max(lowest + 20, dialog.box.top + 260));
    }
    // The tab in front: the one the learner pressed last, none pressed yet not the one to press.
    std::vector<plat::Rect> pressed;
    std::vector<plat::Rect> to_press;
    for (int f : run) {
        const TableAction* row = MethodOne(table, f);
        if (row != nullptr && row->kind == ActionKind::Press && !OnPage(table, *row)) {
            (f < frame ? pressed : to_press).push_back(pressed_at(f, *row));
        }
    }
    ShowTabAt(dialog.controls, pressed, to_press);
    // A dialog that several commands open on tabs of their names, its controls on every tab
    // (查找, 替换, 定位), opens on the tab of the command given, where no press of a tab decides.
    if (TabInFront(dialog.controls, pressed, to_press).empty() && design.pages.empty() &&
        std::find(design.tabs.begin(), design.tabs.end(), title) != design.tabs.end() &&
        std::find(design.commands.begin(), design.commands.end(), title) != design.commands.end()) {
        for (DialogControl& c : dialog.controls) {
            if (c.look == ControlLook::Tab) {
                c.checked = c.label == title;
            }
        }
    }
    // The entries chosen and the options pressed on the frames before stay so; an entry a
    // double click takes stays selected as one a click takes does (1272's ≥ and ×).
    std::vector<plat::Rect> chosen = pressed;
    for (int f : run) {
        const TableAction* row = MethodOne(table, f);
        if (f < frame && row != nullptr && row->kind == ActionKind::DoubleClick &&
            !OnPage(table, *row)) {
            chosen.push_back(Box(row->rect));
        }
    }
    ShowChoicesAt(dialog.controls, dialog.title, chosen);
    ShowLineKindOfBorderOption(dialog.controls);
    ShowUnitListChoice(dialog.controls);
    ShowPicturePreview(dialog.controls, pressed);
    ShowGradientVariants(dialog.controls);
    ShowButtonsAtWork(dialog.controls, dialog.box, pressed, design.steps, figures_by_now);
    ShowAddWantingAName(dialog.controls, dialog.title);
    GroupWatermarkTab(dialog.controls);
    {
        const TableAction* row = MethodOne(table, frame);
        std::optional<plat::Rect> now;
        if (row != nullptr && row->kind == ActionKind::Press && !OnPage(table, *row)) {
            now = pressed_at(frame, *row);
        }
        StandButtonsWherePressed(dialog.controls, pressed, now, to_press);
    }
    ShowPaperChosen(dialog.controls);
    ShowPaperCustom(dialog.controls);
    ShowLineSpacing(dialog.controls, dialog.title);
    ShowFontSize(dialog.controls, dialog.title, ShownEntry(design, "字号"));
    const bool outlined = drawn_shape;
    ShowLineWeight(dialog.controls, dialog.title, outlined);
    ShowLineColour(dialog.controls, dialog.title, outlined);
    ShowPictureUnfilled(dialog.controls, ThingOf(table) == DocThing::Picture);
    ShowSizeOpened(dialog.controls, dialog.title);
    ShowBrowseButton(dialog.controls);
    if (design.list_drops) {
        const TableAction* row = MethodOne(table, frame);
        std::optional<plat::Rect> now;
        if (row != nullptr && row->kind == ActionKind::Press && !OnPage(table, *row)) {
            now = Box(row->rect);
        }
        ShowDroppedLists(dialog.controls, now);
    }
    // A dialog opened over this one whose closing button took the chosen entry out of its list,
    // closed before this frame: the list shows the entry gone.
    for (const DialogOver& over : DialogsOver(table.id)) {
        if (DialogDesignOf(over.command).takes_out_chosen && over.first > run.front() &&
            over.last < frame) {
            TakeOutChosen(dialog.controls, design.items);
        }
    }
    ShowChooserChoices(table, run, frame, dialog.controls);
    GreyEncryptionScope(dialog.controls, dialog.title);
    GreyStartNumber(dialog.controls, dialog.title);
    GreyGridSpans(dialog.controls, dialog.title);
    ShowLinkBody(dialog.controls, dialog.title);
    return dialog;
}

}  // namespace

namespace {

// The dialogs frame `frame` shows, the one in front and those it was opened from, into `scene`.
// They do not depend on the page, which is why naming a dialog's controls never needs the page
// (the page's walk names the settings its dialogs make). `drawn`: the dialogs are drawn, not
// only read for their controls' places and labels, so they show too what the steps before chose
// that only changes how a control looks (a shadow chosen turns 有阴影 on), which would cost
// naming every earlier step's control each time a label is looked up.
void ShowDialogs(const questions::QuestionTable& table, int frame, FrameScene& scene, bool drawn) {
    if (DialogTitle(table, frame)) {
        // The dialog the frame shows, over those it was opened from.
        const std::vector<std::vector<int>> stack = DialogStack(table, frame);
        for (std::size_t k = 0; k < stack.size(); ++k) {
            const bool top = k + 1 == stack.size();
            // A dialog beneath shows what its last frame before the one over it showed.
            int shown = stack[k].front();
            for (int f : stack[k]) {
                shown = f < stack[k + (top ? 0 : 1)].front() ? f : shown;
            }
            std::optional<FrameScene::Under> dialog =
                DialogOf(table, stack[k], top ? frame : shown, !top);
            if (!dialog) {
                continue;
            }
            if (drawn) {
                ShowShadowCast(table, stack[k], top ? frame : shown, dialog->controls);
                ShowChooserOpening(table, stack[k], top ? frame : shown, dialog->controls);
                if (const FrameScene::Thing* graphic = GraphicWorkedOn(scene.things)) {
                    ShowGraphicSize(dialog->controls, dialog->title, graphic->at);
                }
                if (const FrameScene::Thing* grid = TableOnPage(scene.things);
                    grid != nullptr && dialog->title == "行列特征") {
                    ShowColumnWidth(dialog->controls, dialog->title, grid->xs,
                                    ColumnWidthMade(table, stack[k], top ? frame : shown));
                }
            }
            if (!top) {
                scene.under.push_back(std::move(*dialog));
                continue;
            }
            // A chooser that drops from a button of the dialog beneath is that button's panel.
            for (const DialogOver& over : OpenOver(table)) {
                if (over.drops_from.empty() || frame < over.first || frame > over.last ||
                    scene.under.empty()) {
                    continue;
                }
                if (auto panel = DropPanelOf(DialogDesignOf(over.command), over.drops_from,
                                             scene.under.back().controls, dialog->controls)) {
                    dialog->box = panel->box;
                    dialog->controls = std::move(panel->controls);
                    scene.dialog_panel = true;
                }
            }
            // A dialog opened over another leaves the other's title bar in sight where its own
            // controls allow: its top comes down below that bar.
            for (const FrameScene::Under& under :
                 scene.dialog_panel ? std::vector<FrameScene::Under>{} : scene.under) {
                const int below = under.box.top + kDialogTitleHeight + 6;
                const bool room = std::all_of(dialog->controls.begin(), dialog->controls.end(),
                                              [below](const DialogControl& c) {
                                                  return c.at.top >= below + kDialogTitleHeight + 4;
                                              });
                if (dialog->box.top < below && dialog->box.bottom > below && room) {
                    dialog->box.top = below;
                }
            }
            // A message box names the entry chosen in the dialog it stands over.
            const std::string chosen =
                scene.under.empty() ? std::string() : ChosenEntry(scene.under.back().controls);
            NameChosenEntry(dialog->controls, chosen);
            // The replace dialog's report counts the words it replaced, as the page holds them.
            if (std::any_of(dialog->controls.begin(), dialog->controls.end(),
                            [](const DialogControl& c) {
                                return c.label.find(kReplacedCount) != std::string::npos;
                            })) {
                NameInMessage(dialog->controls, kReplacedCount,
                              std::to_string(PageFoundCount(table, frame)));
            }
            NameStyleModified(dialog->controls, dialog->title, chosen);
            scene.dialog = dialog->box;
            scene.dialog_title = dialog->title;
            scene.controls = std::move(dialog->controls);
        }
    }
}

}  // namespace

namespace {

// A dialog that works on the text selected shows that text in its box for it (插入超链接's
// 要显示的文字), where the frames leave the box as the program opens it. A new link's 地址 opens
// empty; 书签 chosen in its 查找范围 links it to the document's first bookmark, as the bookmarks
// dialog lists them (1085).
void ShowSelectedWords(const questions::QuestionTable& table, int frame, FrameScene& scene) {
    std::optional<std::string> words;
    const auto show = [&](const std::string& title, std::vector<DialogControl>& controls) {
        if (title != "插入超链接") {
            return;
        }
        const bool bookmarks =
            std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Item && c.owner == "查找范围" && c.label == "书签" &&
                       c.checked;
            });
        for (std::size_t i = 0; i < controls.size(); ++i) {
            DialogControl& c = controls[i];
            if (c.look != ControlLook::Edit || !c.value.empty()) {
                continue;
            }
            const std::string label = BoxLabel(controls, i);
            if (label == "要显示的文字") {
                words = words ? words : PageLinkText(table, frame);
                c.value = *words;
            } else if (label == "地址" && bookmarks) {
                c.value = "#" + DialogDesignOf("书签").items.front();
            }
        }
    };
    show(scene.dialog_title, scene.controls);
    for (FrameScene::Under& under : scene.under) {
        show(under.title, under.controls);
    }
}

}  // namespace

namespace {

// The formula editor's 公式 box shows the symbols the learner chose in its lists so far, each
// entering it as it is chosen.
void ShowFormulaBox(const std::string& formula, FrameScene& scene) {
    if (scene.dialog_title != "公式编辑器" || formula.empty()) {
        return;
    }
    for (std::size_t i = 0; i < scene.controls.size(); ++i) {
        DialogControl& c = scene.controls[i];
        if (c.look == ControlLook::Edit && BoxLabel(scene.controls, i) == "公式") {
            c.value = formula;
        }
    }
}

// The styles dialog's 样式 tab lists the document's styles beside its 新建 button, where the
// question presses that button as a tile of its own (1035): from the frame after the press the
// list holds the new style, chosen, under the name the 管理 tab then shows it by.
void ShowStylesBesideNew(const questions::QuestionTable& table, int frame, FrameScene& scene) {
    if ((scene.dialog_title != "样式管理" && scene.dialog_title != "样式和格式") || !scene.dialog) {
        return;
    }
    const bool on_styles =
        std::any_of(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
            return c.look == ControlLook::Tab && c.checked && c.label == "样式";
        });
    const auto tile =
        std::find_if(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
            return c.marked && c.look == ControlLook::Button && c.label == "新建" &&
                   c.at.Height() > 40;
        });
    if (!on_styles || tile == scene.controls.end()) {
        return;
    }
    const plat::Rect button = tile->at;
    bool made = false;
    for (const int f : TableQuestionPack::MethodOneWay(table)) {
        const TableAction* row = f < frame ? MethodOne(table, f) : nullptr;
        made = made || (row != nullptr && DialogTitleOf(table, f) == scene.dialog_title &&
                        PlaceOf(table, *row).label == "新建");
    }
    std::vector<std::string> styles = {"正文", "标题 1", "标题 2", "标题 3", "默认段落字体"};
    if (made) {
        styles.push_back(ShownValue("样式管理", "名称"));
    }
    const int left = button.right + 16;
    const int right = scene.dialog->right - 24;
    const int top = button.top;
    constexpr int kRow = 18;
    const plat::Rect list{left, top, right, top + 6 * kRow + 6};
    const bool free = right - left >= 100 &&
                      std::none_of(scene.controls.begin(), scene.controls.end(), [&](auto& c) {
                          plat::Rect overlap;
                          return c.look != ControlLook::Panel && c.look != ControlLook::Tab &&
                                 overlap.IntersectRect(c.at, list);
                      });
    if (!free) {
        return;
    }
    scene.controls.push_back({ControlLook::Label, {left, top - 20, right, top - 3}, "样式:"});
    scene.controls.push_back({ControlLook::List, list, "", false, {}, "样式"});
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const int y = top + 3 + static_cast<int>(i) * kRow;
        scene.controls.push_back(
            {ControlLook::Item, {left + 3, y, right - 3, y + kRow}, styles[i], false, {}, "样式"});
        scene.controls.back().checked = made && i + 1 == styles.size();
    }
}

// The print dialog's 页码范围 option has its box for the pages beside it, holding the pages to
// print (the document's one page), where the frame makes no box of that name: the controls laid out
// where the box stands move right to make room for it.
void ShowPageRangeBox(FrameScene& scene) {
    if (scene.dialog_title != "打印" || !scene.dialog) {
        return;
    }
    std::vector<DialogControl>& controls = scene.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Edit && BoxLabel(controls, i) == "页码范围") {
            return;
        }
    }
    const auto option = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Option && c.label == "页码范围";
    });
    if (option == controls.end()) {
        return;
    }
    const int middle = (option->mark.top + option->mark.bottom) / 2;
    const plat::Rect box{option->at.right + 4, middle - 8, option->at.right + 60, middle + 8};
    const auto in_way = [&box](const DialogControl& c) {
        plat::Rect common;
        return c.look != ControlLook::Panel && c.look != ControlLook::Tab && !c.marked &&
               common.IntersectRect(c.at, {box.left, box.top, box.right + 4, box.bottom});
    };
    // The row of controls in the way moves right by the box's room, where the dialog has it.
    int shift = 0;
    for (const DialogControl& c : controls) {
        shift = in_way(c) ? std::max(shift, box.right + 6 - c.at.left) : shift;
    }
    if (shift > 0) {
        const int row_top = box.top - 12;
        const int row_bottom = box.bottom + 12;
        std::vector<DialogControl*> moved;
        for (DialogControl& c : controls) {
            if (c.look != ControlLook::Panel && c.look != ControlLook::Tab && !c.marked &&
                c.at.left >= box.left - 40 && c.at.top >= row_top && c.at.bottom <= row_bottom &&
                &c != &*option) {
                moved.push_back(&c);
            }
        }
        for (DialogControl* c : moved) {
            if (c->at.right + shift > scene.dialog->right - 8) {
                return;  // no room: the dialog shows no box
            }
        }
        for (DialogControl* c : moved) {
            c->at.OffsetRect(shift, 0);
            c->mark.OffsetRect(shift, 0);
        }
    }
    // The box stays empty while another option is chosen, as the program opens it; once the
    // learner chooses 页码范围 it holds the page the insertion point is on, the document's one
    // page (第1页 共1页), as the hint that chooses it says.
    DialogControl pages{ControlLook::Edit, box};
    pages.value = option->checked ? "1" : "";
    controls.push_back(pages);
}

}  // namespace

FrameScene MakeDialogSceneOf(const questions::QuestionTable& table, int frame);

FrameScene DialogSceneOf(const questions::QuestionTable& table, int frame) {
    return Remembered<FrameScene>(table, "dialog scene", frame,
                                  [&] { return MakeDialogSceneOf(table, frame); });
}

FrameScene MakeDialogSceneOf(const questions::QuestionTable& table, int frame) {
    FrameScene scene;
    if (!table.empty_template) {
        ShowDialogs(table, frame, scene, false);
    }
    return scene;
}

// The find dialog open over the words its 查找下一处 found: the window scrolled until they stand
// above it (the dialog stays where it opened), as the program brings what it finds into view.
void ScrollFoundIntoView(FrameScene& scene) {
    if (scene.dialog_title != "查找和替换" || !scene.dialog || scene.selection.empty() ||
        scene.scrolled != 0) {
        return;
    }
    const plat::Rect& found = scene.selection.front();
    if (found.bottom <= scene.dialog->top || found.top >= scene.dialog->bottom ||
        found.right <= scene.dialog->left || found.left >= scene.dialog->right) {
        return;
    }
    scene.scrolled = std::max(0, found.bottom + 8 - scene.dialog->top);
    scene.scrolled_to_end = false;
}

FrameScene MakeSceneOf(const questions::QuestionTable& table, int frame);

FrameScene SceneOf(const questions::QuestionTable& table, int frame) {
    return Remembered<FrameScene>(table, "scene", frame, [&] { return MakeSceneOf(table, frame); });
}

FrameScene MakeSceneOf(const questions::QuestionTable& table, int frame) {
    FrameScene scene;
    if (table.empty_template) {
        return scene;
    }
    if (const questions::FrameSetup* setup = table.SetupOf(frame)) {
        for (const questions::ControlSetup& c : setup->controls) {
            if (OnFormatBar(c)) {
                scene.format_bar.push_back(
                    {c.rect.left, c.rect.top, c.rect.right, c.rect.top + 20});
            }
            if (IsStyleBox(c) && c.selection >= 0 &&
                static_cast<std::size_t>(c.selection) < c.items.size()) {
                scene.format_style = c.items[static_cast<std::size_t>(c.selection)];
            }
        }
    }
    // The table bar shows from the frame whose steps press it on: pressing its button leaves
    // it standing.
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    const auto reached = std::find(way.begin(), way.end(), frame);
    // A style picked in the formatting bar's box leaves the bar standing, the box reading it.
    // The bar a question makes its boxes on stands docked on all its frames: the program shows
    // it from the start, and it does not come up mid-question (1097, 1113, 1115).
    if (scene.format_bar.empty()) {
        scene.format_bar = FormatBarBoxes(table);
    }
    if (reached != way.end()) {
        for (auto f = way.begin(); f != reached; ++f) {
            if (const TableAction* row = MethodOne(table, *f)) {
                if (std::optional<std::string> style = StyleBoxChoice(table, *row)) {
                    scene.format_style = std::move(*style);
                }
            }
        }
    }
    for (const TableAction& action : table.actions) {
        const bool before =
            action.frame == frame ||
            (reached != way.end() && std::find(way.begin(), reached, action.frame) != reached);
        if (before && (action.IsMouseOnFrame() || action.kind == ActionKind::Drop) &&
            OnPage(table, action) && InToolStrip(Box(action.rect)) &&
            !DialogTitle(table, action.frame)) {
            scene.tool_strip = true;
        }
    }
    // A table command's button on the second row stands on the table bar, lengthened to it.
    scene.buttons = CommandButtonsOn(table, frame);
    scene.window = WindowViewOf(table, frame);
    // (A button far along the row stands on a 表格和边框 bar of its own.)
    for (const CommandButton& button : scene.buttons) {
        scene.tool_strip = scene.tool_strip || (button.on_strip && button.toolbar == "表格和边框" &&
                                                !CommandOnOwnBar(button));
    }
    // The bar a question presses for the rectangle it draws next is the 绘图 bar, on every frame
    // that shows it. The table bar's buttons pressed for a command show its icon on each frame.
    for (const TableAction& action : table.actions) {
        const std::optional<CommandButton> button =
            scene.tool_strip ? CommandButtonOf(table, action) : std::nullopt;
        if (!button || !button->on_strip || !InToolStrip(Box(action.rect))) {
            continue;
        }
        scene.drawing_bar = scene.drawing_bar || button->toolbar == "绘图";
        const int slot = std::max(0, (button->at.left - kToolStrip.left) / kToolStripButton);
        scene.strip_icons.emplace_back(slot, CommandIcon(button->command));
        // A tool chosen on the step before stands pressed in while the frame's step draws.
        if (reached != way.begin() && reached != way.end() && action.frame == *(reached - 1) &&
            action.method == 1) {
            const TableAction* step = nullptr;
            for (const TableAction& row : table.actions) {
                if (row.frame == frame && row.method == 1) {
                    step = &row;
                    break;
                }
            }
            if (step != nullptr && step->kind == ActionKind::Draw) {
                scene.strip_pressed = slot;
            }
        }
        // The eraser stays down once pressed, on every frame after its press.
        if (button->command == "擦线" && action.method == 1 && reached != way.end() &&
            std::find(way.begin(), reached, action.frame) != reached) {
            scene.strip_pressed = slot;
        }
    }
    PageDocument page = PageOf(table, frame);
    scene.things = std::move(page.things);
    scene.selection = std::move(page.selection);
    scene.selection_idle = page.selection_idle;
    scene.links = std::move(page.links);
    scene.pictures = std::move(page.pictures);
    scene.text = std::move(page.text);
    scene.shifts = std::move(page.shifts);
    scene.backdrop = page.backdrop;
    scene.gradient = page.gradient;
    scene.picture_again = page.picture_again;
    scene.picture_scale = page.picture_scale;
    scene.looks = std::move(page.looks);
    scene.font_box = std::move(page.font_box);
    scene.closed = page.closed;
    scene.exited = page.exited;
    scene.blank = page.blank;
    scene.landscape = page.landscape;
    scene.paper = page.paper;
    scene.margins = page.margins;
    scene.columns = page.columns;
    scene.columns_from = page.columns_from;
    scene.notes = std::move(page.notes);
    scene.zoom = page.zoom;
    scene.document = std::move(page.document);
    scene.guarded = page.guarded;
    scene.encrypted = page.encrypted;
    scene.set_note = page.set_note;
    scene.page_title = page.page_title;
    scene.caret = page.caret;
    scene.scrolled = page.scrolled;
    scene.page_break = page.page_break;
    scene.indents = page.indents;
    scene.tab_stops = page.tab_stops;
    // With every document closed the window draws no bar kept open from before.
    if (scene.closed || scene.exited) {
        std::erase_if(scene.buttons, [](const CommandButton& b) { return b.kept; });
    }
    ShowDialogs(table, frame, scene, true);
    ShowFormulaBox(page.formula_box, scene);
    ShowSelectedWords(table, frame, scene);
    if (scene.dialog_title == "域") {
        ShowFieldCode(scene.controls);
    }
    if (scene.dialog_title == "打开") {
        ShowOpenFolder(OpenFolderOn(table, frame), scene.controls);
    }
    ShowStylesBesideNew(table, frame, scene);
    ShowPageRangeBox(scene);
    ScrollFoundIntoView(scene);
    return scene;
}

std::optional<std::pair<double, double>> SizeDialogOpensWith(
    const questions::QuestionTable& table) {
    double width = 0;
    double height = 0;
    for (int f = 1; f <= table.frame_count; ++f) {
        const questions::FrameSetup* setup = table.SetupOf(f);
        if (setup == nullptr || DialogTitleOf(table, f) != "对象属性") {
            continue;
        }
        for (const questions::ControlSetup& c : setup->controls) {
            if (c.control.kind != questions::ControlKind::Edit || !c.text) {
                continue;
            }
            const std::string label = ControlLabel(table, f, c.control);
            if (label == "宽度") {
                width = std::atof(c.text->c_str());
            } else if (label == "高度") {
                height = std::atof(c.text->c_str());
            }
        }
    }
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::make_pair(width, height);
}

// A graphic's place as its size dialog shows it: where the question's frames make the dialog's
// 宽度 and 高度 boxes with the size it opens with in millimetres (1218's ellipse 73.10 by 62.20,
// 1198's 67.20 high and 29.60 wide, 1236's picture 59.90 by 45.10), the graphic or picture
// stands that size at the page's scale about its place's middle, as the frames after the
// learner's new size draw it, and the dialog's figures are the graphic's. Figures in
// centimetres (9 or less) leave a picture its place and give a graphic as wide as its place the
// height those proportions make, where that is no lower than its place nor more than three
// times as high.
plat::Rect ProportionedAsSized(const questions::QuestionTable& table, DocThing kind,
                               const plat::Rect& place) {
    if (kind != DocThing::Shape && kind != DocThing::Picture) {
        return place;
    }
    const std::optional<std::pair<double, double>> opens = SizeDialogOpensWith(table);
    const double width = opens ? opens->first : 0;
    const double height = opens ? opens->second : 0;
    if (width <= 0 || height <= 0) {
        return place;
    }
    const int middle = (place.top + place.bottom) / 2;
    if (width > 9 && height > 9) {
        const int wide = GraphicPixels(width);
        const int tall = GraphicPixels(height);
        const int centre = (place.left + place.right) / 2;
        plat::Rect sized{centre - wide / 2, middle - tall / 2, centre - wide / 2 + wide,
                         middle - tall / 2 + tall};
        // (On the page, whatever the size: moved in from an edge it would cross, and down clear
        // of the heading's line, its handles too, as far as it still covers its place: 1195's
        // ellipse stood with its top handles on the title's characters.)
        constexpr int kBelowHeading = 132;
        const int clear_of_heading =
            std::min(kBelowHeading - sized.top, sized.bottom - place.bottom);
        sized.OffsetRect(
            std::max(0, kPageTextLeft - sized.left) - std::max(0, sized.right - kPageTextRight),
            std::max({0, kPageTop + 4 - sized.top, clear_of_heading}) -
                std::max(0, sized.bottom - (kPageBottom - 4)));
        return sized;
    }
    const int high = static_cast<int>(place.Width() * height / width + 0.5);
    if (kind != DocThing::Shape || high < place.Height() || high > 3 * place.Height()) {
        return place;
    }
    return {place.left, middle - high / 2, place.right, middle - high / 2 + high};
}

std::vector<FrameScene::Thing> PlacedThings(const questions::QuestionTable& table, int frame) {
    std::vector<FrameScene::Thing> things;
    for (const TableAction& action : table.actions) {
        if (action.frame != frame ||
            !(action.IsMouseOnFrame() || action.kind == ActionKind::Drop) ||
            !OnPage(table, action) || AnywhereOnPage(action)) {
            continue;
        }
        const plat::Rect r = Box(action.rect);
        if ((InToolStrip(r) && !DialogTitle(table, frame)) || InChrome(r) ||
            r.top < kPageTop - 10) {
            continue;
        }
        const DocThing kind = ThingAt(table, action);
        if (kind != DocThing::Text || action.kind == ActionKind::RightPress) {
            things.push_back({kind, ProportionedAsSized(table, kind, r)});
        }
    }
    return things;
}

bool FindsNext(const questions::QuestionTable& table, const TableAction& row) {
    const questions::FrameSetup* setup = table.SetupOf(row.frame);
    return row.kind == ActionKind::ButtonClick && setup != nullptr &&
           std::any_of(setup->controls.begin(), setup->controls.end(), [&row](const auto& c) {
               return c.control == row.trigger && c.picture_stem == "btn_find";
           });
}

bool OnRuler(const plat::Rect& r) {
    return r.top >= kToolbarBottom - 2 && (r.top + r.bottom) / 2 <= kPageTop + 2 && r.Width() < 60;
}

bool AnywhereOnPage(const TableAction& action) {
    const plat::Rect r = Box(action.rect);
    return (action.kind == ActionKind::Press || action.kind == ActionKind::RightPress) &&
           r.Width() >= 500 && r.Height() >= 300;
}

namespace {

// Title n's red box: the title as the bar draws it, widened to halfway to its neighbours' text and
// by a pixel above and below, so that the hint's frame, three pixels wide, stands clear of the
// title's text (格式's and 窗口's fill their pictures but for a pixel) and of its neighbours'.
plat::Rect TitleMark(int n) {
    const auto ink = [](int k) {
        const int left = questions::MenuTitleBox(k).left;
        const auto [first, end] = OrvixMenuPack::TitleInk(k);
        return std::pair{left + first, left + end};
    };
    const auto [first, end] = ink(n);
    const questions::HitRect title = questions::MenuTitleBox(n);
    return {n > 1 ? (ink(n - 1).second + first) / 2 : first - 4, title.top - 1,
            n < simshell::kMenuTitles ? (end + ink(n + 1).first + 1) / 2 : end + 4,
            title.bottom + 2};
}

}  // namespace

plat::Rect MarkOf(const TableAction& action) {
    // The place the learner presses (questions::PressPlace); for a menu title, its mark.
    if (const int title = action.IsMouseOnFrame() ? questions::MenuTitleUnder(action.rect) : 0) {
        return TitleMark(title);
    }
    plat::Rect r = Box(questions::PressPlace(action));
    if (AnywhereOnPage(action)) {
        r.left = std::max(r.left, 40);
        r.top = std::max(r.top, kPageTop);
        r.right = std::min(r.right, kScrollBarLeft - 2);
        r.bottom = std::min(r.bottom, kPageBottom - 2);
    }
    return r;
}

bool OnPageText(const questions::QuestionTable& table, const TableAction& action) {
    const plat::Rect r = Box(action.rect);
    return (action.kind == ActionKind::Press || action.kind == ActionKind::DoubleClick ||
            action.kind == ActionKind::RightPress) &&
           OnPage(table, action) && !AnywhereOnPage(action) && !InChrome(r) &&
           !(InToolStrip(r) && !DialogTitle(table, action.frame)) && r.top >= kPageTop &&
           r.right <= kScrollBarLeft && ThingAt(table, action) == DocThing::Text;
}

bool ActsOnPage(const questions::QuestionTable& table, const TableAction& action) {
    return OnPage(table, action);
}

int MenuTitleAt(const plat::Rect& place) {
    return questions::MenuTitleUnder({place.left, place.top, place.right - 1, place.bottom - 1});
}

int MenuOpenedOn(const questions::QuestionTable& table, int frame) {
    for (const TableAction& row : table.actions) {
        if (row.kind == ActionKind::Press && row.frame != frame &&
            row.move.Target(row.frame) == frame && !DialogTitle(table, row.frame)) {
            if (const int n = MenuTitleAt(Box(row.rect))) {
                return n;
            }
        }
    }
    return 0;
}

PlaceName PlaceOf(const questions::QuestionTable& table, const TableAction& action) {
    const plat::Rect r =
        action.kind == ActionKind::Draw ? Box(action.StartArea()) : Box(action.rect);
    if (action.kind == ActionKind::Draw) {
        return {"起点", "起点", false, false};
    }
    if (r.bottom <= kTitleBarBottom + 1) {
        if (r.left >= 770) {
            return {"关闭", "标题栏上的“关闭”按钮", false, false};
        }
        if (r.left >= 746) {
            return {"最大化", "标题栏上的“最大化”按钮", false, false};
        }
        if (r.left >= 722) {
            return {"最小化", "标题栏上的“最小化”按钮", false, false};
        }
        return {"标题栏", "标题栏", false, false};
    }
    if (r.top >= 16 && r.bottom <= kMenuBarBottom) {
        if (const int n = MenuTitleAt(r)) {
            const std::string title = OrvixMenuTitle(n);
            return {title, "菜单栏上的“" + title + "”", false, false, true};
        }
        return {"菜单栏", "菜单栏", false, false};
    }
    if (action.kind == ActionKind::Press && !DialogTitle(table, action.frame)) {
        if (const std::optional<BarButton> button =
                BarButtonAt(WindowViewOf(table, action.frame), r)) {
            return {button->name, button->words, true, false};
        }
    }
    if (const std::optional<CommandButton> button = CommandButtonOf(table, action)) {
        return {button->command, CommandButtonWords(*button), true, false};
    }
    if (InToolStrip(r) && !DialogTitle(table, action.frame)) {
        const std::vector<std::string>& names = TableToolbarNames();
        const auto n = std::clamp<std::size_t>((r.left - kToolStrip.left) / kToolStripButton, 0,
                                               names.size() - 1);
        return {names[n], "“表格和边框”工具栏上的“" + names[n] + "”按钮", true, false};
    }
    if (r.top >= kToolbarTop - 4 && r.bottom <= kToolbarBottom + 2) {
        if (std::optional<ToolButton> button = ToolButtonAt((r.left + r.right) / 2)) {
            return {button->name, std::string("工具栏上的“") + button->name + "”按钮", true, false};
        }
        return {"工具栏", "工具栏", true, false};
    }
    if (OnRuler(r)) {
        return {"标尺", "标尺上标出的位置", false, false};
    }
    if (r.left >= kScrollBarLeft && r.top >= kScrollBarFoot) {
        return {"下一页", "垂直滚动条下端的“下一页”按钮", false, false};
    }
    if (OnPage(table, action)) {
        // A press that any place of the page answers (leaving a selection or a dialog's work):
        // the document anywhere, not the thing that happens to lie under it; with a dialog open,
        // its closing button.
        if (DialogCloserPressed(table, action)) {
            const std::string closer =
                DialogDesignOf(DialogTitle(table, action.frame).value_or(""), table.id).closer;
            return {closer, "“" + closer + "”", false, false, true};
        }
        if (AnywhereOnPage(action)) {
            return {"文档", "文档中任意位置", false, false};
        }
        // With the eraser in hand a press on the table names the line it takes away.
        if (std::optional<std::string> line = TableLineWordsAt(table, action)) {
            return {"表格线", *line, false, false};
        }
        const DocThing thing = ThingAt(table, action);
        const std::string name = ThingName(thing);
        if (thing == DocThing::Text) {
            // Which line of the page: the heading, then lines 26 pixels apart; a place left of
            // the text is the selection bar beside that line.
            const int y = (r.top + r.bottom) / 2;
            const int line = y < 138 ? 1 : 2 + (y - 138) / 26;
            if ((r.left + r.right) / 2 < kTextLeft) {
                return {name, "第" + std::to_string(line) + "行左侧的选定栏", false, false};
            }
            // The words the page shows under the place.
            if (std::optional<std::string> words = PageWordsAt(table, action.frame, r)) {
                return {name, *words, false, false};
            }
            return {name, "第" + std::to_string(line) + "行的" + name, false, false};
        }
        // A place over a column or row of the table names it by its head or first cell.
        if (thing == DocThing::Table) {
            if (action.kind == ActionKind::RightPress &&
                RightPressesTableSelected(CommandLabel(action))) {
                return {name, kTableSelectedWords, false, false};
            }
            if (std::optional<std::string> line = TableLineAt(table, action.frame, r)) {
                return {name, *line, false, false};
            }
            // A click on the block of cells the page shows selected names them.
            if (action.kind == ActionKind::Press && OnCellsSelected(table, action.frame, r)) {
                return {name, kCellsSelectedWords, false, false};
            }
        }
        if (thing != DocThing::Table) {
            if (std::optional<std::string> graphic = GraphicAmongOthers(table, action.frame, r)) {
                return {name, *graphic, false, false};
            }
        }
        // What the page holds goes by what it is, unquoted: quotes mark a label the learner reads.
        return {name, name, false, false};
    }
    // A place in a dialog: the control the dialog's layout put there.
    const FrameScene scene = DialogSceneOf(table, action.frame);
    const plat::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    for (const DialogControl& control : scene.controls) {
        if (control.marked && control.mark.PtInRect(centre)) {
            return {control.label, control.words, false, false, true};
        }
    }
    return {"确定", "“确定”", false, true};
}

std::optional<plat::Rect> DialogCloserPressed(const questions::QuestionTable& table,
                                              const TableAction& action) {
    if (!AnywhereOnPage(action) || action.kind != ActionKind::Press) {
        return std::nullopt;
    }
    const std::optional<std::string> title = DialogTitle(table, action.frame);
    if (!title) {
        return std::nullopt;
    }
    const std::string closer = DialogDesignOf(*title, table.id).closer;
    const plat::Rect place = Box(questions::PressPlace(action));
    for (const DialogControl& c : DialogSceneOf(table, action.frame).controls) {
        plat::Rect inside;
        if (c.look == ControlLook::Button && c.label == closer &&
            inside.IntersectRect(c.at, place) && inside == c.at) {
            return c.at;
        }
    }
    return std::nullopt;
}

std::optional<std::string> DialogTitleOf(const questions::QuestionTable& table, int frame) {
    return DialogTitle(table, frame);
}

std::optional<std::string> DialogClosedAlong(const questions::QuestionTable& table,
                                             const TableAction& action) {
    if (!DialogTitle(table, action.frame) || DialogTitle(table, action.move.Target(action.frame))) {
        return std::nullopt;
    }
    // (A dialog over another whose closing press confirms both, `DialogOver::confirms`, opened
    // by a button of the other: one its closing button opened, the password asked again, goes
    // with it as the learner expects.)
    const std::vector<DialogOver> over = DialogsOver(table.id);
    const bool confirms = std::any_of(over.begin(), over.end(), [&](const DialogOver& d) {
        const TableAction* opener = MethodOne(table, d.first - 1);
        const std::optional<std::string> beneath = DialogTitle(table, d.first - 1);
        return d.confirms && d.first <= action.frame && action.frame <= d.last &&
               opener != nullptr && beneath &&
               PlaceOf(table, *opener).label != DialogDesignOf(*beneath, table.id).closer;
    });
    const std::vector<std::vector<int>> stack = DialogStack(table, action.frame);
    if (!confirms || stack.size() < 2 || stack.front().empty()) {
        return std::nullopt;
    }
    const int opened_on = stack.front().front();
    std::optional<std::string> beneath = DialogTitle(table, opened_on);
    if (!beneath || beneath == DialogTitle(table, action.frame)) {
        return std::nullopt;
    }
    // Titled as its frames show it: by its design, or by the menu command that opened it where
    // the design is titled by its command (the table's 表框特征 given from the 对象属性 item).
    const DialogDesign& design = DialogDesignOf(*beneath, table.id);
    if (HasDialogDesign(*beneath) && !design.command_titled) {
        return design.title;
    }
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    const auto opened = std::find(way.begin(), way.end(), opened_on);
    if (design.command_titled && opened != way.begin() && opened != way.end()) {
        const TableAction* row = MethodOne(table, *(opened - 1));
        if (row != nullptr && row->kind == ActionKind::MenuItem) {
            if (const auto command = CommandOf(*row)) {
                return command->first;
            }
        }
    }
    return beneath;
}

std::string CommandLabel(const TableAction& action) {
    const auto command = CommandOf(action);
    return command ? command->first : std::string();
}

bool InDialog(const questions::QuestionTable& table, const TableAction& action) {
    return action.kind != ActionKind::Draw && !OnPage(table, action) && !InChrome(Box(action.rect));
}

std::string ControlLabel(const questions::QuestionTable& table, int frame,
                         const questions::ControlRef& ref) {
    const std::map<int, std::string> titles = DialogTitles(table);
    const auto it = titles.find(frame);
    std::vector<std::string> items;
    std::optional<plat::Rect> field;
    if (const questions::FrameSetup* setup = table.SetupOf(frame)) {
        for (const questions::ControlSetup& c : setup->controls) {
            if (c.control == ref) {
                items = c.items;
                if (!OnFormatBar(c) && c.control.kind != questions::ControlKind::Button) {
                    field = plat::Rect{c.rect.left, c.rect.top, c.rect.right,
                                       std::min(c.rect.bottom, c.rect.top + 20)};
                }
            }
        }
    }
    // The label the dialog's layout gave the control (each control its own): a check box or
    // option button by its square first, as its neighbour's label may reach over it.
    if (field && it != titles.end()) {
        const std::vector<DialogControl> controls = DialogSceneOf(table, frame).controls;
        for (const DialogControl& control : controls) {
            const bool square =
                control.look == ControlLook::Check || control.look == ControlLook::Option;
            if (square && !control.label.empty() && control.mark.left <= field->left &&
                control.mark.top <= field->top && control.mark.right >= field->right &&
                control.mark.bottom >= field->bottom) {
                return control.label;
            }
        }
        for (const DialogControl& control : controls) {
            const bool made =
                control.look == ControlLook::Edit || control.look == ControlLook::Combo ||
                control.look == ControlLook::Check || control.look == ControlLook::Option;
            if (made && !control.label.empty() && control.at.left <= field->left &&
                control.at.top <= field->top && control.at.right >= field->right &&
                control.at.bottom >= field->bottom) {
                return control.label;
            }
        }
    }
    return SetupLabel(DialogDesignOf(it == titles.end() ? std::string() : it->second, table.id),
                      ref, items);
}

std::vector<plat::Rect> FormatBarBoxes(const questions::QuestionTable& table) {
    return Remembered<std::vector<plat::Rect>>(table, "format bar", 0, [&table] {
        std::vector<plat::Rect> boxes;
        for (const int f : TableQuestionPack::MethodOneWay(table)) {
            if (const questions::FrameSetup* setup = table.SetupOf(f)) {
                for (const questions::ControlSetup& c : setup->controls) {
                    if (OnFormatBar(c)) {
                        boxes.push_back({c.rect.left, c.rect.top, c.rect.right, c.rect.top + 20});
                    }
                }
            }
            if (!boxes.empty()) {
                break;
            }
        }
        return boxes;
    });
}

bool FormatBarDocks(const questions::QuestionTable& table, int frame) {
    // (The bar stands on every frame of a question that makes a box on it, from the first: the
    // page stands below it throughout and never jumps.)
    return frame >= 1 && frame <= table.frame_count && !FormatBarBoxes(table).empty();
}

namespace {

// The entry method 1's `row` picks in the formatting bar's box at `left`; nullopt where it picks
// nothing there.
std::optional<std::string> FormatBarChoice(const questions::QuestionTable& table,
                                           const TableAction& row, int left) {
    const questions::FrameSetup* setup = table.SetupOf(row.frame);
    if (setup == nullptr || row.method != 1 || row.kind != ActionKind::ComboChange ||
        row.condition.any_of.empty()) {
        return std::nullopt;
    }
    const bool on_box = std::any_of(setup->controls.begin(), setup->controls.end(),
                                    [&row, left](const questions::ControlSetup& c) {
                                        return c.control == row.trigger && OnFormatBar(c) &&
                                               c.control.kind == questions::ControlKind::Combo &&
                                               std::abs(c.rect.left - left) <= 3;
                                    });
    for (const questions::StateTest& test : row.condition.any_of.front()) {
        if (on_box && test.what == questions::StateTest::What::Selection && !test.label.empty()) {
            return test.label;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StyleBoxChoice(const questions::QuestionTable& table,
                                          const TableAction& row) {
    return FormatBarChoice(table, row, kFormatBarBoxes[0]);
}

std::optional<std::string> SizeBoxChoice(const questions::QuestionTable& table,
                                         const TableAction& row) {
    return FormatBarChoice(table, row, kFormatBarBoxes[2]);
}

}  // namespace content
