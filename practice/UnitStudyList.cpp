#include "practice/UnitStudyList.h"

#include "app/CTM.h"
#include "platform/base/IniFile.h"

namespace practice {

namespace {

bool PassesMastery(const CTM& tm, int status) {
    if (status == 1 && tm.m_bMastered != 0) {
        return false;
    }
    if (status == 2 && tm.m_bMastered == 0) {
        return false;
    }
    return true;
}

}  // namespace

bool PassesChapterAndMatch(const CTM& tm, int chapter, const std::string& match) {
    if (chapter != 0 && chapter != tm.m_nZJID) {
        return false;
    }
    const int id = plat::AtoI(match);
    if (!match.empty() && id != 0) {
        return id == tm.m_nID;
    }
    return tm.m_strDesc.find(match) != std::string::npos;
}

bool PassesUnitStudyFilter(const CTM& tm, const UnitStudyFilter& filter) {
    return PassesChapterAndMatch(tm, filter.chapter, filter.match) &&
           PassesMastery(tm, filter.status);
}

UnitStudyList BuildQuestionList(const std::vector<std::unique_ptr<CTM>>& catalogue,
                                const QuestionListWalk& walk) {
    UnitStudyList list;
    for (const auto& tm : catalogue) {
        if (!tm || !PassesChapterAndMatch(*tm, walk.chapter, walk.match) ||
            (walk.admit && !walk.admit(*tm))) {
            continue;
        }
        if (tm->m_pZSD == nullptr && walk.stop_without_point) {
            list.without_point = tm.get();
            break;
        }
        list.questions.push_back(tm.get());
        if (tm->m_bMastered != 0) {
            ++list.mastered;
        }
    }
    return list;
}

UnitStudyList BuildUnitStudyList(const std::vector<std::unique_ptr<CTM>>& catalogue,
                                 const UnitStudyFilter& filter) {
    const int status = filter.status;
    return BuildQuestionList(catalogue,
                             {filter.chapter, filter.match,
                              [status](const CTM& tm) { return PassesMastery(tm, status); }, true});
}

}  // namespace practice
