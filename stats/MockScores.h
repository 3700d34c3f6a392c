#pragma once
// The mock-exam figures of the statistics page over the counted papers of a subject (the
// simulated and refined papers, in list order) that the learner has taken: each paper's score,
// the highest, lowest and average score, and the average of the two latest attempts. A paper
// never taken has no score and is left out of every figure, so that they all agree with the
// attempts the learner made; with nothing taken the cells say so with "-".

#include <string>
#include <utility>
#include <vector>

class CKM;
class CTest;

namespace stats {

// Whether the paper is drawn in the line chart and counted in the score table.
bool IsCountedPaper(const CTest& test);

struct MockScores {
    std::vector<std::pair<int, int>> points;  // paper id, score: the taken papers only
    std::string highest = "-";
    std::string lowest = "-";
    std::string average = "-";
    std::string last_two = "-";  // the latest two attempts, or the one there is
};

MockScores ComputeMockScores(const CKM& km);

}  // namespace stats
