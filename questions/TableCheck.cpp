/*
 * Checks a parsed table against itself and the context menu resources, and gathers every fault it
 * meets instead of stopping at the first. CheckTable creates one Problems collector and hands it
 * to the helpers, which add to it and return nothing. It goes from the method numbers of each
 * frame to the menu setups and then to the single actions: their move, the needs of their kind,
 * their trigger and their condition. The highest frame reached is tracked on the way and compared
 * with the last frame at the end.
 */
#include "questions/TableCheck.h"

#include <algorithm>
#include <set>

namespace questions {

namespace {

class Problems {
public:
    explicit Problems(const QuestionTable& table) : table_(table) {}

    void Add(int line, const std::string& what) {
        list_.push_back(table_.source + ":" + std::to_string(line) + ": question " +
                        std::to_string(table_.id) + ": " + what);
    }
    // Moves the list out and so is called once, as the last step of a check.
    std::vector<std::string> Take() { return std::move(list_); }

private:
    // A reference, so the table has to outlive the collector.
    const QuestionTable& table_;
    std::vector<std::string> list_;
};

// Gives nullptr both for a frame without a setup and for a control the setup does not create, so
// callers report the two cases alike.
const ControlSetup* FindControl(const FrameSetup* setup, ControlRef ref) {
    if (setup == nullptr) {
        return nullptr;
    }
    for (const auto& control : setup->controls) {
        if (control.control == ref) {
            return &control;
        }
    }
    return nullptr;
}

void CheckMenuSetup(const MenuSetup& menu, int line, Problems& problems) {
    if (menu.hook.panel.empty()) {
        problems.Add(line, "menu " + std::to_string(menu.index) + " hooks no item");
        // Without a hooked item there is no way to compare the panels and the blink list with.
        return;
    }
    // Order counts as well as content: the panels have to be listed as they are passed on the way
    // to the hooked item.
    if (menu.built != menu.hook.PanelsOnTheWay()) {
        problems.Add(line,
                     "menu builds other panels than those on the way to " + menu.hook.ToString());
    }
    if (menu.blink != menu.hook.BlinkList()) {
        problems.Add(line, "blink list does not follow the way to " + menu.hook.ToString());
    }
}

// An empty condition has no alternatives, so it adds nothing. Text and check tests need just the
// control to exist; a selection test is also compared with the control's items.
void CheckCondition(const TableAction& action, const FrameSetup* setup, Problems& problems) {
    for (const auto& all : action.condition.any_of) {
        for (const auto& test : all) {
            const ControlSetup* control = FindControl(setup, test.control);
            if (control == nullptr) {
                problems.Add(action.line, test.control.ToString() + " is not created on frame " +
                                              std::to_string(action.frame));
                // The selection test below reads the control's items, so a missing control must
                // not get that far.
                continue;
            }
            if (test.what == StateTest::What::Selection) {
                // Selections count from 0: with three items, 0 to 2 pass, while 3 and -1 are
                // reported. The range is tested before the label because the label test indexes
                // the items.
                if (test.selection < 0 ||
                    test.selection >= static_cast<int>(control->items.size())) {
                    problems.Add(action.line, test.control.ToString() + " has no item " +
                                                  std::to_string(test.selection));
                } else if (!test.label.empty() &&
                           control->items[static_cast<std::size_t>(test.selection)] != test.label) {
                    problems.Add(action.line, test.control.ToString() + " item " +
                                                  std::to_string(test.selection) + " is not \"" +
                                                  test.label + "\"");
                }
            }
        }
    }
}

}  // namespace

std::vector<std::string> CheckTable(const QuestionTable& table, const ContextMenuSet& menus) {
    Problems problems(table);
    if (table.empty_template) {
        if (!table.actions.empty()) {
            problems.Add(0, "an empty template accepts nothing");
        }
        // The rules below are about actions and the frames they lead to, which a template does not
        // have.
        return problems.Take();
    }

    // Methods 1..k per frame, and the finish.
    int furthest = 0;
    // Stops before the last frame, which is the finished state and takes no action.
    for (int frame = 1; frame < table.frame_count; ++frame) {
        // A set, because several actions of a frame may record the same method.
        std::set<int> methods;
        for (const auto& a : table.actions) {
            if (a.frame == frame) {
                methods.insert(a.method);
            }
        }
        // Distinct numbers run from 1 to k exactly when the smallest is 1 and the largest equals
        // their count. Methods 1, 2, 2, 3 leave three numbers with 3 as the largest and pass; 1
        // and 3 leave two numbers with 3 as the largest and are reported. A frame without actions
        // is skipped.
        if (!methods.empty() &&
            (*methods.begin() != 1 || *methods.rbegin() != static_cast<int>(methods.size()))) {
            problems.Add(0, "methods of frame " + std::to_string(frame) + " are not numbered 1.." +
                                std::to_string(*methods.rbegin()) + " without gaps");
        }
    }

    for (const auto& menu_frame : table.setups) {
        for (const auto& menu : menu_frame.menus) {
            CheckMenuSetup(menu, menu_frame.line, problems);
        }
    }

    for (const auto& a : table.actions) {
        // nullptr when the action's frame has no setup entry; the kinds below that look at the
        // setup test for it.
        const FrameSetup* setup = table.SetupOf(a.frame);
        int target = a.move.Target(a.frame);
        if (target < 1 || target > table.frame_count) {
            problems.Add(a.line, "moves to frame " + std::to_string(target) + " of " +
                                     std::to_string(table.frame_count));
        }
        // Naming the action's own frame, as in "frame 2" on frame 2, counts as staying just as
        // "stays" does.
        if (a.move.kind == MoveKind::Stay || target == a.frame) {
            problems.Add(a.line, "an accepted action stays on its frame");
        }
        furthest = std::max(furthest, target);

        switch (a.kind) {
            case ActionKind::RightPress: {
                const ContextMenuResource* menu = menus.Find(a.context_menu);
                if (menu == nullptr) {
                    problems.Add(a.line, "no context menu " + std::to_string(a.context_menu));
                    break;
                }
                // More than one item of a menu can carry the same command, so a label is accepted
                // when it matches one of them.
                auto items = menu->ItemsWithCommand(a.command);
                if (items.empty()) {
                    problems.Add(a.line, "menu " + std::to_string(a.context_menu) +
                                             " has no command " + std::to_string(a.command));
                } else if (!a.command_label.empty() &&
                           std::none_of(items.begin(), items.end(), [&](auto* item) {
                               return item->text == a.command_label;
                           })) {
                    problems.Add(a.line, "menu " + std::to_string(a.context_menu) + " command " +
                                             std::to_string(a.command) + " is not \"" +
                                             a.command_label + "\"");
                }
                break;
            }
            case ActionKind::MenuItem: {
                // Stays null when no menu of the frame has the action's number. That includes 0,
                // which the parser leaves on a menu action whose frame builds no menu.
                const MenuSetup* menu = nullptr;
                if (setup != nullptr) {
                    for (const auto& m : setup->menus) {
                        if (m.index == a.menu_index) {
                            menu = &m;
                        }
                    }
                }
                if (menu == nullptr) {
                    problems.Add(a.line, "menu " + std::to_string(a.menu_index) +
                                             " is not built on frame " + std::to_string(a.frame));
                } else if (menu->hook != a.item) {
                    problems.Add(a.line, "item " + a.item.ToString() + " is not the hooked " +
                                             menu->hook.ToString());
                }
                break;
            }
            case ActionKind::Press:
                if (setup != nullptr) {
                    for (const auto& m : setup->menus) {
                        if (m.closing == MenuClosing::PressOnlyCloses) {
                            problems.Add(a.line,
                                         "a press is never judged on a frame whose "
                                         "press only closes the menu");
                        }
                    }
                    // A drag or drawing setup uses the frame's left press itself, so a plain press
                    // action cannot share the frame with it.
                    if (setup->drag || setup->drawing) {
                        problems.Add(a.line, "the press slot of this frame drags or draws");
                    }
                }
                break;
            case ActionKind::Release:
                if (setup != nullptr && setup->drag) {
                    problems.Add(a.line, "the release slot of this frame ends a drag");
                }
                break;
            case ActionKind::Drop:
                if (setup == nullptr || !setup->drag) {
                    problems.Add(a.line, "a drop needs a drag image on its frame");
                }
                break;
            case ActionKind::Draw:
                if (setup == nullptr || !setup->drawing) {
                    problems.Add(a.line, "a drawing needs the drawing press on its frame");
                }
                break;
            // Double clicks and keys have no setup to match, and control triggers are handled
            // after the switch.
            default:
                break;
        }
        if (a.IsControlTrigger()) {
            const ControlSetup* trigger = FindControl(setup, a.trigger);
            // Pairs each control event with the one kind of control that can raise it. An
            // EditChange triggered by a check box, for example, is reported.
            static constexpr std::pair<ActionKind, ControlKind> kTriggerKinds[] = {
                {ActionKind::EditChange, ControlKind::Edit},
                {ActionKind::CheckClick, ControlKind::Check},
                {ActionKind::RadioClick, ControlKind::Radio},
                {ActionKind::ComboChange, ControlKind::Combo},
                {ActionKind::ButtonClick, ControlKind::Button},
            };
            for (const auto& [kind, control_kind] : kTriggerKinds) {
                if (kind == a.kind && a.trigger.kind != control_kind) {
                    problems.Add(a.line, a.trigger.ToString() + " cannot trigger this action");
                }
            }
            if (trigger == nullptr) {
                problems.Add(a.line, a.trigger.ToString() + " is not created on frame " +
                                         std::to_string(a.frame));
            }
        }
        CheckCondition(a, setup, problems);
    }
    // `furthest` starts at 0, so a question without any action is reported here too.
    if (furthest != table.frame_count) {
        problems.Add(0, "no action reaches the last frame " + std::to_string(table.frame_count));
    }
    return problems.Take();
}

}  // namespace questions
