#pragma once
// The question factory: turns a question id into a live question. It makes the question class
// of the id, makes it current (Globals::s_pFrameMgr), binds it to its catalogue record and its
// owner, extracts its pack, reads its course file into frame records and builds one hidden
// frame window per frame at (x, y) in the owner. No frame is current yet: the caller sets the
// start time and the mode, then shows frame 1.
//
// Ids outside 1001..1400, and ids whose class is not registered, make nothing: the answer is
// null and the current question is left alone.

#include <functional>
#include <memory>

class CFrameMgr;
namespace plat::ui {
class Window;
}

inline constexpr int kFirstQuestionId = 1001;
inline constexpr int kLastQuestionId = 1400;

// Registers the class of question `id` (replacing an earlier one); an empty creator removes it.
// `judges` tells whether the class judges the learner's work, so that the question can be
// finished (empty: it does); an empty template only shows its frames.
void RegisterQuestionClass(int id, std::function<CFrameMgr*()> create,
                           std::function<bool()> judges = {});

// Whether question `id` has a class that judges the learner's work: false without a class and
// for an empty template.
bool QuestionCanBeFinished(int id);

std::unique_ptr<CFrameMgr> CreateQuestion(plat::ui::Window* owner, int x, int y, int show_help,
                                          int id);
