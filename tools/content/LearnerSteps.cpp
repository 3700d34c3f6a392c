#include "tools/content/LearnerSteps.h"

#include "questions/text/PressPlace.h"
#include "simshell/MenuPanelTable.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/OrvixMenuPack.h"
#include "tools/content/PageDocument.h"

namespace content {

namespace {

using questions::ActionKind;
using questions::ControlKind;
using questions::StateTest;
using Kind = LearnerStep::Kind;

constexpr int kComboFieldHeight = 20;

plat::Point Centre(const questions::HitRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

const questions::ControlSetup* SetupOfControl(const questions::QuestionTable& table, int frame,
                                              const questions::ControlRef& ref) {
    const questions::FrameSetup* setup = table.SetupOf(frame);
    if (setup == nullptr) {
        return nullptr;
    }
    for (const questions::ControlSetup& control : setup->controls) {
        if (control.control == ref) {
            return &control;
        }
    }
    return nullptr;
}

// A point of `r` that no control of the frame covers (a press there reaches the frame).
plat::Point FreePoint(const questions::QuestionTable& table, int frame,
                      const questions::HitRect& r) {
    const questions::FrameSetup* setup = table.SetupOf(frame);
    const plat::Point candidates[] = {Centre(r),
                                      {r.left + 2, r.top + 2},
                                      {r.right - 2, r.top + 2},
                                      {r.left + 2, r.bottom - 2},
                                      {r.right - 2, r.bottom - 2},
                                      {(r.left + r.right) / 2, r.top + 2},
                                      {(r.left + r.right) / 2, r.bottom - 2},
                                      {r.left + 2, (r.top + r.bottom) / 2},
                                      {r.right - 2, (r.top + r.bottom) / 2}};
    for (const plat::Point& p : candidates) {
        bool covered = false;
        if (setup != nullptr) {
            for (const questions::ControlSetup& c : setup->controls) {
                const plat::Rect area = c.control.kind == ControlKind::Button
                                            ? plat::Rect{c.at.x, c.at.y, c.at.x + kImageButtonWidth,
                                                         c.at.y + kImageButtonHeight}
                                            : plat::Rect{c.rect.left, c.rect.top, c.rect.right,
                                                         c.control.kind == ControlKind::Combo
                                                             ? c.rect.top + kComboFieldHeight
                                                             : c.rect.bottom};
                covered = covered || area.PtInRect(p);
            }
        }
        if (!covered) {
            return p;
        }
    }
    return Centre(r);
}

// Where the learner presses for a mouse row: a free point of the place the trainer takes it in.
plat::Point PressPoint(const questions::QuestionTable& table,
                       const questions::TableAction& action) {
    // With a dialog open, a press any place of the page answers is on its closing button.
    if (const std::optional<plat::Rect> closer = DialogCloserPressed(table, action)) {
        return {(closer->left + closer->right) / 2, (closer->top + closer->bottom) / 2};
    }
    return FreePoint(table, action.frame, questions::PressPlace(action));
}

const questions::MenuSetup* MenuOn(const questions::QuestionTable& table, int frame, int index) {
    const questions::FrameSetup* setup = table.SetupOf(frame);
    if (setup == nullptr) {
        return nullptr;
    }
    for (const questions::MenuSetup& menu : setup->menus) {
        if (menu.index == index) {
            return &menu;
        }
    }
    return setup->menus.empty() ? nullptr : &setup->menus.front();
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Title n of a menu whose bar sits at `at`: the bar lays its titles out from x = 1, one pixel
// apart, with one more pixel before every even title.
plat::Point TitlePoint(plat::Point at, int n) {
    int left = 1;
    for (int k = 1; k <= n; ++k) {
        if (k % 2 == 0) {
            ++left;
        }
        if (k == n) {
            break;
        }
        left += OrvixMenuPack::TitleWidth(k) + 1;
    }
    return {at.x + left + OrvixMenuPack::TitleWidth(n) / 2,
            at.y + 1 + OrvixMenuPack::kTitleHeight / 2};
}

std::optional<plat::Point> ItemPoint(plat::Point at, const std::string& panel_id, int item) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(panel_id);
    if (panel == nullptr) {
        return std::nullopt;
    }
    const int width = OrvixMenuPack::PanelWidth(panel_id) - 2 * panel->item_x;
    return plat::Point{at.x + panel->dx + panel->item_x + width / 2,
                       at.y + panel->dy + panel->ItemTop(item) + OrvixMenuPack::kItemHeight / 2};
}

void AddMenuSteps(const questions::QuestionTable& table, const questions::TableAction& action,
                  std::vector<LearnerStep>& steps) {
    const questions::MenuSetup* menu = MenuOn(table, action.frame, action.menu_index);
    if (menu == nullptr) {
        return;
    }
    const plat::Point at{menu->at.x, menu->at.y};
    const questions::MenuPath& path = action.item;
    steps.push_back({Kind::Click, TitlePoint(at, path.panel.front())});
    std::string panel = TwoDigits(path.panel.front());
    for (std::size_t i = 1; i < path.panel.size(); ++i) {
        if (auto p = ItemPoint(at, panel, path.panel[i])) {
            steps.push_back({Kind::Click, *p});
        }
        panel += "_" + TwoDigits(path.panel[i]);
    }
    if (auto p = ItemPoint(at, panel, path.item)) {
        steps.push_back({Kind::Click, *p});
    }
}

// Steps that make one test of a condition hold; `last` marks the test of the row's own control
// (its event runs the row's test).
void AddTestSteps(const questions::QuestionTable& table, int frame, const StateTest& test,
                  std::vector<LearnerStep>& steps) {
    std::optional<plat::Point> at = ControlPoint(table, frame, test.control);
    const questions::ControlSetup* setup = SetupOfControl(table, frame, test.control);
    if (!at || setup == nullptr) {
        return;
    }
    switch (test.what) {
        case StateTest::What::Text:
            steps.push_back({Kind::Click, *at});
            steps.push_back({Kind::Type, *at, 0, 0, test.texts.empty() ? "" : test.texts.front()});
            break;
        case StateTest::What::Checked:
            if (test.control.kind == ControlKind::Radio || !setup->checked) {
                steps.push_back({Kind::Click, *at});
            }
            break;
        case StateTest::What::Unchecked:
            if (test.control.kind == ControlKind::Check && setup->checked) {
                steps.push_back({Kind::Click, *at});
            }
            break;
        case StateTest::What::Selection: {
            LearnerStep select{Kind::Select, *at};
            select.index = test.selection;
            steps.push_back({Kind::Click, *at});
            steps.push_back(select);
            break;
        }
    }
}

}  // namespace

std::optional<plat::Point> ControlPoint(const questions::QuestionTable& table, int frame,
                                        const questions::ControlRef& ref) {
    const questions::ControlSetup* setup = SetupOfControl(table, frame, ref);
    if (setup == nullptr) {
        return std::nullopt;
    }
    if (ref.kind == ControlKind::Button) {
        return plat::Point{setup->at.x + kImageButtonWidth / 2,
                           setup->at.y + kImageButtonHeight / 2};
    }
    const questions::CreateRect& r = setup->rect;
    if (ref.kind == ControlKind::Combo) {
        return plat::Point{r.left + (r.right - r.left) / 3, r.top + kComboFieldHeight / 2};
    }
    return plat::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<LearnerStep> StepsFor(const questions::QuestionTable& table,
                                  const questions::TableAction& action) {
    std::vector<LearnerStep> steps;
    // The condition's first alternative; the row's own control comes last.
    const StateTest* own = nullptr;
    if (!action.condition.any_of.empty()) {
        for (const StateTest& test : action.condition.any_of.front()) {
            if (action.IsControlTrigger() && test.control == action.trigger) {
                own = &test;
                continue;
            }
            AddTestSteps(table, action.frame, test, steps);
        }
    }
    const bool shift = CarriesSelection(table, action);
    switch (action.kind) {
        case ActionKind::Press:
            if (shift) {
                steps.push_back({Kind::KeyDown, {}, 0x10});
            }
            steps.push_back({Kind::Click, PressPoint(table, action)});
            if (shift) {
                steps.push_back({Kind::KeyUp, {}, 0x10});
            }
            break;
        case ActionKind::Release:
            steps.push_back({Kind::Press, PressPoint(table, action)});
            steps.push_back({Kind::Release, PressPoint(table, action)});
            break;
        case ActionKind::DoubleClick:
            steps.push_back({Kind::DoubleClick, PressPoint(table, action)});
            break;
        case ActionKind::RightPress: {
            LearnerStep right{Kind::RightClick, PressPoint(table, action)};
            right.command = action.command;
            steps.push_back(right);
            break;
        }
        case ActionKind::Key: {
            LearnerStep key{Kind::Key};
            key.vk = action.vk;
            key.modifiers = action.modifiers;
            steps.push_back(key);
            break;
        }
        case ActionKind::MenuItem:
            AddMenuSteps(table, action, steps);
            break;
        case ActionKind::EditChange:
        case ActionKind::CheckClick:
        case ActionKind::RadioClick:
        case ActionKind::ComboChange:
        case ActionKind::ButtonClick: {
            std::optional<plat::Point> at = ControlPoint(table, action.frame, action.trigger);
            if (!at) {
                break;
            }
            if (own != nullptr) {
                const questions::ControlSetup* setup =
                    SetupOfControl(table, action.frame, action.trigger);
                // A check box that must end checked but starts so is clicked off first.
                if (action.kind == ActionKind::CheckClick && setup != nullptr &&
                    own->what == StateTest::What::Checked && setup->checked) {
                    steps.push_back({Kind::Click, *at});
                }
                if (action.kind == ActionKind::CheckClick && setup != nullptr &&
                    own->what == StateTest::What::Unchecked && !setup->checked) {
                    steps.push_back({Kind::Click, *at});
                }
                if (action.kind == ActionKind::EditChange ||
                    action.kind == ActionKind::ComboChange) {
                    AddTestSteps(table, action.frame, *own, steps);
                    break;
                }
            }
            if (action.kind == ActionKind::EditChange) {
                steps.push_back({Kind::Click, *at});
                steps.push_back({Kind::Type, *at, 0, 0, "x"});
                break;
            }
            if (action.kind == ActionKind::ComboChange) {
                LearnerStep select{Kind::Select, *at};
                select.index = 0;
                steps.push_back({Kind::Click, *at});
                steps.push_back(select);
                break;
            }
            steps.push_back({Kind::Click, *at});
            break;
        }
        case ActionKind::Drop:
            steps.push_back({Kind::Press, Centre(action.rect)});
            steps.push_back({Kind::Move, Centre(action.target)});
            steps.push_back({Kind::Release, Centre(action.target)});
            break;
        case ActionKind::Draw:
            steps.push_back({Kind::Press, {action.start.x, action.start.y}});
            steps.push_back({Kind::Move, {action.end.x, action.end.y}});
            steps.push_back({Kind::Release, {action.end.x, action.end.y}});
            break;
    }
    return steps;
}

}  // namespace content
