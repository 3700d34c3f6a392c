#pragma once
// What the office benchmarks' inputs share: a scratch folder of their own, removed at the end,
// and the right answers the tasks' fixture scripts write with LibreOffice.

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

// The right answers of the tasks whose fixture scripts are named (paths below the source tree's
// tests/fixtures/office), written once with LibreOffice in a scratch folder and laid out as an
// exam root: root()/<task> holds the task's right answer. A failure is told on stderr after
// `bench`'s name and leaves ok() false.
class RightAnswers {
public:
    RightAnswers(const char* stem, std::initializer_list<const char*> scripts, const char* bench);

    const std::filesystem::path& folder() const { return scratch_.path(); }  // the scratch folder
    const std::filesystem::path& root() const { return root_; }
    bool ok() const { return ok_; }

private:
    ScratchFolder scratch_;
    std::filesystem::path root_;
    bool ok_ = false;
};

}  // namespace bench
