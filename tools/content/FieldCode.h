#pragma once

#include <string>
#include <vector>

#include "tools/content/DialogLayout.h"

namespace content {

// The field 插入 → 域 makes: the code its dialog shows and the result the page shows.

// The document property a 文档属性 field shows: the company the program was set up for (its
// 单位), as the setup typed it.
inline constexpr const char* kFieldProperty = "Company";
inline constexpr const char* kDocumentCompany = "huaxin trading";

// `words` with each word's first letter capitalised (the field format 首字母大写).
std::string CapitaliseWords(std::string words);

// A 文档属性 field's result: the property's value, its words capitalised where `capitalised`.
std::string PropertyFieldResult(bool capitalised);

// The 域 dialog's 域代码 box shows the code of the field chosen in its 域名 list, with the switch
// of the format chosen (首字母大写: \* Caps); empty until a field is chosen. The box reaches
// right under the controls above it where its code needs the room.
void ShowFieldCode(std::vector<DialogControl>& controls);

}  // namespace content
