// The hint bubble, its page and the blinking of a frame's hints.

#include "engine/CHelpDlg.h"
#include "engine/CHelpLine.h"
#include "engine/CHintBrowser.h"
#include "engine/HintPage.h"
#include "engine/QuestionMessages.h"
#include "platform/base/Text.h"
#include "platform/ui/Api.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/engine/EngineFixture.h"

using Hints = EngineFixture;

namespace {

bool BlinkTimerRuns(plat::ui::testing::Desktop& desk, CFrame* f) {
    for (const auto& t : desk.timers(f->GetSafeHwnd())) {
        if (t.id == IDT_FRAME_BLINK && t.interval_ms == 800) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST_F(Hints, StepByStepModeShowsTheBubbleAndBlinksOnTimer100) {
    TestQuestion* q = Open(1001, 3, 3);
    q->m_bAutoHint = 1;
    q->GotoFrame(1);
    CFrame* f = Frame(1);
    CHelpDlg* bubble = f->m_pHelpDlg;
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsWindowVisible());
    EXPECT_EQ(f->m_bShowHint, 0);  // step-by-step mode does not set the button's flag
    // At the hint box's place in the frame, with the automatic width and the height its three
    // lines need (more than the automatic 76).
    const plat::Rect box = bubble->GetWindowRect();
    const plat::Rect frame = f->GetWindowRect();
    const CHelpInfo& info = q->FrameRecord(1)->m_helpInfo;
    EXPECT_EQ(box.TopLeft(), plat::Point(frame.left + info.m_nX, frame.top + info.m_nY));
    EXPECT_EQ(box.Width(), HintPage::AutoWidth(info.m_arrLines));
    EXPECT_EQ(box.Height(), HintPage::NeededHeight(info.m_arrLines, box.Width()));
    EXPECT_GT(box.Height(), 76);
    EXPECT_EQ(bubble->m_browser->GetCurrentUrl(), (home / "resource" / ".help1.htm").string());

    // It blinks at once, then every 800 ms.
    EXPECT_EQ(f->m_bBlinkOn, 1);
    EXPECT_TRUE(BlinkTimerRuns(desk, f));
    desk.advance(799);
    EXPECT_EQ(f->m_bBlinkOn, 1);
    desk.advance(1);
    EXPECT_EQ(f->m_bBlinkOn, 0);
    desk.advance(800);
    EXPECT_EQ(f->m_bBlinkOn, 1);

    // The main window moves: the bubble keeps its place on the frame.
    owner->SetWindowPos(plat::ui::ZOrder::Top, 40, 30, 0, 0, plat::ui::SWP_NOSIZE);
    q->PlaceAttached(40, 30);
    EXPECT_EQ(bubble->GetWindowRect().TopLeft(),
              plat::Point(f->GetWindowRect().left + info.m_nX, f->GetWindowRect().top + info.m_nY));

    // Leaving the frame stops it all, without painting the frame on the way of the next (it is
    // painted when it shows again); coming back shows the same bubble again.
    desk.pump();
    ASSERT_EQ(f->m_bBlinkOn, 1);
    const plat::gfx::Bitmap blinking = f->Surface();
    q->GotoFrame(2);
    EXPECT_TRUE(f->Surface() == blinking);
    EXPECT_FALSE(bubble->IsVisibleFlag());
    EXPECT_EQ(f->m_bBlinkOn, 0);
    EXPECT_FALSE(BlinkTimerRuns(desk, f));
    q->GotoFrame(1);
    EXPECT_EQ(f->m_pHelpDlg, bubble);
    EXPECT_TRUE(bubble->IsWindowVisible());

    // Going to the current frame again changes nothing.
    desk.advance(800);
    const int blink = f->m_bBlinkOn;
    q->GotoFrame(1);
    EXPECT_EQ(f->m_bBlinkOn, blink);
    EXPECT_TRUE(BlinkTimerRuns(desk, f));

    // Left while blinking and come back to with the hints off: it shows its picture alone.
    desk.advance(f->m_bBlinkOn != 0 ? 0 : 800);
    ASSERT_EQ(f->m_bBlinkOn, 1);
    q->GotoFrame(2);
    q->m_bAutoHint = 0;
    q->GotoFrame(1);
    desk.pump();
    EXPECT_TRUE(f->Surface() == *f->m_hBkBitmap);
}

TEST_F(Hints, TheDemonstrationShowsHintsSteadilyAndTheLastFrameNeverGetsABubble) {
    TestQuestion* q = Open(1001, 2, 1);
    Globals::s_bDemoRunning = 1;
    q->GotoFrame(1);
    ASSERT_NE(Frame(1)->m_pHelpDlg, nullptr);
    EXPECT_EQ(Frame(1)->m_bBlinkOn, 1);
    EXPECT_FALSE(BlinkTimerRuns(desk, Frame(1)));
    EXPECT_EQ(q->RecordMethod(1, 1), 0);
    q->GotoFrame(2);
    EXPECT_EQ(Frame(2)->m_pHelpDlg, nullptr);
}

TEST_F(Hints, TheHintButtonsSwitchTheHintsOnAndOff) {
    TestQuestion* q = Open(1001, 3, 1);
    q->GotoFrame(1);
    CFrame* f = Frame(1);
    EXPECT_EQ(f->m_pHelpDlg, nullptr);
    f->SwitchHints(true);
    ASSERT_NE(f->m_pHelpDlg, nullptr);
    EXPECT_EQ(f->m_bShowHint, 1);
    EXPECT_EQ(q->m_bAutoHint, 1);
    EXPECT_TRUE(f->m_pHelpDlg->IsWindowVisible());
    desk.advance(800);  // blink state now off; switching off must not turn the figures on
    f->SwitchHints(false);
    EXPECT_EQ(f->m_bShowHint, 0);
    EXPECT_EQ(f->m_bBlinkOn, 0);
    EXPECT_FALSE(f->m_pHelpDlg->IsVisibleFlag());
    EXPECT_FALSE(BlinkTimerRuns(desk, f));
}

TEST_F(Hints, AFrameWithoutHintLinesGetsNoBubble) {
    auto content = content::QuestionPackWriter::Sample(1001, 2, 1);
    content.frames[0].lines.clear();
    WritePack(content);
    TestQuestion* q = OpenWritten(1001);
    q->m_bAutoHint = 1;
    q->GotoFrame(1);
    EXPECT_EQ(Frame(1)->m_pHelpDlg, nullptr);
}

// A given hint box's size wins over the number of lines, as long as it holds them: a box too
// low for its three lines grows to hold them.
TEST_F(Hints, AGivenHintBoxSizeWinsOverTheNumberOfLines) {
    for (const int given : {100, 40}) {
        auto content = content::QuestionPackWriter::Sample(1001, 2, 3);
        content.frames[0].hint_box = {10, 20, 10 + 300, 20 + given};
        WritePack(content);
        TestQuestion* q = OpenWritten(1001);
        q->m_bAutoHint = 1;
        q->GotoFrame(1);
        ASSERT_NE(Frame(1)->m_pHelpDlg, nullptr);
        EXPECT_EQ(Frame(1)->m_pHelpDlg->GetWindowRect().Size(),
                  plat::Size(300, given == 100 ? 100 : 3 * 24 + 16));
    }
}

TEST_F(Hints, EachBubbleWritesItsOwnQuestionsPage) {
    auto first = content::QuestionPackWriter::Sample(1001, 3, 1);
    first.frames[1].lines[0].text = "第一题";
    auto second = content::QuestionPackWriter::Sample(1002, 3, 1);
    second.frames[1].lines[0].text = "第二题";
    WritePack(first);
    WritePack(second);
    const auto page = home / "resource" / ".help2.htm";
    for (int id : {1001, 1002}) {
        TestQuestion* q = OpenWritten(id);
        q->m_bAutoHint = 1;
        q->GotoFrame(2);
        const std::string text = plat::text::from_gbk(plat::ReadFile(page).value_or(""));
        EXPECT_NE(text.find(id == 1001 ? "第一题" : "第二题"), std::string::npos) << id;
    }
}

TEST_F(Hints, AnUnwritablePageIsToldAndTheBubbleStaysAtItsTemplateSize) {
    TestQuestion* q = Open(1001, 2, 2);
    std::filesystem::create_directories(home / "resource" / ".help1.htm");  // a folder in the way
    q->m_bAutoHint = 1;
    q->GotoFrame(1);
    ASSERT_NE(Frame(1)->m_pHelpDlg, nullptr);
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    EXPECT_EQ(desk.message_boxes()[0].request.text, "文件创建失败!");
    EXPECT_TRUE(Frame(1)->m_arrPopupWnds.empty());
}

// The page's bytes: GBK, every line end as a text-mode stream writes it (CR CR LF), and a tick
// after the used methods only when the frame has two lines or more.
TEST(HintPageBytes, OneLineNeverGetsATickTwoLinesTickTheUsedOnes) {
    const std::string head =
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head><style "
        "type=\"text/css\">\r\r\n.fixedtd{color:#173985;position:relative;top: "
        "expression(tdis.parentElement.parentElement.parentElement.scrollTop)\t\t "
        "z-index:1;\t}\t}\t</style>\r\r\n<body leftmargin=\"2\" rightmargin=\"2\" topmargin= "
        "\"2\" bgcolor=\"#dbe0e1\" "
        "style=\"font-size:12.0pt;color:#173985;font-family:" +
        plat::text::to_gbk("楷体") +
        ";overflow:hidden;border:2px #c51818 solid; padding:2px;\"  oncontextmenu='return false' "
        "ondragstart='return false' onselectstart ='return false' "
        "onselect='document.selection.empty()'  >\r\r\n";
    const std::string tick = "<img height = 16px src=\"images/yes.png\">";

    CHelpLine used, unused;
    used.m_strText = "单击<b>文件</b>";
    used.m_bDone = 1;
    unused.m_strText = "按Ctrl+S";
    EXPECT_EQ(HintPage::Build({&used}),
              head + plat::text::to_gbk("单击<b>文件</b>") + "<BR>\r\r\n</body></html>");
    EXPECT_EQ(HintPage::Build({&used, &unused}),
              head + plat::text::to_gbk("单击<b>文件</b>") + tick + "<BR>\r\r\n" +
                  plat::text::to_gbk("按Ctrl+S") + "<BR>\r\r\n</body></html>");
}

TEST_F(Hints, KeysInTheBubbleGoToTheQuestionAndNeverCloseIt) {
    TestQuestion* q = Open(1001, 2, 1);
    q->m_bAutoHint = 1;
    q->GotoFrame(1);
    CHelpDlg* bubble = Frame(1)->m_pHelpDlg;
    ASSERT_NE(bubble, nullptr);
    plat::ui::SetFocus(bubble->m_browser->GetSafeHwnd());
    desk.key(plat::ui::VK_RETURN);
    desk.key(plat::ui::VK_ESCAPE);
    desk.key('S', plat::ui::MOD_ALT);
    EXPECT_EQ(q->keys,
              std::vector<int>({plat::ui::VK_RETURN, plat::ui::VK_ESCAPE, plat::ui::VK_MENU, 'S'}));
    EXPECT_TRUE(bubble->IsWindowVisible());
}

// A bubble is as large as its text needs on its frame: a line longer than the bubble's width
// wraps, and the bubble grows for the rows; one that would pass the frame's foot grows wider
// first and then moves up; it never shrinks below the size asked.
TEST(HintPlace, TheBubbleHoldsItsWholeTextOnTheFrame) {
    CHelpLine line;
    line.m_strText = "方法1：单击“文件”菜单，在菜单中选择“关闭当前文件”";  // 26 wide characters
    CHelpLine other;
    other.m_strText = "方法2：按<b>Ctrl+W</b>";
    CHelpInfo box;
    box.m_arrLines = {&line, &other};
    const plat::Size frame{800, 600};
    // Rows of 16-pixel characters in 204 pixels: 12 a row, so 3 rows, and 1 for the short line.
    EXPECT_EQ(HintPage::NeededHeight(box.m_arrLines, 220), 4 * 24 + 16);
    EXPECT_EQ(HintPage::NeededHeight({&other}, 220), 24 + 16);

    struct Case {
        plat::Rect asked;
        plat::Rect expected;
    };
    for (const Case& c : {
             // Room below: taller, in place.
             Case{{570, 400, 790, 474}, {570, 400, 790, 512}},
             // Large enough already: as asked.
             Case{{10, 80, 230, 280}, {10, 80, 230, 280}},
             // Too near the foot: as wide as the frame allows right of it, then up.
             Case{{570, 540, 790, 614}, {570, 488, 800, 600}},
             // No room below: up from its foot.
             Case{{100, 500, 320, 574}, {100, 462, 320, 574}},
             // A figure below: up from its foot.
             Case{{100, 300, 320, 374}, {100, 262, 320, 374}},
             // Figures below and above: as wide as its longest line, in place.
             Case{{100, 140, 320, 214}, {100, 140, 580, 214}},
         }) {
        const plat::Rect r =
            CHelpDlg::HintPlace(box, c.asked, frame,
                                {{100, 380, 300, 400}, {300, 100, 320, 130}, {110, 230, 130, 240}});
        EXPECT_EQ(r, c.expected) << c.asked.left << "," << c.asked.top;
        EXPECT_GE(r.Height(), HintPage::NeededHeight(box.m_arrLines, r.Width()));
        EXPECT_LE(r.bottom, frame.cy);
        EXPECT_LE(r.right, frame.cx);
    }
    // Without a frame to keep it in, it only grows.
    EXPECT_EQ(CHelpDlg::HintPlace(box, {0, 0, 220, 30}, {}), (plat::Rect{0, 0, 220, 112}));
}
