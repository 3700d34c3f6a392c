#pragma once
// The page windows of the dialog road, made by the developer entry `vestro --dialog-flow`: the
// left page with its links and the content page in place of the home page, the practice list,
// the error book and the favourites lists, the practice player and its control panel. They are
// children of the main window, which keeps this object (CVestroDlg::m_pDialogRoad); the names
// of the page members are the system's.
//
// Layout: the left page takes the main window's left 200 columns, every other page window the
// rest; when a practice starts, the main window stays shown and takes the whole screen, so the
// player and the panel it places in screen coordinates stand where they are placed.

#include <memory>

#include "exam/dialogroad/CExamDlg.h"
#include "exam/dialogroad/CTestPlayDlg.h"
#include "practice/dialogroad/CExerDlg.h"
#include "practice/dialogroad/CReviewListDlg.h"
#include "roadkit/CExerCtrlDlg.h"
#include "roadkit/CExerPlayDlg.h"
#include "roadkit/DialogRoadHost.h"
#include "video/dialogroad/CVideoDlg.h"
#include "video/dialogroad/CVideoPlayDlg.h"

class CHtmlDlg;
class CVestroDlg;

class DialogRoad : public roadkit::DialogRoadHost, public exam::ExamStarter {
public:
    static constexpr int kLeftWidth = 200;
    // The exam panel's operation tips (strict mode's 操作提示).
    static constexpr int kTipsWidth = 350;
    static constexpr int kTipsHeight = 420;
    // The main window around an exam's stage when the exam is not shown full screen.
    static constexpr int kStageWidth = 808;
    static constexpr int kStageHeight = 608;

    explicit DialogRoad(CVestroDlg& main);
    ~DialogRoad() override;

    // Makes the page windows and shows the left and content pages. False when one of them cannot
    // be made (those made are kept).
    bool Open();
    // The left and content pages, in place of every other page window.
    void ShowHome();
    // The road's paper list beside its left page.
    void ShowExamHall();
    // The left page shows the page `path` (the chapter menu), beside the lesson list alone.
    bool ShowLeftMenu(const std::string& path);
    // The main window closes: a lesson playing ends and is recorded before the records are saved.
    void LeaveLesson();

    // ---- roadkit::DialogRoadHost ----
    plat::Rect SavedRect() const override;
    void RestoreHomePage() override;
    void PlaceBanners() override;
    void RemoveBanners() override;
    void ReturnToOrigin(int origin) override;
    void ShowExerCtrl() override;
    CExerPlayDlg* ExerPlayPage() override { return m_pExerPlayPage.get(); }
    void ExerCtrlGone(CExerCtrlDlg* panel) override;
    // Writes .SelectTM.htm (an empty grid and 返回) and shows it in a page dialog over `panel`,
    // 300 x 167; the page dialog frees itself when it closes.
    void ShowQuestionChooser(plat::ui::Window& panel) override;
    plat::ui::Window& MainWindow() override;
    void ResizeTo800x600() override;
    void FullScreen() override;
    void ShowOnly(plat::ui::Window* page) override;
    void ShowLeftPage(bool show) override;
    void SetExerCtrl(CExerCtrlDlg* panel) override;

    // ---- exam::ExamStarter ----
    // Direct entry: the stage takes the paper, the panel is made beside it and question 1
    // opens. Otherwise the login page comes first and its tenth tick starts the paper
    // directly. A missing stage refuses.
    bool StartPaper(CTest& paper, bool direct_entry, bool full_screen) override;
    // The operation tips (czts.htm) in a page dialog over `panel`, in the bottom right-hand
    // corner of the screen; it frees itself when it closes.
    void ShowTipsPage(plat::ui::Window& panel);
    // Moves the popup `window`, at its size, as little as it takes to lie wholly on the screen.
    static void KeepOnScreen(plat::ui::Window& window);

    // The page windows (null until Open made them).
    std::unique_ptr<CHtmlDlg> m_pLeftPage;
    std::unique_ptr<CHtmlDlg> m_pContentPage;
    std::unique_ptr<CExerDlg> m_pExerPage;
    std::unique_ptr<CExerPlayDlg> m_pExerPlayPage;
    std::unique_ptr<CErrorDlg> m_pErrorPage;
    std::unique_ptr<CFavoriteDlg> m_pFavoritePage;
    // The lesson list and the lesson player.
    std::unique_ptr<CVideoPlayDlg> m_pVideoPlayDlg;
    std::unique_ptr<CVideoDlg> m_pVideoPage;
    std::unique_ptr<CExamDlg> m_pExamPage;
    std::unique_ptr<CTestPlayDlg> m_pTestPlayPage;
    // The running practice's control panel; it frees itself with its window.
    CExerCtrlDlg* m_pExerCtrl = nullptr;

private:
    // Places `page` in the content area of the main window.
    void PlaceContent(plat::ui::Window& page);
    // The main window takes `place` (screen coordinates) for a practice or an exam; the first
    // take since the last give keeps the rectangle the learner had.
    void TakeScreen(const plat::Rect& place);
    // The main window back at the rectangle it had before the screen was taken, showing its
    // home page (under the road's pages); nothing when it was not taken.
    void GiveScreenBack();

    CVestroDlg& m_main;
    plat::ui::Hwnd m_hExerCtrl = plat::ui::kNoWindow;  // m_pExerCtrl's window, while it lives
    bool m_bScreenTaken = false;
    plat::Rect m_rcBefore;      // the main window's rectangle before the screen was taken
    bool m_bStagePage = false;  // the main window shows an exam's stage page
};
