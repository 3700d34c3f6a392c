#pragma once
// The steps of the dialog road's exam panel that need no window: its countdown's minutes and bar,
// the prompts of a hand-in, and the page of its question grid (.SelectTM.htm).

#include <cstdint>
#include <string>

class CTest;

namespace exam {

// The bar of the panel counts the 50 minutes from 0 to 50.
inline constexpr int kPanelMinutes = 50;

// The whole minutes left until `end`, rounded up; 0 once it has passed.
int PanelMinutesLeft(std::int64_t end, std::int64_t now);
// The bar's position: the minutes gone, 0 to 50.
int PanelProgress(std::int64_t end, std::int64_t now);

// Which prompts a hand-in asks before it goes: one while time is left, then one when a slot is
// not opened or marked.
struct HandInPrompts {
    bool time_left = false;
    bool unfinished = false;
};
HandInPrompts PromptsFor(const CTest& paper, std::int64_t end, std::int64_t now);

// The question grid: one cell per slot of the paper (10 to a row), coloured by its state, with
// its number as id; then the way back (btnSelectTM).
std::string SelectGridPage(const CTest& paper);

}  // namespace exam
