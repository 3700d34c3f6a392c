// The exercise side panel .exerplay_right.htm beside an operation question being practised:
// the requirement, the place in the list and the practice controls, and the one handler of its
// buttons.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/DemoThread.h"
#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"
#include "platform/base/IniFile.h"
#include "practice/NumberStrip.h"
#include "practice/PracticeScreen.h"
#include "roadkit/ClickInterval.h"

namespace {

std::string Button(const char* id, const char* caption, const char* cls) {
    return std::string("<input type=\"button\" name=\"") + id + "\" id=\"" + id + "\" value=\"" +
           caption + "\" class=\"" + cls + "\" />";
}

std::string Check(const char* id, bool on, const char* type, const char* style = "") {
    return std::string("<input type=\"") + type + "\" name=\"" + id + "\" id=\"" + id +
           "\" onclick=\"window.external.updatedata()\" value=\"" + (on ? "checked" : "unchecked") +
           "\"" + (*style != 0 ? std::string(" style=\"") + style + "\"" : std::string()) + " />";
}

std::string Picture(const char* id, const char* base) {
    return std::string("<img src=\"images/") + base +
           "_out.png\" width=\"22\" height=\"22\" name=\"" + id + "\" id=\"" + id +
           "\" onmouseover=\"MM_swapImage('" + id + "','','images/" + base +
           "_in.png',1)\" onmouseout=\"MM_swapImgRestore()\" />";
}

// The row of grey buttons: the previous, the next and the choice of question, then `fourth` and
// `fifth`.
std::string MoveButtons(const std::string& fourth, const std::string& fifth) {
    return "<div class=\"EplayBtn\"><ul><li style=\"margin-left:0px\">" +
           Button("btn_exerprevtm", "上一题", "Btngrey") + "</li><li>" +
           Button("btn_exernexttm", "下一题", "Btngrey") + "</li><li>" +
           Button("btn_exerselecttm", "选 题", "Btngrey") + "</li><li>" + fourth + "</li><li>" +
           fifth + "</li></ul><div class=\"holdHeight\"></div></div>\r\n";
}

std::string PanelPage(int cur, std::size_t count, bool auto_show_key, const CTM& tm) {
    pages::Skeleton skeleton;
    skeleton.charset = "GBK";
    skeleton.title = "dyxx";
    skeleton.styles = {"newExerPlayStyle.css"};
    skeleton.scripts = {pages::scripts::kRollover};
    skeleton.preload = {"images/min_in.png",       "images/close_in.png", "images/btn_sbs_in.png",
                        "images/btn_slide_in.png", "images/redo_in.png",  "images/backt_in.png"};
    skeleton.body_attributes = "style=\"border:none;\"";
    std::string html = pages::Open(skeleton);
    html += "<div class=\"EplayBox\">\r\n<div class=\"EplayTop\"><div class=\"umin_close\">" +
            Picture("btn_close", "close") + "</div><div class=\"umin_close\">" +
            Picture("btn_min", "min") +
            "</div><div class=\"EplayTop\" style=\"width:240px;height:30px;\" "
            "onmousedown=\"window.external.onmousedown()\"></div></div>\r\n";
    const char* span = "<span style=\"color:#ff0000; font-weight:bolder;\">";
    html +=
        "<div class=\"Tmyq\"><div class=\"tmyqTitle\">题目要求</div><div class=\"tmyqNum\">第 " +
        std::string(span) + std::to_string(cur) + "</span> 题,共 " + span + std::to_string(count) +
        "</span> 题</div></div>\r\n";
    // The requirement is the catalogue's own markup.
    html += "<div class=\"topic_textarea\"><div style=\"padding:10px;\">" + tm.m_strDesc +
            "</div></div>\r\n";
    if (tm.m_nType == TMTYPE_OPERATION) {
        html += MoveButtons(Button("btn_exerredo", "重 做", "Btngrey"),
                            Button("btn_exerplay_fav", "收 藏", "Btngrey"));
        html += "<div class=\"TzNextTm\">" +
                Check("cb_autoturn", Globals::s_bAutoTurnNext != 0, "checkbox") +
                " 结束后自动跳转到下一题</div>\r\n";
        html +=
            "<div class=\"EpbtnSbs\">" +
            Button("btn_sbs", auto_show_key ? "关闭手把手" : "手把手教学", "Btnblue") +
            "<div class=\"Sbstips\">" +
            Check("cb_autoshowkey", Globals::s_bAutoShowKey != 0, "checkbox", "margin-top:5px;") +
            "&nbsp;&nbsp;默认显示</div><div class=\"holdHeight\"></div></div>\r\n";
        html += "<div class=\"EpbtnSbs\">" + Button("btn_slide", "答案演示", "Btnblue") +
                "<div class=\"Sbstips\">" +
                Check("rb_startfromstart", Globals::s_bSlideFromStart == 0, "radio",
                      "margin-top:4px;") +
                "&nbsp;从头开始</div><div class=\"Sbstips\">" +
                Check("rb_startfromstart", Globals::s_bSlideFromStart == 1, "radio",
                      "margin-top:4px;") +
                "&nbsp;从当前页开始</div><div class=\"holdHeight\"></div></div>\r\n";
    } else {
        html += MoveButtons(Button("btn_exerplay_fav", "收 藏", "Btngrey"),
                            Button("btn_showsmp", "样 张", "Btngrey"));
        html += "<div class=\"EpbtnSbs\">" + Button("btn_open", "打开本题", "Btnblue") +
                Button("btn_video", "视频演示", "Btnblue2") +
                Button("btn_showanswer", "显示答案", "Btnblue2") +
                "<div class=\"holdHeight\"></div></div>\r\n";
    }
    html += "<div class=\"EpBack\">" + Button("btn_exerplay_back", "返 回", "Btnback") +
            "</div>\r\n</div>\r\n</body>\r\n</html>\r\n";
    return html;
}

}  // namespace

