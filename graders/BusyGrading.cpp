#include "graders/BusyGrading.h"

#include "app/Globals.h"
#include "graders/CCheckPoint.h"
#include "graders/OfficeDocuments.h"
#include "platform/ui/BusyWork.h"

namespace graders {

GradingEnd GradeUnderBusyBox(plat::ui::Hwnd owner, const std::string& text,
                             std::function<void()> grade) {
    const UnreadDocuments before = UnreadOfficeDocuments();
    const plat::ui::BusyEnd end =
        plat::ui::RunBusy(owner, text, std::move(grade), [] { CancelOfficeDocuments(); });
    const UnreadDocuments after = UnreadOfficeDocuments();
    const bool not_started = after.not_started != before.not_started;
    const bool timed_out = after.timed_out != before.timed_out;
    if (end == plat::ui::BusyEnd::Finished && !not_started && !timed_out) {
        return GradingEnd::Finished;
    }
    // The grading ended half way, its office never started or a document was not read in time:
    // what it appended is no verdict.
    Globals::s_arrCheckPoint.clear();
    if (end == plat::ui::BusyEnd::Finished) {
        return not_started ? GradingEnd::OfficeNotStarted : GradingEnd::DocumentTimedOut;
    }
    ResumeOfficeDocuments();
    return GradingEnd::Cancelled;
}

}  // namespace graders
