// The pages around a question being practised: the exercise page .exerplay.htm, the backdrop
// page .exerplay_left.htm behind the question's frames, and the question chooser
// .exerselect.htm. Members of the practice screen.

#include <algorithm>
#include <string>
#include "practice/PracticeScreen.h"

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CZSD.h"
#include "app/CZhangjie.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "pages/Escape.h"
#include "pages/PageFrame.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriter.h"
#include "platform/ui/Api.h"
#include "practice/NumberStrip.h"

namespace {

// Added to the frame's bottom edge in ShowExerPlay to get the least window height that still shows
// the band.
constexpr int kStripBand = 68;  // the band of the number strip and buttons under a frame

// Indexed by chapter number less one; the bounds check in UnitTitle must match the twelve entries.
const char* const kNumerals[] = {"一", "二", "三", "四", "五",   "六",
                                 "七", "八", "九", "十", "十一", "十二"};

// "第%s单元：%s": the unit numeral and the chapter name of the record's chapter, as page text.
std::string UnitTitle(const CKM* km, const CTM& tm) {
    // m_nZJID counts from 1. Chapter 3 takes kNumerals[2], \"三\"; chapter 14 has no numeral here
    // and is written as \"14\".
    const int id = tm.m_nZJID;
    const std::string numeral = id >= 1 && id <= 12 ? kNumerals[id - 1] : std::to_string(id);
    std::string name;
    // The numeral and the name are checked apart: with no subject, or a number past its chapter
    // list, the name stays empty and the title ends after the colon. The check also keeps the
    // subtraction below from wrapping round at 0.
    if (km != nullptr && id >= 1 && id <= static_cast<int>(km->m_arrZhangjie.size())) {
        name = pages::EscapeText(km->m_arrZhangjie[static_cast<std::size_t>(id - 1)]->m_strName);
    }
    return "第" + numeral + "单元：" + name;
}

// The number strip and its paging buttons.
std::string NumberStrip(ScreenHost& host, PracticeScreen& screen) {
    // The 24 numbers to a page must agree with the StripPage call in ShowExerPlay and with the
    // page size OnExerPlayButton uses for operation questions. Otherwise the strip shown and the
    // question its paging buttons jump to drift apart.
    return "<div class=\"title_num\"><ul>\r\n" +
           practice::NumberStripItems(host.Questions(), host.CurrentIndex(), screen.NumberPage(),
                                      24, host.ViewMode()) +
           "</ul></div>\r\n<div class=\"class_exerplay_page\">" +
           pages::HoverPicture("btn_prevpage", "images/btn_prevpage", 20, 20) +
           pages::HoverPicture("btn_nextpage", "images/btn_nextpage", 20, 20) + "</div>\r\n";
}

// The question's buttons: previous and next, hints and demonstration, then redo, favourite
// and the way back.
std::string ExerciseButtons(PracticeScreen& screen, const CTM& tm) {
    // The pictures for hints, demonstration and favourite show the state at the time of writing.
    // That is why OnExerPlayButton changes the state first and calls ShowExerPlay afterwards:
    // without the second write the old picture would stay.
    const bool demo = Globals::s_bDemoRunning != 0;
    return "<div class=\"class_exerplay_tm\">" +
           pages::HoverPicture("btn_prevtm", "images/btn_prevtm", 85, 30) +
           pages::HoverPicture("btn_nexttm", "images/btn_nexttm", 85, 30) +
           pages::HoverPicture(
               "btn_sbs", screen.AutoShowKey() ? "images/btn_closesbs" : "images/btn_sbs", 85, 30) +
           pages::HoverPicture("btn_slide", demo ? "images/btn_stopslide" : "images/btn_slide", 85,
                               30) +
           "<div class=\"holdHeight\"></div></div>\r\n" + "<div class=\"btn_func\">" +
           pages::HoverPicture("btn_redo", "images/btn_redo", 65, 25) +
           pages::HoverPicture(
               "btn_exerplay_fav",
               tm.m_bFavorite != 0 ? "images/btn_exerplay_unfav" : "images/btn_exerplay_fav", 65,
               25) +
           pages::HoverPicture("btn_exerplay_back", "images/btn_exerplay_back", 40, 25) +
           "</div>\r\n";
}

// `band_top` above 0: a question's frame covers the right column, so the number strip stands
// in a band of its own from that height of the page down.
void WriteOperationLayout(PageWriter& page, ScreenHost& host, PracticeScreen& screen, const CTM& tm,
                          int band_top) {
    pages::PageHead head;
    head.title = "Lomarin-单元练习题";
    head.styles = {"style.css"};
    head.preload = pages::ExercisePreload();
    pages::WritePageHead(page, head);
    // Starts with a space because it is joined straight onto the closing quote of a class
    // attribute. Each part of the top bar that carries it passes a mouse press to the host window;
    // the feedback link and the two window buttons go without it, so a press on them stays a
    // click.
    const std::string drag = " onmousedown=\"window.external.onmousedown();\"";
    page.Line("<div class=\"u_top\">\r\n");
    page.Line("<div class=\"utop_img\"" + drag +
              "><img src=\"images/exerplay_logo.png\" width=\"60\" height=\"60\" /></div>\r\n");
    page.Line("<div class=\"utop_obj\"" + drag +
              "><img src=\"images/playtitle.png\" width=\"223\" height=\"18\" /><div "
              "class=\"utop_objtext\">" +
              UnitTitle(host.CurrentSubject(), tm) + "</div></div>\r\n");
    page.Line("<div class=\"utop_space\"" + drag + "></div>\r\n");
    page.Line(
        "<div class=\"ufback\"><a href=\"#\" name=\"problem\" "
        "id=\"problem\">用户反馈</a></div>\r\n");
    page.Line("<div class=\"umin_close\">" + pages::HoverPicture("btn_min", "images/min", 22, 22) +
              "</div>\r\n");
    page.Line("<div class=\"umin_close\">" +
              pages::HoverPicture("btn_close", "images/close", 22, 22) + "</div>\r\n");
    page.Line("</div>\r\n<div class=\"uspace\"" + drag + "></div>\r\n");
    // Opens two blocks, umain and um_right, which stay open over the topic, the requirement and
    // the count until the pair of closing tags further down.
    page.Line(
        "<div class=\"umain\">\r\n<div class=\"um_left\"></div>\r\n<div class=\"um_right\">\r\n");
    page.Line(
        "<div class=\"topic\"><img src=\"images/topic.png\" width=\"65\" height=\"33\" "
        "/></div>\r\n");
    // The requirement is the catalogue's own markup.
    page.Line("<div class=\"topic_textarea\"><div style=\"padding:10px;\">" + tm.m_strDesc +
              "</div></div>\r\n");
    page.Line("<div class=\"title_display\">第&nbsp;<strong style=\"color:#ef0000;\">" +
              std::to_string(host.CurrentIndex()) +
              "</strong>&nbsp;题，共&nbsp;<strong style=\"color:#ef0000;\">" +
              std::to_string(host.Questions().size()) + "</strong>&nbsp;题</div>\r\n");
    // This test and the one for the band below are exact opposites, so the strip and the buttons
    // are written once. Written twice, the page would hold duplicate ids such as btn_prevtm.
    if (band_top <= 0) {
        page.Line(NumberStrip(host, screen));
        page.Line(ExerciseButtons(screen, tm));
    }
    // Closes um_right and umain before the band is written, so that the band is a child of the
    // body and not of the column the frame covers.
    page.Line("</div>\r\n</div>\r\n");
    if (band_top > 0) {
        // Under the frame the column's buttons stand with the strip, the way back among them:
        // the frame covers the column they stand in otherwise.
        page.Line("<div class=\"strip_band\" style=\"top:" + std::to_string(band_top) + "px;\">" +
                  NumberStrip(host, screen) + "<div class=\"band_buttons\">" +
                  ExerciseButtons(screen, tm) + "</div></div>\r\n");
    }
    page.Line("</body>\r\n</html>\r\n");
}

// Writes the page of a real-task question: no number strip and no hint or demonstration switch,
// but buttons to open the task, see its sample and show its answer. Its buttons are plain inputs,
// while the operation page uses rollover pictures.
void WriteRealTaskLayout(PageWriter& page, ScreenHost& host, PracticeScreen& screen,
                         const CTM& tm) {
    pages::PageHead head;
    head.title = "dyxx";
    // Set for this page alone; the operation page and the backdrop keep the default of PageHead.
    head.charset = "GBK";
    head.styles = {"newExerPlayStyle.css"};
    head.rollover_first = true;
    head.preload = pages::ExercisePreload();
    head.body_style = "border:none;";
    pages::WritePageHead(page, head);
    page.Line("<div class=\"EplayBox\">\r\n<div class=\"EplayTop\">");
    // The name and the id differ on purpose of use: the rollover script finds the picture by its
    // name, btn_exerplay_back, while a click is reported under the id, btn_close. The back button
    // at the foot of the page has btn_exerplay_back as its id.
    page.Line(
        "<div class=\"umin_close\"><img src=\"images/close_out.png\" width=\"22\" "
        "height=\"22\" name=\"btn_exerplay_back\" id=\"btn_close\" "
        "onmouseover=\"MM_swapImage('btn_exerplay_back','','images/close_in.png',1)\" "
        "onmouseout=\"MM_swapImgRestore()\" /></div>");
    page.Line("<div class=\"umin_close\">" + pages::HoverPicture("btn_min", "images/min", 22, 22) +
              "</div>");
    // Only this strip of 240 by 30 pixels passes mouse presses to the host. Its last closing tag
    // ends the EplayTop block opened above.
    page.Line(
        "<div class=\"EplayTop\" style=\"width:240px;height:30px;\" "
        "onmousedown=\"window.external.onmousedown();\"></div></div>\r\n");
    // Holds only the opening tag, so each use has to close it by hand. In the line below, the
    // first use is wrapped in std::string because two character pointers can't be added.
    const char* span = "<span style=\"color:#ff0000; font-weight:bolder;\">";
    page.Line(
        "<div class=\"Tmyq\"><div class=\"tmyqTitle\">题目要求</div><div "
        "class=\"tmyqNum\">第 " +
        std::string(span) + std::to_string(host.CurrentIndex()) + "</span> 题,共 " + span +
        std::to_string(host.Questions().size()) +
        "</span> 题</div><div class=\"holdHeight\"></div></div>\r\n");
    // The requirement is the catalogue's own markup.
    page.Line("<div class=\"topic_textarea\"><div style=\"padding:10px;\">" + tm.m_strDesc +
              "</div></div>\r\n");
    // AddPageEntries binds by id, not by name, so btn_prevtm, btn_nexttm and btn_exerplay_fav
    // reach OnExerPlayButton only while these ids stay as they are. The chooser button shows the
    // difference: its name is btn_exerselecttm, its id btn_exerselect.
    page.Line(
        "<div class=\"EplayBtn\"><ul>"
        "<li style=\"margin-left:0px\"><input type=\"button\" class=\"Btngrey\" "
        "name=\"btn_prevtm\" id=\"btn_prevtm\" value=\"上一题\" /></li>"
        "<li><input type=\"button\" class=\"Btngrey\" name=\"btn_nexttm\" id=\"btn_nexttm\" "
        "value=\"下一题\" /></li>"
        "<li><input type=\"button\" class=\"Btngrey\" name=\"btn_exerselecttm\" "
        "id=\"btn_exerselect\" value=\"选 题\" /></li>"
        "<li><input type=\"button\" class=\"Btngrey\" name=\"btn_exerplay_fav\" "
        "id=\"btn_exerplay_fav\" value=\"收 藏\" /></li>"
        "<li><input type=\"button\" class=\"Btngrey\" name=\"btn_showsmp\" "
        "id=\"btn_showsmp\" value=\"样 张\" /></li>"
        "</ul><div class=\"holdHeight\"></div></div>\r\n");
    page.Line(
        "<div class=\"EpbtnSbs\"><input type=\"button\" class=\"Btnblue\" name=\"btn_open\" "
        "id=\"btn_open\" value=\"打开本题\" /><input type=\"button\" class=\"Btnblue2\" "
        "name=\"btn_video\" id=\"btn_video\" value=\"视频演示\" /><input type=\"button\" "
        "class=\"Btnblue2\" name=\"btn_showanswer\" id=\"btn_showanswer\" "
        "value=\"显示答案\" /><div class=\"holdHeight\"></div></div>\r\n");
    page.Line(
        "<div class=\"EpBack\"><input type=\"button\" class=\"Btnback\" "
        "name=\"btn_exerplay_back\" id=\"btn_exerplay_back\" value=\"返 回\" /></div>\r\n");
    page.Line("</div>\r\n</body>\r\n</html>\r\n");
}

}  // namespace

