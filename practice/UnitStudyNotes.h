#pragma once
// What the unit-study page says about its list in words: that a list is the result of a search
// and where it searched, why a list is empty, and why 开始学习 on an empty list starts nothing.

#include <cstddef>
#include <string>

#include "practice/UnitStudyList.h"

namespace practice {

// The line above a search result: the search text, the chapter it searched ("全部单元" or the
// chapter's name) and the number of hits. Empty when the list is no search result.
std::string SearchResultNote(const UnitStudyFilter& filter, const std::string& chapter_name,
                             std::size_t count);

// Why the list of `filter` is empty: no hit for the search, no question of the mastery filter,
// an empty chapter or an empty catalogue.
std::string EmptyListNote(const UnitStudyFilter& filter, const std::string& chapter_name);

// The message of 开始学习 on an empty list.
std::string EmptyStartMessage(const UnitStudyFilter& filter, const std::string& chapter_name);

}  // namespace practice
