/*
 * Puts the state of a unit-study list into words, using only the filter, the chapter's name and
 * the number of hits.
 */
#include "practice/UnitStudyNotes.h"

namespace practice {

namespace {

std::string Where(const UnitStudyFilter& filter, const std::string& chapter_name) {
    // A chapter without a name is worded as all units, which avoids a pair of empty quotes.
    return filter.chapter == 0 || chapter_name.empty() ? std::string("全部单元")
                                                       : "“" + chapter_name + "”";
}

}  // namespace

std::string SearchResultNote(const UnitStudyFilter& filter, const std::string& chapter_name,
                             std::size_t count) {
    if (filter.match.empty()) {
        return {};
    }
    return "搜索“" + filter.match + "”的结果：在" + Where(filter, chapter_name) + "中找到 " +
           std::to_string(count) + " 题（点击左侧单元可回到完整列表）";
}

std::string EmptyListNote(const UnitStudyFilter& filter, const std::string& chapter_name) {
    // The tests run from the narrowest reason to the widest. With a search text and status 1 both
    // set, the note speaks of the search; with status 1 and a chapter, it speaks of mastery within
    // that chapter.
    if (!filter.match.empty()) {
        return "在" + Where(filter, chapter_name) + "中没有找到与“" + filter.match +
               "”相符的题目。";
    }
    if (filter.status == 1) {
        return Where(filter, chapter_name) + "中没有未掌握的题目。";
    }
    if (filter.status == 2) {
        return Where(filter, chapter_name) + "中还没有已掌握的题目。";
    }
    if (filter.chapter != 0) {
        return Where(filter, chapter_name) + "中没有题目。";
    }
    return "题库中没有题目。";
}

std::string EmptyStartMessage(const UnitStudyFilter& filter, const std::string& chapter_name) {
    return "当前列表中没有题目，无法开始学习。\r\n" + EmptyListNote(filter, chapter_name) +
           "\r\n请选择其他单元、筛选条件或搜索内容。";
}

}  // namespace practice
