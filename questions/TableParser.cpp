/*
 * Turns the text of a table file into QuestionTable values, line by line, and throws TableError at
 * the first thing it cannot read. Parse splits each line at '|': a line of one cell opens a
 * question or a run of templates, while a longer one is a setup or action row of the question
 * opened last. Cell is the cursor over one such piece, and the Read functions take words from it
 * in a fixed order to fill the struct they are given. The menu numbers of menu actions are settled
 * at the very end, when every setup row is known.
 */
#include "questions/TableParser.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "questions/OpenLiterals.h"

namespace questions {

namespace {

// A cursor over one cell of a row. Every read skips blanks first; a failed read throws with
// the row's line number.
class Cell {
public:
    // Keeps a view of the text and a reference to the source name, so both have to outlive the
    // cell.
    Cell(std::string_view text, const std::string& source, int line)
        : text_(text), source_(source), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        // Quotes at most 30 characters from the cursor on, so the message shows where reading
        // stopped, which may be just after the word at fault.
        std::string rest(Rest().substr(0, 30));
        throw TableError(source_, line_,
                         what + (rest.empty() ? " at the end" : " at \"" + rest + "\""));
    }

    std::string_view Rest() const { return text_.substr(pos_); }
    // Mark and Reset let a caller read ahead and give the words back when they turn out to belong
    // to the next part.
    std::size_t Mark() const { return pos_; }
    void Reset(std::size_t mark) { pos_ = mark; }
    bool AtEnd() {
        SkipBlanks();
        return pos_ >= text_.size();
    }
    // Trailing blanks are allowed; anything else left in the cell is an error, so surplus words
    // are not silently dropped.
    void ExpectEnd() {
        if (!AtEnd()) {
            Fail("unexpected text");
        }
    }

    // Consumes `word` when the cell continues with it as a whole word (or punctuation).
    bool Take(std::string_view word) {
        SkipBlanks();
        // When less text is left than `word` is long, the shorter piece compares unequal, so no
        // length test is needed.
        if (Rest().substr(0, word.size()) != word) {
            return false;
        }
        std::size_t after = pos_ + word.size();
        // Keeps a keyword from matching the start of a longer word: "check" is not taken from
        // "checked". Words that end in punctuation, such as "setup:", may be followed directly by
        // anything.
        if (IsWordChar(word.back()) && after < text_.size() && IsWordChar(text_[after])) {
            return false;
        }
        pos_ = after;
        return true;
    }
    void Expect(std::string_view word) {
        if (!Take(word)) {
            Fail("expected \"" + std::string(word) + "\"");
        }
    }
    bool PeekWord(std::string_view word) {
        // Take moves the cursor when it succeeds, so it is put back either way.
        std::size_t saved = pos_;
        bool found = Take(word);
        pos_ = saved;
        return found;
    }

    // Reads a decimal number with an optional minus, or a hexadecimal one after "0x". On failure,
    // which includes a value too large for the type, the cursor returns to before the sign and
    // nothing is consumed.
    std::optional<int> TryNumber() {
        SkipBlanks();
        int sign = 1;
        std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') {
            sign = -1;
            ++pos_;
        }
        if (Rest().substr(0, 2) == "0x") {
            // Read as unsigned so that flag values with the top bit set still fit; 0x80000000
            // would overflow an int.
            unsigned value = 0;
            // from_chars does not accept the "0x" prefix itself, hence the two characters skipped.
            auto [end, ec] =
                std::from_chars(text_.data() + pos_ + 2, text_.data() + text_.size(), value, 16);
            if (ec != std::errc()) {
                pos_ = start;
                return std::nullopt;
            }
            pos_ = static_cast<std::size_t>(end - text_.data());
            return static_cast<int>(value);
        }
        int value = 0;
        auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
        if (ec != std::errc()) {
            pos_ = start;
            return std::nullopt;
        }
        pos_ = static_cast<std::size_t>(end - text_.data());
        return sign * value;
    }
    int Number() {
        auto n = TryNumber();
        if (!n) {
            Fail("expected a number");
        }
        return *n;
    }
    // Insists on the prefix, so a decimal number written where flags or a style belong is refused.
    // The value passes through int in Number and the cast brings back the same bits: 0x80000000
    // becomes negative there and returns as 0x80000000.
    unsigned Hex() {
        SkipBlanks();
        if (Rest().substr(0, 2) != "0x") {
            Fail("expected a hexadecimal number");
        }
        return static_cast<unsigned>(Number());
    }

