#include "tools/content/TemplateIcons.h"

#include <algorithm>
#include <map>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/TextFormat.h"
#include "tools/content/WriterPicture.h"

namespace content {

const std::vector<std::string>& TemplatesOnTab(const std::string& tab) {
    static const std::map<std::string, std::vector<std::string>> kTemplates = {
        {"常用", {"空白文档", "网页", "电子邮件"}},
        {"报告", {"典雅型报告", "现代型报告", "专业型报告"}},
        {"信函和传真", {"现代型信函", "专业型传真", "信函向导"}},
        {"备忘录", {"典雅型备忘录", "备忘录向导"}},
        {"其他文档", {"简历向导", "日历向导", "会议议程"}},
    };
    static const std::vector<std::string> kNone;
    const auto it = kTemplates.find(tab);
    return it == kTemplates.end() ? kNone : it->second;
}

void DrawTemplateIcons(plat::gfx::Canvas& c, const std::vector<DialogControl>& controls) {
    const DialogControl* front = nullptr;
    const DialogControl* page = nullptr;
    for (const DialogControl& control : controls) {
        if (control.look == ControlLook::List) {
            return;  // the templates stand in the list
        }
        front = control.look == ControlLook::Tab && control.checked ? &control : front;
        page = control.look == ControlLook::Panel ? &control : page;
    }
    if (front == nullptr || page == nullptr) {
        return;
    }
    // The room at the top of the page, above the controls standing on it, else the room below
    // them, above the buttons at its foot.
    int room = page->at.bottom;
    int below = page->at.top;
    int foot = page->at.bottom;
    for (const DialogControl& control : controls) {
        if (control.look == ControlLook::Tab || control.look == ControlLook::Panel ||
            control.at.top <= page->at.top) {
            continue;
        }
        room = std::min(room, control.at.top);
        if (control.look == ControlLook::Button) {
            foot = std::min(foot, control.at.top);
        } else {
            below = std::max(below, control.at.bottom);
        }
    }
    int top = page->at.top + 12;
    if (room - top < 60) {
        top = below + 12;
        if (foot - top < 60) {
            return;
        }
    }
    int left = page->at.left + 16;
    bool first = true;
    for (const std::string& name : TemplatesOnTab(front->label)) {
        if (left + 92 > page->at.right - 8) {
            break;
        }
        const plat::Rect icon{left + 30, top, left + 62, top + 36};
        // A page with its corner folded and lines of text on it.
        c.FillRect(icon, plat::RGB(255, 255, 255));
        c.SelectPen(plat::gfx::Pen::Solid(plat::RGB(90, 90, 90)));
        c.SelectBrush(plat::gfx::Brush::Null());
        c.Rectangle(icon);
        c.FillRect({icon.right - 8, icon.top, icon.right, icon.top + 8}, plat::RGB(200, 200, 200));
        for (int y = icon.top + 12; y < icon.bottom - 4; y += 5) {
            c.FillRect({icon.left + 5, y, icon.right - 6, y + 1}, plat::RGB(70, 110, 190));
        }
        const plat::Rect label{left, top + 40, left + 92, top + 58};
        // The template chosen as the tab opens: its name highlighted.
        if (first) {
            c.FillRect(label, plat::RGB(49, 106, 197));
        }
        WriterPicture::Label(c, name, label, plat::DT_CENTER, 12, false,
                             first ? plat::RGB(255, 255, 255) : plat::RGB(0, 0, 0));
        first = false;
        left += 100;
    }
}

}  // namespace content
