/*
 * Prepares the office benchmarks' input files and removes them afterwards. RightAnswers owns a
 * ScratchFolder, has the Python helper write the named tasks' documents into a fixtures folder
 * there, then copies each task's right answer into an exam root beside it. The scratch folder has
 * to exist before the scripts run, and its destructor takes fixtures and exam root away together.
 */
#include "bench/OfficeInputs.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace bench {

namespace {

// Runs the fixture scripts through tests/support/office_fixtures.py, each task's documents into
// `out`/<task>; their output is dropped. False, with the command on stderr, when they fail.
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

}  // namespace

ScratchFolder::ScratchFolder(const char* stem) {
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and not a
    // temporary.
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    path_ = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a file that cannot be deleted does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

RightAnswers::RightAnswers(const char* stem, std::initializer_list<const char*> scripts,
                           const char* bench)
    : scratch_(stem), root_(scratch_.path() / "Exam") {
    const fs::path fixtures = scratch_.path() / "fixtures";
    ok_ = RunFixtureScripts(fixtures, scripts, bench);
    for (const char* script : scripts) {
        // The script's name without folder and extension is the task: word/word2003_02.py gives
        // word2003_02.
        const std::string task = fs::path(script).stem().string();
        fs::create_directories(root_ / task);
        std::error_code ec;
        fs::copy(fixtures / task / "right", root_ / task,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
}

}  // namespace bench
