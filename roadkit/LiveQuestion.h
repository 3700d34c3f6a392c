#pragma once
// The live question (Globals::s_pFrameMgr) as every practice road makes and ends it, whoever
// owns its frames: the main window's pages, or the player page beside it.

#include <memory>

#include "platform/ui/Message.h"
#include "platform/ui/Window.h"

class CFrameMgr;
class CTM;

namespace roadkit {

struct VisitAs;

struct QuestionSetup {
    plat::ui::Window* owner = nullptr;  // receives the question's messages
    // In an exam: the paper's record of the question; the question is graded as a test, without
    // help. Null outside an exam.
    CTM* exam_record = nullptr;
    bool auto_hint = false;  // step-by-step hints from the first frame (practice only)
};

// Sets up a question just made (test mode or help, hints, start time, owner) and makes it the
// live question, which Globals::s_pFrameMgr owns from then on.
CFrameMgr* MakeLiveQuestion(std::unique_ptr<CFrameMgr> q, const QuestionSetup& setup);

enum class StatusRow { Skip, Write };

// Ends the live question, if any: the main window's question timer stops, its visit row is
// written (and with StatusRow::Write, when the database is open, its record's status row), and
// it is deleted with its windows. No question is live afterwards. An exam's stage gives the
// row's operation id and result in `as`.
void CloseLiveQuestion(StatusRow status = StatusRow::Skip, const VisitAs* as = nullptr);

// The step-by-step hints of the live question's frame on when off, off when on; the last frame
// has none.
void ToggleStepHints();

// A key pressed on a practice page goes to the live question's key callback. True when the page
// must not handle it further: system keys, Enter and Esc (which would confirm or close it).
bool ForwardKeyToQuestion(const plat::ui::Message& msg);

// ForwardKeyToQuestion for the page that plays the question, which also keeps the browser's own
// keys (F1..F12, Ctrl shortcuts) from the page: they are the question's. True when the page must
// not handle the key further.
bool KeepKeyFromPlayerPage(const plat::ui::Message& msg);

}  // namespace roadkit
