/*
 * Takes one spreadsheet task from its code to its result items. RunExcelTask finds the task row
 * and folder, appends the first item, resolves and checks the answer file, opens the workbook and
 * passes an ExcelGrading to the task's item function. That function draws its items with Next()
 * and records each outcome with SetResult. The first item is appended before the file is looked
 * at, so that a missing or refused answer has an item to carry its message.
 */
#include "graders/spreadsheet/ExcelFrame.h"

#include <new>

#include "app/Globals.h"
#include "graders/AnswerFileGuard.h"
#include "graders/Dispatch.h"
#include "graders/OfficeDocuments.h"
#include "platform/base/Paths.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace graders::spreadsheet {

namespace {

// Folds only A to Z, whatever the locale; the bytes of a Chinese sheet name must match exactly.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

void ShowBox(const std::string& text) {
    plat::ui::MessageBox(Globals::s_hMainWnd, text, "", plat::ui::MB_OK);
}

}  // namespace

// Sheet() reads m_book, so m_book must stay declared before m_sheet. An unknown sheet name throws
// here, before the grader takes an item.
ExcelGrading::ExcelGrading(const ExcelTask& task, const ss::Workbook& book, CCheckPoint& first)
    : m_task(task), m_book(book), m_sheet(&Sheet(task.sheet)), m_first(&first) {}

CCheckPoint& ExcelGrading::Next() {
    ++m_number;
    if (m_number == 1) {
        return *m_first;
    }
    // Item numbers start at 1 and the array at 0, so item 2 reads points[1]; an item beyond the
    // sixth gets 0 points.
    int points = m_number <= int(m_task.points.size()) ? m_task.points[m_number - 1] : 0;
    return AppendItem(m_task.code, m_number, points);
}

const ss::Worksheet& ExcelGrading::Sheet(std::string_view name) const {
    const ss::Worksheets& sheets = m_book.Worksheets;
    for (int i = 1; i <= sheets.Count(); ++i) {
        if (SameIgnoringAsciiCase(sheets.Item(i).Name(), name)) {
            return sheets.Item(i);
        }
    }
    return sheets.Item(std::string(name));  // raises the office's "no such sheet"
}

void SetResult(CCheckPoint& item, bool passed, std::string_view pass, std::string_view failure) {
    item.m_bPassed = passed ? 1 : 0;
    item.m_strMessage = passed ? pass : failure;
}

int RunExcelTask(const std::string& root, int code, ExcelItems items) {
    const ExcelTask* task = FindExcelTask(code);
    const auto folder = TaskFolder(root, code);
    if (task == nullptr || !folder) {
        return 0;
    }
    CCheckPoint& first = AppendItem(code, 1, task->points[0]);
    std::string file(task->file);
    // The task table writes names with a leading separator; without it "\考试.xls" becomes the
    // relative "考试.xls".
    if (file.starts_with('\\')) {
        file.erase(0, 1);
    }
    const auto path = plat::paths::ResolveRelative(*folder, file);
    if (!path) {
        first.m_strMessage = "未检测到答案文件，本小节不得分";
        return 0;
    }
    if (auto refusal = RefuseAnswerFile(*folder, *path)) {
        first.m_strMessage = *refusal;
        return 0;
    }
    try {
        // The workbook is a copy the office made; it lives in this scope alone and closes on
        // every path out of it. The learner's file is only read.
        const std::unique_ptr<ss::Workbook> book = OfficeDocuments().OpenWorkbook(*path);
        // The grading keeps references to the task, the workbook and the first item, so it must
        // not outlive this block.
        ExcelGrading grading(*task, *book, first);
        items(grading);
    } catch (const plat::office::Error& e) {
        if (!GraderShowsError(e)) {
            // The paper's hand-in says it, once for all its tasks.
        } else if (e.kind() == plat::office::ErrorKind::Unavailable) {
            ShowBox("创建失败");
        } else {
            ShowBox(*e.what() != '\0' ? e.what() : "无法获取错误信息。");
        }
    } catch (const std::bad_alloc&) {
        ShowBox("内存不足。");
    }
    // The answer is 0 on success and failure alike; the outcome is carried by the items.
    return 0;
}

}  // namespace graders::spreadsheet
