#pragma once
// Writes the question catalogue: tagged lines of every kind the loader reads, joined with CR LF,
// in GBK, and enciphered into db/main.dll with the installation's data-file key.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace content {

// An operation or real-task question ("tm" line).
struct QuestionLine {
    int tmid = 0;
    int leix = 0;  // question type; see write_leix
    int kmid = 7;
    int zjid = 1;
    int zsdid = 1;
    int diff = 0;
    int enabled = 1;  // written as "<disabled:"; 0 leaves the question out
    int jifen = 1;
    std::string zsddesc;
    std::string tmdesc;  // the last tag of the line: it may hold '>'
    bool write_leix = true;
};

// An objective question ("wzt" line).
struct ObjectiveLine {
    int tmid = 0;
    int leix = 1;
    int kmid = 7;
    int zjid = 1;
    int zsdid = 1;
    int diff = 0;
    int enabled = 1;
    int jifen = 1;
    std::string zsddesc;
    std::string tmdesc;
    std::string options;  // option texts separated by "&nbsp;"
    std::string answer;
    int fscore = 2;
    int pscore = 1;
};

class CatalogueWriter {
public:
    CatalogueWriter& Subject(int id, const std::string& name, int version = 1);
    CatalogueWriter& Chapter(int kmid, int zjid, const std::string& name);
    CatalogueWriter& Point(int kmid, int zjid, int id, int require, const std::string& desc);
    CatalogueWriter& Question(const QuestionLine& q);
    CatalogueWriter& Objective(const ObjectiveLine& q);
    CatalogueWriter& Video(int kmid, int zjid, const std::string& file_name, int length, int jifen,
                           const std::string& desc);
    // A real-task paper; `tms` is the comma-separated list of grader codes ("" for none).
    CatalogueWriter& RealTaskPaper(int kmid, int testid, const std::string& task_file,
                                   const std::string& tms);
    // A slot of a simulated ("test") or refined ("test_v") paper.
    CatalogueWriter& Slot(int kmid, int testid, int index, int tmid, bool refined = false);
    // Any line as it stands (UTF-8), for catalogues with odd or damaged lines.
    CatalogueWriter& Raw(const std::string& line);

    const std::vector<std::string>& Lines() const { return m_lines; }
    // The chapters written, as id and name, in order.
    const std::vector<std::pair<int, std::string>>& Chapters() const { return m_chapters; }
    std::string Text() const;     // UTF-8, CR LF after every line
    std::string GbkText() const;  // as the file holds it once deciphered
    // Writes <program folder>/db/main.dll; false when it cannot be written.
    bool WriteEnciphered(const std::filesystem::path& program_folder) const;

private:
    std::vector<std::string> m_lines;
    std::vector<std::pair<int, std::string>> m_chapters;
};

}  // namespace content
