#pragma once
// The four information pages (software introduction, exam introduction, syllabus, frequently
// asked questions): their files, titles and pictures, the frame they share with its left
// navigation, and the fixed texts of their scroll boxes.

#include <string>

namespace stats {

enum class InfoPage { SoftIntro, ExamIntro, Syllabus, Faq };

struct InfoPageKind {
    const char* short_name;  // "rjjs": names its element, file, title and pictures
    const char* file;        // in the resource folder
    const char* title;       // the screen's name in the header bar
};
const InfoPageKind& KindOf(InfoPage page);

// Writes the page with `content` in its scroll box; false when the file could not be created
// (the learner has been told). `path` receives the file written.
bool WriteInfoPage(InfoPage page, const std::string& content, std::string& path);

// The scroll boxes' texts. The software introduction names the trainer by `product_title`.
std::string SoftIntroText(const std::string& product_title);
std::string ExamIntroText();
std::string FaqText();
// The syllabus of the subject `code`; empty for a code that has none.
std::string SyllabusText(int code);

// A section heading and a text block of the information pages.
std::string SectionHeading(const std::string& text);
std::string TextBlock(int kind, const std::string& html);  // kind 1 or 2

}  // namespace stats
