#pragma once
// Puts the program's Globals back to the state of a program that has not started: no database,
// no catalogue, no start-up or footer state, no demonstration, no program folder or run id.

#include "app/Globals.h"

namespace test_support {

inline void ResetProgramGlobals() {
    Globals::CloseConnection();
    Globals::s_pConnection.reset();
    Globals::FreeCatalogue();
    Globals::ResetStartupState();
    Globals::ResetFooterForTest();
    Globals::s_bDemoRunning = 0;
    Globals::s_strExePath.clear();
    Globals::s_strSessionId.clear();
}

}  // namespace test_support
