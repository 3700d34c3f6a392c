#include "tools/content/DialogButtons.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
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

// A wizard (a dialog with 下一步) reads at its foot the step it stands at: the first until the
// learner presses 下一步, one further a press.
void ShowWizardStep(std::vector<DialogControl>& controls, const plat::Rect& box,
                    const std::vector<plat::Rect>& pressed) {
    const auto next = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Button && c.label == "下一步";
    });
    if (next == controls.end()) {
        return;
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
    const int step = 1 + TimesPressed(*next, pressed);
    DialogControl line{ControlLook::Label, at, "步骤"};
    line.value = "第 " + std::to_string(step) + " 步";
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
                       const std::vector<plat::Rect>& pressed) {
    StepNumbers(controls, pressed);
    ShowColourPicked(controls, pressed);
    ShowWizardStep(controls, box, pressed);
    ShowPictureChosenAgain(controls, pressed);
}

}  // namespace content
