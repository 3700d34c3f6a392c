#pragma once
// The background dialog's 水印 tab in its two groups: the picture watermark's controls and the
// text watermark's, each in a box titled by its kind.

#include <vector>

#include "tools/content/DialogLayout.h"

namespace content {

// The titles of the two groups' boxes: a panel (`ControlLook::Panel`) labelled so is drawn as a
// box round its group with its title in its top edge.
inline constexpr const char* kPictureWatermark = "图片水印";
inline constexpr const char* kTextWatermark = "文字水印";

// Where the 水印 tab stands in front with the picture's controls (选择图片, 冲蚀, the preview,
// 缩放, 透明度) and the text's (文字, 字体, 尺寸, 颜色) laid out among each other, moves the
// text's controls the question's table does not mark into a column right of the picture's (with
// 应用, which applies either) and puts each group in its box. Leaves `controls` as they are
// where the table marks a text control or the column has no room.
void GroupWatermarkTab(std::vector<DialogControl>& controls);

}  // namespace content
