#pragma once
// The page's text character by character, as the page draws it (tools/content/WriterPicture):
// where each character of a line stands, the words between stops, and a line written so that
// its text stands under a place the learner acts on.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace content {

// A line's characters (each its UTF-8 bytes) and their left edges; `lefts` has one more entry:
// the right edge of the last.
struct PageGlyphs {
    std::vector<std::string> chars;
    std::vector<int> lefts;
};

PageGlyphs PageGlyphsOf(const std::string& line, bool heading);
// A space, or a mark between words (punctuation, 的): where a run of words ends.
bool PageBlank(const std::string& c);
bool PageStop(const std::string& c);
// A closing mark (，。：）…): one never begins a line, but stays at the end of the one before.
bool PageClosing(const std::string& c);
// Where a line's text stands, its indent left out: its left and right edges.
std::pair<int, int> PageTextSpan(const std::string& line);
// Where the first `word` of `line` stands: its left and right edges; none where the line
// holds no such word.
std::optional<std::pair<int, int>> PageWordSpan(const std::string& line, const std::string& word);
// The character of `line` under `x`, if any.
std::optional<std::string> PageCharUnder(const std::string& line, int x);
// The characters of `line` whose middles lie from `left` to `right`: [first, last + 1).
std::pair<std::size_t, std::size_t> PageCharsBetween(const std::string& line, bool heading,
                                                     int left, int right);
std::string PageJoin(const std::vector<std::string>& chars, std::size_t from, std::size_t to);
// Writes line `index` so that a word of its text stands under `x`: a line set off to the right
// (the signature, the date) moves along to it, a line that ends short of it goes on (where
// `pasted`, a paste follows the click there, with words after which what is pasted reads on;
// where `to_signature`, the words there are dragged to after the signature, with words that
// belong there).
void CoverPlace(std::string& line, std::size_t index, int x, bool pasted = false,
                bool to_signature = false);
// Words dragged along their own line set off to the right (the signature) past its end land at
// its end: the line goes on after them with words that belong before them, misplaced there
// until the learner moves them, so that its end stands in the drop's box (`drop_left` to
// `drop_middle`) and the line reads whole once they are moved (1255's company before its
// 人力资源部). Whether the line went on.
bool LeadBeforeDrop(std::string& line, int drop_left, int drop_middle);
// The signature (人力资源部) dragged past the end of a line of the body not set off lands where
// the drop is shown: the line goes on with the words that name an organiser (负责：), set off
// from its text, so that its end stands in the drop's box (`drop_left` to `drop_middle`) and the
// line reads whole once the signature follows them. Whether the line went on.
bool OrganiserBeforeDrop(std::string& line, int drop_left, int drop_middle);
// Words dropped past the end of line `index` set off to the right (the signature) follow its
// text: the line moves along until its text ends at `x`, where they are dropped, and the lines
// set off at one edge with it on the usual page (`usual`: the date) move as far.
void EndAtDrop(std::vector<std::string>& lines, const std::vector<std::string>& usual,
               std::size_t index, int x);
// The lines that start at one edge on the usual page (`usual`) keep one edge: where `CoverPlace`
// moved one of them right, the others of its run move as far, and further while a place
// (`places`: a line's index and the place's middle) would lie on a stop.
void KeepEdgesAlike(std::vector<std::string>& lines, const std::vector<std::string>& usual,
                    const std::vector<std::pair<std::size_t, int>>& places);

}  // namespace content
