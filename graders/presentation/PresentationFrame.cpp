/*
 * Runs one presentation task from the answer file on disk to the recorded check points. The task's
 * table and folder are looked up first, then the answer file is screened and opened, and each
 * item's test runs in table order over the one opened presentation. Results go into check points
 * appended as the run proceeds, so the number of check points shows how far grading got.
 * Exceptions raised while opening or testing end the run and may lead to a message box; the return
 * value is 0 on every path.
 */
#include <exception>
#include <memory>
#include <optional>
#include <system_error>

#include "app/Globals.h"
#include "graders/AnswerFileGuard.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "graders/OfficeDocuments.h"
#include "graders/presentation/PresentationTable.h"
#include "platform/base/Paths.h"
#include "platform/office/Error.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace graders::presentation {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> AnswerFile(const fs::path& folder, std::string_view name) {
    // A name that does not resolve, a missing file and a directory all give an empty result; the
    // error code overload reports file system trouble without throwing.
    auto file = plat::paths::ResolveRelative(folder, name);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) {
        return std::nullopt;
    }
    return file;
}

std::string ErrorText(const std::exception& error) {
    const auto* office = dynamic_cast<const plat::office::Error*>(&error);
    if (office && office->kind() == plat::office::ErrorKind::Unavailable) {
        return std::string(kNoOfficeText);
    }
    // Only an office error's own text is shown; another exception gets the general text, as does
    // an office error with an empty one.
    const std::string text = office ? office->what() : "";
    return text.empty() ? std::string(kNoErrorText) : text;
}

}  // namespace

int RunPresentationTask(const std::string& root, int code, plat::office::DocumentSource& office) {
    const PresentationTask* task = FindPresentationTask(code);
    const auto folder = TaskFolder(root, code);
    if (!task || !folder) {
        return 0;
    }
    // Item 1 is appended before the file is looked at, so a refusal or a missing answer has a
    // check point to carry its message. This needs a table with at least one item.
    CCheckPoint* point = &AppendItem(code, 1, task->items.front().points);
    if (const auto named = plat::paths::ResolveRelative(*folder, task->answer)) {
        if (auto refusal = RefuseAnswerFile(*folder, *named)) {
            point->m_strMessage = *refusal;
            return 0;
        }
    }
    const auto file = AnswerFile(*folder, task->answer);
    if (!file) {
        point->m_strMessage = kNoAnswerText;
        return 0;
    }
    std::optional<std::string> failure;
    try {
        // The presentation lives in this block only: whatever ends it, it is closed before a
        // box is shown and nothing of it outlives the call. The file itself is only read.
        const std::unique_ptr<plat::office::Presentation::Presentation> presentation =
            office.OpenPresentation(*file);
        int number = 0;
        for (const PresentationItem& item : task->items) {
            // Item 1 already exists, so appending starts with the second. Appending just before
            // each test keeps items after a raised error out of the result.
            if (++number > 1) {
                point = &AppendItem(code, number, item.points);
            }
            if (item.test(*presentation)) {
                point->m_bPassed = 1;
                point->m_strMessage = item.pass;
            } else {
                point->m_strMessage = item.failure;
            }
        }
    } catch (const std::exception& error) {
        if (GraderShowsError(error)) {
            failure = ErrorText(error);  // the item under way stays failed, without a text
        }
    }
    if (failure) {
        plat::ui::MessageBox(Globals::s_hMainWnd, *failure, "",
                             plat::ui::MB_OK | plat::ui::MB_ICONWARNING);
    }
    return 0;
}

}  // namespace graders::presentation
