#pragma once
// Number formats of the spreadsheet: what a stored format code reads as in the user's language
// (`NumberFormatLocal`), and which codes make a number a date or a currency value.

#include <string>

namespace plat::office::numfmt {

// The format code of a built-in format id, "" when the id is not built in.
std::string BuiltIn(int id);
// LibreOffice's code as the object model reports it: locale tags dropped ("[$-804]@" -> "@",
// "[$￥-804]" -> "￥"), "\-" -> "-", a trailing "\ " -> "_ ", the half-width yen sign -> "￥",
// and "General" -> "G/通用格式".
std::string Local(const std::string& code);
bool IsDate(const std::string& code);
bool IsCurrency(const std::string& code);

}  // namespace plat::office::numfmt
