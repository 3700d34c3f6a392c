#pragma once
// The mock-exam figures of the statistics page over the counted papers of a subject (the
// simulated and refined papers, in list order): each paper's score (0 while it has none), the
// highest, lowest and average score, and the average of the two latest attempts.

#include <string>
#include <utility>
#include <vector>

class CKM;
class CTest;

namespace stats {

// Whether the paper is drawn in the line chart and counted in the score table.
bool IsCountedPaper(const CTest& test);

struct MockScores {
    std::vector<std::pair<int, int>> points;  // paper id, score
    int highest = 0;
    int lowest = 0;
    std::string average = "0.0";   // with no counted paper too
    std::string last_two = "0.0";  // an attempt missing counts 0
};

MockScores ComputeMockScores(const CKM& km);

}  // namespace stats
