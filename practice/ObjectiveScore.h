#pragma once
// Scoring of objective questions (single choice, multiple choice, fill-in) from the answers the
// learner gave on the question's page, and the done flag a question earns in each view mode.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CTM;

namespace practice {

// What the learner gave on an objective page: the chosen option of a single choice (0-based,
// -1 none), the ticked options of a multiple choice and the texts of the fill-in blanks.
struct ObjectiveAnswer {
    int choice = -1;
    std::array<bool, 6> ticked{};
    std::array<std::string, 6> blanks;
};

// The done flag of `tm` for a view mode (VIEW_UNITSTUDY .. VIEW_ERRORBOOK); null for VIEW_NONE
// and unknown modes.
std::int32_t* DoneFlag(CTM& tm, std::int32_t view_mode);

// The expected texts of a fill-in key: at most six parts separated by "&nbsp;". A separator at
// the very end of the key ends the last part; it adds no empty part.
std::vector<std::string> FillInParts(const std::string& key);

// Scores `tm` from `answer`: sets its result, its changed flag, the learner's answer letters and,
// for a right answer, the done flag of `view_mode`. Operation and real-task questions are left
// alone.
void ScoreObjective(CTM& tm, std::int32_t view_mode, const ObjectiveAnswer& answer);

}  // namespace practice
