#pragma once
// A question record of the catalogue: what the catalogue says about the question and the
// learner's progress on it. Not to be confused with the question scripts (CTM1001 ...), which
// are questions being worked.

#include <cstdint>
#include <string>

#include "app/CatalogueValues.h"

class CKM;
class CZSD;

class CTM {
public:
    // True when the question was finished at least three times or is marked mastered.
    bool IsMastered() const;
    // The study filter: difficulty mode 0..5, mastery mode 0..1 and a keyword searched in the
    // requirement text (empty: any). Unknown modes match nothing.
    bool MatchFilter(int diff_mode, int mastery_mode, std::string keyword) const;

    std::int32_t m_nID = 0;   // tmid
    std::int32_t m_nSeq = 0;  // running number of the question line in the catalogue, from 1
    std::int32_t m_nType = TMTYPE_OPERATION;
    std::string m_strNumber;  // display number "zj-n" or "zj.n"
    std::int32_t m_nKMID = 0;
    std::int32_t m_nZJID = 0;
    std::int32_t m_nZSDID = 0;
    std::int32_t m_nDiff = 0;
    std::int32_t m_nJifen = 0;
    std::int32_t m_nOffsetX = 0;  // demonstration pointer shift (db/tmpos.dat)
    std::int32_t m_nOffsetY = 0;
    std::string m_strZSDDesc;
    std::string m_strDesc;        // requirement text
    std::string m_strOptions;     // option texts separated by "&nbsp;"
    std::string m_strAnswerKey;   // answer key of an objective question
    std::string m_strUserAnswer;  // the learner's answer letters
    std::int32_t m_nFullScore = 0;
    std::int32_t m_nPartScore = 0;
    std::int32_t m_bFavorite = 0;
    std::int32_t m_bInErrorBook = 0;
    std::int32_t m_bMastered = 0;       // done in unit study; saved as the question's status
    std::int32_t m_bFavReviewed = 0;    // done while reviewing favourites
    std::int32_t m_bErrorReviewed = 0;  // done while practising the error book
    std::int32_t m_bTestReviewed = 0;   // done while reviewing a paper
    CZSD* m_pZSD = nullptr;
    CKM* m_pKM = nullptr;
    std::int32_t m_nFinishCount = 0;
    std::int32_t m_bMarkedMastered = 0;
    std::int32_t m_nResult = TMRESULT_NONE;
    std::int32_t m_bStatusStored = 0;   // its tb_st_tm row exists
    std::int32_t m_bResultChanged = 0;  // m_nResult changed since loading
    std::int32_t m_bDoneInTest = 0;     // reached its last frame in the running exam
};
