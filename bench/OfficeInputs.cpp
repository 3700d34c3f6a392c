#include "bench/OfficeInputs.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace bench {

ScratchFolder::ScratchFolder(const char* stem) {
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    path_ = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

bool RunFixtureScripts(const fs::path& out, std::initializer_list<const char*> scripts,
                       const char* bench) {
    const fs::path source(VESTRO_SOURCE_DIR);
    std::string command = "/usr/bin/python3 '" +
                          (source / "tests/support/office_fixtures.py").string() + "' '" +
                          out.string() + "'";
    for (const char* script : scripts) {
        command += " '" + (source / "tests/fixtures/office" / script).string() + "'";
    }
    command += " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "%s: %s failed\n", bench, command.c_str());
        return false;
    }
    return true;
}

}  // namespace bench
