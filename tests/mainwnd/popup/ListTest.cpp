// The exercise question list and the answer tip.

#include "app/CTM.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "tests/mainwnd/StartupFixture.h"
#include "tests/mainwnd/popup/PopupTestSupport.h"

using namespace popup_test;
namespace ui = plat::ui;

using Lists = StartupFixture;

// Opens list and tip popups while the main window exists, drives them with simulated clicks and
// page calls, and reads the outcome from the parsed document, the page file and the visible
// popups. The practice screen holds at most one exercise list: a second request gets null until a
// click has released the first. Tips are independent, one window for each call. The message queue
// is pumped after clicks before the visible popups are counted.
TEST_F(Lists, TheExerciseListShowsEachQuestionAndOnlyOneListOpensAtATime) {
    RunApp([&](CVestroDlg& dlg) {
        ASSERT_GE(Globals::s_arrTM.size(), 3u);
        CTM* never = Globals::s_arrTM[0].get();
        CTM* wrong = Globals::s_arrTM[1].get();
        CTM* right = Globals::s_arrTM[2].get();
        // The state column tells only zero from non-zero: 0 is shown as not done, while -1 and 2
        // both read as done.
        never->m_nResult = 0;
        wrong->m_nResult = -1;
        right->m_nResult = 2;
        // The markup shows that a description enters the page as HTML, not as escaped text.
        never->m_strDesc = "设置<b>加粗</b>";
        dlg.SetQuestions({never, wrong, right});

        CHtmlPopupDlg* list = CHtmlPopupDlg::OpenExerSelect();
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(list, dlg.Practice().QuestionList());
        EXPECT_EQ(nullptr, CHtmlPopupDlg::OpenExerSelect());  // one exists already
        EXPECT_EQ(".select.htm", PageFile(*list));
        const auto& doc = list->browser().document();
        const auto states = doc.GetElementsByClass("td3");
        ASSERT_EQ(4u, states.size());  // the header and three rows
        EXPECT_EQ("未完成", states[1]->text);
        EXPECT_EQ("完成", states[2]->text);
        EXPECT_EQ("完成", states[3]->text);
        EXPECT_EQ(1u, doc.GetElementsByName("jstm" + std::to_string(right->m_nID)).size());
        // A missing page file becomes an empty string, so the search below fails as an ordinary
        // expectation.
        const std::string page =
            plat::text::from_gbk(plat::ReadFile(home / "resource" / ".select.htm").value_or(""));
        EXPECT_NE(std::string::npos, page.find("<td class=\"td2\">设置<b>加粗</b></td>"));

        // Opening a question forgets the list; the next request makes a new one.
        Click(*list, std::to_string(right->m_nID), {"hbseltm"});
        desk.pump();
        EXPECT_EQ(nullptr, dlg.Practice().QuestionList());
        // The list is gone; the operation question opened beside its side panel.
        EXPECT_EQ(std::vector<CHtmlPopupDlg*>{dlg.Practice().ExerPanel()}, VisiblePopups());
        CHtmlPopupDlg* again = CHtmlPopupDlg::OpenExerSelect();
        ASSERT_NE(nullptr, again);
        Click(*again, "btn_ok");
        // No pump comes first: the practice screen's pointer is already cleared within the click.
        EXPECT_EQ(nullptr, dlg.Practice().QuestionList());
    });
}

TEST_F(Lists, AnEmptyListHasItsHeaderOnly) {
    RunApp([&](CVestroDlg& dlg) {
        dlg.SetQuestions({});
        CHtmlPopupDlg* list = CHtmlPopupDlg::OpenExerSelect();
        // The header cell has the class too, so a count of 1 means no rows.
        EXPECT_EQ(1u, list->browser().document().GetElementsByClass("td3").size());
    });
}

TEST_F(Lists, EachTipOpensItsOwnWindowAndItsPictureStaysInTheImagesFolder) {
    RunApp([&](CVestroDlg&) {
        CHtmlPopupDlg* form = CHtmlPopupDlg::OpenExit();  // stands for the page that asks
        Call(*form, "showtip", {"gth.png", "提交<b>成功</b>"});
        Call(*form, "showtip", {"../../etc/passwd", "second"});
        const auto popups = VisiblePopups();
        ASSERT_EQ(3u, popups.size());  // the asking page stays
        // Centred on a 1024x768 screen at 360x240: (1024 - 360) / 2 = 332 and (768 - 240) / 2 =
        // 264.
        const plat::Rect centred{332, 264, 692, 504};
        for (CHtmlPopupDlg* tip : {popups[1], popups[2]}) {
            EXPECT_EQ(centred, desk.rect(tip->GetSafeHwnd()));
            EXPECT_NE(0u, tip->GetExStyle() & ui::WS_EX_TOPMOST);
        }
        const std::string first = popups[1]->browser().page()->html;
        EXPECT_NE(std::string::npos, first.find("src=\"images/gth.png\""));
        EXPECT_NE(std::string::npos, first.find("提交<b>成功</b>"));
        const std::string second = popups[2]->browser().page()->html;
        EXPECT_EQ(std::string::npos, second.find("passwd"));
        // The tips are closed by different buttons, and each must take away its own window only.
        Click(*popups[2], "btn_ok");
        Click(*popups[1], "btn_close");
        desk.pump();
        EXPECT_EQ(std::vector<CHtmlPopupDlg*>{form}, VisiblePopups());
    });
}
