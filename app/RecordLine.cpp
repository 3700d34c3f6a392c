#include "app/RecordLine.h"

#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

std::optional<std::string> RecordLine::Text(std::string_view opening) const {
    std::size_t at = m_line.find(opening);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t start = at + opening.size();
    std::size_t close = m_line.find('>', at);
    if (close == std::string_view::npos) {
        return std::string();
    }
    return std::string(m_line.substr(start, close - start));
}

std::optional<std::int32_t> RecordLine::Number(std::string_view opening) const {
    std::optional<std::string> text = Text(opening);
    if (!text) {
        return std::nullopt;
    }
    return plat::AtoI(*text);
}

std::optional<std::vector<std::string>> ReadRecordFile(const std::string& name) {
    std::optional<std::string> bytes = plat::ReadFile(Globals::ResPath() / name);
    if (!bytes) {
        return std::nullopt;
    }
    std::vector<std::string> lines = plat::SplitLines(*bytes);
    for (std::string& line : lines) {
        line = plat::text::from_gbk_lossy(line);
    }
    return lines;
}

std::vector<std::string> ReadRecordFileBytes(const std::string& name) {
    std::optional<std::string> bytes = plat::ReadFile(Globals::ResPath() / name);
    return bytes ? plat::SplitLines(*bytes) : std::vector<std::string>();
}

std::error_code WriteRecordFile(const std::string& name, const std::vector<std::string>& lines,
                                const std::vector<std::string>& kept) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    try {
        text = plat::text::to_gbk(text);
    } catch (const plat::text::TextError&) {
        // Not UTF-8 somewhere: line by line, keeping the bytes of a line that is not.
        text.clear();
        for (const std::string& line : lines) {
            try {
                text += plat::text::to_gbk(line);
            } catch (const plat::text::TextError&) {
                text += line;
            }
            text += "\r\n";
        }
    }
    for (const std::string& line : kept) {
        text += line;
        text += "\r\n";
    }
    return plat::ReplaceFileOrError(Globals::ResPath() / name, text);
}
