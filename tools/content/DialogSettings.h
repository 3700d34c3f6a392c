#pragma once
// What the steps in a dialog set, read from the rows of its frames, and how the document on the
// page shows it once the dialog closes: a paragraph indented or spaced, the page turned to
// landscape, a graphic's or picture's size, line and shadow, a table's borders.

#include <map>
#include <set>
#include <string>

#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"
#include "questions/TableAction.h"

namespace content {

struct DialogSettings {
    std::map<std::string, std::string> typed;    // a box's label and the text typed in it
    std::map<std::string, std::string> shown;    // a box's label and the text it opened with
    std::string said;                            // the steps' hint lines: the choices made
    std::set<std::string> on;                    // the option buttons its frames show on
    std::string dialog;                          // the dialog's command ("页面设置")
    bool Chose(const std::string& label) const;  // whether a step chose “label”
    bool empty() const { return typed.empty() && said.empty(); }
    // The number typed in the box labelled `label`; 0 where none is.
    int Number(const std::string& label) const;
};

// Adds what method 1's row `row` in a dialog sets.
void AddSetting(const questions::QuestionTable& table, const questions::TableAction& row,
                DialogSettings& settings);

// The paper a page setup's steps chose, its width and height in millimetres: the last paper
// size picked from a list ("32开 13 x 18.4 厘米"), else the 宽度 and 高度 typed (A4's where
// one is not); {0, 0} where they chose none.
plat::Size PaperOf(const DialogSettings& settings);

// How far the page setup's margins typed (上, 下, 左, 右, in millimetres) move the text
// column's edges inwards from where the margins the dialog opened with had them, in pixels
// (left, top, right, bottom; a margin made narrower a negative one).
plat::Rect MarginsOf(const DialogSettings& settings);

// What the steps set in a dialog whose setting the page does not draw, as the status bar says it
// once the dialog closes ("自动保存时间间隔：5 分钟", "保留备份：已关闭", the mail sent); empty
// for any other.
std::string SettingNote(const DialogSettings& settings);

// The entry the steps' words `said` last chose in the drop-down list labelled `list`
// ("“对齐方式”下拉列表中选择“居中”" gives 居中); empty where they chose none there.
std::string ListChoice(const std::string& said, const std::string& list);

// A length set in a dialog as the page draws it: a number up to 9 counts characters (or
// centimetres), a larger one millimetres or points.
int SettingPixels(int value);

// A graphic's 高度 or 宽度 set in millimetres (a number over 9) as the page draws it: at the
// page's scale, A4's 210 millimetres across its 720 pixels. A smaller number counts as
// `SettingPixels` does.
int GraphicPixels(double value);

}  // namespace content