    // A word of letters, digits, '_', '#', '+'.
    std::string Word() {
        SkipBlanks();
        std::size_t start = pos_;
        // '#' and '+' belong to the word so that a menu path with its item number, or a key such
        // as "Ctrl+Shift+O", comes out in one piece.
        while (pos_ < text_.size() &&
               (IsWordChar(text_[pos_]) || text_[pos_] == '#' || text_[pos_] == '+')) {
            ++pos_;
        }
        if (start == pos_) {
            Fail("expected a word");
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    // Looks ahead without consuming more than blanks. '@' counts as well, because an open literal
    // can stand where a quoted text does.
    bool PeekQuote() {
        SkipBlanks();
        return pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '@');
    }
    // "text" exactly as written (no escapes; a text cannot hold a double quote).
    std::string Quoted() {
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            Fail("expected a quoted text");
        }
        auto close = text_.find('"', pos_ + 1);
        if (close == std::string_view::npos) {
            Fail("unterminated text");
        }
        // The text between the quotes is copied untouched, inner and outer blanks included, and ""
        // gives an empty string.
        std::string value(text_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
        return value;
    }
    // A quoted text or one of the open literals (@email, @link, @ean8).
    std::string Literal() {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '@') {
            ++pos_;
            // The name is read without its '@', which is the form OpenLiteral is asked for.
            std::string name = Word();
            auto value = OpenLiteral(name);
            if (!value) {
                Fail("unknown literal @" + name);
            }
            return std::string(*value);
        }
        return Quoted();
    }

    // "a-b" with '-', an en dash or "..".
    std::pair<int, int> Range() {
        int from = Number();
        // The second string is the en dash in UTF-8. Number stops at the first character that is
        // not a digit, so "5-73" reads as 5, the dash, then 73.
        if (!Take("..") && !Take("\xE2\x80\x93") && !Take("-")) {
            Fail("expected a range");
        }
        int to = Number();
        // Equal ends are allowed: "5-5" is a range of one value.
        if (to < from) {
            Fail("range runs backwards");
        }
        return {from, to};
    }
    // "x 5-73, y 322-389"
    HitRect Rect() {
        Expect("x");
        auto [l, r] = Range();
        Expect(",");
        Expect("y");
        auto [t, b] = Range();
        // The text gives both x values before both y values, while the rectangle wants left, top,
        // right, bottom: "x 5-73, y 322-389" becomes {5, 322, 73, 389}.
        return {l, t, r, b};
    }
    // "(27, 29)"
    Point PointValue() {
        Expect("(");
        int x = Number();
        Expect(",");
        int y = Number();
        Expect(")");
        return {x, y};
    }
    // "(l, t, r, b)"
    CreateRect Create() {
        Expect("(");
        CreateRect r;
        r.left = Number();
        Expect(",");
        r.top = Number();
        Expect(",");
        r.right = Number();
        Expect(",");
        r.bottom = Number();
        Expect(")");
        // Stricter than Range: equal edges are refused as well, because such a control would have
        // no width or height.
        if (r.right <= r.left || r.bottom <= r.top) {
            Fail("empty control rectangle");
        }
        return r;
    }
    ControlRef Control() {
        std::string word = Word();
        auto ref = ControlRef::Parse(word);
        if (!ref) {
            Fail("expected a control such as Edit1, not \"" + word + "\"");
        }
        return *ref;
    }
    // Tells whether the next word names a control without consuming it. It scans by hand because
    // Word throws when there is no word, and a look ahead must not fail.
    bool PeekControl() {
        std::size_t saved = pos_;
        SkipBlanks();
        std::size_t start = pos_;
        while (pos_ < text_.size() && IsWordChar(text_[pos_])) {
            ++pos_;
        }
        bool is_control = ControlRef::Parse(text_.substr(start, pos_ - start)).has_value();
        pos_ = saved;
        return is_control;
    }
    MenuPath Path() {
        std::string word = Word();
        auto path = MenuPath::Parse(word);
        if (!path) {
            Fail("malformed menu item \"" + word + "\"");
        }
        return *path;
    }

private:
    static bool IsWordChar(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    }
    // Newlines are not skipped, since a cell is part of a single line.
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    std::string_view text_;
    // Never runs past text_.size(): each step forward is bounded first. Rest relies on this,
    // because substr throws for a start beyond the end.
    std::size_t pos_ = 0;
    const std::string& source_;
    int line_;
};

