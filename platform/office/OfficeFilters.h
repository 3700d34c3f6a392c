#pragma once
// The office program's import and export filters of each family.

#include <string>
#include <string_view>

#include "platform/office/Family.h"

namespace plat::office {

// True when a file the office detected as `filter` is a file of `family` that the family's
// program opens (binary or Open XML, and RTF for the word processor). Anything else, an
// OpenDocument file named .doc among them, is refused.
bool IsFilterOfFamily(std::string_view filter, Family family);

// The export filter that stores a document of `family` as Office Open XML, and its extension.
const char* OoxmlFilter(Family family);
const char* OoxmlExtension(Family family);

// The family's file format, as a learner reads it in a message ("Word文档").
const char* FormatNoun(Family family);

// The message of a family whose office program cannot be started.
std::string CreationFailureText(Family family);

}  // namespace plat::office
