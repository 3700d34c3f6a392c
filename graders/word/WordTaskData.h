#pragma once
// The word-processor tasks' texts (WordTaskData.inc), as UTF-8 constants.

#include <string_view>

namespace graders::word::data {

#define WORD_TEXT(name, text) inline constexpr std::string_view name = text;
#include "graders/word/WordTaskData.inc"
#undef WORD_TEXT

}  // namespace graders::word::data
