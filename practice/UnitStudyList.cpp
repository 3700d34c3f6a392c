/*
 * Walks the catalogue once and collects the questions that pass a chapter test, a search text and
 * a test supplied by the page. The search text is read in a fixed order: as a shown number, then
 * as a question id, then as a piece of the requirement. BuildUnitStudyList supplies the mastery
 * test and leaves the walk to BuildQuestionList. The result holds plain pointers into the
 * catalogue, which keeps ownership and must outlive the list.
 */
#include "practice/UnitStudyList.h"

#include <utility>

#include "app/CTM.h"
#include "platform/base/IniFile.h"

namespace practice {

namespace {

// A status other than 1 or 2 lets every question through.
bool PassesMastery(const CTM& tm, int status) {
    if (status == 1 && tm.m_bMastered != 0) {
        return false;
    }
    if (status == 2 && tm.m_bMastered == 0) {
        return false;
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string> AsShownNumber(const std::string& match) {
    std::string text;
    for (std::size_t i = 0; i < match.size();) {
        // Full-width forms, as a Chinese input method types them, count as their ASCII ones.
        static const std::pair<const char*, char> kWide[] = {
            {"－", '-'}, {"—", '-'},  {"．", '.'}, {"。", '.'}, {"０", '0'},
            {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'},
            {"６", '6'}, {"７", '7'}, {"８", '8'}, {"９", '9'}, {"　", ' '}};
        bool wide = false;
        for (const auto& [from, to] : kWide) {
            const std::string f = from;
            if (match.compare(i, f.size(), f) == 0) {
                text += to;
                // A wide form takes several bytes, so the position moves past all of them at once.
                i += f.size();
                wide = true;
                break;
            }
        }
        if (!wide) {
            text += match[i++];
        }
    }
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::size_t sep = text.find_first_of("-.");
    // There must be something on both sides of the separator: "12", "-3" and "1-" are no shown
    // numbers.
    if (sep == 0 || sep == std::string::npos || sep + 1 == text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A second separator fails here too, so "1-2-3" is refused, while "１－１２" has become "1-12"
        // and passes.
        if (i != sep && !IsDigit(text[i])) {
            return std::nullopt;
        }
    }
    return text;
}

bool NamesOneQuestion(const std::string& match) {
    return AsShownNumber(match).has_value() || (!match.empty() && plat::AtoI(match) != 0);
}

bool PassesChapterAndMatch(const CTM& tm, int chapter, const std::string& match) {
    if (chapter != 0 && chapter != tm.m_nZJID) {
        return false;
    }
    // This must come before the id test, which would take "1-12" for question id 1.
    if (const std::optional<std::string> number = AsShownNumber(match)) {
        return tm.m_strNumber == *number;
    }
    const int id = plat::AtoI(match);
    if (!match.empty() && id != 0) {
        return id == tm.m_nID;
    }
    // An empty search text is found at position 0 of any string, so it passes every question.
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
        // Only a question that passed the tests above can stop the walk; those collected before it
        // stay in the list.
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
