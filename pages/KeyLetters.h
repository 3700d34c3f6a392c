#pragma once
// The letters of an objective question's answer key, as every page that shows a key writes them.

#include <string>

namespace pages {

// "1".."6" of a key as "A".."F" (at most six; other characters name no option).
std::string KeyLetters(const std::string& key);

}  // namespace pages
