#pragma once
// Window handles: small integers handed out in creation order and never reused within a run, so
// a handle kept after its window died can never name a newer window by accident.

#include <cstdint>

namespace plat::ui {

using Hwnd = std::uint32_t;
inline constexpr Hwnd kNoWindow = 0;

// The Win32 parameter types, kept with their Win32 names so message code reads as usual.
using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

}  // namespace plat::ui
