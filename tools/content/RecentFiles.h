#pragma once
// 文件 → 最近使用的文件: the 文件 menu stands open, the item lit, and beside it the list of the
// documents opened last, one a line with its number, as the program shows them to choose from.

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

namespace content {

// Where the list stands over the window.
plat::Rect RecentFilesBox();

void DrawRecentFiles(plat::gfx::Canvas& canvas);

}  // namespace content
