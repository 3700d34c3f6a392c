#include "tools/content/DialogButtons.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "tools/content/DialogChoices.h"

namespace content {

namespace {

// How many of the presses `pressed` fell on `control`.
int TimesPressed(const DialogControl& control, const std::vector<plat::Rect>& pressed) {
    const plat::Rect& by = control.marked ? control.mark : control.at;
    return static_cast<int>(std::count_if(pressed.begin(), pressed.end(), [&](const plat::Rect& r) {
        plat::Rect common;
        return common.IntersectRect(by, r) || common.IntersectRect(control.at, r);
    }));
}

// The box a stepping button moves (行号 for 上一行), and by how much a press: nullptr where
// `label` steps none.
struct Stepping {
    const char* button;
    const char* box;
    int by;
};
constexpr Stepping kSteppings[] = {
    {"上一行", "行号", -1}, {"下一行", "行号", 1}, {"上一列", "列号", -1}, {"下一列", "列号", 1}};

// 上一行/下一行 and 上一列/下一列 move the table's row or column the dialog sets: its number box
// shows the one stepped to, never below the first.
void StepNumbers(std::vector<DialogControl>& controls, const std::vector<plat::Rect>& pressed) {
    for (const Stepping& stepping : kSteppings) {
        int steps = 0;
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Button && c.label == stepping.button) {
                steps += stepping.by * TimesPressed(c, pressed);
            }
        }
        if (steps == 0) {
            continue;
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            DialogControl& box = controls[i];
            if (box.look != ControlLook::Edit || BoxLabel(controls, i) != stepping.box) {
                continue;
            }
            const int number = std::atoi(box.value.c_str());
            if (number > 0) {
                box.value = std::to_string(std::max(1, number + steps));
            }
        }
    }
}

// The 行列特征 dialog's rule for a row's height reads one way across it. A step to another row
// (上一行, 下一行) shows that row's own rule, the one the dialog opened with (固定值), until an
// option pressed after the step (自动) sets it; 自动 on turns 固定值 and 最小值 off, wherever it
// stands; and the 行高值是 list shows the option that is on.
void ShowRowHeightRule(std::vector<DialogControl>& controls,
                       const std::vector<plat::Rect>& pressed) {
    static constexpr const char* kRules[] = {"固定值", "最小值", "自动"};
    const auto rule = [](const DialogControl& c) {
        return c.look == ControlLook::Option &&
               std::find(std::begin(kRules), std::end(kRules), c.label) != std::end(kRules);
    };
    // The last press on a stepping button, and the option pressed last after it.
    std::optional<std::size_t> step;
    std::string after;
    for (std::size_t k = 0; k < pressed.size(); ++k) {
        for (const DialogControl& c : controls) {
            if (TimesPressed(c, {pressed[k]}) == 0) {
                continue;
            }
            if (c.look == ControlLook::Button && (c.label == "上一行" || c.label == "下一行")) {
                step = k;
                after.clear();
            } else if (rule(c)) {
                after = c.label;
            }
        }
    }
    std::string on;
    for (const DialogControl& c : controls) {
        on = rule(c) && c.checked && (on.empty() || c.label == "自动") ? c.label : on;
    }
    if (step) {
        on = after.empty() ? kRules[0] : after;
    }
    if (on.empty()) {
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        if (rule(c)) {
            c.checked = c.label == on;
        } else if (c.look == ControlLook::Combo && BoxLabel(controls, i) == "行高值是") {
            c.value = on;
        }
    }
}

