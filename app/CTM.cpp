/*
 * Decides whether a question counts as mastered and whether it passes the study filter, where
 * difficulty, mastery and keyword must all agree.
 */
#include "app/CTM.h"

bool CTM::IsMastered() const {
    return m_nFinishCount >= 3 || m_bMarkedMastered;
}

bool CTM::MatchFilter(int diff_mode, int mastery_mode, std::string keyword) const {
    bool diff_ok = false;
    switch (diff_mode) {
        case 0:
            diff_ok = true;
            break;
        // Modes 1 to 3 run against the stored value: mode 1 takes m_nDiff 2, mode 3 takes 0.
        case 1:
            diff_ok = m_nDiff == 2;
            break;
        case 2:
            diff_ok = m_nDiff == 1;
            break;
        case 3:
            diff_ok = m_nDiff == 0;
            break;
        case 4:
            diff_ok = m_nDiff != 0;
            break;
        case 5:
            diff_ok = m_nDiff != 2;
            break;
        default:
            return false;
    }
    bool mastery_ok = mastery_mode == 0 || (mastery_mode == 1 && !IsMastered());
    bool keyword_ok = keyword.empty() || m_strDesc.find(keyword) != std::string::npos;
    return diff_ok && mastery_ok && keyword_ok;
}
