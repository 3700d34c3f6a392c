// The question's windows in the web display: the frame laid over the main window's page as a
// picture, and the hint bubble above it with its page in a frame of its own.

#include "engine/CHelpDlg.h"
#include "engine/CHintBrowser.h"
#include "platform/html/HtmlDialog.h"
#include "platform/web/WebDisplay.h"
#include "tests/engine/EngineFixture.h"

using QuestionDisplay = EngineFixture;

// The bubble, its page, the frame and the main page each become a surface of their own; the order
// checked is main page, then picture, then bubble page.
TEST_F(QuestionDisplay, TheFrameAndItsBubbleAppearOverTheMainWindow) {
    plat::web::WebDisplay display;
    plat::html::HtmlDialog main_window(plat::ui::DialogTemplate{102, 167, 57, plat::ui::WS_POPUP});
    ASSERT_TRUE(main_window.CreateDialog(nullptr));
    main_window.SetWindowPos(plat::ui::ZOrder::Top, 0, 0, 1002, 682, plat::ui::SWP_SHOWWINDOW);
    WritePack(content::QuestionPackWriter::Sample(1001, 3, 2));
    question = CreateQuestion(&main_window, 0, 36, 1, 1001);
    ASSERT_NE(question, nullptr);
    question->SetOwner(&main_window);
    // The flag has to be set before the move to frame 1, because the bubble is made as the frame
    // is shown.
    question->m_bAutoHint = 1;
    question->GotoFrame(1);
    desk.pump();

    CFrame* frame = question->FrameRecord(1)->m_pFrame;
    CHelpDlg* bubble = frame->m_pHelpDlg;
    ASSERT_NE(bubble, nullptr);
    const plat::web::DisplayList list = display.GetDisplayList();
    // Matches a surface to a window by its handle and answers null when the list holds none. The
    // pointer leads into `list`, so `list` has to stay alive as long as the results are used.
    auto find = [&list](plat::ui::Window* w) -> const plat::web::Surface* {
        for (const auto& s : list.surfaces) {
            if (s.id == static_cast<int>(w->GetSafeHwnd())) {
                return &s;
            }
        }
        return nullptr;
    };
    const auto* page = find(&main_window);
    const auto* picture = find(frame);
    const auto* bubble_picture = find(bubble);
    const auto* bubble_page = find(bubble->m_browser);
    ASSERT_TRUE(page && picture && bubble_picture && bubble_page);
    EXPECT_EQ(page->kind, plat::web::Surface::Kind::Html);
    EXPECT_EQ(picture->kind, plat::web::Surface::Kind::Picture);
    // The question was opened at (0, 36) and the main window's corner is at (0, 0), so the picture
    // lies at 0 + 36 = 36.
    EXPECT_EQ(picture->y, 36);
    EXPECT_EQ(picture->width, 800);
    EXPECT_GT(picture->z, page->z);
    EXPECT_EQ(bubble_page->kind, plat::web::Surface::Kind::Html);
    EXPECT_EQ(bubble_page->page, ".help1.htm");
    EXPECT_GT(bubble_page->z, picture->z);
    // Destroyed here because `question` is a fixture member and would outlive the local main
    // window, which it was opened on, and the local display.
    question.reset();
}
