#include <gtest/gtest.h>

#include <vector>

#include "questions/QuestionTableSet.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/TableQuestionPack.h"

using content::TableQuestionPack;

// The builder keeps what it works out from a question's table: a table of the same question that
// differs must get its own facts, never the ones kept for the other.
TEST(TableMemo, ATableThatDiffersGetsItsOwnFacts) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1017);
    const std::vector<int> way = TableQuestionPack::MethodOneWay(table);
    ASSERT_GT(way.size(), 3u);
    const content::FrameScene scene = content::SceneOf(table, way[1]);

    // Method 1's first step jumps straight to the last frame.
    questions::QuestionTable shortcut = table;
    for (questions::TableAction& row : shortcut.actions) {
        if (row.frame == 1 && row.method == 1) {
            row.move = {questions::MoveKind::ToFrame, way.back()};
        }
    }
    EXPECT_EQ(TableQuestionPack::MethodOneWay(shortcut), (std::vector<int>{1, way.back()}));
    EXPECT_EQ(TableQuestionPack::MethodOneWay(table), way);
    EXPECT_EQ(content::SceneOf(table, way[1]).dialog_title, scene.dialog_title);
}
