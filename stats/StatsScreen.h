#pragma once
// The statistics screen: the statistics page with its charts and the four information pages.
// Its parts live in files by job:
//   StatsScreen.cpp            its page entries and the information pages' handlers
//   StatsScreenStatistics.cpp  the statistics page
// The page kits below it: StudyQueries (the database's figures), MockScores (the mock-exam
// figures), Duration (time spans as text), InfoPages and the texts of the information pages.
// The main window forwards the system's names of these members (CVestroDlg.h).

#include <string>

#include "screens/ScreenModule.h"

class StatsScreen : public ScreenModule {
public:
    explicit StatsScreen(ScreenHost& host) : ScreenModule(host) {}

    void AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable& external) override;

    // The statistics page: 0 when it was shown, 1 when nothing was (no database, or the file
    // could not be written).
    int ShowStatistics();

    // The help entries: the software introduction.
    int OnBtnHelp();
    // The left navigation of the information pages, by the clicked element's id.
    int OnInfoButton(const plat::html::ElementRef& element);
    void ShowSoftIntro();
    void ShowExamIntro();
    void ShowSyllabus();
    void ShowFaq();

private:
    void ReportDbError(const std::string& message);
};
