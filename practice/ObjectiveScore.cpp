/*
 * Scores an answer against the question's key and writes the outcome into the question itself.
 * ScoreObjective picks the scorer by question type; each scorer sets the result and its changed
 * flag, and a right answer also goes through MarkDone to the flag DoneFlag chooses for the view
 * mode. Nothing here clears a done flag, so a later wrong answer leaves it set.
 */
#include "practice/ObjectiveScore.h"

#include <string_view>

#include "app/CTM.h"
#include "app/CatalogueValues.h"
#include "engine/CQuestionHost.h"
#include "platform/base/IniFile.h"

namespace practice {

namespace {

constexpr std::string_view kSeparator = "&nbsp;";
constexpr std::size_t kMaxParts = 6;

void SetResult(CTM& tm, std::int32_t result) {
    tm.m_nResult = result;
    tm.m_bResultChanged = 1;
}

void MarkDone(CTM& tm, std::int32_t view_mode) {
    if (std::int32_t* flag = DoneFlag(tm, view_mode)) {
        *flag = 1;
    }
}

// The key counts options from 1 and the choice from 0: choice 2 is stored as C and matches key 3.
// With no choice, the earlier answer letter stays.
void ScoreSingle(CTM& tm, std::int32_t view_mode, int choice) {
    const int key = plat::AtoI(tm.m_strAnswerKey);
    if (choice >= 0 && choice < 26) {
        tm.m_strUserAnswer = std::string(1, static_cast<char>('A' + choice));
    }
    // An unanswered question is wrong, whatever its key holds.
    if (choice >= 0 && key == choice + 1) {
        SetResult(tm, TMRESULT_RIGHT);
        MarkDone(tm, view_mode);
    } else {
        SetResult(tm, TMRESULT_WRONG);
    }
}

void ScoreMulti(CTM& tm, std::int32_t view_mode, const std::array<bool, 6>& ticked) {
    std::array<bool, 6> key{};
    for (char d : tm.m_strAnswerKey) {
        if (d >= '1' && d <= '6') {  // anything else in a key names no option
            key[static_cast<std::size_t>(d - '1')] = true;
        }
    }
    std::string letters;
    bool any = false;
    bool outside_key = false;
    // Letters are collected in option order, so ticking the first and third gives AC.
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        if (ticked[i]) {
            any = true;
            letters += static_cast<char>('A' + i);
            outside_key = outside_key || !key[i];
        }
    }
    if (any) {
        tm.m_strUserAnswer = letters;
    }
    if (ticked == key) {
        SetResult(tm, TMRESULT_RIGHT);
        MarkDone(tm, view_mode);
    } else if (!any) {
        tm.m_nResult = TMRESULT_NONE;
        tm.m_bResultChanged = 0;
    } else {
        // With key 13, ticking A alone is partial, while A and B is wrong because B lies outside
        // the key.
        SetResult(tm, outside_key ? TMRESULT_WRONG : TMRESULT_PARTIAL);
    }
}

void ScoreFillIn(CTM& tm, std::int32_t view_mode, const std::array<std::string, 6>& blanks) {
    std::vector<std::string> parts = FillInParts(tm.m_strAnswerKey);
    // Padding with empty texts makes all six positions comparable, so a blank beyond the key's
    // parts must be left empty for a right result.
    parts.resize(kMaxParts);
    bool any = false;
    for (const auto& b : blanks) {
        any = any || !b.empty();
    }
    if (!any) {
        tm.m_nResult = TMRESULT_NONE;
        tm.m_bResultChanged = 0;
        return;
    }
    // The first blank decides between wrong and partial. For a key with parts x and y, the answers
    // x, z are partial and z, y are wrong. Texts must match exactly, spaces and case included.
    if (parts[0].empty() || parts[0] != blanks[0]) {
        SetResult(tm, TMRESULT_WRONG);
        return;
    }
    // Set before the other blanks are compared, so that the early return on a mismatch leaves the
    // partial result standing.
    SetResult(tm, TMRESULT_PARTIAL);
    for (std::size_t i = 1; i < kMaxParts; ++i) {
        if (parts[i] != blanks[i]) {
            return;
        }
    }
    MarkDone(tm, view_mode);
    SetResult(tm, TMRESULT_RIGHT);
}

}  // namespace

// The pointer leads into the question itself, so writing through it changes the question, and it
// is valid only as long as the question lives.
std::int32_t* DoneFlag(CTM& tm, std::int32_t view_mode) {
    switch (view_mode) {
        case VIEW_UNITSTUDY:
            return &tm.m_bMastered;
        case VIEW_FAVORITE:
            return &tm.m_bFavReviewed;
        case VIEW_TESTREVIEW:
            return &tm.m_bTestReviewed;
        case VIEW_ERRORBOOK:
            return &tm.m_bErrorReviewed;
        default:
            return nullptr;
    }
}

std::vector<std::string> FillInParts(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Parts beyond the sixth are dropped. An empty part between two separators is kept, so later
    // parts stay with their blanks; an empty key gives no parts.
    while (parts.size() < kMaxParts) {
        const std::size_t sep = key.find(kSeparator, start);
        if (sep == std::string::npos) {
            if (start < key.size()) {
                parts.push_back(key.substr(start));
            }
            break;
        }
        parts.push_back(key.substr(start, sep - start));
        start = sep + kSeparator.size();
        if (start >= key.size()) {
            break;  // a closing separator adds no empty part
        }
    }
    return parts;
}

void ScoreObjective(CTM& tm, std::int32_t view_mode, const ObjectiveAnswer& answer) {
    switch (tm.m_nType) {
        case TMTYPE_SINGLE:
            ScoreSingle(tm, view_mode, answer.choice);
            break;
        case TMTYPE_MULTI:
            ScoreMulti(tm, view_mode, answer.ticked);
            break;
        case TMTYPE_FILLIN:
            ScoreFillIn(tm, view_mode, answer.blanks);
            break;
        default:
            break;
    }
}

}  // namespace practice