// Splits on `sep` outside quoted texts.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    // Flips at every double quote, so a '|' or ';' inside a quoted text does not split it. This
    // works because texts cannot contain a quote themselves.
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == sep && !quoted) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last separator is a part too, even when empty, so n separators give n + 1
    // parts. Parse relies on this to tell a heading, which has one part, from a row.
    parts.push_back(text.substr(start));
    return parts;
}

struct KeyName {
    std::string_view name;
    int vk;
};
// Windows virtual-key codes of the keys known by a name. Letters, digits and function keys are
// worked out in ReadKey instead.
constexpr KeyName kKeys[] = {
    {"Backspace", 8}, {"Tab", 9},    {"Enter", 13}, {"Esc", 27},  {"Space", 32},
    {"PgUp", 33},     {"PgDn", 34},  {"End", 35},   {"Home", 36}, {"Left", 37},
    {"Up", 38},       {"Right", 39}, {"Down", 40},  {"Ins", 45},  {"Del", 46},
};

// "Ctrl+Shift+O", "Alt+Enter", "F4", "Alt+9", "VK 186".
void ReadKey(Cell& cell, TableAction& action) {
    std::string word = cell.Word();
    std::string_view rest = word;
    while (true) {
        auto plus = rest.find('+');
        // Ends when what is left is the key itself. A '+' as the last character is not treated as
        // a separator, so the remainder is never empty.
        if (plus == std::string_view::npos || plus + 1 == rest.size()) {
            break;
        }
        // "Ctrl+Shift+O" goes round twice: "Ctrl" and "Shift" set their bits, then "O" remains as
        // the key.
        std::string_view mod = rest.substr(0, plus);
        if (mod == "Ctrl") {
            action.modifiers |= static_cast<unsigned>(Modifier::Ctrl);
        } else if (mod == "Alt") {
            action.modifiers |= static_cast<unsigned>(Modifier::Alt);
        } else if (mod == "Shift") {
            action.modifiers |= static_cast<unsigned>(Modifier::Shift);
        } else {
            cell.Fail("unknown modifier \"" + std::string(mod) + "\"");
        }
        rest.remove_prefix(plus + 1);
    }
    if (rest.size() == 1 &&
        ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'))) {
        // For capital letters and digits the virtual-key code equals the character code: "O" gives
        // 79 and "9" gives 57. Small letters are not accepted. A lone "F" also ends here, as the
        // letter.
        action.vk = rest[0];
    } else if (rest.size() >= 2 && rest.size() <= 3 && rest[0] == 'F' &&
               rest.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        // One or two digits are certain at this point, so stoi can neither fail nor overflow.
        int n = std::stoi(std::string(rest.substr(1)));
        if (n < 1 || n > 24) {
            cell.Fail("no such function key");
        }
        // F1 is 112 and the others follow in order, so F4 gives 115.
        action.vk = 111 + n;
    } else {
        auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                  [&](const KeyName& k) { return k.name == rest; });
        if (found == std::end(kKeys)) {
            cell.Fail("unknown key \"" + std::string(rest) + "\"");
        }
        action.vk = found->vk;
    }
    // An optional "(vk)" that must agree with the name.
    if (cell.Take("(")) {
        // A check on the table's author: "Enter (13)" passes, while "Enter (14)" is refused.
        int vk = cell.Number();
        cell.Expect(")");
        if (vk != action.vk) {
            cell.Fail("key code " + std::to_string(vk) + " does not match the key's name");
        }
    }
}

