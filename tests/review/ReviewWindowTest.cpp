// The favourites and the error book with the real main window on the sample installation: the
// pages and their counts, reviewing from them and back, and what the confirmations clear.

#include "app/CKM.h"
#include "app/CTest.h"
#include "app/CTestRecord.h"
#include "engine/CQuestionHost.h"
#include "tests/mainwnd/popup/PopupTestSupport.h"
#include "tests/practice/PracticeFixture.h"

namespace {

class ReviewWindow : public PracticeFixture {
protected:
    void Favorite(int id, bool reviewed) {
        Record(id)->m_bFavorite = 1;
        Record(id)->m_bFavReviewed = reviewed ? 1 : 0;
    }
    void Wrong(int id, bool reviewed) {
        Record(id)->m_bInErrorBook = 1;
        Record(id)->m_bErrorReviewed = reviewed ? 1 : 0;
    }
    static std::vector<int> Listed(const CVestroDlg& dlg) {
        std::vector<int> ids;
        for (const CTM* tm : dlg.Questions()) {
            ids.push_back(tm->m_nID);
        }
        return ids;
    }
    bool Says(const std::string& file, const std::string& text) const {
        return PageText(file).find(text) != std::string::npos;
    }
    // The confirmation the page's clear picture opened; its OK clears.
    static void Confirm(CVestroDlg& dlg) {
        ASSERT_NE(nullptr, dlg.Review().ClearConfirmation());
        ASSERT_TRUE(dlg.Review().ClearConfirmation()->IsWindowVisible());
        popup_test::Click(*dlg.Review().ClearConfirmation(), "btn_ok");
    }
    // Rows of tb_testerror as "kmid:tmid", in insertion order.
    std::vector<std::string> ErrorRows() const {
        std::vector<std::string> rows;
        plat::db::Recordset rs =
            Globals::s_pConnection->Query("select f_kmid, f_tmid from tb_testerror order by rowid");
        for (; rs.ok() && !rs.IsEOF(); rs.MoveNext()) {
            rows.push_back(std::to_string(rs.Field("f_kmid").AsInt32()) + ":" +
                           std::to_string(rs.Field("f_tmid").AsInt32()));
        }
        return rows;
    }
};

}  // namespace

TEST_F(ReviewWindow, TheFavouritesCountTheirListAndClearingUnderAFilterKeepsTheOthers) {
    Favorite(1001, true);
    Favorite(1004, false);
    Favorite(3001, false);
    RunWindow([&](CVestroDlg& dlg) {
        ASSERT_TRUE(Click(dlg, "btn_fav"));
        EXPECT_EQ(".fav.htm", PageFile(dlg));
        EXPECT_EQ(Listed(dlg), (std::vector<int>{1001, 1004, 3001}));
        for (const char* label : {"全部(3题)", "未复习(2题)", "已复习(1题)"}) {
            EXPECT_TRUE(Says(".fav.htm", label)) << label;
        }
        EXPECT_TRUE(Says(".fav.htm",
                         "id=\"tr0\" data-item=\"1001\" "
                         "ondblclick=\"window.external.JSMoveTo('0')\" "
                         "onclick=\"clk(0)\"><td class=\"ttd1\"><img "
                         "src=\"images/yes.png\""));
        EXPECT_TRUE(Says(".fav.htm", "<td class=\"ttd1\"><img src=\"images/no.png\""));

        // Not reviewed: both counts of the list say 2, the reviewed 0.
        ASSERT_TRUE(Click(dlg, "rb_fav_notreview"));
        EXPECT_EQ(Listed(dlg), (std::vector<int>{1004, 3001}));
        for (const char* label : {"全部(2题)", "未复习(2题)", "已复习(0题)"}) {
            EXPECT_TRUE(Says(".fav.htm", label)) << label;
        }
        // Clearing them leaves the reviewed favourite, listed again under "all".
        ASSERT_TRUE(Click(dlg, "btn_clearfav"));
        EXPECT_EQ(".clearfav.htm", popup_test::PageFile(*dlg.Review().ClearConfirmation()));
        Confirm(dlg);
        EXPECT_EQ(0, Record(1004)->m_bFavorite);
        EXPECT_EQ(0, Record(3001)->m_bFavorite);
        EXPECT_EQ(0, dlg.Review().FavoriteFilter());
        EXPECT_EQ(Listed(dlg), (std::vector<int>{1001}));
        EXPECT_TRUE(Says(".fav.htm", "rb_fav_all\" type=\"radio\" class=\"input_style\" Checked"));

        // Cleared and marked again, a reviewed favourite keeps its mark.
        ASSERT_TRUE(Click(dlg, "btn_clearfav"));
        Confirm(dlg);
        EXPECT_TRUE(dlg.Questions().empty());
        EXPECT_TRUE(Says(".fav.htm", "images/nofav_title.png"));
        Record(1001)->m_bFavorite = 1;
        dlg.ShowFavorites();
        EXPECT_TRUE(Says(".fav.htm", "src=\"images/yes.png\""));
    });
}

