#pragma once
// What the office benchmarks' inputs share: a scratch folder of their own, removed at the end,
// and the documents the tasks' fixture scripts write with LibreOffice.

#include <filesystem>
#include <initializer_list>

namespace bench {

// A new folder under the temporary folder, named `stem` and a unique ending; removed with all
// in it when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* stem);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs the fixture scripts (paths below the source tree's tests/fixtures/office) through
// tests/support/office_fixtures.py, each task's documents into `out`/<task>; the scripts'
// output is dropped. False, with the command on stderr after `bench`'s name, when they fail.
bool RunFixtureScripts(const std::filesystem::path& out, std::initializer_list<const char*> scripts,
                       const char* bench);

}  // namespace bench