// Writes the page for the current question from the present state and shows it. The button
// handlers call it again after each change of hints, favourite or demonstration, so it must be fit
// to run many times over for one question.
void PracticeScreen::ShowExerPlay() {
    PageWriter page(".exerplay.htm");
    // When the file can't be opened, the page already in the window stays and neither the strip
    // page nor the window size is touched.
    if (!pages::OpenPage(page)) {
        return;
    }
    // Brings the strip to the page that holds the current question, dropping any page set before.
    // It has to come before the layout is written, since NumberStrip reads the number back through
    // NumberPage.
    m_nNumPage = practice::StripPage(m_host.CurrentIndex(), 24);
    if (m_host.CurrentQuestion() != nullptr &&
        m_host.CurrentQuestion()->m_nType == TMTYPE_OPERATION) {
        // A frame still standing in the window (a finished question shows its last one) covers
        // the right column: the number strip goes under it, and the window grows to hold it.
        int band_top = 0;
        // Left at 0, the band is not used and the strip goes into the right column. That is the
        // case without a visible frame and in an exam.
        const CFrame* frame = Globals::s_pCurFrame;
        if (frame != nullptr && frame->IsWindow() && frame->IsVisibleFlag() && !m_host.InExam()) {
            const plat::Rect window = m_host.WindowRect();
            // Both rectangles are in screen coordinates; the difference is the frame's bottom edge
            // as a height within the page. With the window's top at 100 and the frame's bottom at
            // 738, the band starts at 638.
            band_top = frame->GetWindowRect().bottom - window.top;
            // The window only grows, and only in height: for a band at 638 it needs 706 pixels, so
            // a window 638 high becomes 706, while one 768 high keeps its size.
            m_host.SizeWindow(plat::ui::ZOrder::Top,
                              {window.Width(), std::max(window.Height(), band_top + kStripBand)});
        }
        WriteOperationLayout(page, m_host, *this, *m_host.CurrentQuestion(), band_top);
    } else if (m_host.CurrentQuestion() != nullptr &&
               m_host.CurrentQuestion()->m_nType == TMTYPE_REALTASK) {
        WriteRealTaskLayout(page, m_host, *this, *m_host.CurrentQuestion());
    }
    // Closed before it is shown, so that the window loads the finished file.
    page.Close();
    m_host.ShowPage(page.path().string());
}

