#include "questions/text/BuiltinTables.h"

const questions::QuestionTableSet& BuiltinQuestionTables() {
    static const questions::QuestionTableSet tables = questions::QuestionTableSet::LoadBuiltin();
    return tables;
}

const questions::ContextMenuSet& BuiltinContextMenus() {
    static const questions::ContextMenuSet menus = questions::ContextMenuSet::LoadBuiltin();
    return menus;
}
