#include <gtest/gtest.h>

#include "questions/ContextMenuSet.h"
#include "questions/QuestionTableSet.h"
#include "questions/TableCheck.h"

namespace questions {
namespace {

TEST(QuestionTables, EveryBuiltinTableIsConsistent) {
    auto tables = QuestionTableSet::LoadBuiltin();
    auto menus = ContextMenuSet::LoadBuiltin();
    std::vector<std::string> problems;
    for (const auto& [id, table] : tables.All()) {
        for (auto& p : CheckTable(table, menus)) {
            problems.push_back(std::move(p));
        }
    }
    std::string all;
    for (const auto& p : problems) {
        all += p + "\n";
    }
    EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
}  // namespace questions