// The 行列特征 dialog keeps each row's height: a row stepped to (上一行, 下一行) shows in 行高 the
// height the dialog opened with or had typed for it (`figures`, in the order the boxes took
// them), not the one typed for the row stepped from.
void ShowSteppedRowHeight(std::vector<DialogControl>& controls,
                          const std::vector<plat::Rect>& pressed,
                          const std::vector<BoxFigure>& figures) {
    const auto box = [&](const char* label) -> DialogControl* {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].look == ControlLook::Edit && BoxLabel(controls, i) == label) {
                return &controls[i];
            }
        }
        return nullptr;
    };
    DialogControl* row = box("行号");
    DialogControl* height = box("行高");
    const bool stepped = std::any_of(controls.begin(), controls.end(), [&](const DialogControl& c) {
        return c.look == ControlLook::Button && (c.label == "上一行" || c.label == "下一行") &&
               TimesPressed(c, pressed) > 0;
    });
    if (row == nullptr || height == nullptr || !stepped) {
        return;
    }
    std::map<int, std::string> heights;
    int at = 0;
    for (const BoxFigure& figure : figures) {
        plat::Rect common;
        if (common.IntersectRect(row->at, figure.at)) {
            at = std::atoi(figure.text.c_str());
        } else if (common.IntersectRect(height->at, figure.at) && at > 0) {
            heights[at] = figure.text;
        }
    }
    const auto known = heights.find(std::atoi(row->value.c_str()));
    if (known == heights.end()) {
        return;
    }
    // (The unit the box shows after its figure stays.)
    const std::size_t figure_end = height->value.find(' ');
    height->value =
        known->second +
        (figure_end == std::string::npos ? std::string() : height->value.substr(figure_end));
}

// A colour button pressed shows the colour it picked under its caption.
void ShowColourPicked(std::vector<DialogControl>& controls,
                      const std::vector<plat::Rect>& pressed) {
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::Button && c.label == "填充颜色" &&
            TimesPressed(c, pressed) > 0) {
            c.value = kPickedColour;
        }
    }
}

// Whether `label` names a control one of `steps` holds.
bool HeldByAStep(const std::vector<WizardStep>& steps, const std::string& label) {
    return std::any_of(steps.begin(), steps.end(), [&](const WizardStep& s) {
        return std::find(s.holds.begin(), s.holds.end(), label) != s.holds.end();
    });
}

// A wizard's page at `step` of `steps`: the controls of the other steps hidden, 上一步 beside
// 下一步 at its foot (greyed on the first step), the step's words under its controls, and 完成
// in place of 下一步 on the last step.
void ShowWizardPage(std::vector<DialogControl>& controls, const plat::Rect& box, int step,
                    const std::vector<WizardStep>& steps) {
    const WizardStep& page = steps[static_cast<std::size_t>(std::min<int>(step, steps.size()) - 1)];
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [&](const DialogControl& c) {
                                      // (A box's label stands before it as a line "标题:".)
                                      std::string held = c.label;
                                      if (c.look == ControlLook::Label && held.ends_with(":")) {
                                          held.pop_back();
                                      }
                                      return HeldByAStep(steps, held) &&
                                             std::find(page.holds.begin(), page.holds.end(),
                                                       held) == page.holds.end();
                                  }),
                   controls.end());
    const auto button = [&](const char* label) {
        return std::find_if(controls.begin(), controls.end(), [label](const DialogControl& c) {
            return c.look == ControlLook::Button && c.label == label;
        });
    };
    const auto next = button("下一步");
    const plat::Rect foot = next->at;
    const auto back = button("上一步");
    if (back != controls.end()) {
        back->at = {foot.left - 8 - foot.Width(), foot.top, foot.left - 8, foot.bottom};
        if (step == 1) {
            back->value = kUnavailable;
        }
    }
    if (step >= static_cast<int>(steps.size())) {
        next->label = "完成";
        // (The hint names the button the learner sees.)
        if (const std::size_t at = next->words.find("下一步"); at != std::string::npos) {
            next->words.replace(at, std::string("下一步").size(), "完成");
        }
    }
    int top = box.top + 36;
    for (const DialogControl& c : controls) {
        if (c.at.bottom < foot.top && c.look != ControlLook::Panel) {
            top = std::max(top, c.at.bottom + 16);
        }
    }
    for (const std::string& line : page.says) {
        if (top + 20 > foot.top - 8) {
            break;
        }
        controls.push_back(
            {ControlLook::Label, {box.left + 24, top, box.right - 24, top + 20}, line});
        top += 22;
    }
}