TEST_F(ReviewWindow, AConfirmationClearsWhatWasListedWhenItWasAskedForAndOnlyOneIsOpen) {
    Favorite(1001, true);
    Favorite(1004, false);
    Wrong(1002, false);
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowFavorites();
        ASSERT_TRUE(Click(dlg, "rb_fav_reviewed"));
        ASSERT_TRUE(Click(dlg, "btn_clearfav"));
        CHtmlPopupDlg* first = dlg.Review().ClearConfirmation();
        // The page changes while the learner has not answered: OK clears what was asked about.
        ASSERT_TRUE(Click(dlg, "rb_fav_notreview"));
        Confirm(dlg);
        EXPECT_EQ(0, Record(1001)->m_bFavorite);
        EXPECT_EQ(1, Record(1004)->m_bFavorite);

        // A second request closes the first confirmation: one is open, for the latest list.
        ASSERT_TRUE(Click(dlg, "btn_clearfav"));
        first = dlg.Review().ClearConfirmation();
        dlg.ShowErrorBook();
        ASSERT_TRUE(Click(dlg, "btn_clearerror"));
        EXPECT_NE(first, dlg.Review().ClearConfirmation());
        EXPECT_FALSE(first->IsWindowVisible());
        EXPECT_EQ(".clearerror.htm", popup_test::PageFile(*dlg.Review().ClearConfirmation()));
        Confirm(dlg);
        EXPECT_EQ(0, Record(1002)->m_bInErrorBook);
        EXPECT_EQ(1, Record(1004)->m_bFavorite);  // the closed confirmation cleared nothing
        dlg.ClearFavorites();                     // nor does an OK without a confirmation
        EXPECT_EQ(1, Record(1004)->m_bFavorite);
        desk.pump();  // the closed confirmations go, and the screen forgets them
        EXPECT_TRUE(popup_test::VisiblePopups().empty());
        EXPECT_EQ(nullptr, dlg.Review().ClearConfirmation());
    });
}

TEST_F(ReviewWindow, TheErrorBookSharesUnitStudysFilterAndAQuestionWithoutPointChangesNothing) {
    Wrong(1002, true);
    Wrong(1005, false);
    Record(1002)->m_bMastered = 1;
    RunWindow([&](CVestroDlg& dlg) {
        // "已掌握" chosen on unit study lists the reviewed questions of the error book.
        dlg.ShowUnitStudy();
        ASSERT_TRUE(Click(dlg, "rb_exer_mastered"));
        ASSERT_TRUE(Click(dlg, "btn_myerror"));
        EXPECT_EQ(".error.htm", PageFile(dlg));
        EXPECT_EQ(Listed(dlg), (std::vector<int>{1002}));
        for (const char* label : {"全部(1题)", "未复习(0题)", "已复习(1题)"}) {
            EXPECT_TRUE(Says(".error.htm", label)) << label;
        }
        ASSERT_TRUE(Click(dlg, "rb_error_all"));
        EXPECT_EQ(0, dlg.Practice().StatusFilter());
        EXPECT_EQ(Listed(dlg), (std::vector<int>{1002, 1005}));

        // A question without a knowledge point: the box, and the page file and the list stay.
        const auto before = plat::ReadFile(home / "resource" / ".error.htm");
        Record(1005)->m_pZSD = nullptr;
        ASSERT_TRUE(Click(dlg, "rb_error_notreview"));
        EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"知识点为空!"}));
        EXPECT_EQ(before, plat::ReadFile(home / "resource" / ".error.htm"));
        EXPECT_EQ(Listed(dlg), (std::vector<int>{1002, 1005}));

        // The start entry of an empty list says so and opens nothing.
        Record(1002)->m_bInErrorBook = 0;
        Record(1005)->m_bInErrorBook = 0;
        ASSERT_TRUE(Click(dlg, "rb_error_all"));
        EXPECT_TRUE(Says(".error.htm", "images/nowrongtm_title.png"));
        ASSERT_TRUE(Click(dlg, "btn_error_start"));
        EXPECT_EQ(MessageTexts().back(), "没有错题");
        EXPECT_EQ(".error.htm", PageFile(dlg));
    });
}