void PracticeScreen::ShowExerPlayLeft() {
    // Up to OpenPage the writer only supplies the path for the comparison below; the file on disk
    // must not be touched before it is known that the page has to be written again.
    PageWriter page(".exerplay_left.htm");
    // Every frame of a question asks for the backdrop again; what it says hangs on the window's
    // size and the unit's title alone, so the page shown already stays (writing, parsing and
    // loading it again cost the next frame a few milliseconds and changed nothing).
    const plat::Rect shown = m_host.WindowRect();
    const int screen_h = plat::ui::GetSystemMetrics(plat::ui::SM_CYSCREEN);
    // UnitTitle has already escaped the chapter name, so the title goes into the page as it is.
    // Without a question it is empty.
    const std::string title = m_host.CurrentQuestion() != nullptr
                                  ? UnitTitle(m_host.CurrentSubject(), *m_host.CurrentQuestion())
                                  : std::string();
    // The key holds everything the page's body depends on; a new input to the page has to be added
    // here too, or a stale page would stay. A window of 1026 by 638 on a screen 768 high gives
    // \"1026x638 \" and the title, as 638 + 78 = 716 fits; on a screen 700 high the word \"tight\"
    // comes in.
    std::string says = std::to_string(shown.Width()) + "x" + std::to_string(shown.Height()) +
                       (screen_h < shown.Height() + 78 ? " tight " : " ") + title;
    std::error_code ec;
    // All three must hold: the same content, this page still the one in the window, and its file
    // still on disk. The error code form doesn't throw; a failed look at the file counts as
    // missing, and the page is written again.
    if (says == m_strExerPlayLeftSays && m_host.CurrentPage() == page.path().string() &&
        std::filesystem::is_regular_file(page.path(), ec)) {
        return;
    }
    // Forgotten before the file is touched, so that a failure at any later step leaves the key
    // empty. The key built above is never empty, so the next call can't match and tries again.
    m_strExerPlayLeftSays.clear();
    if (!pages::OpenPage(page)) {
        return;
    }
    pages::PageHead head;
    head.title = "Lomarin-单元练习题";
    head.styles = {"style.css"};
    head.preload = pages::ExercisePreload();
    head.body_style = "width:1026px;height:638px;border:none;";
    pages::WritePageHead(page, head);
    const plat::Rect& r = shown;
    // The 2 pixels are the border, 1 on each side: a window 1026 wide gets a block of 1024.
    page.Line("<div style=\"width:" + std::to_string(r.Width() - 2) +
              "px;height:auto;border:1px solid #40567a;margin-left:0px;padding-left:0px;\">\r\n");
    // The same test as in the key above; the two have to change together. On a tight screen the
    // title bar is left out and the filler takes the full height within the border.
    if (screen_h < r.Height() + 78) {
        page.Line("<div style=\"width:100%;height:" + std::to_string(r.Height() - 2) +
                  "px;\"></div>\r\n");
    } else {
        page.Line(
            "<div class=\"exertop_obj\" onmousedown=\"window.external.onmousedown();\"><img "
            "src=\"images/playtitle.png\" width=\"223\" height=\"18\" /><div "
            "class=\"exertop_objtext\">" +
            title + "</div></div>\r\n");
        // The title bar takes 36 pixels more from the filler than the tight form does: at a height
        // of 638 it is 600 here and 636 there.
        page.Line("<div style=\"width:100%;height:" + std::to_string(r.Height() - 38) +
                  "px;\"></div>\r\n");
    }
    page.Line("</div>\r\n</body>\r\n</html>\r\n");
    const bool written = page.Close();
    // The page is shown even if closing it reported a failure, but the key is kept only when both
    // went well. ShowPage stands first in the test because it has to run in either case.
    if (m_host.ShowPage(page.path().string()) && written) {
        m_strExerPlayLeftSays = says;
    }
}

