#pragma once
// The program's own modules: shared objects of the build (the video decoder, the office client)
// that a process loads at run time, at their first use, rather than linking them, so that it
// starts without their libraries.

#include <filesystem>
#include <string>

namespace plat {

// Loads the module `name` beside the running program, else `built` (the build tree's copy), and
// finds its entry `symbol`. The module stays loaded. Null, with `failure` saying why (the
// loader's text, or the module and the entry it lacks), when either cannot be had.
void* LoadModuleEntry(const char* name, const std::filesystem::path& built, const char* symbol,
                      std::string& failure);

}  // namespace plat
