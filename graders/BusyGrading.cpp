#include "graders/BusyGrading.h"

#include "app/Globals.h"
#include "graders/CCheckPoint.h"
#include "graders/OfficeDocuments.h"
#include "platform/ui/BusyWork.h"

namespace graders {

GradingEnd GradeUnderBusyBox(plat::ui::Hwnd owner, const std::string& text,
                             std::function<void()> grade) {
    const unsigned failed_starts = OfficeStartFailures();
    const plat::ui::BusyEnd end =
        plat::ui::RunBusy(owner, text, std::move(grade), [] { CancelOfficeDocuments(); });
    const bool not_started = OfficeStartFailures() != failed_starts;
    if (end == plat::ui::BusyEnd::Finished && !not_started) {
        return GradingEnd::Finished;
    }
    // The grading ended half way, or its office never started: what it appended is no verdict.
    Globals::s_arrCheckPoint.clear();
    if (not_started) {
        return GradingEnd::OfficeNotStarted;
    }
    ResumeOfficeDocuments();
    return GradingEnd::Cancelled;
}

}  // namespace graders
