// The simulated candidate login .login.htm, the loading page .loading.htm, the second entry road
// (.test1.htm to .test3.htm, which no page opens) and the buttons btn_ok and btn_return of the
// main window's pages that belong to the exam. Members of the exam screen.

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "exam/ExamLock.h"
#include "exam/ExamScreen.h"
#include "pages/Escape.h"
#include "pages/PageFrame.h"
#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriter.h"
#include "platform/base/Clock.h"
#include "platform/base/TimeFormat.h"

namespace {

// (Its boxes take a selection: the identity card number can be selected and typed over.)
const std::string kGuards =
    std::string("oncontextmenu='return false' ondragstart='return false' ") +
    pages::scripts::kSelectionGuard + " onselect='document.selection.empty()'";

// Builds a page's beginning up to its body tag, which the caller then appends with its own
// attributes. An empty script adds no entry to the skeleton's scripts.
std::string Head(const char* charset, const char* title, const char* style,
                 const std::string& script = {}) {
    pages::Skeleton skeleton;
    skeleton.charset = charset;
    skeleton.title = title;
    skeleton.styles = {style};
    if (!script.empty()) {
        skeleton.scripts = {script};
    }
    // The login and loading pages put kGuards in their own body tag instead; the pages of the
    // second road have a plain one.
    skeleton.guards = false;
    std::string html = pages::Open(skeleton);
    // The exam's own pages bring their own body.
    const std::size_t body = html.rfind("<body");
    // The cut is at the last "<body", so the same text earlier in the head, in a script for
    // instance, would not shorten it. Without a body tag the whole text is returned.
    return body == std::string::npos ? html : html.substr(0, body);
}

// Returns false when the file could not be opened; the callers then skip ShowPage. The page is
// closed before they ask the window to load it.
bool Write(PageWriter& page, const std::string& html) {
    if (!pages::OpenPage(page)) {
        return false;
    }
    page.Line(html);
    page.Close();
    return true;
}

std::string Today(const char* format) {
    const std::time_t now = Globals::Clock().WallTime();
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // The format must take three ints in the order year, month, day. tm_year counts from 1900 and
    // tm_mon from 0, hence the two additions. Text beyond 63 characters is cut off by the buffer's
    // size.
    std::snprintf(text, sizeof text, format, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

}  // namespace

// Shows the seat and identity card number held in the members, so these must be set first, as
// EnterLogin does. The page's two buttons are answered in OnMockExamButton, where btn_login reads
// the fields back.
void ExamScreen::ShowExamLogin() {
    std::string html = Head("gb2312", "login", "test_style.css");
    html += std::string("<body  ") + kGuards + "   bgcolor=\"#008081\">\r\n";
    html +=
        "<div class=\"land\">\r\n<div class=\"land_space\"></div>\r\n     <div "
        "class=\"land_text\">\r\n";
    // Each field says what it takes, in front of it (the label keeps the field's place).
    const std::string label =
        "<label class=\"land_label\" style=\"display:block;width:300px;margin:10px auto -6px;"
        "text-align:left;color:#fff;"
        "font-size:14px;\" for=\"";
    // The shared label text stops inside its for attribute, so each field begins by completing it
    // with the id of its own input. The member's text is escaped because it lands inside a quoted
    // value.
    html += "          " + label +
            "edit_zuowei\">座位号</label><input name=\"edit_zuowei\" "
            "id=\"edit_zuowei\" type=\"text\" aria-label=\"座位号\" title=\"座位号\" value=\"" +
            pages::EscapeText(m_strSeat) + "\"/>\r\n";
    html += "          " + label +
            "edit_sfz\">身份证号</label><input name=\"edit_sfz\" "
            "id=\"edit_sfz\" type=\"text\" aria-label=\"身份证号\" title=\"身份证号\" value=\"" +
            pages::EscapeText(m_strIdCard) + "\"/>\r\n";
    html += "     </div>\r\n     <div class=\"land_btn\">\r\n";
    html +=
        "          <a href=\"#\"><img  name=\"btn_login\" id=\"btn_login\"  "
        "src=\"images/btn_login_land.png\" width=\"88\" height=\"36\" /></a>\r\n";
    html +=
        "          <a href=\"#\" ><img name=\"btn_loginexit\" id=\"btn_loginexit\" "
        "src=\"images/btn_login_back.png\" width=\"88\" height=\"36\" /></a>\r\n";
    html += "     </div>\r\n</div>\r\n</body>\r\n</html>\r\n";
    PageWriter page(".login.htm");
    if (Write(page, html)) {
        m_host.ShowPage(page.path().string());
    }
}

// Both callers set m_nLoadTicks to zero before this and start the loading timer after it. The bar
// on the page is moved by the page's own script and does not read that counter.
void ExamScreen::ShowLoading() {
    // The width grows from 1 by 68 at each step: 69, 137 and so on. The tenth step gives 681,
    // which is raised to the full 688; later steps exceed 688 and return without touching the bar.
    // At 200 ms a step the bar is full after about 2 seconds.
    const std::string script =
        "<script language=\"javascript\">\r\n"
        "var number = 1;\r\n"
        "function abc() {\r\n"
        "  number = number + 68;\r\n"
        "  if (number == 681) number = 688;\r\n"
        "  if (number > 688) return;\r\n"
        "  document.getElementById('wl').style.width = number + 'px';\r\n"
        "}\r\n"
        "window.setInterval(function(){abc();}, 200);\r\n"
        "</script>\r\n";
    std::string html = Head("gb2312", "等待载入", "test_style.css", script);
    html += std::string("<body ") + kGuards + " bgcolor=\"#008081\" > \r\n";
    html += "<div class=\"wait\">\r\n<div class=\"wait_text1\"><ul>\r\n";
    // Puts its text into the page unchanged, so what the learner typed has to be escaped by the
    // caller.
    auto item = [](const std::string& text) { return "          <li>" + text + "</li>\r\n"; };
    html += item("考生") + item(pages::EscapeText(m_strSeat)) + item("5080123");
    html += "</ul></div>\r\n<div class=\"wait_text2\"><ul>\r\n";
    const std::string name = Globals::GetSubjectName();
    // The limit is in GBK bytes, where a Chinese character takes two: 12 such characters make 24
    // and still fit, 13 make 26 and the subject's key is shown instead.
    html += item(plat::text::to_gbk(name).size() > 24 ? Globals::GetSubjectKey() : name);
    html += item(pages::EscapeText(m_strIdCard));
    // The last 1 is plain text after the day's conversion: 5 March 2024 gives 202403051.
    html += item(Today("%04d%02d%02d1"));
    html += item(plat::timefmt::LocalDateTime(Globals::Clock().WallTime()));
    html += "</ul></div>\r\n     <div class=\"wait_loading\" id=\"wl\"></div>\r\n</div>\r\n";
    html += "</body>\r\n</html>\r\n";
    PageWriter page(".loading.htm");
    if (Write(page, html)) {
        m_host.ShowPage(page.path().string());
    }
}

// The first page of the second road. Its btn_ok is answered in OnBtnOk, which knows the page by
// its file name and goes on to the candidate page.
void ExamScreen::ShowAdmissionPage() {
    std::string html = Head("GBK", "信息素养水平测评(模拟考试)", "js_style.css");
    html +=
        "<body>\r\n<div class=\"logininfor\"><div class=\"logininfor_title\">"
        "信息素养水平测评(模拟考试)</div>\r\n<div class=\"logininfor_box\">准考证：\r\n";
    html += "          <input name=\"edit_sfz\" id=\"edit_sfz\" type=\"text\"   value=\"" +
            pages::EscapeText(m_strIdCard) + "\"/>\r\n";
    html +=
        "<input type=\"button\" name=\"btn_ok\" id=\"btn_ok\" value=\"确 定\" "
        "class=\"zkzBtn\" />\r\n</div></div>\r\n</body>\r\n</html>\r\n";
    PageWriter page(".test1.htm");
    if (Write(page, html)) {
        m_host.ShowPage(page.path().string());
    }
}

// Labels and values are two separate lists side by side, matched by position alone: six of each,
// so an entry added to or moved in one needs the same change in the other. The identity card
// number and the time vary; the other values are fixed text.
void ExamScreen::ShowCandidatePage() {
    std::string html = Head("GBK", "信息素养水平测评(模拟考试)-考生信息", "js_style.css");
    html +=
        "<body>\r\n<div class=\"logininfor\"><div class=\"logininfor_title\">"
        "信息素养水平测评(模拟考试)</div>\r\n<div class=\"box_mainl\"><ul>\r\n";
    for (const char* label :
         {"姓&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;名", "性&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;别",
          "准考证号", "身份证号", "考试时间", "考试科目"}) {
        html += std::string("<li>") + label + "</li>\r\n";
    }
    html += "</ul></div>\r\n<div class=\"box_mainc\"><ul>\r\n";
    for (const std::string& value :
         {std::string("考生甲"), std::string("男"), std::string("370100200001010001"),
          pages::EscapeText(m_strIdCard), plat::timefmt::LocalDateTime(Globals::Clock().WallTime()),
          std::string("Office 2003")}) {
        html += "<li>" + value + "</li>\r\n";
    }
    html +=
        "</ul></div>\r\n<div class=\"box_mainr\"><img src=\"images/head_logo.png\" "
        "width=\"180\" height=\"220\" /></div>\r\n";
    html +=
        "<a href=\"ksxz.html\"><input type=\"button\" name=\"btn_ok\" id=\"btn_ok\" "
        "value=\"正 确\" class=\"zkzBtn\" /></a><input type=\"button\" name=\"btn_return\" "
        "id=\"btn_return\" value=\"错 误\" class=\"zkzBtn\" />\r\n</div>\r\n</body>\r\n"
        "</html>\r\n";
    PageWriter page(".test2.htm");
    if (Write(page, html)) {
        m_host.ShowPage(page.path().string());
    }
}

// The btn_ok of this page starts the exam itself, in OnBtnOk.
void ExamScreen::ShowExamRulesPage() {
    std::string html = Head("GBK", "考试须知", "js_style.css");
    html +=
        "<body>\r\n<div class=\"logininfor\"><div class=\"logininfor_title\">考试须知</div>\r\n"
        "<div class=\"ksxzbox_main\">\r\n";
    const char* rules[] = {
        "考生不得携带书籍资料、手机及其他具有存储、计算或通讯功能的电子设备进入考场。",
        "考生凭准考证和身份证签到入场，按座位号就座，并将证件放在桌面右上角。",
        "考生阅读考生须知后输入准考证号，核对姓名，经监考人员确认后开始考试。",
        "考试期间离开考场须经监考人员同意并由其陪同。",
        "考生不得向监考人员询问试题内容；与试题无关的操作问题可举手询问。",
        "考生应遵守考场纪律，保持安静，不得抄袭，不得做与考试无关的操作。",
        "交卷后考生应立即离开考场，不得在考场附近逗留，不得再次进入。"};
    int n = 0;
    for (const char* rule : rules) {
        // The number comes from the rule's place in the array, starting at 1, so rules can be
        // added or moved without renumbering.
        html += "<p>" + std::to_string(++n) + " 、" + rule + "</p>\r\n";
    }
    html +=
        "</div>\r\n<input type=\"button\" name=\"btn_ok\" id=\"btn_ok\" value=\"开始考试\" "
        "class=\"zkzBtn\" />\r\n</div>\r\n</body>\r\n</html>\r\n";
    PageWriter page(".test3.htm");
    if (Write(page, html)) {
        m_host.ShowPage(page.path().string());
    }
}

// Several pages have a button with the id btn_ok, so the address of the current page decides what
// it does. On a page not named here nothing happens.
int ExamScreen::OnBtnOk() {
    const std::string& url = m_host.CurrentPage();
    auto on = [&url](const char* name) { return url.find(name) != std::string::npos; };
    if (on(".test1.htm")) {
        ShowCandidatePage();
    } else if (on(".test2.htm")) {
        m_nLoadTicks = 0;
        ShowLoading();
        m_host.StartTimer(IDT_TEST_LOADING, 200);
    } else if (on(".test3.htm")) {
        // The lock is held by the scope until Keep is called, so the return for a missing paper
        // does not leave it taken. After Keep it is EndExam that releases it.
        exam::ExamLockScope lock;
        if (!lock.taken() || m_pCurTest == nullptr) {
            return 0;
        }
        lock.Keep();  // the exam runs; its hand-in gives the lock back
        std::vector<CTM*> list;
        // Clears what an earlier attempt left on the questions; ReviewPaperQuestions later reads
        // m_bDoneInTest. Slots without a question are left out, so a position in this list may
        // differ from the slot's number on the paper, which is why PrepareExamQuestion converts it
        // for the panel.
        for (const auto& slot : m_pCurTest->m_arrTestTM) {
            if (CTM* tm = slot ? slot->m_pTM : nullptr) {
                tm->m_nResult = TMRESULT_NONE;
                tm->m_bDoneInTest = 0;
                list.push_back(tm);
            }
        }
        m_host.SetQuestions(std::move(list));
        // Set before the clock starts, because EndExam returns at once while this is false and a
        // hand-in by the clock would be ignored.
        m_bInTest = true;
        StartClock();
        // Replaces the view mode that a review may have left behind, before the first question is
        // shown.
        m_host.SetViewMode(VIEW_NONE);
        ShowTestPlay();
        m_host.MoveToQuestion(1);
    } else if (on(".score.htm")) {
        m_host.ShowHomePageRestored();
        ShowMockExamHall();
    } else if (on(".exerselect.htm")) {
        // This page belongs to practice, not to the exam, so its button leads to the unit study
        // instead of the hall.
        m_host.ShowHomePageRestored();
        m_host.ShowUnitStudyAllChapters();
    }
    return 0;
}

// Steps back one page: from the rules to the candidate page, from there to the admission page, and
// from the score to the hall. False means that the current page is none of these and btn_return is
// still unanswered.
bool ExamScreen::OnExamReturn() {
    const std::string& url = m_host.CurrentPage();
    if (url.find(".score.htm") != std::string::npos) {
        m_host.ShowHomePageRestored();
        ShowMockExamHall();
    } else if (url.find(".test2.htm") != std::string::npos) {
        ShowAdmissionPage();
    } else if (url.find(".test3.htm") != std::string::npos) {
        ShowCandidatePage();
    } else {
        return false;
    }
    return true;
}
