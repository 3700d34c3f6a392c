#pragma once
// The exam settings of cfg.ini's [Test] section that the dialog road's exam reads.

namespace exam {

// [Test] `key` as a flag (a number, 0 off), `fallback` when the setting is missing.
bool TestOption(const char* key, bool fallback);

}  // namespace exam
