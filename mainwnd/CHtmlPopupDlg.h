#pragma once
// The small modeless HTML window that shows one generated page above the main window: side
// panels, the exam panel and its box, lists, confirmations, notices and tips. The popup keeps
// what every page shares: its window, writing and showing a page, one click table that serves
// all pages (handlers tell pages apart by the current address), the window's buttons, dragging
// and the shared notices. Its parts live in files by job:
//   CHtmlPopupDlg.cpp           construction, creation and placing, data exchange, keys, messages
//   CHtmlPopupDlgEvents.cpp     the click table, the window.external methods, the exam panel's
//                               entries
//   CHtmlPopupDlgButtons.cpp    the general buttons: ok, close, return, submit, min and restore
//   CHtmlPopupDlgMethods.cpp    updatedata and opentm
//   CHtmlPopupDlgDrag.cpp       dragging by a page's strip, the minimised box's grip
//   CHtmlPopupDlgNotices.cpp    confirmation and notice pages and the callers that open them
//   CHtmlPopupDlgLists.cpp      the exercise list, the operation tip and the minimised box
//   CHtmlPopupDlgTips.cpp       the tip pages and the keyboard-layout menu
//   CHtmlPopupDlgProblem.cpp    the problem feedback form and its exchange with the server
//   CHtmlPopupDlgVideo.cpp      the side panel's unit video page and its playback
// The pages and handlers of a screen's popup are the screen's, and the popup's entries of the
// system's names forward to them: the exercise side panel's are the practice screen's
// (practice/PracticeScreenSidePanel.cpp), the exam panel's, its countdown's and the exam's small
// popups' are the exam screen's (exam/ExamScreenPanel.cpp, exam/ExamScreenCountdown.cpp).
//
// A popup owns itself. Closing hides it; a popup that no member of the main window keeps is then
// destroyed and freed from the message loop, after the handler that closed it has returned.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/KeyboardLayouts.h"
#include "platform/html/EventMap.h"
#include "platform/html/ExternalTable.h"
#include "platform/html/HtmlDialog.h"
#include "stats/ProblemExchange.h"

class CTM;
class CVestroDlg;
class ExamScreen;
namespace video {
class Playback;
}

class CHtmlPopupDlg : public plat::html::HtmlDialog {
public:
    static constexpr plat::ui::UINT WM_POPUP_MOVESHOW = 0x8000 + 0x3EB;
    // The feedback server answered: wParam 0 a captcha, 1 a report.
    static constexpr plat::ui::UINT WM_PROBLEM_REPLY = 0x8000 + 0x3ED;
    static constexpr int kTemplateId = 130;
    static constexpr int HTCLIENT = 1;
    static constexpr int HTCAPTION = 2;
    static constexpr int kDragBand = 100;  // the hit test's caption band
    // The minimised box and its grip strip (client pixels, both bounds inclusive).
    static constexpr int kBoxWidth = 54;
    static constexpr int kBoxHeight = 58;
    static constexpr int kGripRight = 54;
    static constexpr int kGripBottom = 18;
    // The exam control panel.
    static constexpr int kPanelWidth = 320;
    static constexpr int kPanelHeight = 243;
    static constexpr int kNoticeWidth = 360;
    // The exercise side panel, and the unit video page it turns into.
    static constexpr int kExerPanelWidth = 302;
    static constexpr int kExerPanelHeight = 553;
    static constexpr int kVideoWidth = 802;
    static constexpr int kVideoHeight = 680;
    static constexpr const char* kUnitVideoPage = ".updatesucc.htm";
    static constexpr const char* kNoLessonText = "本题暂无视频讲解";
    static constexpr int kNoticeHeight = 240;
    // A click that reaches a page this long after a drag of its window ended still belongs to the
    // drag (the browser reports it after the button is released).
    static constexpr std::int64_t kDragClickMs = 1000;

    CHtmlPopupDlg(std::string url = "about:blank", void* p1 = nullptr, void* p2 = nullptr,
                  plat::ui::Window* parent = nullptr, int flag = 1);
    ~CHtmlPopupDlg() override;

    // ---- Making and placing (every caller follows these steps) ----
    // A new popup on about:blank, its window made from template 130 owned by `owner`, else by
    // the main window (or by no window when there is none); it stays above its owner. Hidden,
    // not yet sized. Null when the window cannot be made.
    static CHtmlPopupDlg* Create(plat::ui::Window* owner = nullptr);
    // Size without moving.
    void SizeTo(int cx, int cy);
    // Centred on the screen, shown, not resized, at `z` (Top or TopMost).
    void PlaceCentred(plat::ui::ZOrder z);
    // The exam panel's place: right of the screen's middle, pulled back onto the screen.
    static int PanelX(int screen_width, int window_width);
    // Hides the popup; unless the main window keeps it, it is destroyed and freed later.
    void Close();

