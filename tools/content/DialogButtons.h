#pragma once
// Buttons that do their work inside the dialog they stand in, neither closing it nor opening
// another: the frames after a press on one show what it did (the row or column it stepped to,
// the colour it picked, the wizard's next step, the next picture chosen).

#include <string>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogLayout.h"
#include "tools/content/DialogMeasures.h"

namespace content {

// The colour a colour button (填充颜色) shows under its caption once the learner has picked with
// it: its `value` names it. A graphic whose dialog closes with it picked takes it as its fill,
// which stands apart from the light blue a graphic is drawn with.
inline constexpr const char* kPickedColour = "浅绿";
inline constexpr plat::Color kPickedFill = plat::RGB(110, 190, 110);
// The value of a colour button whose graphic has no fill of its own (a picture): its swatch
// stands empty, crossed through.
inline constexpr const char* kNoFill = "无填充颜色";
// The value of a button that cannot be pressed where it stands (a wizard's 上一步 on its first
// step): it is drawn greyed.
inline constexpr const char* kUnavailable = "不可用";

// The work of the buttons of `controls` (a dialog standing in `box`) that the learner pressed on
// the frames before (`pressed`: the places pressed, a button pressed twice there twice):
// 上一行/下一行 and 上一列/下一列 step the 行号 or 列号 box by one a press (行列特征's rule for a
// row's height reading one way across the dialog, the row stepped to showing its own rule and
// the height `figures` gave it, the figures its boxes took by then in order), 填充颜色
// shows the colour it picked, a wizard's 下一步 brings on its next step (the step it stands at
// reads at its foot, each of `steps` on a page of its own), and a picture chosen again with
// 选择图片 shows in the preview as the next picture.
void ShowButtonsAtWork(std::vector<DialogControl>& controls, const plat::Rect& box,
                       const std::vector<plat::Rect>& pressed, const std::vector<WizardStep>& steps,
                       const std::vector<BoxFigure>& figures);

// A picture has no fill of its own: the object dialog's 填充颜色 (`picture`) shows none until
// the learner presses it.
void ShowPictureUnfilled(std::vector<DialogControl>& controls, bool picture);

// 书签's 添加 adds the name its 书签名 box holds: while the box is empty it cannot be pressed and
// stands greyed, the name the learner types there bringing it on.
void ShowAddWantingAName(std::vector<DialogControl>& controls, const std::string& title);

}  // namespace content
