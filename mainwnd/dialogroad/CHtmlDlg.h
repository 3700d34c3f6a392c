#pragma once
// The page dialog of the page windows beside the main window (the left page with its links,
// the content page, the question chooser, the operation tip and the candidate login): it shows
// one page and routes its clicks to the page windows of the dialog road (DialogRoad). Its study
// reports (class btnAna) are written into the resource folder and shown in the content page.

#include <string>

#include "platform/html/EventMap.h"
#include "platform/html/HtmlDialog.h"

class CKM;
class CTest;
class DialogRoad;

class CHtmlDlg : public plat::html::HtmlDialog {
public:
    static constexpr int kTemplateId = 119;
    static constexpr int kSmallTemplateId = 130;
    static constexpr plat::ui::UINT kLoginTimer = 1000;
    static constexpr plat::ui::UINT kDestroyLater = 0x8000 + 0x3EE;

    // `road` may be null: the links that act on its page windows do nothing then. `popup` makes
    // a small popup page (template 130) in place of a child page.
    explicit CHtmlDlg(DialogRoad* road = nullptr, bool flat_scroll_bar = true, bool popup = false);

    // A small popup page dialog (template 130) owned by `parent`, made and hidden; it frees
    // itself when its window goes. Null when the window cannot be made.
    static CHtmlDlg* OpenPopup(DialogRoad* road, plat::ui::Window* parent);

    // The click table: the links below and the buttons of the login, chooser and tip pages.
    plat::html::EventMap MakeEventMap();

    int OnBtnExer(const plat::html::ElementRef& element);
    int OnBtnTest(const plat::html::ElementRef& element);
    // A chapter's lessons (0: every chapter) in the lesson list page.
    int OnBtnVideo(const plat::html::ElementRef& element);
    int OnBtnHelp(const plat::html::ElementRef& element);
    int OnBtnKSJS(const plat::html::ElementRef& element);
    int OnBtnKSDG(const plat::html::ElementRef& element);
    // The simulated candidate login: the lengths of the seat and the ID number.
    int OnLogin();

    // Reads the element's id as a number (a leading sign and digits, 0 when none): 1, 2, 3 run
    // the study-time, activity and progress reports, 4 the empty one, anything else nothing.
    int OnBtnAna(const plat::html::ElementRef& element);
    // A random paper of the current subject, the paper scripts of the whole bank
    // (.mnkc.sql, .mnkc.txt), and the paper list written again. Script files that cannot be
    // made give "创建文件失败！" and nothing else.
    int OnBtnRandom();
    void ShowStudyTimeReport();
    void ShowActivityReport();
    void ShowProgressReport();
    void ShowEmptyReport() {}

    // The main window's current subject (the progress report's) and its content page.
    void SetSubject(CKM* km) { m_pCurKM = km; }
    void SetContentPage(plat::html::HtmlDialog* page) { m_pContentPage = page; }
    // The paper the login page starts (null: the page is no login).
    void SetPaper(CTest* paper) { m_pTest = paper; }
    CTest* Paper() const { return m_pTest; }
    // The login's ticks so far: its tenth starts the paper.
    int Ticks() const { return m_nTicks; }

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(plat::ui::Message& msg) override;
    void DoDataExchange(plat::html::DataExchange& dx) override;
    // The login page shows the preset seat and ID-card number.
    void OnDocumentComplete(const std::string& url) override;
    void OnTimer(plat::ui::UINT id) override;
    void PostNcDestroy() override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }

private:
    // Shows "<file prefix><n>.htm" of the resource folder in the content page.
    void ShowInContentPage(const char* prefix, const plat::html::ElementRef& element);
    // Shows the page file `path` (none: nothing) in the content page, alone beside the left page.
    void Show(const std::string& path);

    CKM* m_pCurKM = nullptr;
    plat::html::HtmlDialog* m_pContentPage = nullptr;
    bool m_bFlatScrollBar;
    CTest* m_pTest = nullptr;
    std::string m_strSeat = "12";
    std::string m_strIdCard = "110101199001011234";
    int m_nTicks = 0;
    DialogRoad* m_pRoad;
    plat::html::EventMap m_events;
    bool m_bFreeWithWindow = false;
};
