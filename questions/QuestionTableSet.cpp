/*
 * Keeps the tables in a map keyed by question id, with Add as the one way in. LoadBuiltin sends
 * every parsed file through it, so an id given twice is caught across files as well as within one.
 */
#include "questions/QuestionTableSet.h"

#include "questions/EmbeddedTexts.h"
#include "questions/TableError.h"
#include "questions/TableParser.h"

namespace questions {

void QuestionTableSet::Add(std::vector<QuestionTable> tables) {
    for (auto& table : tables) {
        // try_emplace leaves `table` unmoved when the id is taken, so the message below can still
        // read its source, line and id.
        auto [it, added] = tables_.try_emplace(table.id, std::move(table));
        if (!added) {
            throw TableError(table.source, table.actions.empty() ? 0 : table.actions.front().line,
                             "question " + std::to_string(table.id) + " is given twice (also in " +
                                 it->second.source + ")");
        }
    }
}

const QuestionTable* QuestionTableSet::Find(int id) const {
    auto it = tables_.find(id);
    return it == tables_.end() ? nullptr : &it->second;
}

QuestionTableSet QuestionTableSet::LoadBuiltin() {
    QuestionTableSet set;
    for (const auto& file : EmbeddedTableTexts()) {
        if (!file.name.empty()) {
            set.Add(TableParser::Parse(file.text, file.name));
        }
    }
    return set;
}

}  // namespace questions
