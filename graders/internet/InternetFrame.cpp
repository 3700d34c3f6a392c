/*
 * Grades what was saved into a task folder, one table item at a time. RunInternetTask appends a
 * check point for each item and passes it to Evaluate, which marks it passed or sets a failure
 * text. Most kinds need only a file's existence; a Text item also has its file opened by
 * FirstLineOfText and turned into UTF-8 by Decode, so that it can be compared with the table's
 * sentence.
 */
#include <fstream>
#include <system_error>

#include "app/Globals.h"
#include "graders/AnswerFileGuard.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "graders/internet/InternetTable.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace graders::internet {

namespace fs = std::filesystem;

namespace {

// A saved text that large is no answer; reading stops there.
constexpr std::size_t kMaxTextBytes = 16u << 20;

bool Exists(const fs::path& folder, std::string_view rel) {
    return plat::paths::ResolveRelative(folder, rel).has_value();
}

// Byte-order marks are tried first and cut off, so they never become part of the first line. Valid
// UTF-8 is tested before GBK because the lossy GBK conversion reports no failure to fall back
// from.
std::string Decode(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return std::string(bytes.substr(3));
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return plat::text::from_utf16le_lossy(bytes.substr(2));
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return plat::text::from_utf16be_lossy(bytes.substr(2));
    }
    if (plat::text::is_utf8(bytes)) {
        return std::string(bytes);
    }
    return plat::text::from_gbk_lossy(bytes);
}

void Evaluate(const fs::path& folder, const InternetItem& item, CCheckPoint& point) {
    auto pass = [&] {
        point.m_bPassed = 1;
        point.m_strMessage = item.pass;
    };
    switch (item.kind) {
        case InternetItem::Kind::Saved:
            if (Exists(folder, item.path)) {
                pass();
            } else if (item.other.empty() || !Exists(folder, item.other)) {
                point.m_strMessage = item.failure;
            }
            return;
        case InternetItem::Kind::Page: {
            // For "\考题\libai" this looks for libai.htm, then libai.html if other is not empty; its
            // wording does not matter.
            const std::string base(item.path);
            if (Exists(folder, base + ".htm") ||
                (!item.other.empty() && Exists(folder, base + ".html"))) {
                pass();
            } else {
                point.m_strMessage = item.failure;
            }
            return;
        }
        case InternetItem::Kind::Text: {
            auto file = plat::paths::ResolveRelative(folder, item.path);
            if (!file) {
                point.m_strMessage = item.missing;
                return;
            }
            // This must stay ahead of FirstLineOfText, which opens the file.
            if (auto refusal = RefuseAnswerFile(folder, *file)) {
                point.m_strMessage = *refusal;
                return;
            }
            auto line = FirstLineOfText(*file);
            if (!line) {
                return;  // there, but not readable: failed without a text
            }
            // The sentence may stand anywhere in the line. An empty file gives an empty line and
            // fails here.
            if (line->find(item.other) != std::string::npos) {
                pass();
            } else {
                point.m_strMessage = item.failure;
            }
            return;
        }
    }
}

}  // namespace

std::optional<std::string> FirstLineOfText(const fs::path& file) {
    std::error_code ec;
    // Keeps out folders, and pipes, whose opening could block.
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const auto size = fs::file_size(file, ec);
    // If the size cannot be told, the buffer takes the full limit and is trimmed after reading.
    std::string bytes(ec ? kMaxTextBytes : std::min<std::uintmax_t>(size, kMaxTextBytes), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets only eofbit and failbit, so bad() alone marks a real
    // read error.
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::string text = Decode(bytes);
    // "ab\r\ncd" is cut to 2 characters; without a line end find_first_of gives npos and min keeps
    // the whole text.
    text.resize(std::min(text.find_first_of("\r\n"), text.size()));
    return text;
}

int RunInternetTask(const std::string& root, int code) {
    const auto folder = TaskFolder(root, code);
    if (!folder) {
        return 0;
    }
    int number = 0;
    for (const InternetItem& item : InternetItems(code)) {
        Evaluate(*folder, item, AppendItem(code, ++number, item.points));
    }
    return 0;
}

}  // namespace graders::internet
