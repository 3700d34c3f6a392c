// Every question's demonstration, written by the content builder from its table, played headless
// on the manual clock: it reaches the question's last frame, taking the items of the context
// menus it opens by itself, and records nothing.

#include <chrono>
#include <thread>

#include "engine/DemoOverlayHandlers.h"
#include "engine/DemoThread.h"
#include "platform/db/Connection.h"
#include "tests/questions/scripts/ScriptFixture.h"

namespace {

// Receives the demonstration's messages as the main window does.
class DemoHost : public plat::ui::Window {
public:
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override {
        plat::ui::LRESULT r = 0;
        if (overlays.Handle(msg, &r)) {
            return r;
        }
        return Window::WindowProc(msg);
    }
    DemoOverlayHandlers overlays;
};

// Every question that has a table.
std::vector<int> AllIds() {
    std::vector<int> ids;
    for (const auto& [id, table] : BuiltinQuestionTables().All()) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

class Demonstration : public ScriptFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        host_wnd = std::make_unique<DemoHost>();
        ASSERT_TRUE(host_wnd->Create(nullptr, plat::ui::WS_POPUP, {0, 0, 10, 10}));
        Globals::s_nDemoMouseKeys = 0;
    }
    void TearDown() override {
        EndDemoThread();
        host_wnd.reset();
        Globals::s_bDemoRunning = 0;
        Globals::s_bDemoPostInput = 0;
        Globals::s_nDemoMouseKeys = 0;
        ScriptFixture::TearDown();
    }
    // Lets the worker run to its end, moving the clock on to the end of each of its waits.
    void RunDemo() {
        for (int i = 0; i < 400000; ++i) {
            desk.pump();
            const std::int64_t at = DemoThreadWakeAt();
            if (at > desk.clock().NowMs()) {
                desk.clock().Advance(at - desk.clock().NowMs());
                continue;
            }
            if (!DemoThreadBusy()) {
                desk.pump();
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ADD_FAILURE() << "the demonstration does not end";
    }
    std::unique_ptr<DemoHost> host_wnd;
};

TEST_P(Demonstration, ReachesTheLastFrameAndRecordsNothing) {
    const int id = GetParam();
    const questions::QuestionTable& table = TableOf(id);
    OpenDatabase();
    CTM* tm = AddRecord(id);
    ASSERT_EQ(content::TableQuestionPack::Write(home, table), "");
    ASSERT_NE(Reopen(id), nullptr);
    // The context menus the demonstration opens stay open for a minute, as in the page where
    // nobody touches them: the demonstration takes their items itself.
    for (int frame : content::TableQuestionPack::MethodOneWay(table)) {
        for (const questions::TableAction& action : table.actions) {
            if (action.frame == frame && action.method == 1) {
                if (action.kind == questions::ActionKind::RightPress) {
                    desk.dismiss_menu(60000);
                }
                break;
            }
        }
    }
    // The keys the demonstration presses reach the frames, as the main window forwards them.
    plat::ui::SetFocus(Frame(1)->GetSafeHwnd());
    ASSERT_TRUE(StartDemoThread(host_wnd.get(), 0));
    RunDemo();
    const int last = content::TableQuestionPack::FrameCount(table);
    EXPECT_EQ(CurFrame(), last);
    plat::db::Recordset rs = Globals::s_pConnection->Query(
        "select count(*) as n from tb_op_tm_detail where f_id = " + std::to_string(id));
    ASSERT_TRUE(rs.ok()) << rs.error();
    EXPECT_EQ(rs.Field("n").AsInt32(), 0);
    EXPECT_NE(tm->m_nResult, TMRESULT_RIGHT);
}

INSTANTIATE_TEST_SUITE_P(Tables, Demonstration, ::testing::ValuesIn(AllIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Q" + std::to_string(info.param);
                         });
