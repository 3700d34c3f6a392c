// The practice list, error-book and favourites pages beside the main window: what they list,
// starting a practice from a row, the review lock, empty lists and removing favourites.

#include <algorithm>
#include <string>
#include <vector>

#include "app/CZSD.h"
#include "practice/dialogroad/CExerDlg.h"
#include "practice/dialogroad/CReviewListDlg.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/practice/RecordingRoad.h"

namespace {

class DialogListPages : public PracticeFixture {
protected:
    void SetUp() override {
        PracticeFixture::SetUp();
        for (const auto& tm : Globals::s_arrTM) {
            tm->m_nResult = TMRESULT_NONE;
            tm->m_bFavorite = 0;
        }
    }
    // Runs `during` with the player page and the list page `Page` on the main window.
    template <typename Page>
    void Run(const std::function<void(CVestroDlg&, CExerPlayDlg&, Page&)>& during) {
        RunWindow([&](CVestroDlg& dlg) {
            CExerPlayDlg player(&road);
            Page page(&road);
            road.main = &dlg;
            road.player = &player;
            ASSERT_TRUE(player.CreateDialog(&dlg));
            ASSERT_TRUE(page.CreateDialog(&dlg));
            during(dlg, player, page);
            if (road.panel != nullptr) {
                road.panel->DestroyWindow();
            }
            road.player = nullptr;
            delete Globals::s_pFrameMgr;
            Globals::s_pFrameMgr = nullptr;
            Globals::s_pCurFrame = nullptr;
        });
    }
    // The ids of the rows of the table `table` in the page shown.
    static std::vector<int> RowIds(const plat::html::HtmlDialog& page) {
        std::vector<int> ids;
        for (const plat::html::Element& e : page.browser().document().elements()) {
            if (e.tag == "tr" && e.HasClass("row")) {
                ids.push_back(std::stoi(e.id));
            }
        }
        return ids;
    }
    static std::vector<int> Ids(const std::vector<CTM*>& list) {
        std::vector<int> ids;
        for (const CTM* tm : list) {
            ids.push_back(tm->m_nID);
        }
        return ids;
    }
    // The page's filter radios with radio `index` checked.
    static plat::html::FormState Filter(int index) {
        plat::html::FormState form;
        for (int i = 0; i < 5; ++i) {
            form.push_back({"filter", "filter", "radio", std::to_string(i), i == index, i});
        }
        return form;
    }
    static plat::html::FormState Seq(const std::string& value) {
        return {{"seq", "seq", "text", value}};
    }
    static int LiveId() { return Globals::s_pFrameMgr ? Globals::s_pFrameMgr->m_nID : 0; }
    bool Has(const std::string& call) const {
        return std::find(road.calls.begin(), road.calls.end(), call) != road.calls.end();
    }

    RecordingRoad road;
};

using V = std::vector<int>;

}  // namespace

TEST_F(DialogListPages, ThePracticeListFiltersByTheCheckedRadioAndStartsAtTheClickedRow) {
    for (int id : {1002, 1003, 1004, 1005}) {
        Record(id)->m_nResult = TMRESULT_WRONG;
    }
    Run<CExerDlg>([&](CVestroDlg&, CExerPlayDlg& player, CExerDlg& list) {
        EXPECT_EQ(".exer.htm", PageFile(list));
        EXPECT_EQ(Globals::s_arrTM.size(), list.Listed().size());
        EXPECT_TRUE(Click(list, "", "filterrb", Filter(2)));
        EXPECT_EQ((V{1002, 1003, 1004, 1005}), Ids(list.Listed()));
        EXPECT_EQ((V{1002, 1003, 1004, 1005}), RowIds(list));
        EXPECT_EQ(2, list.browser().RadioIndex("filter").value_or(-1));  // written back

        // Row 3 clicked: 3 in the start field.
        Globals::s_bReviewRunning = false;
        EXPECT_TRUE(Click(list, "btnStart", {}, Seq("3")));
        EXPECT_TRUE(Globals::s_bReviewRunning);
        EXPECT_EQ(1004, LiveId());
        EXPECT_EQ(3, player.m_nCurTM);
        EXPECT_EQ(roadkit::ORIGIN_UNITSTUDY, player.m_nOrigin);
        ASSERT_NE(nullptr, road.panel);
        EXPECT_EQ("第3题", road.panel->GetWindowText());
        EXPECT_EQ(roadkit::ORIGIN_UNITSTUDY, road.panel->m_nOrigin);
        EXPECT_TRUE(Has("resize") && Has("only player") && Has("no left") && Has("place banners"));

        // A second start while it runs is ignored.
        road.calls.clear();
        EXPECT_EQ(1, list.StartExercise());
        EXPECT_TRUE(road.calls.empty());
        EXPECT_EQ(1004, LiveId());
    });
}

