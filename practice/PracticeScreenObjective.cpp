// The pages of questions that are not operation questions: single and multiple choice (a
// practice and an exam variant each) and the real-task page. The answers typed on them are read
// back by the main window's data exchange and scored when the learner leaves the question.
// Members of the practice screen.

#include <algorithm>
#include <string>
#include <vector>
#include "practice/PracticeScreen.h"

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestTM.h"
#include "app/Globals.h"
#include "pages/Escape.h"
#include "pages/KeyLetters.h"
#include "pages/PageFrame.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriter.h"
#include "platform/base/Clock.h"
#include "platform/base/TimeFormat.h"
#include "practice/NumberStrip.h"
#include "practice/ObjectivePageParts.h"
#include "practice/ObjectiveScore.h"

namespace {

// The script finds the checkbox and the key block by their ids, so a page that uses it must
// contain both cb_autoshowkey and tmkey. After switching the block it calls updatedata on
// window.external, which hands the new state of the box to the hosting program.
const char* const kShowKeyScript =
    "function onclickshowkey() {\r\n"
    "  var box = document.getElementById('cb_autoshowkey');\r\n"
    "  var key = document.getElementById('tmkey');\r\n"
    "  key.style.display = box.checked ? 'block' : 'none';\r\n"
    "  window.external.updatedata();\r\n"
    "}\r\n";

// The header bar of a practice page, naming the screen `title`.
void WriteHeaderBar(PageWriter& page, const std::string& title) {
    // The drag text goes on the logo and on the spacer under the bar but not on the minimise and
    // close pictures, so pressing those does not also call the host's onmousedown.
    const std::string drag = " onmousedown=\"window.external.onmousedown();\"";
    page.Line(
        "<div class=\"u_top\"><table width=\"100%\" border=\"0\" cellspacing=\"0\" "
        "cellpadding=\"0\"><tr height=\"70\">\r\n");
    page.Line(
        "<td width=\"230\" align=\"right\" valign=\"middle\"><img "
        "src=\"images/dyxx_logo.png\"" +
        drag + " /></td>\r\n");
    page.Line("<td width=\"446\" align=\"right\" valign=\"middle\">" + pages::ScreenTitle(title) +
              "</td>\r\n");
    page.Line(
        "<td width=\"324\" valign=\"top\"><div style=\"float:right\"><div "
        "class=\"min_close\">" +
        pages::HoverPicture("btn_min", "images/min", 22, 22) + "</div><div class=\"min_close\">" +
        pages::HoverPicture("btn_close", "images/close", 22, 22) +
        "</div></div><div class=\"userinfo\">&nbsp;</div></td>\r\n");
    page.Line("</tr></table></div>\r\n<div class=\"uspace\"" + drag + "></div>\r\n");
}

// The position line, the number strip (60 a page) and the paging pictures.
void WriteStrip(PageWriter& page, ScreenHost& host, PracticeScreen& screen) {
    // The strip page is worked out afresh from the current index each time a page is written,
    // replacing whatever page was stored before. It has to be set before NumberStripItems below
    // reads it back through NumberPage, or the strip would be drawn for the old page.
    screen.SetNumberPage(practice::StripPage(host.CurrentIndex(), 60));
    page.Line(
        "               <div class=\"title_display\">第&nbsp;<strong "
        "style=\"color:#ef0000;font-size:12px\">" +
        std::to_string(host.CurrentIndex()) +
        "</strong>&nbsp;题，共&nbsp;<strong style=\"color:#ef0000;font-size:12px\">" +
        std::to_string(host.Questions().size()) + "</strong>&nbsp;题</div>\r\n");
    // The page size of 60 is given here and again in the StripPage call above; the two must agree,
    // or the page number would refer to a differently sized page.
    page.Line("<div class=\"title_num2\"><ul>\r\n" +
              practice::NumberStripItems(host.Questions(), host.CurrentIndex(), screen.NumberPage(),
                                         60, host.ViewMode()) +
              "</ul></div>\r\n");
    page.Line("<div class=\"class_exerplay_page\">" +
              pages::HoverPicture("btn_prevpage", "images/btn_prevpage", 20, 20) +
              pages::HoverPicture("btn_nextpage", "images/btn_nextpage", 20, 20) + "</div>\r\n");
}

// The id doubles as the input's name. Caption and class are written as they come, so neither may
// contain a double quote, and extra is appended directly after the closing quote of the class, so
// it must start with its own space.
std::string Button(const char* id, const char* caption, const std::string& cls,
                   const std::string& extra = {}) {
    return std::string("<input type=\"button\" name=\"") + id + "\" id=\"" + id + "\" value=\"" +
           caption + "\" class=\"" + cls + "\"" + extra + " />";
}

// The practice page of an objective question: the header bar, the question's own part (`body`:
// labels, requirement, answer inputs) with the key block after it, and the right column with the
// position, the number strip and the practice buttons.
void WritePracticeObjective(PageWriter& page, ScreenHost& host, PracticeScreen& screen,
                            const std::string& screen_title, const std::string& body,
                            const std::string& key_block) {
    pages::PageHead head;
    head.title = "单元练习题";
    head.charset = "GBK";
    head.styles = {"js_style.css", "style.css"};
    head.script = kShowKeyScript;
    head.preload = pages::ExercisePreload();
    pages::WritePageHead(page, head);
    WriteHeaderBar(page, screen_title);
    // The two divs of the left column opened here are closed again only after the body and the key
    // block, so both strings must balance their own tags; a stray closing div in either would push
    // the right column out of place.
    page.Line("<div class=\"umain\">\r\n<div class=\"um_left\"><div class=\"real_main\">\r\n");
    page.Line(body);
    page.Line(key_block);
    page.Line("</div></div>\r\n<div class=\"um_right\">\r\n");
    WriteStrip(page, host, screen);
    const std::string cls = "Btnblue_86_30";
    const bool show_key = Globals::s_bAutoShowKey != 0;
    page.Line("<div class=\"class_exerplay_tm\">" + Button("btn_prevtm", "上 一 题", cls) +
              Button("btn_nexttm", "下 一 题", cls) + "</div>\r\n");
    // The button only ever shows the key, and only on the page in view: it neither ticks the box
    // nor calls updatedata. The checkbox beside it goes through onclickshowkey, which can hide the
    // key again and tells the host.
    page.Line("<div class=\"class_exerplay_tm\"><table><tr><td>" +
              Button("btn_sbs", "显示答案", cls,
                     " onclick=\"document.getElementById('tmkey').style.display='block';\"") +
              "</td><td><div class=\"Sbstips\"><input type=\"checkbox\" name=\"cb_autoshowkey\" "
              "id=\"cb_autoshowkey\" onclick=\"onclickshowkey();\" value=\"" +
              (show_key ? "checked" : "unchecked") +
              "\" />默认显示</div></td></tr></table></div>\r\n");
    page.Line("<div class=\"class_exerplay_tm\">" + Button("btn_exerplay_fav", "收藏本题", cls) +
              Button("btn_exerplay_back", "返 回", cls) + "</div>\r\n");
    page.Line("</div>\r\n</div>\r\n</body>\r\n</html>\r\n");
}

// The key block shown at once while AutoShowKey is on.
std::string KeyBlock(const std::string& key_text) {
    // The starting visibility is fixed when the page is written: with the setting at 0 the block
    // is still in the page but has display none, so the button and the checkbox can reveal it
    // without the page being written again.
    return std::string("<div id=\"tmkey\"  style=\"display:") +
           (Globals::s_bAutoShowKey != 0 ? "block" : "none") +
           ";margin-top:15px;font-size:12px;color:red;\">正确答案：" + key_text + "</div>\r\n";
}

void WritePracticeChoice(PageWriter& page, ScreenHost& host, PracticeScreen& screen, const CTM& tm,
                         bool multi) {
    const std::string letters = pages::KeyLetters(tm.m_strAnswerKey);
    // The key goes in as a block with the id tmkey for both kinds of choice, because the show-key
    // button and the script look it up by that id.
    WritePracticeObjective(
        page, host, screen, multi ? "多选题练习" : "单选题练习", practice::ChoiceBody(tm, multi),
        multi ? "<div id=\"tmkey\"  style=\"display:none\"  class=\"single_btn\">正确答案：" +
                    letters + "</div>\r\n"
              : KeyBlock(letters));
}

// The exam page of a question that is not an operation question: the title line with `title`,
// the question's own part (`body`), the exam's buttons and its information.
void WriteExamPage(PageWriter& page, ScreenHost& host, const std::string& title,
                   const std::string& body, bool multi) {
    page.Line(pages::Open(pages::JsStyleSkeleton("单选题")));
    // The slot stays null without a paper or when the current index lies outside it, and the code
    // below then falls back to the plain index and an unmarked button. Indexes count from 1 and
    // the array from 0, so question 1 reads element 0. The pointer is borrowed; the paper keeps
    // ownership.
    CTestTM* slot = nullptr;
    if (host.ExamPaper() != nullptr && host.CurrentIndex() >= 1 &&
        host.CurrentIndex() <= static_cast<int>(host.ExamPaper()->m_arrTestTM.size())) {
        slot =
            host.ExamPaper()->m_arrTestTM[static_cast<std::size_t>(host.CurrentIndex() - 1)].get();
    }
    const std::time_t now = Globals::Clock().WallTime();
    // The title names the paper the learner sits, as the score page does; the question's type
    // only stands in without a paper.
    const std::string heading =
        host.ExamPaper() != nullptr ? pages::EscapeText(host.ExamPaper()->DisplayName()) : title;
    // The number shown is the slot's own m_nIndex where there is a slot, otherwise the position in
    // the current list. The total always comes from that list. The onmousedown handler is left out
    // of this title and of the information box when multi is set.
    page.Line(std::string("<div class=\"singlesel_box\">\r\n     <div  ") +
              (multi ? "" : " onmousedown=\"window.external.onmousedown();\"") +
              " class=\"single_top\">" + heading + "(共" + std::to_string(host.Questions().size()) +
              "题，当前第" +
              std::to_string(slot != nullptr ? slot->m_nIndex : host.CurrentIndex()) +
              "题)</div>\r\n");
    page.Line("<div class=\"single_main\">\r\n" + body + "</div>\r\n");
    // The mark is read once, while the page is being written, and shows only as a different class
    // on btn_identify, whose caption is empty.
    const bool marked = slot != nullptr && slot->m_nState == TESTTM_MARKED;
    page.Line("<div class=\"single_btn\">" + Button("btn_prevtm", "上一题", "zkzBtn") +
              Button("btn_nexttm", "下一题", "zkzBtn") +
              Button("btn_identify", "", marked ? "zkzBtn bjBtn_click" : "zkzBtn bjBtn") +
              Button("btn_select", "选 题", "zkzBtn") + Button("btn_compute", "计算器", "zkzBtn") +
              "<a>" + Button("btn_ksxx", "考生信息", "zkzBtn") + "</a></div>\r\n");
    char clock[16];
    const std::string local = plat::timefmt::LocalDateTime(now);
    // The time of day is taken from position 11 onward: a 19-character date and time leaves the
    // last 8 characters. The length test comes first because substr throws when the start lies
    // beyond the end; a shorter string gives an empty field. snprintf cuts anything longer than 15
    // characters to fit the buffer.
    std::snprintf(clock, sizeof clock, "%s", local.size() >= 19 ? local.substr(11).c_str() : "");
    page.Line(std::string("<div class=\"single_right\"") +
              (multi ? "" : " onmousedown=\"window.external.onmousedown();\"") +
              "><div class=\"single_right_title\">考试信息</div><ul class=\"ksxx_list\">"
              "<li><div class=\"list_square\"></div><div class=\"list_txt\">考试科目</div><input "
              "type=\"text\" class=\"list_txt2\" value=\"Office 2003\" /></li>"
              "<li><div class=\"list_square\"></div><div class=\"list_txt\">考试时间</div><input "
              "type=\"text\" class=\"list_txt2\" value=\"" +
              std::string(clock) +
              "\" /></li><li><div class=\"list_square\"></div><div class=\"list_txt\">剩余时间"
              "</div><input type=\"text\" class=\"list_txt2\" name=\"lefttime\" id=\"lefttime\" "
              "value=\"" +
              host.ExamLeftTime() + "\" /></li></ul></div>\r\n");
    page.Line(Button("btn_jiaojuan", "交卷", "zkzBtn btn_jiaojuan") +
              "<div class=\"holdHeight\"></div>\r\n</div>\r\n</body>\r\n</html>\r\n");
}

// Writes the page to its file, shows it, then fills its inputs from the members. Those members are
// set before this runs: GotoQuestion clears them, and in an exam ShowExamObjective puts back the
// answers kept for this question. They are read back from the page by ScoreOpenAnswer when the
// learner moves on.
void ShowChoice(ScreenHost& host, PracticeScreen& screen, bool multi) {
    const char* file = host.InExam() ? (multi ? ".testmulti.htm" : ".testsingle.htm")
                                     : (multi ? ".exermulti.htm" : ".exersingle.htm");
    PageWriter page(file);
    // If the page cannot be opened, nothing is shown and no data is exchanged, so the page already
    // in the window stays.
    if (!pages::OpenPage(page)) {
        return;
    }
    // The reference may bind to this blank question when there is no current one, so it has to
    // live as long as tm is used; the page is then written from default values instead of through
    // a null pointer.
    CTM empty;
    const CTM& tm = host.CurrentQuestion() != nullptr ? *host.CurrentQuestion() : empty;
    if (host.InExam()) {
        WriteExamPage(page, host, multi ? "多选题" : "单选题", practice::ChoiceBody(tm, multi),
                      multi);
    } else {
        WritePracticeChoice(page, host, screen, tm, multi);
    }
    // The file is closed before the window is sent to it, so that the page is complete when it is
    // loaded.
    page.Close();
    host.ShowPage(page.path().string());
    host.ExchangeData(false);  // the bound answers and the hint box show what the members hold
}

}  // namespace

