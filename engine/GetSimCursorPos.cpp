#include "engine/GetSimCursorPos.h"

#include "app/Globals.h"
#include "platform/ui/Api.h"

int GetSimCursorPos(plat::Point* pt) {
    if (pt == nullptr) {
        return 1;
    }
    if (Globals::s_bDemoRunning.load() != 0) {
        *pt = Globals::s_ptDemoCursor.load();
    } else {
        plat::ui::GetCursorPos(pt);
    }
    return 1;
}
