#pragma once
// Writes one generated page into the resource folder: every line is UTF-8 here and goes to the
// file in GBK as the page's literal has it (its own CR LF). A page that cannot be created is
// reported by the caller; nothing is navigated then. A page that could not be written whole (a
// full disk, a failing device) is removed, so that nothing shows it in part, and the learner is
// told which page it was.

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

class PageWriter {
public:
    // <program folder>/<resource folder>/<name>
    explicit PageWriter(std::string_view name);
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    // Creates (or empties) the file; false when it cannot be created.
    bool Open();
    void Line(std::string_view text);
    // The standard footer of the program's pages (Globals::WriteFooter).
    void Footer();
    // False when a write failed (the file is then gone and the learner told).
    bool Close();

    const std::filesystem::path& path() const { return path_; }

private:
    void Failed();

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool ok_ = true;
    std::error_code error_;     // why a write failed, once one has
    std::error_code injected_;  // the failure a test asked for (plat::SetWriteFailureProbe)
};
