#pragma once
// The finders of the current question's simulated menus under the names the question scripts
// know them by. They are Globals' members (Globals::s_pfnGetCurrentMenu, s_pfnGetStartMenu):
// a script that places a menu stores a function answering that menu while its frame is current.

#include <functional>

#include "app/Globals.h"

class CMenu_OrvixOfficeMain;
class CTbXPSMenu;

inline std::function<CMenu_OrvixOfficeMain*()>& g_pfnGetCurrentMenu = Globals::s_pfnGetCurrentMenu;
inline std::function<CTbXPSMenu*()>& g_pfnGetStartMenu = Globals::s_pfnGetStartMenu;
