#pragma once
// The rows of an objective paper's score page: one table row per slot with its number, the key
// letters, the learner's answer, the slot's value and the points it gained, and the requirement.

#include <string>

class CTest;

namespace exam {

// The header row of the objective score table.
extern const char* const kObjectiveHeader;

// Every slot's row in paper order; a slot without question record shows its number only.
std::string ObjectiveRows(const CTest& paper);

}  // namespace exam
