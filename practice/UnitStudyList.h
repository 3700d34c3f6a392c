#pragma once
// The questions the unit-study page lists: by chapter, by mastery and by a search text that is
// either a question id (when it begins with a number other than 0) or a piece of the
// requirement text.

#include <memory>
#include <string>
#include <vector>

class CTM;

namespace practice {

struct UnitStudyFilter {
    int chapter = 0;  // 0 every chapter, else the chapter id
    int status = 0;   // 0 all, 1 not mastered, 2 mastered
    std::string match;
};

struct UnitStudyList {
    std::vector<CTM*> questions;  // in catalogue order
    int mastered = 0;
    // The first listed question without a knowledge point; the list stops before it.
    CTM* without_point = nullptr;
};

bool PassesUnitStudyFilter(const CTM& tm, const UnitStudyFilter& filter);

UnitStudyList BuildUnitStudyList(const std::vector<std::unique_ptr<CTM>>& catalogue,
                                 const UnitStudyFilter& filter);

}  // namespace practice
