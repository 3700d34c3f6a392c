#pragma once
// The question tables and context menus compiled into the program, read once on first use and
// never changed afterwards.

#include "questions/ContextMenuSet.h"
#include "questions/QuestionTableSet.h"

// The tables of every scripted question. Throws questions::TableError when a built-in table
// cannot be read (a fault of the build, caught by the table tests).
const questions::QuestionTableSet& BuiltinQuestionTables();
// The context-menu resources 272 to 280.
const questions::ContextMenuSet& BuiltinContextMenus();