bool PracticeScreen::ShowExerPlayRight(CHtmlPopupDlg& panel, CTM* tm) {
    if (tm == nullptr) {
        return false;
    }
    m_nPanelTM = m_host.CurrentIndex();
    return m_host.ShowPopupPage(
        panel, ".exerplay_right.htm",
        PanelPage(m_host.CurrentIndex(), m_host.Questions().size(), m_bAutoShowKey, *tm));
}

int PracticeScreen::OnExerPanelButton(CHtmlPopupDlg& panel, const plat::html::ElementRef& element) {
    const std::string& id = element.id;
    if (id.empty()) {
        return 0;
    }
    if (id.rfind("tm", 0) == 0) {
        OnPanelNumber(panel, id);
        return 0;
    }
    using Handler = void (PracticeScreen::*)(CHtmlPopupDlg&, const std::string&);
    static const std::map<std::string, Handler, std::less<>> kButtons = {
        {"btn_prevpage", &PracticeScreen::OnPanelStripPage},
        {"btn_nextpage", &PracticeScreen::OnPanelStripPage},
        {"btn_exerprevtm", &PracticeScreen::OnPanelPrevious},
        {"btn_exernexttm", &PracticeScreen::OnPanelNext},
        {"btn_exerselecttm", &PracticeScreen::OnPanelChoose},
        {"btn_sbs", &PracticeScreen::OnPanelStepHints},
        {"btn_slide", &PracticeScreen::OnPanelSlide},
        {"btn_exerredo", &PracticeScreen::OnPanelRedo},
        {"btn_exerplay_fav", &PracticeScreen::OnPanelFavourite},
        {"btn_exerplay_back", &PracticeScreen::OnPanelBack},
    };
    if (const auto it = kButtons.find(id); it != kButtons.end()) {
        (this->*it->second)(panel, id);
    }
    return 0;
}

bool PracticeScreen::PanelRefusedInDemo() {
    const bool demo = Globals::s_bDemoRunning != 0;
    if (demo) {
        m_host.OpenInSlideNotice();
    }
    return demo;
}

void PracticeScreen::ClosePanel(CHtmlPopupDlg& panel) {
    if (m_pExerPanel == &panel) {
        m_pExerPanel = nullptr;
    }
    m_host.ClosePopup(panel);
}

// Moving to question n: an operation question opens beside this panel, and so does the page of
// an objective question; a real task has no side panel, so the main window gets its home page
// back and the panel goes.
void PracticeScreen::PanelMoveTo(CHtmlPopupDlg& panel, int n) {
    if (n < 1 || n > static_cast<int>(m_host.Questions().size())) {
        return;
    }
    CTM* record = m_host.Questions()[static_cast<std::size_t>(n - 1)];
    if (record == nullptr || record->m_nType != TMTYPE_REALTASK) {
        m_host.MoveToQuestion(n);
        return;
    }
    m_host.ShowHomePageRestored();
    m_host.MoveToQuestion(n);
    ClosePanel(panel);
}

void PracticeScreen::OnPanelNumber(CHtmlPopupDlg& panel, const std::string& id) {
    if (!PanelRefusedInDemo()) {
        PanelMoveTo(panel, plat::AtoI(std::string_view(id).substr(2)));
    }
}

void PracticeScreen::OnPanelStripPage(CHtmlPopupDlg& panel, const std::string& id) {
    if (PanelRefusedInDemo()) {
        return;
    }
    const int cur = m_host.CurrentIndex();
    const int size = static_cast<int>(m_host.Questions().size());
    m_nNumPage = practice::StripPage(cur, 24);
    const int n = id == "btn_prevpage" ? practice::PreviousStripPageStart(cur, 24)
                                       : practice::NextStripPageStart(cur, size, 24);
    PanelMoveTo(panel, n);
}

void PracticeScreen::OnPanelPrevious(CHtmlPopupDlg& panel, const std::string&) {
    if (!PanelRefusedInDemo() && m_host.CurrentIndex() > 1 && roadkit::AcceptNavigationClick()) {
        PanelMoveTo(panel, m_host.CurrentIndex() - 1);
    }
}

