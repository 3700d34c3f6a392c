#pragma once
// The consistency check of the question tables: what an interpreter, the content builder and
// the course files rely on, checked over every table before any of them is run.

#include <string>
#include <vector>

#include "questions/ContextMenuSet.h"
#include "questions/QuestionTable.h"

namespace questions {

// Every fault of one table, each as "source:line: question N: what". Empty when sound.
// Checks: methods of a frame numbered 1..k without gaps; every move lands on a frame of the
// course and some action reaches its last frame; context-menu commands exist in their menu
// (and carry the label the row names); menu items match the hook, panels and blink list of a
// menu built on that frame; controls read or triggered exist on that frame; combo selections
// name an item; drops and drawings have their setup.
std::vector<std::string> CheckTable(const QuestionTable& table, const ContextMenuSet& menus);

}  // namespace questions