TEST_F(DialogListPages, AnEmptyListIsRefusedBeforeTheWindowChanges) {
    Run<CExerDlg>([&](CVestroDlg&, CExerPlayDlg&, CExerDlg& list) {
        Click(list, "ButtonSearch", {}, Filter(2));
        EXPECT_TRUE(list.Listed().empty());
        Globals::s_bReviewRunning = false;
        EXPECT_EQ(0, list.StartExercise());
        EXPECT_EQ("当前习题集为空，请重新选择！", MessageTexts().back());
        EXPECT_FALSE(Globals::s_bReviewRunning);
        EXPECT_TRUE(road.calls.empty());
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
    });
}

TEST_F(DialogListPages, AQuestionWithoutKnowledgePointStopsThePracticeListOnly) {
    Record(1003)->m_nResult = TMRESULT_WRONG;
    Record(1004)->m_nResult = TMRESULT_WRONG;
    Record(1004)->m_pZSD = nullptr;
    Record(1004)->m_bFavorite = 1;
    Run<CExerDlg>([&](CVestroDlg&, CExerPlayDlg&, CExerDlg& list) {
        // The first writing (every question) stops at it: the page is not shown, and the list
        // keeps the questions before it.
        EXPECT_EQ("知识点为空!", MessageTexts().back());
        V before;
        for (const auto& tm : Globals::s_arrTM) {
            if (tm->m_nID == 1004) {
                break;
            }
            before.push_back(tm->m_nID);
        }
        EXPECT_EQ(before, Ids(list.Listed()));
        EXPECT_NE(".exer.htm", PageFile(list));
    });
    Run<CErrorDlg>([&](CVestroDlg&, CExerPlayDlg&, CErrorDlg& errors) {
        errors.WriteErrorListPage();
        EXPECT_EQ((V{1003, 1004}), RowIds(errors));
    });
}

TEST_F(DialogListPages, TheErrorBookStartsWithoutLockOrPanelAndAgain) {
    for (int id : {1001, 1003}) {
        Record(id)->m_nResult = TMRESULT_WRONG;
    }
    Run<CErrorDlg>([&](CVestroDlg&, CExerPlayDlg& player, CErrorDlg& errors) {
        EXPECT_EQ(0, errors.StartReview());  // before the page is written: an empty list
        EXPECT_EQ("错误！没有题目！", MessageTexts().back());

        errors.WriteErrorListPage();
        EXPECT_EQ(".error.htm", PageFile(errors));
        EXPECT_EQ((V{1001, 1003}), RowIds(errors));
        Globals::s_bReviewRunning = true;  // the lock does not stop it
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(Click(errors, "btnStart", {}, Seq("2")));
            EXPECT_EQ(1003, LiveId());
            EXPECT_EQ((V{1001, 1003}), Ids(player.m_arrTM));
            EXPECT_EQ(roadkit::ORIGIN_ERRORBOOK, player.m_nOrigin);
        }
        EXPECT_EQ(nullptr, road.panel);
        // A start number outside the list starts at the first.
        Click(errors, "btnStart", {}, Seq("9"));
        EXPECT_EQ(1001, LiveId());
    });
}

