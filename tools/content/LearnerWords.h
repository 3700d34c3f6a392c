#pragma once
// What a question table asks of the learner, in the words the learner sees on the screen: menu
// commands by their labels ("单击菜单“文件(F)”→“保存(S)”"), context-menu commands by their
// text, buttons by their captions, the texts to type and the choices to make. The hint lines and
// the sample's requirement texts are written from these, so no internal id reaches a page.

#include <string>

#include "questions/QuestionTable.h"

namespace content {

// The key's name in the demonstration player's table ("Enter", "F4"); a key the table does not
// name is the one character whose code is the key's code.
std::string SlideKeyName(int vk);
// The row's key as a learner reads it, with its modifiers ("Ctrl+Shift+End").
std::string KeyText(const questions::TableAction& action);
// The context-menu command's text without its access letter ("&C.复制" -> "复制"); empty when
// the menu has no such command.
std::string ContextCommandText(int menu, int command);
// The command as a learner finds it in the context menu: the submenus on its way first
// ("“页面底图”→“清除”").
std::string ContextCommandWords(int menu, int command);
// The submenu of the context menu the command stands in, without its access letter ("页面底图");
// empty for a command of the menu itself.
std::string ContextSubmenu(int menu, int command);

// The caption drawn on an image button ("btn_ok" -> "确定"); the stem without "btn_" for one
// the builder has no caption for.
std::string ButtonCaption(const std::string& picture_stem);

// "菜单“插入(I)”→“图片(P)”→“来自文件(F)...”": the titles and items on the way to `item`, without
// their shortcut keys.
std::string MenuCommandText(const questions::MenuPath& item);

// How the row reads as a hint line beside the frame's red boxes ("单击<b>红框</b>处").
std::string HintWords(const questions::QuestionTable& table, const questions::TableAction& action);

// How the row reads in a requirement, where the frame picture marks the places to act on.
std::string StepWords(const questions::QuestionTable& table, const questions::TableAction& action);

// The requirement of a question that has no text of its own: method 1 of every frame on the way
// to the last, one clause each, as one sentence.
std::string RequirementText(const questions::QuestionTable& table);

}  // namespace content
