/*
 * Rewrites page text in two steps: conditional comments are decided for the version in kIeVersion,
 * then a script tag is inserted. NextOpening finds each block and the end marker that belongs to
 * its form, and the block's condition goes to a ConditionReader, which parses and evaluates in one
 * pass. FilterPage resolves the comments before it places the script, so a head tag in a dropped
 * block cannot receive it.
 */
#include "platform/html/PageFilter.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/base/Text.h"

namespace plat::html {

namespace {

// Recursive-descent reader of the condition grammar:
//   expr := term ('|' term)*;  term := factor ('&' factor)*
//   factor := '!' factor | '(' expr ')' | 'true' | 'false' | [lt|lte|gt|gte] feature [version]
class ConditionReader {
public:
    explicit ConditionReader(std::string_view s) : s_(s) {}

    // The condition counts only if all of it was consumed: "IE 7 foo" gives nullopt although "IE
    // 7" was read without trouble.
    std::optional<bool> Read() {
        auto v = Expr();
        Skip();
        if (!v || pos_ != s_.size()) {
            return std::nullopt;
        }
        return v;
    }

private:
    void Skip() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) {
            ++pos_;
        }
    }
    bool Take(char c) {
        Skip();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::string Word() {
        Skip();
        std::size_t start = pos_;
        while (pos_ < s_.size() &&
               (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            ++pos_;
        }
        return std::string(s_.substr(start, pos_ - start));
    }
    // The right-hand term is parsed even when the left one is already true, because pos_ has to
    // move past it and a malformed term must reject the whole condition.
    std::optional<bool> Expr() {
        auto v = Term();
        while (v && Take('|')) {
            auto r = Term();
            if (!r) {
                return std::nullopt;
            }
            v = *v || *r;
        }
        return v;
    }
    // Expr calls this for each side of '|', so '&' binds tighter: "false & false | true" is true.
    std::optional<bool> Term() {
        auto v = Factor();
        while (v && Take('&')) {
            auto r = Factor();
            if (!r) {
                return std::nullopt;
            }
            v = *v && *r;
        }
        return v;
    }
    // Negation covers just the next factor, so "!mso & IE" is read as (!mso) & IE.
    std::optional<bool> Factor() {
        if (Take('!')) {
            auto v = Factor();
            return v ? std::optional<bool>(!*v) : std::nullopt;
        }
        if (Take('(')) {
            auto v = Expr();
            return v && Take(')') ? v : std::nullopt;
        }
        std::string w = plat::text::ascii_lower(Word());
        if (w == "true" || w == "false") {
            return w == "true";
        }
        std::string op;
        if (w == "lt" || w == "lte" || w == "gt" || w == "gte") {
            op = w;
            w = plat::text::ascii_lower(Word());
        }
        if (w.empty()) {
            return std::nullopt;
        }
        // Kept in case the next word is no number: for "IE foo" pos_ goes back before "foo", and
        // Read then fails on the leftover.
        std::size_t save = pos_;
        std::string version = Word();
        if (!version.empty() && !std::isdigit(static_cast<unsigned char>(version[0]))) {
            pos_ = save;  // not a version: leave it for the caller to reject
            version.clear();
        }
        // The version has been consumed by now, so in "mso 9 | IE" reading goes on at the '|'.
        if (w != "ie") {
            return false;  // other features ("mso", "IEMobile") are never present
        }
        if (version.empty()) {
            return op.empty();  // "IE" alone; "lt IE" without a version is malformed: false
        }
        // With a kIeVersion of 7.5, "lt IE 7" compares 7 with 7 and is false, while "lt IE 7.6"
        // compares 7.5 with 7.6 and is true.
        double v = std::strtod(version.c_str(), nullptr);
        // "IE 7" matches every 7.x: compare whole versions unless a fraction was written.
        double mine =
            version.find('.') == std::string::npos ? static_cast<int>(kIeVersion) : kIeVersion;
        if (op.empty()) {
            return mine == v;
        }
        if (op == "lt") {
            return mine < v;
        }
        if (op == "lte") {
            return mine <= v;
        }
        if (op == "gt") {
            return mine > v;
        }
        return mine >= v;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

struct Opening {
    std::size_t start;      // first byte of the opening marker
    std::size_t body;       // first byte after it
    std::string condition;  // text between "if" and "]"
    std::string_view end;   // the closing marker to look for
};

// Finds the next opening marker at or after `from`.
std::optional<Opening> NextOpening(std::string_view s, std::size_t from) {
    static constexpr std::string_view kHidden = "<!--[if ";
    static constexpr std::string_view kBare = "<![if ";
    std::size_t h = s.find(kHidden, from);
    std::size_t b = s.find(kBare, from);
    if (h == std::string_view::npos && b == std::string_view::npos) {
        return std::nullopt;
    }
    bool hidden = h != std::string_view::npos && (b == std::string_view::npos || h < b);
    std::size_t start = hidden ? h : b;
    std::size_t cond = start + (hidden ? kHidden.size() : kBare.size());
    std::size_t close = s.find("]>", cond);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    Opening o{start, close + 2, std::string(s.substr(cond, close - cond)), "<![endif]>"};
    if (hidden) {
        static constexpr std::string_view kRevealed = "<!-->";
        // In "<!--[if IE]><!-->" the comment is closed at once, so browsers that ignore conditions
        // show the body. The extra bytes belong to the marker and must not reach the output, and
        // this form has its own end marker.
        if (s.substr(o.body).starts_with(kRevealed)) {
            o.body += kRevealed.size();
            o.end = "<!--<![endif]-->";
        } else {
            o.end = "<![endif]-->";
        }
    }
    return o;
}

}  // namespace

bool EvaluateIeCondition(std::string_view condition) {
    return ConditionReader(condition).Read().value_or(false);
}

std::string ResolveConditionalComments(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    std::size_t pos = 0;
    while (auto o = NextOpening(html, pos)) {
        std::size_t end = html.find(o->end, o->body);
        if (end == std::string_view::npos) {
            break;  // no end marker: leave the rest alone
        }
        out.append(html.substr(pos, o->start - pos));
        if (EvaluateIeCondition(o->condition)) {
            out.append(html.substr(o->body, end - o->body));
        }
        // Both markers are left out whether the body was kept or not, and a kept body is not
        // scanned again.
        pos = end + o->end.size();
    }
    out.append(html.substr(pos));
    return out;
}

std::string InjectBridgeScript(std::string_view html) {
    std::string tag = "<script src=\"" + std::string(kBridgeScriptUrl) + "\"></script>";
    std::string lower = plat::text::ascii_lower(html);
    // Gives the offset just past the tag's '>'. It is found in the lower-case copy but used on the
    // original text, so the two must have the same length.
    auto after_tag = [&](std::string_view name) -> std::optional<std::size_t> {
        std::size_t at = 0;
        while ((at = lower.find(name, at)) != std::string::npos) {
            std::size_t next = at + name.size();
            // "<head" must be the whole tag name, not "<header".
            if (next < lower.size() &&
                (lower[next] == '>' || std::isspace(static_cast<unsigned char>(lower[next])))) {
                std::size_t close = lower.find('>', next);
                if (close != std::string::npos) {
                    return close + 1;
                }
                return std::nullopt;
            }
            at = next;
        }
        return std::nullopt;
    };
    // Just inside head the script comes before the page's other head scripts. The doctype is tried
    // before falling back to offset 0 because a tag in front of it would put browsers into quirks
    // mode.
    std::optional<std::size_t> at = after_tag("<head");
    if (!at) {
        at = after_tag("<html");
    }
    if (!at) {
        at = after_tag("<!doctype");
    }
    std::string out(html);
    out.insert(at.value_or(0), tag);
    return out;
}

std::string FilterPage(std::string_view html) {
    return InjectBridgeScript(ResolveConditionalComments(html));
}

}  // namespace plat::html
