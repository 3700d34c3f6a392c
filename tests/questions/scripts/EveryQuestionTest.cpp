// Every scripted question worked through as a learner works it, with real clicks, keys, typing,
// menu and context-menu use, drags and drawings on the pack the content builder writes from its
// table: first by method 1 of every frame, then once more for each further method. The question
// must reach its last frame every time, and be scored 1 while some method is still unused and 2
// once every method has been used.

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tests/questions/scripts/ScriptFixture.h"

namespace {

using questions::TableAction;

std::vector<int> ScriptedIds() {
    std::vector<int> ids;
    for (const auto& [id, table] : BuiltinQuestionTables().All()) {
        if (!table.empty_template) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The rows that lead from `from` to `to`, method 1 preferred (rows in table order, the first
// way found breadth first), or nullopt when `to` cannot be reached.
std::optional<std::vector<const TableAction*>> Route(const questions::QuestionTable& table,
                                                     int from, int to) {
    std::map<int, std::vector<const TableAction*>> ways{{from, {}}};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int frame = queue.front();
        queue.pop_front();
        if (frame == to) {
            return ways[frame];
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (const TableAction& action : table.actions) {
                if (action.frame != frame || (pass == 0) != (action.method == 1)) {
                    continue;
                }
                const int next = action.move.Target(frame);
                if (ways.count(next) == 0) {
                    ways[next] = ways[frame];
                    ways[next].push_back(&action);
                    queue.push_back(next);
                }
            }
        }
    }
    return std::nullopt;
}

// The runs that use every method: the way to the end that method 1 prefers, then for each
// method not used yet a way to its frame, its row, and a way from where it leads to the end.
std::vector<std::vector<const TableAction*>> Runs(const questions::QuestionTable& table) {
    std::vector<std::vector<const TableAction*>> runs;
    std::set<std::pair<int, int>> covered;
    const auto add = [&](const std::vector<const TableAction*>& run) {
        runs.push_back(run);
        for (const TableAction* action : run) {
            covered.insert({action->frame, action->method});
        }
    };
    if (auto way = Route(table, 1, table.frame_count)) {
        add(*way);
    }
    for (const TableAction& action : table.actions) {
        if (covered.count({action.frame, action.method}) != 0) {
            continue;
        }
        auto before = Route(table, 1, action.frame);
        auto after = Route(table, action.move.Target(action.frame), table.frame_count);
        if (!before || !after) {
            continue;
        }
        before->push_back(&action);
        before->insert(before->end(), after->begin(), after->end());
        add(*before);
    }
    return runs;
}

}  // namespace

class EveryQuestion : public ScriptFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EveryQuestion, IsWorkedThroughByEveryMethod) {
    const int id = GetParam();
    const questions::QuestionTable& table = TableOf(id);
    OpenDatabase();
    CTM* tm = AddRecord(id);
    ASSERT_EQ(content::TableQuestionPack::Write(home, table), "");

    std::set<std::pair<int, int>> all;
    for (int f = 1; f < table.frame_count; ++f) {
        for (int m = 1; m <= table.MethodsOn(f); ++m) {
            all.insert({f, m});
        }
    }
    std::set<std::pair<int, int>> used;
    const auto runs = Runs(table);
    ASSERT_FALSE(runs.empty());
    for (const auto& run : runs) {
        ASSERT_NE(Reopen(id), nullptr);
        for (const TableAction* action : run) {
            ASSERT_EQ(CurFrame(), action->frame) << "line " << action->line;
            desk.advance(1000);  // no click of this step joins the last one's
            Play(*action);
            desk.advance(1000);
            ASSERT_EQ(CurFrame(), action->move.Target(action->frame))
                << "question " << id << " line " << action->line << " method " << action->method;
            used.insert({action->frame, action->method});
        }
        EXPECT_EQ(CurFrame(), table.frame_count);
        EXPECT_EQ(tm->m_nResult, used == all ? TMRESULT_RIGHT : TMRESULT_PARTIAL)
            << "after " << used.size() << " of " << all.size() << " methods";
    }
    EXPECT_EQ(used, all) << "some method cannot be reached";
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryQuestion, ::testing::ValuesIn(ScriptedIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Q" + std::to_string(info.param);
                         });

// The random paper offers only questions that can be finished: exactly those whose table judges
// the learner's work, never an empty template (1332 shows its frames and accepts nothing).
TEST(QuestionClasses, CanBeFinishedExactlyWhenTheirTableJudges) {
    RegisterQuestionScripts();
    for (int id = kFirstQuestionId; id <= kLastQuestionId; ++id) {
        const questions::QuestionTable* table = BuiltinQuestionTables().Find(id);
        EXPECT_EQ(table != nullptr && !table->empty_template, QuestionCanBeFinished(id)) << id;
    }
    EXPECT_TRUE(QuestionCanBeFinished(1001));
    EXPECT_FALSE(QuestionCanBeFinished(1332));
    EXPECT_FALSE(QuestionCanBeFinished(3001));  // an objective question has no class
}
