#pragma once
// The template icons the 新建 dialog shows on the page of the tab in front: each an icon with its
// name under it, the first chosen (what 确定 makes a document or template from).

#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "tools/content/DialogLayout.h"

namespace content {

// The templates the 新建 dialog offers on tab `tab`, the one chosen as it opens first; none for
// a tab it does not have.
const std::vector<std::string>& TemplatesOnTab(const std::string& tab);

// Draws the icons of the tab in front of `controls` (the 新建 dialog's) in the top of its page,
// above the controls standing there. Nothing where the dialog shows its templates as a list.
void DrawTemplateIcons(plat::gfx::Canvas& canvas, const std::vector<DialogControl>& controls);

}  // namespace content
