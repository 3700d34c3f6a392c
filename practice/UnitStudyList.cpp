#include "practice/UnitStudyList.h"

#include "app/CTM.h"
#include "platform/base/IniFile.h"

namespace practice {

bool PassesUnitStudyFilter(const CTM& tm, const UnitStudyFilter& filter) {
    if (filter.chapter != 0 && filter.chapter != tm.m_nZJID) {
        return false;
    }
    const int id = plat::AtoI(filter.match);
    if (!filter.match.empty() && id != 0) {
        if (id != tm.m_nID) {
            return false;
        }
    } else if (tm.m_strDesc.find(filter.match) == std::string::npos) {
        return false;
    }
    if (filter.status == 1 && tm.m_bMastered != 0) {
        return false;
    }
    if (filter.status == 2 && tm.m_bMastered == 0) {
        return false;
    }
    return true;
}

UnitStudyList BuildUnitStudyList(const std::vector<std::unique_ptr<CTM>>& catalogue,
                                 const UnitStudyFilter& filter) {
    UnitStudyList list;
    for (const auto& tm : catalogue) {
        if (!tm || !PassesUnitStudyFilter(*tm, filter)) {
            continue;
        }
        if (tm->m_pZSD == nullptr) {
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

}  // namespace practice
