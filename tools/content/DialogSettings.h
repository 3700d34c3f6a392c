#pragma once
// What the steps in a dialog set, read from the rows of its frames, and how the document on the
// page shows it once the dialog closes: a paragraph indented or spaced, the page turned to
// landscape, a graphic's or picture's size, line and shadow, a table's borders.

#include <map>
#include <string>

#include "questions/QuestionTable.h"
#include "questions/TableAction.h"

namespace content {

struct DialogSettings {
    std::map<std::string, std::string> typed;    // a box's label and the text typed in it
    std::string said;                            // the steps' hint lines: the choices made
    bool Chose(const std::string& label) const;  // whether a step chose “label”
    bool empty() const { return typed.empty() && said.empty(); }
    // The number typed in the box labelled `label`; 0 where none is.
    int Number(const std::string& label) const;
};

// Adds what method 1's row `row` in a dialog sets.
void AddSetting(const questions::QuestionTable& table, const questions::TableAction& row,
                DialogSettings& settings);

// A length set in a dialog as the page draws it: a number up to 9 counts characters (or
// centimetres), a larger one millimetres or points.
int SettingPixels(int value);

}  // namespace content
