#pragma once
// The office documents the graders read (every office family): Globals::s_pOfficeDocuments when
// a test set it, else the program's office (one converter, started at the first document).

#include <exception>

#include "platform/office/DocumentSource.h"

namespace graders {

plat::office::DocumentSource& OfficeDocuments();

// From any thread while a grading runs: ends the program's office at once, and every document
// fails as cancelled (ErrorKind::Cancelled) until ResumeOfficeDocuments.
void CancelOfficeDocuments();
void ResumeOfficeDocuments();

// How many documents the graders could not read for a reason that says nothing of the learner's
// answer, so far: the office did not start (ErrorKind::NotStarted), or did not read the document
// in time (ErrorKind::Timeout). A grading during which either grew has no verdict. From any
// thread.
struct UnreadDocuments {
    unsigned not_started = 0;
    unsigned timed_out = 0;
};
UnreadDocuments UnreadOfficeDocuments();

// While it lives, on its thread, a paper is graded: a task's grader says nothing of a document
// that the office did not start for or did not read in time, since the paper's hand-in says it
// once for all its tasks (which could not be read, and that the paper stays open).
class PaperGradingScope {
public:
    PaperGradingScope();
    ~PaperGradingScope();
    PaperGradingScope(const PaperGradingScope&) = delete;
    PaperGradingScope& operator=(const PaperGradingScope&) = delete;
};

// Whether a task's grader shows `error` in a box of its own: always, but for a document unread
// for a reason that says nothing of the answer while a paper is graded on this thread.
bool GraderShowsError(const std::exception& error);

}  // namespace graders
