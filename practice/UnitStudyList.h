#pragma once
// The questions a list page shows: one walk of the catalogue with the chapter test, the search
// text (the number the lists show, "1-12" or "1.3"; else a question id when it begins with a
// number other than 0; else a piece of the requirement text) and the page's own test of a
// question. The unit-study page tests mastery;
// the practice lists test the result code, the error book a wrong result and the favourites
// the favourite flag (roadkit/DialogLists.h).

#include <functional>
#include <memory>
#include <optional>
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

// What a list admits and whether it stops at a question without knowledge point.
struct QuestionListWalk {
    int chapter = 0;  // 0 every chapter
    std::string match;
    std::function<bool(const CTM&)> admit;  // empty: every question
    bool stop_without_point = true;
};

// The search text as a number the lists show ("1-12", "1.3"; full-width digits, dashes and
// full stops and spaces around it allowed), or nothing when it is none.
std::optional<std::string> AsShownNumber(const std::string& match);

// Whether the search text names one question: a number the lists show or a question id. Such a
// search finds its question wherever it lives, whatever chapter or filter the list shows.
bool NamesOneQuestion(const std::string& match);

// The chapter and search tests every list shares.
bool PassesChapterAndMatch(const CTM& tm, int chapter, const std::string& match);

bool PassesUnitStudyFilter(const CTM& tm, const UnitStudyFilter& filter);

UnitStudyList BuildQuestionList(const std::vector<std::unique_ptr<CTM>>& catalogue,
                                const QuestionListWalk& walk);

UnitStudyList BuildUnitStudyList(const std::vector<std::unique_ptr<CTM>>& catalogue,
                                 const UnitStudyFilter& filter);

}  // namespace practice
