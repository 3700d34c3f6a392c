/*
 * Reads one exam flag from cfg.ini, passing the fallback as text so both cases parse alike.
 */
#include "exam/TestOptions.h"

#include "app/Globals.h"
#include "platform/base/IniFile.h"

namespace exam {

bool TestOption(const char* key, bool fallback) {
    return plat::AtoI(plat::ReadIniString(Globals::ExePath() / "cfg.ini", "Test", key,
                                          fallback ? "1" : "0")) != 0;
}

}  // namespace exam
