/*
 * Runs the study reports behind the page's analysis buttons. A click is turned into a report
 * number, the matching writer produces a page file, and its path goes through Show to the content
 * page.
 */
#include "mainwnd/CHtmlDlg.h"

#include "app/Globals.h"
#include "platform/base/IniFile.h"
#include "platform/html/HtmlDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "stats/StudyReports.h"

namespace {

// Handed to the two report writers that take the database connection.
void ReportDbError(const std::string& message) {
    plat::ui::MessageBox(Globals::s_hMainWnd, message, "", plat::ui::MB_OK);
}

}  // namespace

plat::html::EventMap CHtmlDlg::MakeEventMap() {
    plat::html::EventMap map;
    // The handler holds `this`, so the map must not be used after the dialog is gone.
    map.OnClass("btnAna", [this](const plat::html::ElementRef& e) { return OnBtnAna(e); });
    return map;
}

int CHtmlDlg::OnBtnAna(const plat::html::ElementRef& element) {
    switch (plat::AtoI(element.id)) {
        case 1:
            ShowStudyTimeReport();
            break;
        case 2:
            ShowActivityReport();
            break;
        case 3:
            ShowProgressReport();
            break;
        case 4:
            ShowEmptyReport();
            break;
        default:
            break;
    }
    return 0;
}

void CHtmlDlg::ShowStudyTimeReport() {
    Show(stats::WriteStudyTimeReport(Globals::s_pConnection.get(), Globals::s_pCurKM,
                                     ReportDbError));
}

void CHtmlDlg::ShowActivityReport() {
    Show(stats::WriteActivityReport(Globals::s_pConnection.get(), ReportDbError));
}

void CHtmlDlg::ShowProgressReport() {
    // Takes the dialog's own subject, not the global one used by the study-time report.
    Show(stats::WriteProgressReport(m_pCurKM));
}

void CHtmlDlg::Show(const std::string& path) {
    // Without a path or a content page the call does nothing.
    if (!path.empty() && m_pContentPage != nullptr) {
        m_pContentPage->Navigate(path);
    }
}
