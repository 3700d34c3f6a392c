#pragma once
// Pieces of the objective pages: the question body with its options or blanks and answer inputs
// (the letters of an answer key are pages/KeyLetters.h).

#include <string>
#include <vector>

class CTM;

namespace practice {

// The option texts: the pieces between "&nbsp;" separators; a separator that ends the text
// stays on the last piece.
std::vector<std::string> OptionTexts(const std::string& options);

// The attributes of a text box that shows a question's own text: read only, out of the Tab
// order, without frame or grip.
extern const char* const kReadOnlyText;

// The labels, the requirement text, the letters A to D, the four answer inputs (radio buttons
// `answer` 1..4, or check boxes `ans1`..`ans4`) and the option texts.
std::string ChoiceBody(const CTM& tm, bool multi);

// The labels, the requirement text and one text input `key1`..`key6` for each blank of the
// question's key (one at least).
std::string FillInBody(const CTM& tm);

}  // namespace practice