// A wizard (a dialog with 下一步) reads at its foot the step it stands at: the first until the
// learner presses 下一步, one further a press; one whose steps its design gives shows each on a
// page of its own, the step's name after its number.
void ShowWizardStep(std::vector<DialogControl>& controls, const plat::Rect& box,
                    const std::vector<plat::Rect>& pressed, const std::vector<WizardStep>& steps) {
    auto next = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Button && c.label == "下一步";
    });
    if (next == controls.end()) {
        return;
    }
    const int step = 1 + TimesPressed(*next, pressed);
    std::string words = "第 " + std::to_string(step) + " 步";
    if (!steps.empty()) {
        ShowWizardPage(controls, box, step, steps);
        words += "：" + steps[static_cast<std::size_t>(std::min<int>(step, steps.size()) - 1)].asks;
        next = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
            return c.look == ControlLook::Button && (c.label == "下一步" || c.label == "完成");
        });
    }
    plat::Rect at{box.left + 16, next->at.top, next->at.left - 12, next->at.bottom};
    for (const DialogControl& c : controls) {
        plat::Rect common;
        if (&c != &*next && c.look != ControlLook::Panel && common.IntersectRect(c.at, at)) {
            at.right = std::min(at.right, c.at.left - 12);
        }
    }
    if (at.Width() < 80) {
        return;
    }
    DialogControl line{ControlLook::Label, at, "步骤"};
    line.value = words;
    controls.push_back(line);
}

// The picture chosen again with 选择图片 replaces the one its preview showed: the preview counts
// the pictures chosen in its value, which keeps saying the picture is washed out (冲蚀).
void ShowPictureChosenAgain(std::vector<DialogControl>& controls,
                            const std::vector<plat::Rect>& pressed) {
    int chosen = 0;
    for (const DialogControl& c : controls) {
        if (c.look == ControlLook::Button && c.label == "选择图片") {
            chosen += TimesPressed(c, pressed);
        }
    }
    if (chosen < 2) {
        return;
    }
    for (auto c = controls.begin(); c != controls.end(); ++c) {
        if (c->look == ControlLook::Panel && c->label == kPicturePreview) {
            // (Washed out still where 冲蚀 is ticked, at the scale chosen.)
            PreviewShown shown = PreviewShownOf(c->value);
            shown.chosen = chosen;
            c->value = PreviewValue(shown);
            // The name under it: the file now chosen.
            const auto name = std::next(c);
            if (name != controls.end() && name->label == kPictureFile) {
                name->value = PictureFileOf(shown);
            }
        }
    }
}

}  // namespace

void ShowButtonsAtWork(std::vector<DialogControl>& controls, const plat::Rect& box,
                       const std::vector<plat::Rect>& pressed, const std::vector<WizardStep>& steps,
                       const std::vector<BoxFigure>& figures) {
    StepNumbers(controls, pressed);
    ShowRowHeightRule(controls, pressed);
    ShowSteppedRowHeight(controls, pressed, figures);
    ShowColourPicked(controls, pressed);
    ShowWizardStep(controls, box, pressed, steps);
    ShowPictureChosenAgain(controls, pressed);
}

void ShowAddWantingAName(std::vector<DialogControl>& controls, const std::string& title) {
    if (title != "书签") {
        return;
    }
    bool named = true;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Edit && BoxLabel(controls, i) == "书签名") {
            named = !controls[i].value.empty();
        }
    }
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::Button && c.label == "添加" && !named) {
            c.value = kUnavailable;
        }
    }
}

void ShowPictureUnfilled(std::vector<DialogControl>& controls, bool picture) {
    for (DialogControl& c : controls) {
        if (picture && c.look == ControlLook::Button && c.label == "填充颜色" &&
            c.value != kPickedColour) {
            c.value = kNoFill;
        }
    }
}

}  // namespace content