// The single and multiple choice methods differ only in the flag they pass. ShowChoice itself
// picks the practice or exam variant from InExam, so ShowChoicePage can call them in either mode.
void PracticeScreen::ShowSingleChoice() {
    ShowChoice(m_host, *this, false);
}

void PracticeScreen::ShowMultiChoice() {
    ShowChoice(m_host, *this, true);
}

// Reached from ShowExamObjective for types that ShowChoicePage turns down. Fill-in questions get
// blanks to type in, every other type a read-only box with the question's text.
void PracticeScreen::ShowExamPage() {
    PageWriter page(".testother.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    CTM empty;
    const CTM& tm = m_host.CurrentQuestion() != nullptr ? *m_host.CurrentQuestion() : empty;
    const bool fill_in = tm.m_nType == TMTYPE_FILLIN;
    // A real task is done in the office applications; its page in an exam carries its text.
    const std::string body =
        fill_in ? practice::FillInBody(tm)
                : "<div class=\"single_center\"><div class=\"single_ques\"><textarea name=\"\" "
                  "cols=\"\" rows=\"\"" +
                      std::string(practice::kReadOnlyText) + ">" + tm.m_strDesc +
                      "</textarea></div></div>\r\n";
    WriteExamPage(page, m_host, fill_in ? "填空题" : "操作题", body, false);
    page.Close();
    m_host.ShowPage(page.path().string());
    // Puts the blanks that ShowExamObjective restored back into the page, so a learner who returns
    // to a question finds what was typed. It must follow ShowPage, since it fills the inputs of
    // the page in view.
    m_host.ExchangeData(false);
}

void PracticeScreen::ShowFillIn() {
    PageWriter page(".exerfill.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    CTM empty;
    const CTM& tm = m_host.CurrentQuestion() != nullptr ? *m_host.CurrentQuestion() : empty;
    std::string key_text;
    // The separator is skipped while the text is still empty, so it stands between parts and not
    // in front: the parts 12 and 15 become 12；15.
    for (const std::string& part : practice::FillInParts(tm.m_strAnswerKey)) {
        key_text += (key_text.empty() ? "" : "；") + part;
    }
    WritePracticeObjective(page, m_host, *this, "填空题练习", practice::FillInBody(tm),
                           KeyBlock(key_text));
    page.Close();
    m_host.ShowPage(page.path().string());
    m_host.ExchangeData(false);  // the blanks and the hint box show what the members hold
}

// Called by GotoQuestion outside an exam. Nothing is exchanged with the members here, and
// m_bObjectiveOpen is false for a real task, so leaving the page scores nothing.
void PracticeScreen::ShowRealTask() {
    PageWriter page(".exerrealtm.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    CTM empty;
    const CTM& tm = m_host.CurrentQuestion() != nullptr ? *m_host.CurrentQuestion() : empty;
    pages::PageHead head;
    head.title = "单元练习题";
    head.charset = "GBK";
    head.styles = {"js_style.css", "style.css"};
    head.preload = pages::ExercisePreload();
    pages::WritePageHead(page, head);
    WriteHeaderBar(page, "真题练习");
    // The requirement is the catalogue's own markup, its line breaks made plain for the box.
    std::string desc = tm.m_strDesc;
    // The search resumes at the place just replaced. The line break put in contains no tag, so the
    // loop always moves on, and two tags in a row are both caught: the first at 0, the second then
    // at 2. Only the upper-case form is matched.
    for (std::size_t at = desc.find("<BR>"); at != std::string::npos; at = desc.find("<BR>", at)) {
        desc.replace(at, 4, "\r\n");
    }
    page.Line("<div class=\"umain\">\r\n<div class=\"um_left\"><div class=\"real_main\">\r\n");
    page.Line(
        "<div class=\"single_left\"><div class=\"real_leftTxt\">题干</div><div "
        "class=\"single_leftTxt\">操作提示</div></div>\r\n");
    page.Line(
        "               <div class=\"realtm_ques\"><textarea name=\"tmdesc\" cols=\"\" "
        "rows=\"\"" +
        std::string(practice::kReadOnlyText) + ">" + desc + "</textarea></div>\r\n");
    page.Line(
        "<div style=\"padding:10px;height:180px;font-size:12px;color:#000;\">"
        "1、考试中的实际操作部分在Windows "
        "XP下的真实软件中进行，在其他系统中个别题目的表现可能不同。<br />"
        "2、操作步骤：单击“打开本题”，启动办公软件或数据库程序，按题目要求操作并保存结果，结果必须"
        "保存。<br />"
        "3、与模拟题不同，实际操作题需要自行安装Office 2003（数据库题为Visual FoxPro "
        "6.0），如有需要可联系客服人员协助。<br />"
        "4、真实环境中不提供手把手教学。</div>\r\n");
    page.Line("</div></div>\r\n<div class=\"um_right\">\r\n");
    WriteStrip(page, m_host, *this);
    const std::string cls = "Btnblue_86_30";
    page.Line("<div class=\"class_exerplay_tm\">" + Button("btn_prevtm", "上一题", cls) +
              Button("btn_nexttm", "下一题", cls) + "</div>\r\n");
    page.Line("<div class=\"class_exerplay_tm\">" + Button("btn_open", "打开本题", cls) +
              Button("btn_sample", "显示样张", cls) + "</div>\r\n");
    page.Line("<div class=\"class_exerplay_tm\">" + Button("btn_video", "视频演示", cls) +
              Button("btn_showanswer", "查看答案", cls) + "</div>\r\n");
    page.Line("<div class=\"class_exerplay_tm\">" + Button("btn_exerplay_fav", "收藏本题", cls) +
              Button("btn_exerplay_back", "返 回", cls) + "</div>\r\n");
    page.Line("</div>\r\n</div>\r\n</body>\r\n</html>\r\n");
    page.Close();
    // Gives the window back the saved rectangle, since an objective question shown before this one
    // has resized it through SizeWindow.
    m_host.PlaceWindow(plat::ui::ZOrder::Top, m_host.SavedRect());
    if (m_pExerPanel != nullptr) {
        CHtmlPopupDlg* panel = m_pExerPanel;
        // The member is cleared before the popup is closed, as in ShowExerPanel, so nothing that
        // runs during the closing can reach the old panel through it. The null also makes
        // ShowExerPanel open a new panel for the next question that needs one.
        m_pExerPanel = nullptr;
        m_host.ClosePopup(*panel);
    }
    m_host.ShowPage(page.path().string());
}
