#pragma once
// The lesson list page beside the main window (.video.htm): a row per lesson with how far it has
// been listened to, the start field "seq" and the buttons 开始听课 and 软件使用说明. Each row's
// index in "videotable" is its lesson's section in the playlist, the header being row 0, and a
// click on a row puts that index into "seq".

#include <string>
#include <vector>

class CVideo;

namespace video {

// The lesson's number: the part of its file name between the first and the last full stop
// ("2.3.wmv" → "3", "a.b.c.wmv" → "b.c"); empty with fewer than two full stops.
std::string LessonNumber(const std::string& file_name);

// The lessons of chapter `chapter` (0: every lesson), in list order.
std::vector<CVideo*> LessonsOfChapter(const std::vector<CVideo*>& all, int chapter);

// The section a start asks for: `start` when it lies in 1..count, else 1.
int SectionToStart(int start, int count);

// The page of `lessons` for a main window whose saved rectangle is `saved_height` high.
std::string VideoListPage(const std::vector<CVideo*>& lessons, int saved_height);

}  // namespace video
