#pragma once
// The IP-address field as a question control: no slots of its own, the shared control font,
// and a run-time class record naming it. Made for the current question with
// NewQuestionWnd<CIPAddressCtrlEx>(); it dies with the question.

#include <cstddef>

#include "platform/ui/IpAddress.h"

class CIPAddressCtrlEx : public plat::ui::IpAddress {
public:
    // What the class says of itself at run time: its name, the size of its objects (those of
    // the base control, as it adds no members) and its base.
    struct RuntimeClass {
        const char* name;
        std::size_t object_size;
        const char* base_name;
    };
    static constexpr RuntimeClass kRuntimeClass{"CIPAddressCtrlEx", sizeof(plat::ui::IpAddress),
                                                "CIPAddressCtrl"};
    virtual const RuntimeClass& GetRuntimeClass() const { return kRuntimeClass; }

protected:
    int OnCreate() override;
};
