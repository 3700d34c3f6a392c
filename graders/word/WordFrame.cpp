/*
 * Runs one Word task from its code to its finished check points. RunWordTask finds the task,
 * appends item 1, checks and opens the answer file, and lets GradeDocument judge the items in
 * order. The items share a WordContext, which carries the open document, its first table where one
 * is asked for, and the scope that owns every document opened on the way. Item 1 must exist before
 * the file is looked at, because it carries the message when there is nothing to grade.
 */
#include "graders/word/WordFrame.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "app/Globals.h"
#include "graders/AnswerFileGuard.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "graders/OfficeDocuments.h"
#include "platform/base/Paths.h"
#include "platform/office/Error.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace graders::word {

Word::Document& DocumentScope::Open(const std::filesystem::path& file) {
    // A reference to the document is handed out, not to the element of m_open, so opening a second
    // document leaves the first reference usable.
    m_open.push_back(m_source.OpenDocument(file));
    return *m_open.back();
}

// Paragraphs count from 1 and both ends are included. A `last` of 0 means the end of the document:
// Stretch(2) on six paragraphs covers 2 to 6.
Word::Range WordContext::Stretch(int first, int last) const {
    Word::Paragraphs paragraphs = doc.Paragraphs();
    Word::Range range = paragraphs.Item(first).Range();
    range.SetEnd(paragraphs.Item(last == 0 ? paragraphs.Count() : last).Range().End());
    return range;
}

Word::Document* WordContext::OpenOther(std::string_view name, CCheckPoint& item) {
    auto file = plat::paths::Resolve(folder, name);
    if (file) {
        // The refusal comes before the file test and before any opening, so a refused file gives
        // its own message and never reaches Word.
        if (auto refusal = RefuseAnswerFile(folder, *file)) {
            Verdict(item, false, "", *refusal);
            return nullptr;
        }
    }
    std::error_code ec;
    // With the error_code overload a file system failure counts as a missing file instead of
    // throwing.
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        Verdict(item, false, "", kNoAnswer);
        return nullptr;
    }
    return &scope.Open(*file);
}

void Verdict(CCheckPoint& item, bool passed, std::string_view pass, std::string_view fail) {
    item.m_bPassed = passed ? 1 : 0;
    item.m_strMessage = std::string(passed ? pass : fail);
}

const std::vector<WordTask>& WordTasks() {
    // Built on the first call and never changed afterwards, so the pointers FindWordTask returns
    // stay valid for the life of the program.
    static const std::vector<WordTask> tasks = [] {
        std::vector<WordTask> all;
        for (auto part : {TableTasks(), LayoutTasks(), EditingTasks(), TypingTasks()}) {
            for (WordTask& task : part) {
                all.push_back(std::move(task));
            }
        }
        std::sort(all.begin(), all.end(),
                  [](const WordTask& a, const WordTask& b) { return a.code < b.code; });
        return all;
    }();
    return tasks;
}

const WordTask* FindWordTask(int code) {
    for (const WordTask& task : WordTasks()) {
        if (task.code == code) {
            return &task;
        }
    }
    return nullptr;
}

namespace {

void ShowFailure(const std::string& text) {
    plat::ui::MessageBox(Globals::s_hMainWnd, text.empty() ? std::string(kNoErrorText) : text, "",
                         plat::ui::MB_OK | plat::ui::MB_ICONWARNING);
}

// The items inside the guard. Answers normally when grading ended, whether or not every item
// was appended.
void GradeDocument(const WordTask& task, WordContext& ctx, CCheckPoint& first) {
    // On success this also sets ctx.table, which the later items rely on. On failure it writes to
    // item 1, whichever moment the test runs at.
    auto tableTest = [&] {
        if (ctx.doc.Tables().Count() == 0) {
            Verdict(first, false, "", kNoTable);
            return false;
        }
        ctx.table = ctx.doc.Tables().Item(1);
        return true;
    };
    if (task.table == TableTest::BeforeItems && !tableTest()) {
        return;
    }
    task.items.front().check(ctx, first);
    // Item 1 has been judged by now, so a missing table replaces the verdict it just received, and
    // no further item is appended.
    if (task.table == TableTest::AfterItem1 && !tableTest()) {
        return;
    }
    for (std::size_t i = 1; i < task.items.size(); ++i) {
        // Each item is appended just before its check: index 1 becomes item 2. If a check raises,
        // the items after it do not appear in the results.
        CCheckPoint& item = AppendItem(task.code, int(i) + 1, task.items[i].points);
        task.items[i].check(ctx, item);
    }
}

}  // namespace

int RunWordTask(const std::string& root, int code, plat::office::DocumentSource& source) {
    const WordTask* task = FindWordTask(code);
    if (task == nullptr) {
        return 0;
    }
    auto folder = TaskFolder(root, code);
    if (!folder) {
        return 0;
    }
    // The two returns above leave no check point at all. From here on a failure has item 1 to hold
    // its message.
    CCheckPoint& first = AppendItem(code, 1, task->items.front().points);
    auto answer = plat::paths::Resolve(*folder, task->answer);
    if (answer) {
        if (auto refusal = RefuseAnswerFile(*folder, *answer)) {
            first.m_strMessage = *refusal;
            return 0;
        }
    }
    std::error_code ec;
    if (!answer || !std::filesystem::is_regular_file(*answer, ec)) {
        first.m_strMessage = std::string(kNoAnswer);
        return 0;
    }
    // Everything from the open on is guarded: a failure of the office or of a read ends the
    // grading with one box, the item in hand kept as it stands. The scope closes every
    // document on every path.
    DocumentScope scope(source);
    try {
        WordContext ctx{scope.Open(*answer), std::nullopt, *folder, scope};
        GradeDocument(*task, ctx, first);
    } catch (const plat::office::Error& e) {
        // The documents are closed before the box appears, so none stays open while it waits for
        // the user.
        scope.CloseAll();
        if (GraderShowsError(e)) {
            ShowFailure(e.what());
        }
    } catch (const std::exception&) {
        scope.CloseAll();
        ShowFailure("");
    }
    return 0;
}

}  // namespace graders::word
