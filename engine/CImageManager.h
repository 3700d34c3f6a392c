#pragma once
// An empty object of the control family, kept for the scripts that name it. It registers
// nowhere.

#include "engine/CObject.h"

class CImageManager : public CObject {
public:
    CImageManager() = default;
    ~CImageManager() override = default;
};