// Writes one table row for each question of the current list and shows the page in the main
// window; the list is the same whatever `part` is.
void PracticeScreen::ShowExerSelect(int part) {
    (void)part;
    PageWriter page(".exerselect.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    page.Line(pages::Open(pages::JsStyleSkeleton("选题界面")));
    page.Line(
        "<div class=\"jsselect_box\"><div class=\"selTop\"><div class=\"selTop_title\">"
        "模拟练习系统</div><div class=\"selTop_btn\"><input type=\"button\" "
        "class=\"zkzBtn\" name=\"btn_ok\" id=\"btn_ok\" value=\"关 闭\" /></div></div>\r\n");
    page.Line(
        "<div class=\"selBox\"><div class=\"selBox_content2\"><div class=\"selBox_table\">"
        "<table cellpadding=\"0\" cellspacing=\"0\">\r\n");
    page.Line(
        "<tr class=\"titleBg\"><td class=\"titleBg\"></td><td class=\"td5\">描述</td><td "
        "class=\"td3\">章节</td><td class=\"td3\">状态</td><td class=\"td4\">打开</td></tr>\r\n");
    // Rows follow the order of the current list. A null entry is passed over and gets no row, so a
    // row's place in the table need not equal the question's place in the list.
    for (const CTM* tm : m_host.Questions()) {
        if (tm == nullptr) {
            continue;
        }
        // The chapter is reached through the question's own links, not by number as in UnitTitle.
        // Either link may be null, and the cell is then blank.
        const std::string chapter = tm->m_pZSD != nullptr && tm->m_pZSD->m_pZhangjie != nullptr
                                        ? tm->m_pZSD->m_pZhangjie->m_strName
                                        : std::string();
        // The record's m_nID, not its place in the list, names the button and is what the page
        // hands to opentm. Being a plain number, it can stand inside the quoted script argument
        // without escaping.
        const std::string id = std::to_string(tm->m_nID);
        // The requirement is the catalogue's own markup; the chapter's name is text.
        page.Line(
            "<tr><td class=\"titleBg td1\">1<img src=\"images/arrow.gif\" class=\"Imgsh\" "
            "/></td><td class=\"td5\">" +
            tm->m_strDesc + "</td><td class=\"td3\">" + pages::EscapeText(chapter) +
            "</td><td class=\"td3\">" + (tm->m_bMastered != 0 ? "已掌握" : "&nbsp;") +
            "</td><td class=\"td4\"><input type=\"button\" name=\"jstm" + id + "\" id=\"jstm" + id +
            "\" value=\"打开试题\" class=\"zkzBtn\" onclick=\"window.external.opentm('" + id +
            "')\" /></td></tr>\r\n");
    }
    page.Line("</table></div></div></div></div>\r\n</body>\r\n</html>\r\n");
    page.Close();
    m_host.ShowPage(page.path().string());
}
