#pragma once
// Small helpers over pugixml for the readers: attribute values as numbers, booleans and
// colours, with the file's defaults.

#include <string>

#include <pugixml.hpp>

namespace plat::office::xml {

// The attribute as a number, or `fallback` when it is missing or not a number.
double Number(pugi::xml_node node, const char* attribute, double fallback);
// OOXML on/off: a missing element is false, an element without val is true.
bool OnOff(pugi::xml_node element);
// The first element below `node` with this name, depth first (bounded by the package's depth).
pugi::xml_node Find(pugi::xml_node node, const char* name);

}  // namespace plat::office::xml
