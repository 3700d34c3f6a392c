#include "tools/content/OpenFolder.h"

#include <algorithm>

#include "platform/gfx/TextFormat.h"
#include "tools/content/DialogChoices.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

constexpr const char* kOffered = "培训通知.orvix";

}  // namespace

OpenFolderView OpenFolderOn(const questions::QuestionTable& table, int frame) {
    // 上一级 pressed on a frame of the way before this one.
    bool up = false;
    for (const int f : TableQuestionPack::MethodOneWay(table)) {
        if (f == frame) {
            break;
        }
        for (const questions::TableAction& action : table.actions) {
            if (action.frame == f && action.method == 1 &&
                action.kind == questions::ActionKind::Press &&
                PlaceOf(table, action).label == "上一级") {
                up = true;
            }
        }
    }
    // Going up a folder chooses no file in it: the list shows none selected, 文件名 stays empty.
    if (up) {
        return {"桌面", {"我的文档", "我的电脑", kOffered}};
    }
    return {"我的文档", {"我的音乐", "我的图片", "工作计划.orvix"}};
}

std::string OpenedDocument() {
    const std::string name = kOffered;
    return name.substr(0, name.rfind('.'));
}

void ShowOpenFolder(const OpenFolderView& view, std::vector<DialogControl>& controls) {
    // The places bar's tab for the folder looked in stands in front (桌面 after 上一级).
    const bool tabbed = std::any_of(controls.begin(), controls.end(), [&view](const auto& c) {
        return c.look == ControlLook::Tab && c.label == view.folder;
    });
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        const std::string label = BoxLabel(controls, i);
        if (c.look == ControlLook::Tab && tabbed) {
            c.checked = c.label == view.folder;
        }
        if (c.look == ControlLook::Combo && label == "查找范围") {
            c.value = view.folder;
        }
    }
}

void DrawOpenFolder(plat::gfx::Canvas& c, const OpenFolderView& view,
                    const std::vector<DialogControl>& controls) {
    const DialogControl* name = nullptr;
    int buttons = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Edit && BoxLabel(controls, i) == "文件名") {
            name = &controls[i];
        }
        if (controls[i].look == ControlLook::Button && controls[i].label == "打开") {
            buttons = controls[i].at.left;
        }
    }
    if (name == nullptr || buttons == 0) {
        return;
    }
    const int top = name->at.bottom + 8;
    const int rows = static_cast<int>(view.files.size());
    const plat::Rect box{name->at.left, top, std::min(buttons - 20, name->at.left + 320),
                         top + rows * 18 + 4};
    for (const DialogControl& control : controls) {
        plat::Rect common;
        if (control.look != ControlLook::Panel && control.look != ControlLook::Tab &&
            common.IntersectRect(control.at, box)) {
            return;  // no room: the dialog shows no list
        }
    }
    c.FillRect(box, plat::RGB(255, 255, 255));
    c.FrameRect(box, plat::RGB(127, 157, 185));
    int y = box.top + 2;
    for (const std::string& file : view.files) {
        const bool folder = file.find('.') == std::string::npos;
        // A folder's yellow icon, a document's white page.
        c.FillRect({box.left + 4, y + 3, box.left + 16, y + 15},
                   folder ? plat::RGB(240, 200, 80) : plat::RGB(255, 255, 255));
        c.FrameRect({box.left + 4, y + 3, box.left + 16, y + 15}, plat::RGB(120, 120, 120));
        const plat::Rect text{box.left + 20, y, box.right - 4, y + 18};
        WriterPicture::Label(c, file, {text.left + 2, text.top, text.right, text.bottom},
                             plat::DT_LEFT, 12, false, plat::RGB(0, 0, 0));
        y += 18;
    }
}

}  // namespace content
