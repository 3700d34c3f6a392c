#include "platform/base/IniLines.h"

#include <optional>
#include <vector>

#include "platform/base/Text.h"

namespace plat::ini_lines {

namespace {

constexpr std::string_view kNewLine = "\r\n";

struct Line {
    std::string body;  // without its line end
    std::string end;   // "\r\n", "\n" or, for a last line without one, ""
};

std::vector<Line> Split(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        std::string end = lf == std::string_view::npos ? "" : "\n";
        if (!end.empty() && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            end = "\r\n";
        }
        lines.push_back({std::string(line), end});
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
    }
    return lines;
}

std::string Join(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& l : lines) {
        out += l.body;
        out += l.end;
    }
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The section a header line opens, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view body) {
    std::string_view t = text::trim_line(body);
    if (t.empty() || t.front() != '[') {
        return std::nullopt;
    }
    t.remove_prefix(1);
    return text::trim_line(t.substr(0, t.find(']')));
}

// The key a key line names (as the file spells it), or nothing for any other line.
std::optional<std::string_view> KeyOf(std::string_view body) {
    std::string_view t = text::trim_line(body);
    if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[') {
        return std::nullopt;
    }
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return text::trim_line(t.substr(0, eq));
}

// Calls `on_key(index, spelling)` for every line of `key` in a section named `section`; answers
// the index of the line after which a new key of that section goes (its last key line, else its
// header), or nothing when no such section exists. Lines before the first header form the
// section "".
template <typename OnKey>
std::optional<std::size_t> Walk(const std::vector<Line>& lines, std::string_view section,
                                std::string_view key, OnKey on_key) {
    bool inside = section.empty();
    std::optional<std::size_t> insert_after;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionOf(lines[i].body)) {
            inside = SameName(*name, section);
            if (inside) {
                insert_after = i;
            }
            continue;
        }
        if (!inside) {
            continue;
        }
        if (auto spelled = KeyOf(lines[i].body)) {
            insert_after = i;
            if (SameName(*spelled, key)) {
                on_key(i, std::string(*spelled));
            }
        }
    }
    return insert_after;
}

}  // namespace

std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
    std::vector<Line> lines = Split(text);
    bool found = false;
    std::optional<std::size_t> after =
        Walk(lines, section, key, [&](std::size_t i, const std::string& spelled) {
            lines[i].body = spelled + "=" + std::string(value);
            found = true;
        });
    if (found) {
        return Join(lines);
    }
    const Line added{std::string(key) + "=" + std::string(value), std::string(kNewLine)};
    if (!after && section.empty()) {
        lines.insert(lines.begin(), added);
        return Join(lines);
    }
    if (!after) {
        if (!lines.empty() && lines.back().end.empty()) {
            lines.back().end = kNewLine;
        }
        lines.push_back({"[" + std::string(section) + "]", std::string(kNewLine)});
        lines.push_back(added);
        return Join(lines);
    }
    if (lines[*after].end.empty()) {
        lines[*after].end = kNewLine;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*after) + 1, added);
    return Join(lines);
}

std::string DeleteKey(std::string_view text, std::string_view section, std::string_view key) {
    std::vector<Line> lines = Split(text);
    std::vector<bool> gone(lines.size(), false);
    Walk(lines, section, key, [&](std::size_t i, const std::string&) { gone[i] = true; });
    std::vector<Line> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!gone[i]) {
            kept.push_back(std::move(lines[i]));
        }
    }
    return Join(kept);
}

}  // namespace plat::ini_lines
