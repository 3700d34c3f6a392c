/*
 * Defines the two menu-lookup callbacks, both empty until something assigns them.
 */
#include "app/Globals.h"

std::function<CMenu_OrvixOfficeMain*()> Globals::s_pfnGetCurrentMenu;
std::function<CTbXPSMenu*()> Globals::s_pfnGetStartMenu;