// One test: Edit1 = "a" or "b" | Check1 checked | Radio2 unchecked | Combo1 = 3 "label".
StateTest ReadTest(Cell& cell) {
    StateTest test;
    test.control = cell.Control();
    if (cell.Take("=")) {
        // What "=" means depends on the control: an item number for a combo box, a text for an
        // edit box.
        if (test.control.kind == ControlKind::Combo) {
            test.what = StateTest::What::Selection;
            test.selection = cell.Number();
            if (cell.PeekQuote()) {
                test.label = cell.Quoted();
            }
            return test;
        }
        if (test.control.kind != ControlKind::Edit) {
            cell.Fail("only an edit box is compared with a text");
        }
        test.what = StateTest::What::Text;
        test.texts.push_back(cell.Literal());
        while (true) {
            // "or" followed by a text continues this test; followed by a control it starts
            // the next alternative, so it is given back.
            std::size_t mark = cell.Mark();
            if (!cell.Take("or")) {
                break;
            }
            if (!cell.PeekQuote()) {
                // In `Edit1 = "a" or "b" or Edit2 = "c"` the first "or" adds "b" to this test. The
                // second is followed by a control, so it goes back to ReadCondition, which opens a
                // new alternative with it.
                cell.Reset(mark);
                break;
            }
            test.texts.push_back(cell.Literal());
        }
        return test;
    }
    // Reached when no "=" follows the control, which leaves the checked state as the one thing to
    // test.
    if (test.control.kind != ControlKind::Check && test.control.kind != ControlKind::Radio) {
        cell.Fail("only a check box or radio button is checked");
    }
    if (cell.Take("checked")) {
        test.what = StateTest::What::Checked;
    } else if (cell.Take("unchecked")) {
        test.what = StateTest::What::Unchecked;
    } else {
        cell.Fail("expected \"checked\" or \"unchecked\"");
    }
    return test;
}

// An OR of ANDs: tests joined by "and" or ",", alternatives by "or".
StateCondition ReadCondition(Cell& cell) {
    StateCondition condition;
    // The first alternative exists before any test is read, so back() is valid from the start and
    // a condition that was read is never the empty one that always holds.
    condition.any_of.emplace_back();
    while (true) {
        condition.any_of.back().push_back(ReadTest(cell));
        if (cell.Take(",")) {
            // "A and B, or C and D": the comma only sets the alternatives apart.
            if (cell.Take("or")) {
                condition.any_of.emplace_back();
            }
            // Every joining word has to be followed by another test; a trailing comma or "or"
            // makes ReadTest fail.
            continue;
        }
        if (cell.Take("and")) {
            continue;
        }
        if (cell.Take("or")) {
            condition.any_of.emplace_back();
            continue;
        }
        // What follows the last test stays in the cell, for the caller to check.
        return condition;
    }
}

// Reads the last cell of an action row. The frame number is taken as written; whether it exists in
// the question is for CheckTable to say.
Move ReadMove(Cell& cell) {
    Move move;
    if (cell.Take("next")) {
        move.kind = MoveKind::Next;
    } else if (cell.Take("frame")) {
        move.kind = MoveKind::ToFrame;
        move.frame = cell.Number();
    } else if (cell.Take("stays")) {
        move.kind = MoveKind::Stay;
    } else {
        cell.Fail("expected \"next\", \"frame k\" or \"stays\"");
    }
    cell.ExpectEnd();
    return move;
}