TEST_F(DialogListPages, RemovingTickedFavouritesKeepsTheOthersInOrder) {
    const V favourites{1001, 1002, 1003, 1004, 1005};
    for (int id : favourites) {
        Record(id)->m_bFavorite = 1;
    }
    Record(1005)->m_nResult = TMRESULT_RIGHT;
    Run<CFavoriteDlg>([&](CVestroDlg&, CExerPlayDlg&, CFavoriteDlg& fav) {
        fav.WriteListPage();
        EXPECT_EQ(favourites, RowIds(fav));
        // No icon for a right result, as for none.
        EXPECT_EQ(std::string::npos, PageText(".error.htm").find("img_r.png"));

        // Rows 2 and 5 ticked.
        auto tick = [](const std::string& id) {
            return plat::html::FormControl{id, "", "checkbox", "off", true};
        };
        EXPECT_TRUE(Click(fav, "btnDel", {}, {tick("tick1002"), tick("tick1005")}));
        EXPECT_EQ((V{1001, 1003, 1004}), RowIds(fav));
        EXPECT_EQ(0, Record(1002)->m_bFavorite);
        EXPECT_EQ(0, Record(1005)->m_bFavorite);
        EXPECT_EQ(1, Record(1003)->m_bFavorite);

        // The header's tick: every listed favourite.
        EXPECT_TRUE(Click(fav, "btnDel", {}, {tick("tick0")}));
        EXPECT_TRUE(RowIds(fav).empty());
        EXPECT_EQ(0, Record(1001)->m_bFavorite);
    });
}

TEST_F(DialogListPages, WithoutAPlayerAStartIsRefusedAndTheHelpShowsItsPage) {
    Record(1002)->m_bFavorite = 1;
    Run<CFavoriteDlg>([&](CVestroDlg&, CExerPlayDlg&, CFavoriteDlg& fav) {
        fav.WriteListPage();
        road.player = nullptr;  // the main window has no player page
        Globals::s_bReviewRunning = false;
        EXPECT_EQ(0, fav.OnStart());
        EXPECT_FALSE(Globals::s_bReviewRunning);  // the lock it took is given back
        EXPECT_TRUE(road.calls.empty());
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);

        std::string shown;
        desk.on_modal_dialog([&](plat::ui::Window& w) {
            if (auto* help = dynamic_cast<plat::html::HtmlDialog*>(&w)) {
                shown = PageFile(*help);
                help->EndDialog(plat::ui::IDOK);
            }
        });
        EXPECT_TRUE(Click(fav, "btnHelp"));
        // The help's text above the popup's 关闭.
        EXPECT_EQ(".helppopup.htm", shown);
        const std::string help = PageText(".helppopup.htm");
        EXPECT_NE(std::string::npos, help.find("id=\"btnHelpClose\">关闭</button>"));
        EXPECT_NE(std::string::npos, help.find("按“开始练习”从该题开始练习"));
    });
}

// The list pages without the main window's road (no player, panel or banners): a start is
// refused with the lock free, and what needs no other window still works.
TEST_F(DialogListPages, WithoutTheRoadAStartIsRefusedAndRemovingStillWorks) {
    for (int id : {1002, 1003}) {
        Record(id)->m_nResult = TMRESULT_WRONG;
        Record(id)->m_bFavorite = 1;
    }
    RunWindow([&](CVestroDlg& dlg) {
        CExerDlg exer(nullptr);
        CErrorDlg errors(nullptr);
        CFavoriteDlg fav(nullptr);
        ASSERT_TRUE(exer.CreateDialog(&dlg));
        ASSERT_TRUE(errors.CreateDialog(&dlg));
        ASSERT_TRUE(fav.CreateDialog(&dlg));
        exer.WriteExerListPage(0);
        errors.WriteErrorListPage();
        fav.WriteListPage();
        for (plat::html::HtmlDialog* page :
             std::initializer_list<plat::html::HtmlDialog*>{&exer, &errors, &fav}) {
            SCOPED_TRACE(PageFile(*page));
            Globals::s_bReviewRunning = false;
            const std::size_t boxes = desk.message_boxes().size();
            EXPECT_TRUE(Click(*page, "btnStart", {}, Seq("1")));
            EXPECT_EQ(boxes + 1, desk.message_boxes().size());  // told, once
            EXPECT_FALSE(Globals::s_bReviewRunning);
            EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        }
        EXPECT_TRUE(Click(fav, "btnDel", {},
                          {plat::html::FormControl{"tick1002", "", "checkbox", "off", true}}));
        EXPECT_EQ((V{1003}), RowIds(fav));
        EXPECT_EQ(0, Record(1002)->m_bFavorite);
    });
}