    // ---- One-shot pages in a new popup ----
    static CHtmlPopupDlg* OpenExit();
    static CHtmlPopupDlg* OpenNeedHandIn();
    static CHtmlPopupDlg* OpenClearFav();
    static CHtmlPopupDlg* OpenClearError();
    static CHtmlPopupDlg* OpenInSlide();
    // A box: a new popup of the notices' size that lies above every window and holds the window
    // it is owned by (`owner`, else the main window) until it is answered; Enter presses its
    // OK, Esc its cancel (`cancel`: it has one) or else its OK. Hidden, its page not yet
    // written: the caller writes it and places the box. Null when the window cannot be made.
    static CHtmlPopupDlg* MakeBox(bool cancel, plat::ui::Window* owner = nullptr);
    bool IsBox() const { return m_nBoxKeys != BoxKeys::None; }
    // The exercise question list, kept in the main window while it exists (null: one exists
    // already, or there is no main window). Opened from a popup (the side panel), it is owned by
    // that popup and stays above it, and goes with it.
    static CHtmlPopupDlg* OpenExerSelect(plat::ui::Window* owner = nullptr);

    // ---- Page writers: each writes its page and navigates this popup to it ----
    void ShowClearFav();
    void ShowClearError();
    void ShowExit();
    void ShowInSlide();
    void ShowNeedHandIn();
    void ShowHandInTip();
    void ShowConfirmHandIn();
    void ShowForcedHandIn();
    void ShowExerSelect(int unused);
    void ShowOperationTip();
    void ShowMinBox();
    void ShowTip();
    void ShowTip2();
    // The problem feedback form; its captcha is fetched at once when there is a server.
    void ShowProblem();
    // The unit video page (.updatesucc.htm) of the side panel's video button: it plays the
    // current question's lesson, or says in its video area that there is none or why its file
    // cannot play.
    void ShowUnitVideo();
    // The exam panel's control page (the exam screen writes it).
    void ShowControl();
    // The exercise side panel of the question `tm`; its buttons' handler, which also serves the
    // numbers and paging buttons of a number strip. Both are the practice screen's
    // (practice/PracticeScreenSidePanel.cpp). False when the page could not be written (the
    // learner has been told).
    bool ShowExerPlayRight(CTM* tm);
    int OnExerPanelButton(const plat::html::ElementRef& element);
    // Writes a page into the resource folder and shows it here; "创建文件失败！" when the file
    // cannot be made (nothing is navigated then).
    bool WritePage(const char* file, const std::string& html);

    // ---- Page handlers ----
    int OnBtnOk();
    int OnBtnClose();
    int OnBtnReturn();
    int OnBtnSubmit();
    int OnBtnMin();
    int OnBtnRestore();
    int OnBtnKsTip();
    // The side panel's "视频演示": the panel becomes the unit video page, 802 x 680, centred.
    int OnBtnVideo();
    // The unit video page's 播放, 暂停 and 停止 (停止 goes back to the first picture).
    int OnUnitVideoPlay();
    int OnUnitVideoPause();
    int OnUnitVideoStop();
    int OnImeSel();
    int OnHbSelTm(const plat::html::ElementRef& element);
    // The exam panel's buttons and the exam's small popups' (the exam screen's, forwarded).
    int OnBtnPrevTm();
    int OnBtnNextTm();
    int OnBtnRedo();
    int OnBtnFav();
    int OnBtnSelect();
    int OnBtnFinish();
    int OnBtnKsxx();
    int OnBtnJj();
    int OnBtnTestSbs();
    int OnBtnTestSlide();
    int OnBtnJsKsxx();
    int OnBtnJsKsxz();
    int OnGridButton(const plat::html::ElementRef& element);

    // ---- window.external ----
    void onmousedown();
    void ondblclick();
    void showtip(const std::string& picture, const std::string& text);
    void updatedata();
    void opentm(const std::string& id);
    void showpart(const std::string& part);
    // The feedback form hands over its four values, and asks for a new captcha.
    void sendproblem(const std::string& yzm, const std::string& fkinfo, const std::string& lxtype,
                     const std::string& lxnumber);
    void reloadcaptcha();