// The first word selects the action's kind, and just the fields of that kind are filled; the
// others keep their defaults. The caller checks that nothing is left in the cell.
void ReadAction(Cell& cell, TableAction& a) {
    if (cell.Take("press")) {
        a.kind = ActionKind::Press;
        a.rect = cell.Rect();
        if (cell.Take("with")) {
            cell.Expect("Shift");
            a.modifiers |= static_cast<unsigned>(Modifier::Shift);
        }
        if (cell.Take("when")) {
            a.condition = ReadCondition(cell);
        }
    } else if (cell.Take("release")) {
        a.kind = ActionKind::Release;
        a.rect = cell.Rect();
    } else if (cell.Take("double-click")) {
        a.kind = ActionKind::DoubleClick;
        a.rect = cell.Rect();
    } else if (cell.Take("right")) {
        cell.Expect("press");
        a.kind = ActionKind::RightPress;
        a.rect = cell.Rect();
        cell.Expect(",");
        cell.Expect("menu");
        a.context_menu = cell.Number();
        cell.Expect(":");
        a.command = cell.Number();
        if (cell.PeekQuote()) {
            a.command_label = cell.Quoted();
        }
        if (cell.Take("flags")) {
            // Replaces the usual popup flags as a whole, so the row has to give the complete
            // value.
            a.popup_flags = cell.Hex();
        }
    } else if (cell.Take("key")) {
        a.kind = ActionKind::Key;
        ReadKey(cell, a);
    } else if (cell.Take("menu")) {
        // The item belongs to the menu built on the same frame (see ResolveMenus).
        a.kind = ActionKind::MenuItem;
        // 0 marks the menu as not yet known. ResolveMenus fills it in later, because the frame's
        // setup row may come after this one.
        a.menu_index = 0;
        cell.Expect("item");
        a.item = cell.Path();
    } else if (cell.Take("drag")) {
        a.kind = ActionKind::Drop;
        a.rect = cell.Rect();
        cell.Expect("to");
        a.target = cell.Rect();
    } else if (cell.Take("draw")) {
        a.kind = ActionKind::Draw;
        if (cell.Take("line")) {
            a.shape = DrawnShape::Line;
        } else if (cell.Take("rectangle")) {
            a.shape = DrawnShape::Rectangle;
        } else {
            cell.Fail("expected \"line\" or \"rectangle\"");
        }
        cell.Expect("from");
        a.start = cell.PointValue();
        cell.Expect("to");
        a.end = cell.PointValue();
        // Both tolerances are given together, the start's first; without "within" the defaults of
        // TableAction stay.
        if (cell.Take("within")) {
            a.start_tolerance = cell.Number();
            cell.Expect(",");
            a.end_tolerance = cell.Number();
        }
    } else {
        static constexpr std::pair<std::string_view, ActionKind> kTriggers[] = {
            {"edit", ActionKind::EditChange},    {"check", ActionKind::CheckClick},
            {"radio", ActionKind::RadioClick},   {"combo", ActionKind::ComboChange},
            {"button", ActionKind::ButtonClick},
        };
        for (const auto& [word, kind] : kTriggers) {
            if (cell.Take(word)) {
                a.kind = kind;
                a.trigger = cell.Control();
                if (cell.Take("when")) {
                    a.condition = ReadCondition(cell);
                }
                // Leaves the function at the first match, so the failure after the loop is reached
                // when no trigger word fits.
                return;
            }
        }
        cell.Fail("unknown action");
    }
}

void ReadControl(Cell& cell, FrameSetup& setup) {
    ControlSetup c;
    c.control = cell.Control();
    // The kind's usual style applies unless a "style" setting below replaces it.
    c.style = DefaultStyleOf(c.control.kind);
    // An image button is given by a picture and its position, the other controls by a full
    // rectangle.
    if (c.control.kind == ControlKind::Button) {
        c.picture_stem = cell.Word();
        cell.Expect("at");
        c.at = cell.PointValue();
    } else {
        c.rect = cell.Create();
    }
    // Settings may come in any order, with or without commas between them; a setting given again
    // replaces the earlier one, except that further "items" are appended.
    while (!cell.AtEnd()) {
        if (cell.Take(",")) {
            continue;
        }
        if (cell.Take("style")) {
            c.style = cell.Hex();
        } else if (cell.Take("text")) {
            c.text = cell.Literal();
        } else if (cell.Take("empty")) {
            if (cell.Take("text")) {
                c.text = "";
            } else {
                cell.Expect("tooltip");
                c.tooltip = Tooltip::Empty;
            }
        } else if (cell.Take("no")) {
            if (cell.Take("initial")) {
                cell.Expect("text");
                // Clears the optional text, which stays distinct from "empty text", where the text
                // is set but has no characters.
                c.text.reset();
            } else if (cell.Take("tooltip")) {
                c.tooltip = Tooltip::None;
            } else {
                cell.Expect("selection");
                c.selection = -1;
            }
        } else if (cell.Take("font")) {
            cell.Expect("first");
            c.font_before_text = true;
        } else if (cell.Take("checked")) {
            c.checked = true;
        } else if (cell.Take("unchecked")) {
            c.checked = false;
        } else if (cell.Take("items")) {
            c.items.push_back(cell.Quoted());
            while (true) {
                std::size_t mark = cell.Mark();
                // A comma continues the list when another quoted text follows. Otherwise it
                // separates the next setting and is given back.
                if (!cell.Take(",") || !cell.PeekQuote()) {
                    cell.Reset(mark);
                    break;
                }
                c.items.push_back(cell.Quoted());
            }
        } else if (cell.Take("selection")) {
            c.selection = cell.Number();
        } else {
            cell.Fail("unknown control setting");
        }
    }
    // Looks at this frame alone, so the same control may be created again on another frame.
    for (const auto& other : setup.controls) {
        if (other.control == c.control) {
            cell.Fail(c.control.ToString() + " is created twice");
        }
    }
    setup.controls.push_back(std::move(c));
}

