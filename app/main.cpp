// The trainer's entry point.

#include <cstdio>
#include <filesystem>

#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path home = plat::paths::ProgramFolder(argc, argv);
    fs::path cfg = home / "cfg.ini";
    if (!fs::exists(cfg)) {
        std::fprintf(stderr, "vestro: no cfg.ini in the program folder %s\n", home.c_str());
        return 1;
    }
    std::printf("vestro: program folder %s\n", home.c_str());
    std::printf("vestro: cfg.ini UseDB=%d\n", plat::ReadIniInt(cfg, "Settings", "UseDB", 0));
    return 0;
}
