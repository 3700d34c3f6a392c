#pragma once
// The folder the 打开 dialog looks in, frame after frame: 我的文档 as it opens, 桌面 after each
// press of its 上一级 button, its files listed in the dialog, none of them chosen (going up a
// folder selects no file).

#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "questions/QuestionTable.h"
#include "tools/content/DialogLayout.h"

namespace content {

struct OpenFolderView {
    std::string folder;              // what 查找范围 shows
    std::vector<std::string> files;  // its folders and documents, top to bottom
};

// The folder the 打开 dialog of frame `frame` shows.
OpenFolderView OpenFolderOn(const questions::QuestionTable& table, int frame);

// The name of the document the 打开 dialog opens when the learner presses 打开 with nothing typed:
// the one its folder offers after 上一级, without its extension.
std::string OpenedDocument();

// Sets the 打开 dialog's 查找范围 to the folder `view` and brings the places bar's tab of that
// folder to the front.
void ShowOpenFolder(const OpenFolderView& view, std::vector<DialogControl>& controls);

// Lists the folder's files in the room left of the dialog's buttons below its 文件名 box.
void DrawOpenFolder(plat::gfx::Canvas& canvas, const OpenFolderView& view,
                    const std::vector<DialogControl>& controls);

}  // namespace content