TEST_F(ReviewWindow, ClearingTheErrorBookRemovesOnlyTheListedQuestionsOfThisSubject) {
    Wrong(1001, true);
    Wrong(1002, false);
    Wrong(1003, false);
    for (const char* sql :
         {"insert into tb_testerror(f_userid,f_kmid,f_id,f_tmid,f_lastchange) values "
          "('',7,1,1001,5),('',7,1,1002,5),('',7,1,1003,6),('',8,1,1002,5)"}) {
        Globals::ExecuteSQL(sql);
    }
    RunWindow([&](CVestroDlg& dlg) {
        CTest& paper = *dlg.CurrentSubject()->m_arrTest[0];
        paper.m_arrRecord.clear();
        for (std::vector<int> wrong : {std::vector<int>{1001, 1002}, std::vector<int>{1003}}) {
            auto record = std::make_unique<CTestRecord>();
            for (int id : wrong) {
                record->AddWrong(id);
            }
            paper.m_arrRecord.push_back(std::move(record));
        }
        dlg.ShowErrorBook();
        ASSERT_TRUE(Click(dlg, "rb_error_notreview"));
        ASSERT_TRUE(Click(dlg, "btn_clearerror"));
        Confirm(dlg);
        EXPECT_EQ(0, Record(1002)->m_bInErrorBook);
        EXPECT_EQ(0, Record(1003)->m_bInErrorBook);
        EXPECT_EQ(1, Record(1001)->m_bInErrorBook);
        EXPECT_EQ(1, Record(1001)->m_bErrorReviewed);
        EXPECT_EQ(paper.m_arrRecord[0]->m_arrWrongTMID, (std::vector<std::int32_t>{1001}));
        EXPECT_EQ(paper.m_arrRecord[0]->m_nWrongCount, 1);
        EXPECT_EQ(paper.m_arrRecord[1]->m_nWrongCount, 0);
        EXPECT_EQ(ErrorRows(), (std::vector<std::string>{"7:1001", "8:1002"}));
        EXPECT_EQ(0, dlg.Practice().StatusFilter());
        EXPECT_EQ(Listed(dlg), (std::vector<int>{1001}));

        // "All": every wrong question of this subject, and no other subject's rows.
        ASSERT_TRUE(Click(dlg, "btn_clearerror"));
        Confirm(dlg);
        EXPECT_EQ(0, Record(1001)->m_bInErrorBook);
        EXPECT_EQ(0, Record(1001)->m_bErrorReviewed);
        EXPECT_EQ(paper.m_arrRecord[0]->m_nWrongCount, 0);
        EXPECT_EQ(ErrorRows(), (std::vector<std::string>{"8:1002"}));

        // Without the database the flags and the counts are cleared all the same.
        Globals::s_pConnection.reset();
        Wrong(1004, false);
        paper.m_arrRecord[1]->AddWrong(1004);
        dlg.ShowErrorBook();
        ASSERT_TRUE(Click(dlg, "btn_clearerror"));
        Confirm(dlg);
        EXPECT_EQ(0, Record(1004)->m_bInErrorBook);
        EXPECT_EQ(paper.m_arrRecord[1]->m_nWrongCount, 0);
    });
}

TEST_F(ReviewWindow, ReviewingStartsAtTheClickedRowAndBothBackButtonsReturnInTheSavedSize) {
    Favorite(1001, false);
    Favorite(1004, false);
    Wrong(1002, false);
    Wrong(1005, false);
    struct Case {
        const char* page;
        std::int32_t mode;
        bool panel_back;
    };
    for (const Case& c :
         {Case{".fav.htm", VIEW_FAVORITE, false}, Case{".fav.htm", VIEW_FAVORITE, true},
          Case{".error.htm", VIEW_ERRORBOOK, false}, Case{".error.htm", VIEW_ERRORBOOK, true}}) {
        SCOPED_TRACE(std::string(c.page) + (c.panel_back ? " panel" : " page"));
        RunWindow([&](CVestroDlg& dlg) {
            ASSERT_TRUE(Click(dlg, c.mode == VIEW_FAVORITE ? "btn_fav" : "btn_myerror"));
            const plat::Rect saved = dlg.GetWindowRect();
            const std::vector<int> listed = Listed(dlg);
            ASSERT_EQ(2u, listed.size());
            // Without a row clicked the start picture sends no row: the first question.
            dlg.JSMoveTo("");
            EXPECT_EQ(c.mode, dlg.ViewMode());
            EXPECT_EQ(saved, dlg.SavedRect());
            EXPECT_EQ(listed[0], dlg.CurrentQuestion()->m_nID);
            ASSERT_NE(nullptr, dlg.Practice().ExerPanel());
            if (c.panel_back) {
                ASSERT_TRUE(Click(*dlg.Practice().ExerPanel(), "btn_exerplay_back"));
            } else {
                ASSERT_TRUE(Click(dlg, "btn_exerplay_back"));
            }
            EXPECT_EQ(c.page, PageFile(dlg));
            EXPECT_EQ(saved, dlg.GetWindowRect());
            // The row clicked second.
            dlg.JSMoveTo("1");
            EXPECT_EQ(listed[1], dlg.CurrentQuestion()->m_nID);
            EXPECT_EQ(2, dlg.CurrentIndex());
        });
    }
}
