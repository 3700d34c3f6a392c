#pragma once
// The rows of the paper lists: one list item per paper on the hall and on the history page, with
// its last exam time, its best score, its last attempt's wrong count and its buttons.

#include <cstdint>
#include <string>

class CTest;

namespace exam {

// The hall's best score: the stored score when above 0, raised by any higher attempt.
int HallBestScore(const CTest& paper);
// What the hall says of a paper's score: "暂无成绩" for a paper never handed in, "不计分" when
// its last attempt was not scored (the answer looked at), else its best score in points.
std::string HallScore(const CTest& paper);
// The history page's best score: the highest attempt, 0 without attempts.
int HistoryBestScore(const CTest& paper);
// The wrong count of the last attempt, 0 without attempts.
int LastWrongCount(const CTest& paper);
// The local "%02d-%02d %02d:%02d" (month, day, hour, minute) of a time.
std::string MonthDayTime(std::int64_t t);
// "最后考试时间：..." with the local "%02d-%02d %02d:%02d" of `last_change`, or "您还未考试！"
// when the paper was never handed in.
std::string LastExamLine(std::int64_t last_change);

// The hall's list item of a paper of kind 0, 3 or 4.
std::string HallRow(const CTest& paper);
// The history page's list item of a random paper, under the name its score page gives it.
std::string HistoryRow(const CTest& paper);

}  // namespace exam
