/*
 * Reads tagged fields out of record lines, checks that a line consists of such fields, and moves
 * whole files between GBK on disk and UTF-8 in memory. RecordLine looks up one field at a time and
 * tolerates whatever surrounds it, while IsTaggedRecord walks the line from end to end and refuses
 * any stray text. Both expect UTF-8, which ReadRecordFile delivers; lines from ReadRecordFileBytes
 * are still GBK and belong in the `kept` argument of WriteRecordFile.
 */
#include "app/RecordLine.h"

#include <algorithm>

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
    // The search starts at the tag itself, so `opening` must not contain '>'. For "<status:3>" and
    // "<status:", at is 0, start 8 and close 9, which gives "3".
    std::size_t close = m_line.find('>', at);
    if (close == std::string_view::npos) {
        return std::string();
    }
    return std::string(m_line.substr(start, close - start));
}

// Nothing means the tag is absent; a field that is present but empty still goes through AtoI and
// yields a number.
std::optional<std::int32_t> RecordLine::Number(std::string_view opening) const {
    std::optional<std::string> text = Text(opening);
    if (!text) {
        return std::nullopt;
    }
    return plat::AtoI(*text);
}

namespace {

bool IsWholeNumber(std::string_view value) {
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        value.remove_prefix(1);
    }
    // A lone sign fails here because no digit is left after it is removed.
    return !value.empty() && value.size() <= 10 &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsFieldText(std::string_view value) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would count as control characters.
    return std::none_of(value.begin(), value.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

bool IsTaggedRecord(std::string_view line, std::initializer_list<std::string_view> texts) {
    line = plat::text::trim_line(line);
    if (line.empty()) {
        return false;
    }
    while (!line.empty()) {
        line = plat::text::trim_line(line);  // blanks between fields
        std::size_t colon = line.find(':');
        std::size_t close = line.find('>');
        // The colon must come before the first '>' and leave room for a name: "<:5>" has its colon
        // at 1 and fails. "<id:7>" has colon 3 and close 5, so opening is "<id:" and value "7".
        if (line.front() != '<' || colon == std::string_view::npos ||
            close == std::string_view::npos || colon > close || colon < 2 ||
            !std::all_of(line.begin() + 1, line.begin() + colon,
                         [](char c) { return c >= 'a' && c <= 'z'; })) {
            return false;
        }
        const std::string_view opening = line.substr(0, colon + 1);
        const std::string_view value = line.substr(colon + 1, close - colon - 1);
        const bool text = std::find(texts.begin(), texts.end(), opening) != texts.end();
        if (!(text ? IsFieldText(value) : IsWholeNumber(value))) {
            return false;
        }
        line.remove_prefix(close + 1);
    }
    return true;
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

// An unreadable file and an empty one look alike here, unlike in ReadRecordFile. Both split the
// raw bytes the same way, so for unchanged content line n is the same line in both.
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
    // These lines are already GBK, so they are added after the conversion; passing them through
    // to_gbk would treat them as UTF-8.
    for (const std::string& line : kept) {
        text += line;
        text += "\r\n";
    }
    return plat::ReplaceFileOrError(Globals::ResPath() / name, text);
}