    // ---- Messages ----
    int OnNcHitTest(plat::Point screen) const;
    plat::ui::LRESULT OnMoveShow(plat::ui::WPARAM x, plat::ui::LPARAM y);
    void OnProblemReply(plat::ui::WPARAM kind);
    // The exam countdown's tick is the exam screen's; the popup shows what it brought up to date.
    void OnTimer(plat::ui::UINT id) override;

    bool PreTranslateMessage(plat::ui::Message& msg) override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void PostNcDestroy() override;

    // Whether a drag is under way; whether a click on the page now belongs to the drag that just
    // moved the window (asking uses the answer up).
    bool IsDragging() const { return m_bDragging; }
    bool ClickEndsDrag();

    // ---- Data ----
    plat::Rect m_rcSaved;
    int m_bTipShown = 0;
    // Where the keyboard-layout menu reads the installed layouts.
    KeyboardLayouts m_layouts = KeyboardLayouts::Installed();

protected:
    bool OnInitDialog() override;
    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }
    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }
    const plat::html::ExternalTable* GetExternal() override { return &m_external; }
    void DoDataExchange(plat::html::DataExchange& dx) override;
    void OnMouseMove(plat::ui::UINT flags, plat::Point pt) override;
    void OnLButtonDown(plat::ui::UINT flags, plat::Point pt) override;
    void OnPageButtonDown() override;
    void OnLButtonUp(plat::ui::UINT flags, plat::Point pt) override;
    void OnCaptureChanged(plat::ui::Hwnd new_capture) override;

private:
    static constexpr plat::ui::UINT kDestroyLater = 0x8000 + 0x3EC;

    static plat::html::EventMap MakeEventMap(CHtmlPopupDlg* dlg);
    static plat::html::ExternalTable MakeExternal(CHtmlPopupDlg* dlg);
    static CVestroDlg* Main();
    static CHtmlPopupDlg* OpenNotice(void (CHtmlPopupDlg::*writer)(), plat::ui::ZOrder z);
    static CHtmlPopupDlg* OpenBox(void (CHtmlPopupDlg::*writer)());
    // The answer tip in a box held by `owner`.
    static void ShowAnswerTip(const std::string& picture, const std::string& text,
                              plat::ui::Window* owner);
    // Enter or Esc on a box: the button it presses.
    void BoxKey(plat::ui::UINT vk);

    bool UrlHas(std::string_view text) const;
    // Runs a handler of the exam screen for this popup (0 without a main window), the popup kept
    // alive while the handler waits in a box.
    int ForExam(const std::function<int(ExamScreen&)>& handler);
    // Ends a handler that waited in a box: a close asked for meanwhile is carried out now.
    void LeaveHandler();
    // Only writes it: the path, or empty (after the message) when it cannot be made.
    std::string WritePageFile(const char* file, const std::string& html);
    void Restore();
    void HandInForced();
    // The back button of the side panel's unit video page: the panel comes back. False on any
    // other page or popup.
    bool ReturnFromUnitVideo();
    // The unit video page is left: its playback ends and is recorded, and the panel gets its
    // place and size back.
    void LeaveUnitVideo();
    void EndUnitVideo();
    void OnUnitVideoReport(const plat::html::VideoReport& report);
    void QuestionKey(plat::ui::UINT vk);
    void BeginDrag(plat::Point screen);
    void DragTo(plat::Point screen);
    void EndDrag();

    // What Enter and Esc press: nothing (every popup but a box), OK and cancel, or OK alone.
    enum class BoxKeys { None, OkCancel, OkOnly };
    BoxKeys m_nBoxKeys = BoxKeys::None;
    // Handlers of this popup waiting in a box: the popup is not freed under them.
    int m_nInHandler = 0;
    bool m_bDestroyPending = false;
    std::string m_strUrl;
    void* m_p1 = nullptr;
    void* m_p2 = nullptr;
    int m_nFlag = 1;

    bool m_bDragging = false;
    bool m_bDragMoved = false;
    // The page asked for the drag before its press reached the window (the browser hands the
    // two over separately): the drag starts from that press, and moves before it are stale.
    bool m_bDragAwaitPress = false;
    std::int64_t m_tDragEnd = 0;
    plat::Point m_ptDragStart;
    plat::Rect m_rcDragStart;

    plat::html::EventMap m_events;
    plat::html::ExternalTable m_external;
    // The feedback form's exchange while the form is shown here.
    std::unique_ptr<stats::ProblemExchange> m_pProblem;
    std::string m_strCaptcha;  // its picture as a data: address
    // The unit video page is shown (the panel's place is in m_rcSaved), and its playback.
    bool m_bUnitVideo = false;
    std::unique_ptr<video::Playback> m_pUnitVideo;
};
