/*
 * Stands in for the host in tests: action calls append a short text to one list in call order, so
 * a test can compare the whole sequence, while the getters hand back fields the test sets and
 * leave no entry.
 */
#pragma once
// The main window as the practice pages beside it see it: it records what they asked of it and
// gives them the player page a test made.

#include <string>
#include <vector>

#include "roadkit/CExerCtrlDlg.h"
#include "roadkit/CExerPlayDlg.h"
#include "roadkit/DialogRoadHost.h"

class RecordingRoad : public roadkit::DialogRoadHost {
public:
    plat::Rect SavedRect() const override { return saved; }
    void RestoreHomePage() override { calls.push_back("home"); }
    void PlaceBanners() override { calls.push_back("place banners"); }
    // Removal is logged as plain "banners"; placing has its own text.
    void RemoveBanners() override { calls.push_back("banners"); }
    void ReturnToOrigin(int origin) override {
        calls.push_back("origin " + std::to_string(origin));
    }
    void ShowExerCtrl() override { calls.push_back("panel"); }
    CExerPlayDlg* ExerPlayPage() override { return player; }
    void ExerCtrlGone(CExerCtrlDlg* gone) override {
        calls.push_back("panel gone");
        // A late notice from an already replaced panel must not clear the current one.
        if (gone == panel) {
            panel = nullptr;
        }
    }
    void ShowQuestionChooser(plat::ui::Window&) override { calls.push_back("chooser"); }
    // Dereferences main, so a test must set it first.
    plat::ui::Window& MainWindow() override { return *main; }
    void ResizeTo800x600() override { calls.push_back("resize"); }
    void FullScreen() override { calls.push_back("full screen"); }
    void ShowOnly(plat::ui::Window* page) override {
        // With no player set, a null page still logs "only other".
        calls.push_back(page == player && player != nullptr ? "only player" : "only other");
    }
    void ShowLeftPage(bool show) override { calls.push_back(show ? "left" : "no left"); }
    void SetExerCtrl(CExerCtrlDlg* made) override {
        // The old panel is destroyed while still stored, so an ExerCtrlGone arriving during that
        // call matches it and cannot wipe the new pointer.
        if (panel != nullptr) {
            panel->DestroyWindow();
        }
        panel = made;
        calls.push_back("new panel");
    }

    plat::ui::Window* main = nullptr;
    CExerPlayDlg* player = nullptr;
    CExerCtrlDlg* panel = nullptr;
    plat::Rect saved{0, 0, 1024, 768};
    std::vector<std::string> calls;
};
