/*
 * Gives the address field the shared control font, once the base class has created it.
 */
#include "engine/CIPAddressCtrlEx.h"

#include "engine/ControlFont.h"

int CIPAddressCtrlEx::OnCreate() {
    if (IpAddress::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}
