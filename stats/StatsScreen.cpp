// The statistics screen's page entries and the information pages.

#include "stats/StatsScreen.h"

#include "app/Globals.h"
#include "stats/InfoPages.h"

namespace html = plat::html;

// The handlers capture `this`, so the screen must outlive the event map they are registered in.
void StatsScreen::AddPageEntries(html::EventMap& events, html::ExternalTable& external) {
    events
        .OnId("btn_ana",
              [this](const html::ElementRef&) {
                  ShowStatistics();
                  return 0;
              })
        .OnId("btn_help", [this](const html::ElementRef&) { return OnBtnHelp(); });
    // One handler serves all four buttons and tells them apart by id, so an id added here also
    // needs a branch in OnInfoButton.
    for (const char* id : {"btn_rjjs", "btn_ksdg", "btn_ksjs", "btn_cjwt"}) {
        events.OnId(id, [this](const html::ElementRef& e) { return OnInfoButton(e); });
    }
}

int StatsScreen::OnBtnHelp() {
    ShowSoftIntro();
    return 0;
}

int StatsScreen::OnInfoButton(const html::ElementRef& element) {
    // An id that matches no branch shows nothing and still returns 0.
    const std::string& id = element.id;
    if (id == "btn_rjjs") {
        ShowSoftIntro();
    } else if (id == "btn_ksjs") {
        ShowExamIntro();
    } else if (id == "btn_ksdg") {
        ShowSyllabus();
    } else if (id == "btn_cjwt") {
        ShowFaq();
    }
    return 0;
}

namespace {

// WriteInfoPage hands back the file's path through `path`, which is used only when it reports
// success; otherwise the current page stays.
void Show(ScreenHost& host, stats::InfoPage page, const std::string& content) {
    std::string path;
    if (stats::WriteInfoPage(page, content, path)) {
        host.ShowPage(path);
    }
}

}  // namespace

void StatsScreen::ShowSoftIntro() {
    Show(m_host, stats::InfoPage::SoftIntro,
         stats::SoftIntroText(m_host.HostWindow().GetWindowText()));
}

void StatsScreen::ShowExamIntro() {
    Show(m_host, stats::InfoPage::ExamIntro, stats::ExamIntroText());
}

void StatsScreen::ShowSyllabus() {
    // The subject code is read at each call, so the syllabus follows the subject selected at that
    // moment.
    Show(m_host, stats::InfoPage::Syllabus, stats::SyllabusText(Globals::s_nKmCode));
}

void StatsScreen::ShowFaq() {
    Show(m_host, stats::InfoPage::Faq, stats::FaqText());
}
