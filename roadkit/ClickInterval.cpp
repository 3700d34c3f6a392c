/*
 * Measures the seconds since the last accepted click; a refused click leaves that time unchanged,
 * so repeated clicking cannot prolong the wait.
 */
#include "roadkit/ClickInterval.h"

#include <cstdint>

#include "app/Globals.h"
#include "platform/base/Clock.h"

namespace roadkit {

bool AcceptNavigationClick() {
    const std::int64_t now = Globals::Clock().WallTime();
    const std::int64_t since = now - Globals::s_tmLastClick;
    if (since >= 0 && since < Globals::s_nClickInterval) {
        return false;
    }
    Globals::s_tmLastClick = now;
    return true;
}

}  // namespace roadkit
