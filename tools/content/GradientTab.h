#pragma once
// The background dialog's 渐变 tab round its shading styles: the 变形 tiles of the style chosen
// beside them and the 示例 of the fill, drawn in the gradient the page gets once it closes.

#include <vector>

#include "tools/content/DialogLayout.h"

namespace content {

// A panel (`ControlLook::Panel`) labelled so and its number ("变形1" to "变形4") is drawn as a
// gradient tile; its value is the variant it shows ("1" to "4": the colour at the top, at the
// foot, at both edges, in the middle), and the tile chosen is checked.
inline constexpr const char* kGradientVariant = "变形";
// ... and as the sample of the fill chosen: the variant the page takes.
inline constexpr const char* kGradientSample = "示例";

// Where the 水平 shading style stands on the tab in front, puts the four 变形 tiles right of the
// styles' column, the first chosen (the fill the page gets fades from the colour at its top),
// and the 示例 right of them, each under its label; leaves `controls` as they are where there is
// no such style or no room right of it inside the tab's page.
void ShowGradientVariants(std::vector<DialogControl>& controls);

}  // namespace content
