#pragma once
// The two flags of one hint line (one method of a frame) of the question being worked, as the
// method records read and set them.

#include <cstdint>

struct HintLineFlags {
    std::int32_t* done = nullptr;    // the method has been used
    std::int32_t* stored = nullptr;  // the method's record exists (written, or found at load)
};
