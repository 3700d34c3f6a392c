#pragma once
// The HTML page dialog of the dialog-based flow, as far as its study reports go: its event map
// sends a click on any element of class btnAna to OnBtnAna, which runs the report the element's
// id names. No screen of the main window opens this dialog and no page carries the class yet, so
// the reports wait for a page that offers them; they are written into the resource folder and
// shown in the content page when there is one.

#include <string>

#include "platform/html/DomEvent.h"
#include "platform/html/EventMap.h"

class CKM;
namespace plat::html {
class HtmlDialog;
}

class CHtmlDlg {
public:
    plat::html::EventMap MakeEventMap();

    // Reads the element's id as a number (a leading sign and digits, 0 when none): 1, 2, 3 run
    // the study-time, activity and progress reports, 4 the empty one, anything else nothing.
    int OnBtnAna(const plat::html::ElementRef& element);
    void ShowStudyTimeReport();
    void ShowActivityReport();
    void ShowProgressReport();
    void ShowEmptyReport() {}

    // The main window's current subject (the progress report's) and its content page.
    CKM* m_pCurKM = nullptr;
    plat::html::HtmlDialog* m_pContentPage = nullptr;

private:
    void Show(const std::string& path);
};
