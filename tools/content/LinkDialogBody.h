#pragma once
// 插入超链接's body follows the link kind chosen under 链接到, its frame, title, text box and
// buttons staying where they are.

#include <string>
#include <vector>

#include "tools/content/DialogLayout.h"

namespace content {

// Where the dialog shows one list for the places a link may go to (1085's 查找范围), that list
// shows what the kind chosen offers: under 本文档中的位置 the document's places (文档顶端, 标题,
// 书签 with the bookmarks under it), 地址 then gone, as the program shows none there; under
// 原有文件或网页 the places to browse, the bookmarks listed under the 书签 the question presses,
// so the learner sees the bookmark the link takes. A dialog that lays the document's places out
// beside the others (1086) keeps both. Call after the options show their state.
void ShowLinkBody(std::vector<DialogControl>& controls, const std::string& title);

}  // namespace content