void ReadSetupItem(Cell& cell, FrameSetup& setup) {
    // Menu settings belong to the menu begun last in the same row, so "menu at (x, y)" has to come
    // before its "built", "hook", "blink", "press" and "pictures" items.
    auto current_menu = [&]() -> MenuSetup& {
        if (setup.menus.empty()) {
            cell.Fail("a menu setting needs \"menu at (x, y)\" first");
        }
        return setup.menus.back();
    };
    bool second = cell.Take("second");
    // "menu" is only peeked at, so the Expect below consumes it in both forms, with and without
    // "second".
    if (second || cell.PeekWord("menu")) {
        cell.Expect("menu");
        MenuSetup menu;
        menu.index = second ? 2 : 1;  // as written; checked against the creation order
        cell.Expect("at");
        menu.at = cell.PointValue();
        setup.menus.push_back(std::move(menu));
    } else if (cell.Take("built")) {
        auto& menu = current_menu();
        do {
            std::string panel = cell.Word();
            // A panel has no parser of its own, so it is completed with item 1 and tested as a
            // menu path.
            if (!MenuPath::Parse(panel + "#1")) {
                cell.Fail("malformed panel \"" + panel + "\"");
            }
            menu.built.push_back(panel);
        } while (cell.Take(","));
    } else if (cell.Take("hook")) {
        current_menu().hook = cell.Path();
    } else if (cell.Take("blink")) {
        auto& menu = current_menu();
        cell.Expect("title");
        // Stored in text form, and the paths after it in the form ToString gives them, so that
        // CheckMenuSetup can compare the list with the one derived from the hook.
        menu.blink.push_back("title " + std::to_string(cell.Number()));
        while (cell.Take(",")) {
            menu.blink.push_back(cell.Path().ToString());
        }
    } else if (cell.Take("press")) {
        auto& menu = current_menu();
        cell.Expect("closes");
        cell.Expect("the");
        cell.Expect("menu");
        // With "first" the menu closes and the press goes on; without it the press does nothing
        // else, and CheckTable reports press actions on such a frame.
        menu.closing =
            cell.Take("first") ? MenuClosing::PressClosesFirst : MenuClosing::PressOnlyCloses;
    } else if (cell.Take("pictures")) {
        auto& menu = current_menu();
        menu.hook_hover_picture = cell.Quoted();
        cell.Expect("(hover)");
        cell.Expect(",");
        menu.hook_normal_picture = cell.Quoted();
        cell.Expect("(normal)");
    } else if (cell.Take("drag")) {
        cell.Expect("image");
        DragSetup drag;
        drag.cx = cell.Number();
        cell.Expect("x");
        drag.cy = cell.Number();
        setup.drag = drag;
    } else if (cell.Take("drawing")) {
        setup.drawing = true;
        if (cell.Take("target")) {
            setup.draw_target = cell.PointValue();
        }
        if (cell.Take("cursor")) {
            cell.Expect("guidance");
            setup.draw_cursor_guidance = true;
        }
    } else if (cell.Take("double-click")) {
        cell.Expect("mode");
        setup.double_click_mode = true;
    } else if (cell.PeekControl()) {
        ReadControl(cell, setup);
        // ReadControl reads until the cell is empty, so the end check below is not needed.
        return;
    } else {
        cell.Fail("unknown setup");
    }
    cell.ExpectEnd();
}

// A menu item belongs to the menu its frame builds: the question's first or second menu.
void ResolveMenus(QuestionTable& table) {
    for (auto& action : table.actions) {
        const FrameSetup* setup = table.SetupOf(action.frame);
        // An action whose frame builds no menu keeps 0, which matches no menu, and CheckTable
        // reports it.
        if (action.kind == ActionKind::MenuItem && setup != nullptr && !setup->menus.empty()) {
            action.menu_index = setup->menus.front().index;
        }
    }
}

QuestionTable& CurrentQuestion(std::vector<QuestionTable>& tables, const std::string& source,
                               int line) {
    // A templates line ends the question before it: its last table is an empty template, which
    // takes no rows.
    if (tables.empty() || tables.back().empty_template) {
        throw TableError(source, line, "row outside a question");
    }
    return tables.back();
}

}  // namespace

