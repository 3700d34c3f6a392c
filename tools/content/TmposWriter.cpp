#include "tools/content/TmposWriter.h"

#include <string>
#include <system_error>

#include "platform/base/AtomicFile.h"

namespace content {

std::string TmposWriter::Text(const std::vector<TmposLine>& lines) {
    std::vector<std::string> text;
    for (const TmposLine& line : lines) {
        text.push_back(std::to_string(line.tmid) + ":" + std::to_string(line.x) + "," +
                       std::to_string(line.y));
    }
    return plat::JoinCrLf(text);
}

bool TmposWriter::Write(const std::filesystem::path& program_folder,
                        const std::vector<TmposLine>& lines) {
    std::error_code ec;
    std::filesystem::create_directories(program_folder / "db", ec);
    return plat::ReplaceFile(program_folder / "db" / "tmpos.dat", Text(lines));
}

}  // namespace content
