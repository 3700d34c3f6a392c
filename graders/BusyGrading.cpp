#include "graders/BusyGrading.h"

#include "app/Globals.h"
#include "graders/CCheckPoint.h"
#include "graders/OfficeDocuments.h"
#include "platform/ui/BusyWork.h"

namespace graders {

bool GradeUnderBusyBox(plat::ui::Hwnd owner, const std::string& text, std::function<void()> grade) {
    const plat::ui::BusyEnd end =
        plat::ui::RunBusy(owner, text, std::move(grade), [] { CancelOfficeDocuments(); });
    if (end == plat::ui::BusyEnd::Finished) {
        return true;
    }
    // The grading ended half way: what it appended is no verdict.
    Globals::s_arrCheckPoint.clear();
    ResumeOfficeDocuments();
    return false;
}

}  // namespace graders
