#pragma once
// The program-wide state and its shared services. A class with static members only: no
// instance is ever made. Each subsystem adds its members in its own block below, and defines
// them in a Globals<Topic>.cpp of its own.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat {
class Clock;
}

class Globals {
public:
    Globals() = delete;

    // ---- Program folder and names (GlobalsCore.cpp) ----
    static std::string s_strExePath;      // program folder, no trailing separator
    static std::string s_strResDir;       // "resource"
    static std::string s_strProductName;  // "Lomarin"
    static std::int32_t s_nKmCode;        // 7
    static std::int32_t s_nDataVersion;   // 20150402, replaced by cfg.ini [Version] SoftVer
    static std::int32_t s_nUpdaterVersion;
    static std::string s_strSessionId;    // the run id "vq%04d%02d%02d-%02d%02d%02d"

    // The program folder as a path, and the system's logical backslash paths built on it.
    static std::filesystem::path ExePath();
    static std::filesystem::path ResPath();                      // <program folder>/resource
    static std::filesystem::path PathOf(const std::string& logical);  // under the program folder

    // The clock the program runs on (real in the program, manual in tests). Never null.
    static plat::Clock& Clock();
    static void SetClock(plat::Clock* clock);  // nullptr restores the real clock

    static const char* GetSubjectKey();
    static const char* GetSubjectName();

    // ---- Trace log (GlobalsLog.cpp) ----
    static void ResetLog(const char* text);
    static void WriteLog(const char* text);
};
