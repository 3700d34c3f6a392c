#pragma once
// The frame shared by the main window's pages: the skeleton from the document type to the
// opening body element, the header bar with its main-menu drop-down, and the footer. Each page
// says its title, style sheets, scripts and hover pictures.

#include <initializer_list>
#include <string>
#include <vector>

class PageWriter;

namespace pages {

struct PageHead {
    std::string title;
    std::string charset = "GB2312";
    std::vector<std::string> styles;        // style sheets, in order
    bool menu = false;                      // jQuery and the drop-down script (header bar pages)
    bool rollover_first = false;            // the rollover helpers before the head (real tasks)
    std::string script;                     // the page's own script lines, if any
    std::vector<std::string> script_files;  // scripts loaded by src, after the page's own
    std::vector<std::string> preload;       // hover pictures the body loads
    std::string body_style;                 // the body's style attribute, if any
};

// Opens the page: "创建文件失败！" in a message box and false when the file cannot be made.
bool OpenPage(PageWriter& page);

void WritePageHead(PageWriter& page, const PageHead& head);
// The screen's name in the header bar (element id "screen_title"): unit study and practice keep
// their title picture, every other screen shows its own name in the same place and look.
inline constexpr const char* kStudyTitle = "单元学习与练习";
std::string ScreenTitle(const std::string& title);
// The header bar of the standard frame with its drop-down menu (the home page's: 真题练习,
// 软件帮助, 返回首页) and the screen's name.
std::string TopBar(const std::string& title = kStudyTitle);
void WriteTopBar(PageWriter& page, const std::string& title = kStudyTitle);
// The footer of the standard frame; closes body and document.
void WritePageFoot(PageWriter& page);
// The same, with `after` between the footer block and the body's end.
void WritePageFoot(PageWriter& page, const std::string& after);

// The hover pictures the exercise pages (operation and objective questions) preload.
const std::vector<std::string>& ExercisePreload();

// The hover pictures the standard frame's pages preload (min, close, back and the navigation's
// xx, mn, sc and fx), followed by the page's own `more`.
std::vector<std::string> FramePreload(std::initializer_list<const char*> more);

// A picture that swaps to its "_in" picture under the pointer: `base` is the picture path
// without "_out.png" (such as "images/btn_sbs").
std::string HoverPicture(const std::string& id, const std::string& base, int width, int height,
                         const std::string& extra = {});

}  // namespace pages
