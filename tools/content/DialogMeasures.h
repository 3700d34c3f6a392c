#pragma once
// The units a dialog's measures show in: a box that holds a length, an indent or a spacing reads
// with its unit, the boxes the frames make as the program's own do, and the page setup's width
// and height follow the paper chosen in its list.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "questions/ControlSetup.h"
#include "tools/content/DialogLayout.h"

namespace content {

// A figure a question's frames put in a box: the box's place and the text it opens with or the
// learner types.
struct BoxFigure {
    plat::Rect at;
    std::string text;
};

// A box of `controls` that a frame makes (`setups`) and that holds a bare number or nothing (the
// learner types the figure) takes the unit the program shows that box's value in (`ShownValue`
// of `title`: "3.65 厘米"): beside the box where nothing stands there, as the trainer's own box
// over it shows the figure alone, else inside it where the box has room for it. Where the
// question's figures are millimetres (`measure` "毫米": a picture's 59.90 by 45.10), the boxes
// in centimetres show millimetres instead, the program's own converted ("3.17 厘米": 31.7 毫米),
// and its 度量单位 list names millimetres.
void ShowMeasures(std::vector<DialogControl>& controls, const std::string& title,
                  const std::string& measure, const std::vector<questions::ControlSetup>& setups,
                  const std::vector<BoxFigure>& figures);

// The unit the figures of a dialog's run are in: millimetres where one of them, in a box the
// program shows in centimetres, is more centimetres than a page's thing measures (a margin of 25,
// a picture 59.90 across, a paper 210 wide), else empty: the program's own units.
std::string MeasureOf(const std::vector<DialogControl>& controls, const std::string& title,
                      const std::vector<BoxFigure>& figures);

// The width and height a paper size names ("A4 210 x 297 毫米", "32开 13 x 18.4 厘米"), in
// centimetres as the page setup shows them.
std::optional<std::pair<std::string, std::string>> PaperSize(const std::string& entry);

// The paper the learner chose in the page setup's 纸张大小 list (its entry highlighted) sets the
// 宽度 and 高度 boxes to its size ("A3 (29.7 x 42 厘米)": 29.7 厘米 and 42 厘米).
void ShowPaperChosen(std::vector<DialogControl>& controls);

// Sizes typed in the page setup's 宽度 and 高度 boxes that are not the paper the 纸张大小 list
// shows turn the list to 自定义大小, as the program does.
void ShowPaperCustom(std::vector<DialogControl>& controls);

// A list of the units a box's figure is in (its label the box's and 单位: 列宽单位 for 列宽) has
// the unit the box shows highlighted, and the box's unit follows the entry the learner chose in
// it (百分比: the figure is a share, %).
void ShowUnitListChoice(std::vector<DialogControl>& controls);

// A box naming where a file goes (保存到) has its 浏览 button right of it, where nothing stands
// there.
void ShowBrowseButton(std::vector<DialogControl>& controls);

// The paragraph dialog's 行距 box opens on a single line in the unit its 度量单位 list shows
// (100 in 行高(%), 5.5 in 毫米), where a frame makes it holding a nought.
void ShowLineSpacing(std::vector<DialogControl>& controls, const std::string& title);

// The font dialog's 字号 box opens on the size of the text it works on (`size`: the sample's
// 五号), where a frame makes it holding a nought or nothing: the trainer's box for the size the
// learner types, over a picture that shows what the text has (1117).
void ShowFontSize(std::vector<DialogControl>& controls, const std::string& title,
                  const std::string& size);

// The object dialog's 粗细 box opens on the line the page draws round the graphic (`outlined`:
// the program's 0.75 磅), where a frame makes it holding a nought or nothing: a graphic drawn
// with a line has a weight.
void ShowLineWeight(std::vector<DialogControl>& controls, const std::string& title, bool outlined);

// The object dialog's line 颜色 names the blue the page draws a graphic's line in (`outlined`),
// where the list shows the program's 自动: the dialog opens on the line the learner sees.
void ShowLineColour(std::vector<DialogControl>& controls, const std::string& title, bool outlined);

// A 宽度 or 高度 box the program fills in centimetres opens on that value (the barcode's 4 厘米,
// a heading's 15 by 1.5; in the unit that stands beside the box), where a frame makes it holding
// a nought or nothing.
void ShowSizeOpened(std::vector<DialogControl>& controls, const std::string& title);

// The object dialog's 高度 and 宽度 boxes that show the program's own value (a frame's box holding
// a nought or nothing is that box too: 1206's 高度) open on the size of the graphic the page
// draws (`drawn`), in millimetres at the page's scale (A4's 210 across its 720 pixels): the
// dialog measures the graphic the learner sees.
void ShowGraphicSize(std::vector<DialogControl>& controls, const std::string& title,
                     const plat::Rect& drawn);

// The 行列特征 dialog's 列宽 box shows the width of the column its 列号 box names, as the page
// draws the table's columns (`xs`, their lines), in the unit beside the box where that is the
// 列 tab's: 厘米 at the page's scale, % of the table's width. From the frame the trainer makes
// its own box on (`made`: on this frame or before) the box keeps the trainer's figure or the
// learner's; before that it shows the column's (1158's 姓名 3.15 厘米, then 一季度's 2.89 once
// 上一列 steps there).
void ShowColumnWidth(std::vector<DialogControl>& controls, const std::string& title,
                     const std::vector<int>& xs, bool made);

// The object dialog's 缩放宽度 and 缩放高度 boxes follow the 宽度 and 高度 the learner types: the
// share of the figure the box opened with (`figures`, the first at its place) the new one is
// (20 毫米 of a picture 59.90 across: 33%).
void ShowGraphicScale(std::vector<DialogControl>& controls, const std::string& title,
                      const std::vector<BoxFigure>& figures);

}  // namespace content
