#pragma once
// The pieces the three study reports share: the page .analysis.htm opened and closed with
// "文件创建失败!" when it cannot be made, its start, title and section headings, the login
// summary, the table cells, and the details blocks with their toggle script.

#include <string>

#include "stats/StudyQueries.h"

class PageWriter;
namespace plat::db {
class Connection;
}

namespace stats::report {

inline constexpr const char* kFile = ".analysis.htm";

// Creates the page; false after the message when it cannot be made.
bool Open(PageWriter& page);
// Closes it: its path, or empty after the message when writing failed.
std::string Finish(PageWriter& page);
// The html element, the report style sheet and the body.
void Start(PageWriter& page);
// The report's centred title, and a section heading in 黑体 of `size`.
void Title(PageWriter& page, const char* title);
void Section(PageWriter& page, const char* heading, const char* size);
// The two lines of the login summary; the first query runs before the title is written.
void LoginSummary(PageWriter& page, plat::db::Connection* db, const ErrorReport& error,
                  const char* title);
// A centred cell of `width` pixels.
std::string Cell(const std::string& text, int width = 100);
// The "详情" link of the details block `block` with its folding icon, and the script that
// shows or hides the block and swaps the icon of its row.
std::string Details(const std::string& block);
extern const char* const kToggleScript;

}  // namespace stats::report