std::vector<QuestionTable> TableParser::Parse(std::string_view text, std::string_view source_view) {
    // A copy that lives as long as the parse, because each Cell holds a reference to it.
    const std::string source(source_view);
    std::vector<QuestionTable> tables;
    int line_number = 0;
    for (const std::string& raw : plat::SplitLines(text)) {
        // Counted before blank lines and comments are skipped, so messages and stored line numbers
        // match the file.
        ++line_number;
        std::string_view line = plat::text::trim_line(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto cells = SplitOutsideQuotes(line, '|');
        if (cells.size() == 1) {
            Cell cell(line, source, line_number);
            if (cell.Take("question")) {
                QuestionTable table;
                table.id = cell.Number();
                cell.Expect(":");
                table.frame_count = cell.Number();
                cell.Expect("frames");
                cell.ExpectEnd();
                // Has to come before the resize: a frame count of 0 would turn into an enormous
                // size there.
                if (table.frame_count < 2) {
                    cell.Fail("a question needs at least 2 frames");
                }
                // One entry for each acting frame, the last frame having none: 3 frames give
                // entries for frames 1 and 2.
                table.setups.resize(static_cast<std::size_t>(table.frame_count - 1));
                table.source = source;
                tables.push_back(std::move(table));
            } else if (cell.Take("templates")) {
                auto [from, to] = cell.Range();
                cell.ExpectEnd();
                // Both ends are included: "templates 5-7" adds tables 5, 6 and 7.
                for (int id = from; id <= to; ++id) {
                    QuestionTable table;
                    table.id = id;
                    table.empty_template = true;
                    table.source = source;
                    tables.push_back(std::move(table));
                }
            } else {
                cell.Fail("expected \"question N: K frames\", \"templates A-B\" or a row");
            }
            continue;
        }
        // Fetched anew for each row, because adding a question can move the vector's elements and
        // leave an older reference dangling.
        QuestionTable& table = CurrentQuestion(tables, source, line_number);
        Cell frame_cell(cells[0], source, line_number);
        int frame = frame_cell.Number();
        frame_cell.ExpectEnd();
        // Also guards the index into the setups below, which has frame_count - 1 entries.
        if (frame < 1 || frame >= table.frame_count) {
            throw TableError(source, line_number,
                             "frame " + std::to_string(frame) + " is not an acting frame of " +
                                 std::to_string(table.id) + " (1.." +
                                 std::to_string(table.frame_count - 1) + ")");
        }
        Cell body(cells[1], source, line_number);
        if (body.Take("setup:")) {
            if (cells.size() != 2) {
                body.Fail("a setup row has two cells");
            }
            FrameSetup& setup = table.setups[static_cast<std::size_t>(frame - 1)];
            // A line number other than 0 shows that a setup row has filled this entry before.
            if (setup.line != 0) {
                body.Fail("frame " + std::to_string(frame) + " has a setup row already");
            }
            setup.line = line_number;
            for (std::string_view item : SplitOutsideQuotes(body.Rest(), ';')) {
                Cell item_cell(plat::text::trim_line(item), source, line_number);
                ReadSetupItem(item_cell, setup);
            }
            // Number the question's menus in creation order.
            int menus_before = 0;
            for (int f = 1; f < frame; ++f) {
                menus_before += static_cast<int>(table.setups[f - 1].menus.size());
            }
            for (auto& menu : setup.menus) {
                // If frame 1 builds one menu, the next one, on frame 3 say, is number 2 and must
                // be written "second menu". A third menu always fails, since the text can express
                // just 1 and 2.
                if (menu.index != ++menus_before) {
                    body.Fail("this is menu " + std::to_string(menus_before) +
                              " of the question, not as written");
                }
            }
            continue;
        }
        if (cells.size() != 4) {
            body.Fail("an action row has four cells: frame | action | method | then");
        }
        TableAction action;
        action.frame = frame;
        action.line = line_number;
        ReadAction(body, action);
        body.ExpectEnd();
        Cell method_cell(cells[2], source, line_number);
        action.method = method_cell.Number();
        method_cell.ExpectEnd();
        if (action.method < 1) {
            method_cell.Fail("a method number starts at 1");
        }
        Cell move_cell(cells[3], source, line_number);
        action.move = ReadMove(move_cell);
        // Table order is kept, because the first matching action wins.
        table.actions.push_back(std::move(action));
    }
    // Runs after the last line, when all setup rows are known, so action rows may stand before the
    // setup of their frame.
    for (auto& table : tables) {
        ResolveMenus(table);
    }
    return tables;
}

}  // namespace questions