void PracticeScreen::OnPanelNext(CHtmlPopupDlg& panel, const std::string&) {
    if (!PanelRefusedInDemo() &&
        m_host.CurrentIndex() < static_cast<int>(m_host.Questions().size()) &&
        roadkit::AcceptNavigationClick()) {
        PanelMoveTo(panel, m_host.CurrentIndex() + 1);
    }
}

void PracticeScreen::OnPanelChoose(CHtmlPopupDlg& panel, const std::string&) {
    if (!PanelRefusedInDemo()) {
        m_host.OpenQuestionList(panel);
    }
}

void PracticeScreen::OnPanelStepHints(CHtmlPopupDlg& panel, const std::string&) {
    if (PanelRefusedInDemo() || !roadkit::AcceptNavigationClick()) {
        return;
    }
    const bool on = !m_bAutoShowKey;
    if (SwitchStepHints(on) && !m_host.InExam()) {
        m_bAutoShowKey = on;
        ShowExerPlayRight(panel, m_host.CurrentQuestion());
    }
}

// 答案演示: a second press stops the demonstration; the first starts it on the question the
// panel was written for, from its start or from the frame shown.
void PracticeScreen::OnPanelSlide(CHtmlPopupDlg& panel, const std::string&) {
    if (!roadkit::AcceptNavigationClick()) {
        return;
    }
    if (Globals::s_bDemoRunning != 0) {
        Globals::s_bDemoRunning = 0;
        if (!m_host.InExam()) {
            ShowExerPlayRight(panel, m_host.CurrentQuestion());
        }
        return;
    }
    Globals::s_bDemoRunning = 1;
    if (!m_host.InExam()) {
        ShowExerPlayRight(panel, m_host.CurrentQuestion());
    }
    CFrameMgr* q = Globals::s_pFrameMgr;
    const int frame = q != nullptr ? q->m_nCurFrame : 1;
    m_host.MoveToQuestion(m_nPanelTM);
    CFrameMgr* fresh = Globals::s_pFrameMgr;
    if (fresh != nullptr && Globals::s_bSlideFromStart == 1 && frame > 1) {
        fresh->GotoFrame(frame);
    }
    if (!StartDemoThread(&m_host.HostWindow(), Globals::s_bSlideFromStart) && !m_host.InExam()) {
        ShowExerPlayRight(panel, m_host.CurrentQuestion());  // nothing to play: the start button
    }
}

void PracticeScreen::OnPanelRedo(CHtmlPopupDlg&, const std::string&) {
    if (!PanelRefusedInDemo() && roadkit::AcceptNavigationClick()) {
        GotoExerQuestion(m_host.CurrentIndex());
    }
}

void PracticeScreen::OnPanelFavourite(CHtmlPopupDlg& panel, const std::string&) {
    if (CTM* tm = m_host.CurrentQuestion()) {
        tm->m_bFavorite = tm->m_bFavorite != 0 ? 0 : 1;
        ShowExerPlayRight(panel, tm);
    }
}

// 返回: back to the list of the view mode, the window in its saved place, the panel gone.
void PracticeScreen::OnPanelBack(CHtmlPopupDlg& panel, const std::string&) {
    if (PanelRefusedInDemo()) {
        return;
    }
    // An objective question shown beside the panel is scored as it is left, as by the back
    // button of its page.
    ScoreObjectiveLeft();
    CloseQuestion();
    if (m_host.ViewMode() == VIEW_UNITSTUDY) {
        ShowUnitStudy();  // as the learner left it: its unit, filter and search
    } else if (m_host.ViewMode() == VIEW_FAVORITE) {
        m_host.ShowFavoritesPage();
    } else if (m_host.ViewMode() == VIEW_ERRORBOOK) {
        m_host.ShowErrorBookPage();
    } else if (m_host.ViewMode() == VIEW_TESTREVIEW) {
        m_host.ShowMockExamHallPage();  // a paper's review, from the hall or its score
    } else {
        m_host.ShowHomePage();  // no list to go back to: the window never stays empty
    }
    m_host.PlaceWindow(plat::ui::ZOrder::NoTopMost, m_host.SavedRect());
    ClosePanel(panel);
}

void PracticeScreen::OnExerPanelSettings() {
    CTM* tm = m_host.CurrentQuestion();
    if (tm == nullptr || tm->m_nType != 0) {
        return;  // hints belong to operation questions only
    }
    if (Globals::s_bAutoShowKey != 1) {
        // Unticking leaves the hints of this question as they are, and with them the hint
        // button, which says what its next click does.
        return;
    }
    m_bAutoShowKey = true;
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q != nullptr && q->m_nCurFrame < q->FrameRecordCount()) {
        q->m_bAutoHint = 1;
        if (CFrame* frame = Globals::s_pCurFrame) {
            frame->SwitchHints(true);
        }
        ShowExerPlay();
    } else if (m_host.CurrentPage().find(".exerplay.htm") != std::string::npos) {
        ShowExerPlay();  // its hint button too
    }
    if (m_pExerPanel != nullptr) {
        ShowExerPlayRight(*m_pExerPanel, tm);  // the hint button now turns them off
    }
}
