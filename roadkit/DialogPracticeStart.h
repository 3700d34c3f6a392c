#pragma once
// Starting a practice from a list page beside the main window (the practice list, the error
// book, the favourites): the player page takes the list and its start question, the main window
// takes its practice size, and the control panel, for the starters that make one, is placed
// beside the player.

#include <string>
#include <vector>

#include "roadkit/DialogRoadHost.h"

class CTM;

namespace roadkit {

struct DialogStart {
    int player_origin = ORIGIN_UNITSTUDY;
    // The practice list and the favourites hold the review lock while their practice runs and
    // make a control panel; the error book does neither.
    bool review_lock = true;
    const char* empty_text = "当前习题集为空，请重新选择！";
};

// Starts the practice of `list` at the start field `seq`. 1 when a practice runs already (the
// click is ignored), else 0. An empty list is told, before anything else changes.
int StartDialogPractice(DialogRoadHost* road, const std::vector<CTM*>& list, const std::string& seq,
                        const DialogStart& how);

}  // namespace roadkit
