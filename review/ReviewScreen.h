#pragma once
// The review screens: the favourites and the error book. Their pages are still to come; so
// far the screen holds the favourites' filter and the two confirmations' work.
// The main window forwards the system's names of these members (CVestroDlg.h).

#include "screens/ScreenModule.h"

class ReviewScreen : public ScreenModule {
public:
    explicit ReviewScreen(ScreenHost& host) : ScreenModule(host) {}

    // The confirmations' work: every question of the current list loses its favourite flag, or
    // its place in the error book (with the attempts' wrong questions).
    void ClearFavorites();
    void ClearErrorBook();

    // ---- State ----
    int m_nFavFilter = 0;
};
