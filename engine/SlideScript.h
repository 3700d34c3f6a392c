#pragma once
// The demonstration script of a question: one command per line ("MoveTo 10,20",
// "KeyDown \"Ctrl\",29", "InputFocus \"text\"", ...), read into CRecEvent steps. The script
// comes enciphered in the question's pack and is GBK text; the steps hold UTF-8.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CFrameMgr.h"

// Shows the learner a message: the argument text of a line whose command word is unknown.
using SlideScriptMessage = std::function<void(const std::string& text)>;

// The virtual key of a key name of the script ("Ctrl", "F5", "A", ...), letter case aside; a
// single character outside the table names its own code; anything else gives 0.
int SlideKeyCode(std::string_view name);

// Parses deciphered script bytes. Lines without a blank, malformed key and text lines, and
// lines with an unknown command word add no step; the last ones are told to `message` (which
// may be empty). Lines are cut after 3022 bytes, and a zero byte ends a line's text.
std::vector<CFrameMgr::SlideStep> ParseSlideScript(std::string_view bytes,
                                                   const SlideScriptMessage& message);

// A step that the question can own.
CFrameMgr::SlideStep MakeSlideStep();
