#pragma once
// What the learner's presses on the earlier frames of a dialog's run leave shown on a later one:
// the entry chosen in a list stays highlighted (the list's other entries not), an option button
// pressed stays on (the others of its row or column off), a check box pressed is ticked or
// cleared, a picture button pressed (a drop cap's 无/下沉/悬挂) stays on (the others of its
// group off).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "questions/ControlSetup.h"
#include "tools/content/DialogLayout.h"

namespace content {

// Whether the dialog's option button or check box (`look`) labelled `label` is on: the choice
// that greys the settings it leaves without effect, or picks the body a dialog shows.
bool ChoiceOn(const std::vector<DialogControl>& controls, ControlLook look, std::string_view label);

// 文件加密's scope (仅对本文档加密, 对以后的新文档加密 and their label) applies to a document
// encrypted only: with 不加密 on it stands greyed. Call after the options show their state.
void GreyEncryptionScope(std::vector<DialogControl>& controls, const std::string& title);

// 页码's 起始页码 (its box and label) numbers a section anew: with 续前节 ticked the section goes
// on from the one before and the box stands greyed. Call after the check boxes show their state.
void GreyStartNumber(std::vector<DialogControl>& controls, const std::string& title);

// 页面设置's characters a line, lines a page and their spans follow the grid: with 无网格 on
// the page has none and they stand greyed, a box the learner types in excepted. Call after the
// options show their state.
void GreyGridSpans(std::vector<DialogControl>& controls, const std::string& title);

// The 线型 box of a dialog whose 边框 options choose its lines' kind (边框和底纹) reads the
// kind the option on says: 双实线 under 双线, until the learner presses 单线 (1270). Call after
// ShowChoicesAt.
void ShowLineKindOfBorderOption(std::vector<DialogControl>& controls);

// `pressed`: the places the learner pressed in the dialog on the frames before, first first.
void ShowChoicesAt(std::vector<DialogControl>& controls, const std::string& title,
                   const std::vector<plat::Rect>& pressed);

// A list that drops from its field (a file dialog's file types) stands open only while the
// learner chooses in it: on the frame whose press (`now`) is one of its entries. On every other
// frame it is closed and its field shows the entry chosen on the frames before (else the entry
// the program opens on). Call after ShowChoicesAt.
void ShowDroppedLists(std::vector<DialogControl>& controls, const std::optional<plat::Rect>& now);

// The entry highlighted in a list taken out of it (a style deleted): the entries below it move
// up a line, the list's last line showing the next of `items` (the list's entries in order) or
// nothing, and no entry stays highlighted.
void TakeOutChosen(std::vector<DialogControl>& controls, const std::vector<std::string>& items);

// The entry highlighted in a list of `controls`, else the list's top entry; empty where
// `controls` hold no list.
std::string ChosenEntry(const std::vector<DialogControl>& controls);

// A message of `controls` that names the chosen entry (`kChosenEntry`) names `chosen`, its line
// as wide as the words and centred where it stood.
void NameChosenEntry(std::vector<DialogControl>& controls, const std::string& chosen);

// A message of `controls` whose words hold `mark` says `words` there, its line as wide as the
// words and centred where it stood; whether one did.
bool NameInMessage(std::vector<DialogControl>& controls, std::string_view mark,
                   const std::string& words);

// The style modifying dialog (`title` 修改样式) opened on the style `chosen` in the list beneath
// shows that style's name in its 名称 box.
void NameStyleModified(std::vector<DialogControl>& controls, const std::string& title,
                       const std::string& chosen);

// The label of box `i` of `controls`: its own, else the label drawn beside it (a box drawn to
// fill the dialog has its label drawn just before it, a box at the program's own place just
// after it).
std::string BoxLabel(const std::vector<DialogControl>& controls, std::size_t i);

// The dialog titled `title` as it opens on the document: a box the program fills shows its value
// (`ShownValue`; the paper's width and height as its size names them), and of a group of option
// buttons the one a box names is on (显示比例's 75% beside a 百分比 of 75), a check box the
// program opens ticked is (页码's 首页显示页码), a drop cap's 下沉 where the question takes the
// document's drop cap away, else its 无. The controls the frames make (`setups`) keep the
// state the trainer gives them.
void ShowOpeningState(std::vector<DialogControl>& controls, const std::string& title,
                      const std::vector<questions::ControlSetup>& setups);

// The entry a list shows selected as the dialog opens on text of its own (`DialogDesign::shown`:
// 1257's 标题 3 in the styles' list, 三号 in the sizes'): selected, in the grey of a list not in
// use (`kEntryOpenedOn`), until the learner chooses one; a box it names shows its value where it
// shows the program's for the plain text (1098's heading, 首行缩进 0 字符).
inline constexpr std::string_view kEntryOpenedOn = "{opened on}";
void ShowEntriesOpenedOn(std::vector<DialogControl>& controls, const DialogDesign& design);

// The object dialog's 线型 list opens on the kind of line the graphic has, as its 虚实 list
// reads it (the shape's 实线 the page draws, `outlined`), where no entry is chosen yet.
void ShowLineKindOpenedOn(std::vector<DialogControl>& controls, const std::string& title,
                          bool outlined);

// Whether the frames of a dialog laid out as `controls` make its 相对原始图片大小 a box the
// learner sets: the graphic then takes picture settings, its 图片 tab offered (1215's ellipse).
bool SetsPictureSize(const std::vector<DialogControl>& controls);

// The object dialog's 图片 tab stands greyed over a drawn shape (`drawn_shape`): a shape has no
// picture to crop or colour, so the program offers the tab only for a picture.
void GreyPictureTab(std::vector<DialogControl>& controls, const std::string& title,
                    bool drawn_shape);

// Of each group of option buttons `design` names (新建's 文档 and 模板) that the dialog shows
// with none on, the first the design names that the learner does not press is on: a program
// opens such a group with one on, and the learner's press moves it. The controls a frame makes
// keep the state the trainer gives them: a group with one of them on stays so, and where they
// are all off the first of the others is on.
void ShowGroupsOpenChoice(std::vector<DialogControl>& controls, const DialogDesign& design,
                          const std::vector<questions::ControlSetup>& setups);

}  // namespace content
