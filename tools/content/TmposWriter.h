#pragma once
// Writes db/tmpos.dat: one line "id:x,y" per question, the shift added to every pointer position
// of that question's demonstration.

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct TmposLine {
    int tmid = 0;
    int x = 0;
    int y = 0;
};

class TmposWriter {
public:
    static std::string Text(const std::vector<TmposLine>& lines);
    // Writes <program folder>/db/tmpos.dat.
    static bool Write(const std::filesystem::path& program_folder,
                      const std::vector<TmposLine>& lines);
};

}  // namespace content
