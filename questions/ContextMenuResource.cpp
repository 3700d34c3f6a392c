/*
 * Turns the indented text form of a menu into a tree of items and searches that tree by command
 * id. Parse works line by line with a stack of the lists still open, and a line's indentation
 * picks the list it is appended to. The first significant line must be the menu header; an empty
 * stack means that it has not been read yet. A fault throws TableError at once, so a caller never
 * receives half a menu.
 */
#include "questions/ContextMenuResource.h"

#include <charconv>

#include "platform/base/AtomicFile.h"
#include "questions/TableError.h"

namespace questions {

namespace {

// Walks depth first, so matches come in the order of the menu's lines. The pointers lead into the
// caller's tree and hold only while its lists stay unchanged. Testing the kind keeps out popups
// and separators, whose id stays 0.
void Collect(const std::vector<ContextMenuItem>& items, int command,
             std::vector<const ContextMenuItem*>& found) {
    for (const auto& item : items) {
        if (item.kind == ContextMenuItem::Kind::Item && item.id == command) {
            found.push_back(&item);
        }
        Collect(item.children, command, found);
    }
}

// A quoted text that runs to the line's last double quote (texts may end in blanks).
bool ReadQuoted(std::string_view rest, std::string& out) {
    auto open = rest.find('"');
    auto close = rest.rfind('"');
    // Without any quote, open is npos and fails the first test; a lone quote gives close == open.
    // An empty text "" passes, and quotes inside the text are kept.
    if (open != 0 || close == open) {
        return false;
    }
    for (std::size_t i = close + 1; i < rest.size(); ++i) {
        if (rest[i] != ' ' && rest[i] != '\r') {
            return false;
        }
    }
    out = std::string(rest.substr(1, close - 1));
    return true;
}

}  // namespace

std::vector<const ContextMenuItem*> ContextMenuResource::ItemsWithCommand(int command) const {
    std::vector<const ContextMenuItem*> found;
    Collect(items, command, found);
    return found;
}

// Format, one entry per line, nesting by two blanks per level:
//   menu 273 "IDR_Orvixfile"
//   item 33684 "&T.剪切         Ctrl+X"
//   separator
//   popup "&B.页面底图"
//     item 33695 "&1.设置..."
// Lines starting with '#' and blank lines are ignored.
ContextMenuResource ContextMenuResource::Parse(std::string_view text,
                                               std::string_view source_view) {
    const std::string source(source_view);
    ContextMenuResource menu;
    // The open popups: stack[depth] is the list that items at that depth go to.
    std::vector<std::vector<ContextMenuItem>*> stack;
    bool last_was_popup = false;
    int line_number = 0;
    for (const std::string& raw : plat::SplitLines(text)) {
        // Ignored lines are counted too, so that an error names the real line of the file.
        ++line_number;
        std::string_view line = raw;
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Only blanks count as indentation. A leading tab becomes part of the entry and is refused
        // as an unknown word.
        std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string_view::npos || line[indent] == '#') {
            continue;
        }
        // It throws on every call, so the code after a failed check never runs.
        auto fail = [&](const std::string& what) -> void {
            throw TableError(source, line_number, what);
        };
        std::string_view body = line.substr(indent);
        if (stack.empty()) {
            if (indent != 0 || body.substr(0, 5) != "menu ") {
                fail("expected \"menu <id> \"<popup name>\"\" first");
            }
            body.remove_prefix(5);
            auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), menu.id);
            // from_chars reports missing digits and overflow through ec but accepts a minus sign,
            // hence the range test. It stops at the first non-digit, so "273x" gets past here and
            // is refused below for lack of a blank.
            if (ec != std::errc() || menu.id <= 0) {
                fail("expected the menu's resource id");
            }
            body.remove_prefix(static_cast<std::size_t>(end - body.data()));
            if (body.empty() || body[0] != ' ' || !ReadQuoted(body.substr(1), menu.popup_name)) {
                fail("expected the popup's quoted name");
            }
            stack.push_back(&menu.items);
            continue;
        }
        if (indent % 2 != 0) {
            fail("indent by two blanks per level");
        }
        std::size_t depth = indent / 2;
        // A popup has just pushed its own child list, so the next entry must sit at exactly that
        // depth: after a popup at indent 0 the stack holds 2 lists, and only indent 2 (depth 1)
        // passes.
        if (last_was_popup && depth + 1 != stack.size()) {
            fail("a popup needs at least one item indented under it");
        }
        if (depth + 1 > stack.size()) {
            fail("indented deeper than any open popup");
        }
        // Closes the popups deeper than this line; the check above means the stack never grows
        // here. It also keeps the pointers valid: the append below may move the items of the last
        // list, and by then no pointer to their children is left on the stack.
        stack.resize(depth + 1);
        ContextMenuItem item;
        last_was_popup = false;
        if (body == "separator") {
            item.kind = ContextMenuItem::Kind::Separator;
        } else if (body.substr(0, 6) == "popup ") {
            item.kind = ContextMenuItem::Kind::Popup;
            if (!ReadQuoted(body.substr(6), item.text)) {
                fail("expected the popup's quoted text");
            }
            last_was_popup = true;
        } else if (body.substr(0, 5) == "item ") {
            body.remove_prefix(5);
            auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), item.id);
            if (ec != std::errc() || item.id <= 0) {
                fail("expected the item's command id");
            }
            body.remove_prefix(static_cast<std::size_t>(end - body.data()));
            if (body.empty() || body[0] != ' ' || !ReadQuoted(body.substr(1), item.text)) {
                fail("expected the item's quoted text");
            }
        } else {
            fail("expected \"item\", \"separator\" or \"popup\"");
        }
        stack.back()->push_back(std::move(item));
        if (last_was_popup) {
            // Taken from the stored element after the append, since the local item has been moved
            // from and goes away with this pass.
            stack.push_back(&stack.back()->back().children);
        }
    }
    if (stack.empty()) {
        throw TableError(source, line_number, "no menu in the file");
    }
    // A popup on the last line has no following entry to trigger the check in the loop.
    if (last_was_popup) {
        throw TableError(source, line_number, "a popup needs at least one item indented under it");
    }
    return menu;
}

}  // namespace questions
