/*
 * Decides from a question's stored result and favourite flag whether a list page shows it, and
 * turns a page's start field into a position inside the list.
 */
#include "roadkit/DialogLists.h"

#include "app/CTM.h"
#include "platform/base/IniFile.h"

namespace roadkit {

bool PassesResultFilter(const CTM& tm, int filter) {
    switch (filter) {
        case 1:
            return tm.m_nResult == TMRESULT_NONE;
        case 2:
            return tm.m_nResult == TMRESULT_WRONG;
        case 3:
            return tm.m_nResult == TMRESULT_PARTIAL;
        case 4:
            return tm.m_nResult == TMRESULT_RIGHT;
        default:
            return true;
    }
}

bool IsWrongResult(const CTM& tm) {
    return tm.m_nResult == TMRESULT_WRONG;
}

bool IsFavorite(const CTM& tm) {
    return tm.m_bFavorite != 0;
}

// With size 20, "7" gives 7 while "0" and "21" give 1. Size 0 also gives 1, so callers turn away
// an empty list first.
int StartNumber(const std::string& seq, int size) {
    const int n = seq.empty() ? 1 : plat::AtoI(seq);
    return n >= 1 && n <= size ? n : 1;
}

}  // namespace roadkit
