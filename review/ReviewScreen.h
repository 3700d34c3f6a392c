#pragma once
// The review screen: the favourites page .fav.htm and the error book .error.htm, their filters,
// the reviewing of their questions and the clearing of them after a confirmation. Its parts live
// in files by job:
//   ReviewScreen.cpp           its page entries and the two confirmations
//   ReviewScreenFavorites.cpp  the favourites page and its buttons
//   ReviewScreenErrorBook.cpp  the error book page and its buttons
//   ReviewList.cpp             the questions each page lists (window-free)
// The main window forwards the system's names of these members (CVestroDlg.h).

#include <vector>

#include "screens/ScreenModule.h"

class CHtmlPopupDlg;
class CTM;

class ReviewScreen : public ScreenModule {
public:
    explicit ReviewScreen(ScreenHost& host) : ScreenModule(host) {}

    void AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable& external) override;

    // ---- The favourites ----
    // Lists the favourites under the filter as the current list and shows the page.
    void ShowFavorites();
    // The filter radios, the clear picture and the start entry of the page.
    int OnFavoriteButton(const plat::html::ElementRef& element);
    // The confirmation's OK: the favourites listed when it was asked for leave the favourites
    // (their reviewed marks stay); the page comes back with all favourites.
    void ClearFavorites();

    // ---- The error book ----
    // Lists the error book under the filter shared with unit study and shows the page.
    void ShowErrorBook();
    int OnBtnMyError();
    // The error book's branches of the mock-exam buttons: filters, search, start, clear.
    int OnErrorBookButton(const plat::html::ElementRef& element);
    // The confirmation's OK: the questions listed when it was asked for leave the error book,
    // the attempts' wrong lists and the database's wrong rows; the page comes back with all.
    void ClearErrorBook();

    // The favourites' filter (0: all), and the clearing confirmation open now (null: none).
    int FavoriteFilter() const { return m_nFavFilter; }
    CHtmlPopupDlg* ClearConfirmation() const { return m_pClearPopup; }
    void ForgetPopup(const CHtmlPopupDlg& popup) override;

private:
    // Opens the confirmation for the current list, closing one still open.
    void AskToClear(bool error_book);
    // What the open confirmation clears: the list and filter shown when it was asked for.
    // False (nothing to clear) when no confirmation of that book was asked for.
    bool TakeClearList(bool error_book, std::vector<CTM*>& list, int& filter);

    int m_nFavFilter = 0;
    // The confirmation open now (one at a time); a popup that goes away clears its member.
    CHtmlPopupDlg* m_pClearPopup = nullptr;
    std::vector<CTM*> m_arrClearList;
    bool m_bClearPending = false;
    bool m_bClearErrorBook = false;
    int m_nClearFilter = 0;
};
