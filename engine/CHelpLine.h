#pragma once
// One hint line of a frame, which stands for one method of doing the frame's step (line k is
// method k).

#include <cstdint>
#include <string>

#include "engine/CObject.h"
#include "platform/gfx/Color.h"

class CHelpLine : public CObject {
public:
    plat::Color m_crColor = 0;
    std::string m_strText;       // may hold markup
    std::int32_t m_bDone = 0;    // the method has been used
    std::int32_t m_bStored = 0;  // its tb_st_tmmethod row exists (written now or found at load)
};
