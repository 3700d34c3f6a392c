#pragma once
// Helpers of the office tests: private folders, the stored documents, processes.

#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifndef VESTRO_OFFICE_CORPUS_DIR
#error "declare the test binary with vestro_test(<target> OFFICE_CORPUS ...)"
#endif

namespace office_test {

// A private folder, removed with everything in it at the end of the scope.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "office-test-XXXXXX");
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A document the build stored from the flat files of tests/platform/office/fixtures.
inline std::filesystem::path Stored(const std::string& name) {
    return std::filesystem::path(VESTRO_OFFICE_CORPUS_DIR) / name;
}

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(VESTRO_SOURCE_DIR) / "tests/platform/office/fixtures" / name;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// True while `pid` runs (a zombie does not count).
inline bool Alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return false;
    }
    std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

}  // namespace office_test
