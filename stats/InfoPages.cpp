/*
 * Builds the four information pages as HTML files that share one frame. The page value picks a row
 * of a fixed table, whose short name supplies the title, the picture names and the highlighted
 * navigation item, while the caller's content fills the scroll box. The parts must be written in
 * this order, because tags opened by the navigation and the box are closed by later lines. The
 * path is handed back only after the file has closed successfully.
 */
#include "stats/InfoPages.h"

#include "app/Globals.h"
#include "pages/PageFrame.h"
#include "pages/PageWriter.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace stats {

namespace {

// Rows must stay in the order of InfoPage, since the enum value is the index both in KindOf and in
// the navigation loop.
const InfoPageKind kKinds[] = {{"rjjs", "rjjs.htm", "软件介绍"},
                               {"ksjs", ".ksjs.htm", "考试介绍"},
                               {"ksdg", "ksdg.htm", "考试大纲"},
                               {"cjwt", ".cjwt.htm", "常见问题"}};

// For the current page both pictures are the _click one, so hovering changes nothing; otherwise
// rjjs, for example, goes from rjjs_out.png to rjjs_in.png. The id ties the swap script to its
// image.
std::string NavItem(const std::string& name, int height, bool own, const char* href) {
    const std::string id = "btn_" + name;
    const std::string picture = "images/" + name + (own ? "_click.png" : "_out.png");
    const std::string over = "images/" + name + (own ? "_click.png" : "_in.png");
    return "<li><a href=\"" + std::string(href) + "\" onmouseover=\"MM_swapImage('" + id +
           "','','" + over + "',1)\" onmouseout=\"MM_swapImgRestore()\"><img src=\"" + picture +
           "\" id=\"" + id + "\" name=\"" + id + "\" width=\"220\" height=\"" +
           std::to_string(height) + "\" border=\"0\" /></a></li>\r\n";
}

}  // namespace

const InfoPageKind& KindOf(InfoPage page) {
    return kKinds[static_cast<int>(page)];
}

std::string SectionHeading(const std::string& text) {
    return "<div class=\"sj_title\"><Div class=\"title_l\"></Div><div class=\"title_r\">" + text +
           "</div></div>\r\n";
}

std::string TextBlock(int kind, const std::string& html) {
    return "<div class=\"sj_text" + std::to_string(kind) + "\">" + html + "</div>\r\n";
}

bool WriteInfoPage(InfoPage which, const std::string& content, std::string& path) {
    const InfoPageKind& kind = KindOf(which);
    PageWriter page(kind.file);
    if (!pages::OpenPage(page)) {
        return false;
    }
    pages::PageHead head;
    head.title = kind.short_name;
    head.styles = {"style.css"};
    head.menu = true;
    head.preload =
        pages::FramePreload({"images/starttostudy_in.png", "images/clearexercise_in.png",
                             "images/erared_in.png", "images/exablue_in.png", "images/rjjs_in.png",
                             "images/ksjs_in.png", "images/ksdg_in.png", "images/cjwt_in.png"});
    pages::WritePageHead(page, head);
    pages::WriteTopBar(page, kind.title);

    std::string nav = "<div class=\"dyxx_main\">\r\n<Div class=\"nav_left\"><ul>\r\n";
    const int heights[] = {59, 60, 60, 60};
    for (int i = 0; i < 4; ++i) {
        const bool own = static_cast<int>(which) == i;
        const bool syllabus_self = own && which == InfoPage::Syllabus;
        nav += NavItem(kKinds[i].short_name, heights[i], own, syllabus_self ? "ksdg.html" : "#");
    }
    // This item has no row in kKinds, so it is never drawn as the current one.
    nav += NavItem("return", 60, false, "#");
    nav += "</ul><div class=\"nav_space\"></div>\r\n</Div><!--m_left结束-->\r\n";
    page.Line(nav);
    page.Line(
        "<div class=\"m_right\">\r\n<div class=\"sj_main\">\r\n<div class=\"sj_img\"><img "
        "src=\"images/" +
        std::string(kind.short_name) +
        "_title.png\" width=\"119\" height=\"30\" /></div>\r\n<div class=\"help_scroll\">\r\n");
    // Written unescaped: content must already be HTML with balanced tags, or the closing tags
    // below would end the wrong elements.
    page.Line(content);
    page.Line(
        "</div><!--help_scroll "
        "-->\r\n</div>\r\n</div><!--m_right结束-->\r\n</div><!--main结束-->\r\n");
    pages::WritePageFoot(page);
    if (!page.Close()) {
        plat::ui::MessageBox(Globals::s_hMainWnd, "创建文件失败！", "", plat::ui::MB_OK);
        return false;
    }
    path = page.path().string();
    return true;
}

}  // namespace stats
