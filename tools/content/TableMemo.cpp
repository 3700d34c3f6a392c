#include "tools/content/TableMemo.h"

namespace content {

namespace {

struct Kept {
    questions::QuestionTable table;
    TableFacts facts;
};

}  // namespace

TableFacts& FactsOf(const questions::QuestionTable& table) {
    // The builder and the checks work on one thread; a thread's own store needs no lock.
    thread_local std::map<int, Kept> kept;
    auto [it, added] = kept.try_emplace(table.id);
    if (added || !(it->second.table == table)) {
        it->second.table = table;
        it->second.facts.clear();
    }
    return it->second.facts;
}

}  // namespace content
