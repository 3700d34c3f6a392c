#include "app/ProgressReply.h"

#include <charconv>
#include <optional>

namespace {

// A whole text that is a decimal 32-bit number with an optional minus sign; nothing else.
std::optional<std::int32_t> Decimal(std::string_view s) {
    std::int32_t v = 0;
    if (s.empty() || s.front() == '+') {
        return std::nullopt;
    }
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

// The text between `open` and the next `close` after it, both searched from `pos`; pos moves
// past `close`. nullopt when either is missing.
std::optional<std::string_view> Between(std::string_view line, std::size_t& pos,
                                        std::string_view open, std::string_view close) {
    const std::size_t a = line.find(open, pos);
    if (a == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t body = a + open.size();
    const std::size_t b = line.find(close, body);
    if (b == std::string_view::npos) {
        return std::nullopt;
    }
    pos = b + close.size();
    return line.substr(body, b - body);
}

// Calls item(text) for every "<text>" of the section, in order.
template <typename F>
void ForEachItem(std::string_view section, F item) {
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = section.find('<', pos);
        if (open == std::string_view::npos) {
            return;
        }
        const std::size_t close = section.find('>', open + 1);
        if (close == std::string_view::npos) {
            return;
        }
        item(section.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t at = s.find(sep, pos);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(pos));
            return parts;
        }
        parts.push_back(s.substr(pos, at - pos));
        pos = at + 1;
    }
}

void ParseQuestions(std::string_view section, std::vector<ProgressReply::Question>& out) {
    ForEachItem(section, [&](std::string_view item) {
        const auto fields = Split(item, ':');
        if (fields.size() != 2) {
            return;
        }
        const auto id = Decimal(fields[0]);
        const auto code = Decimal(fields[1]);
        // Codes are result + 1: 0 wrong, 1 none, 2 partial, 3 right.
        if (!id || !code || *code < 0 || *code > 3) {
            return;
        }
        out.push_back({*id, *code - 1});
    });
}

void ParsePapers(std::string_view section, std::vector<ProgressReply::Paper>& out) {
    ForEachItem(section, [&](std::string_view item) {
        const auto fields = Split(item, ':');
        if (fields.size() != 4) {
            return;
        }
        const auto id = Decimal(fields[0]);
        const auto last_change = Decimal(fields[1]);
        const auto time_used = Decimal(fields[2]);
        const auto score = Decimal(fields[3]);
        // A paper result has a time, and neither a negative time used nor a negative score.
        if (!id || !last_change || !time_used || !score || *last_change <= 0 || *time_used < 0 ||
            *score < 0) {
            return;
        }
        out.push_back({*id, static_cast<std::int64_t>(*last_change), *time_used, *score});
    });
}

void ParseFavourites(std::string_view section, std::vector<std::int32_t>& out) {
    auto parts = Split(section, ',');
    parts.pop_back();  // the text after the last comma is not an id
    for (std::string_view part : parts) {
        if (const auto id = Decimal(part)) {
            out.push_back(*id);
        }
    }
}

}  // namespace

ProgressReply::Status ProgressReply::Parse(std::string_view line, ProgressReply& out) {
    out = ProgressReply{};
    if (!line.starts_with("+OK")) {
        return Status::NotOk;
    }
    std::size_t pos = 3;
    const auto xxm = Between(line, pos, "<xxm:", ">");
    const auto tm = xxm ? Between(line, pos, "<tm>", "</tm>") : std::nullopt;
    const auto test = tm ? Between(line, pos, "<test>", "</test>") : std::nullopt;
    const auto fav = test ? Between(line, pos, "<fav>", "</fav>") : std::nullopt;
    if (!fav) {
        return Status::MissingTag;
    }
    ParseQuestions(tm->substr(0, kMaxQuestionSection), out.questions);
    ParsePapers(test->substr(0, kMaxPaperSection), out.papers);
    ParseFavourites(fav->substr(0, kMaxFavouriteSection), out.favourites);
    return Status::Ok;
}
