#pragma once
// The rows of a real-task paper's score page, from the paper score the graders' scoring gives
// (graders/PaperScore.h): one table row per scoring item, with its slot, its id, its share of the
// paper and what it gained.

#include <string>

namespace graders {
struct PaperScore;
}

namespace exam {

// Every item row of the score table, in slot and item order.
std::string RealTaskRows(const graders::PaperScore& score);

}  // namespace exam
