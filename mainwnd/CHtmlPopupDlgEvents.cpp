// The click table that serves every popup page, and the popup's window.external methods.

#include "mainwnd/CHtmlPopupDlg.h"

#include "mainwnd/CVestroDlg.h"

namespace html = plat::html;

html::EventMap CHtmlPopupDlg::MakeEventMap(CHtmlPopupDlg* dlg) {
    // The click that ends a drag of the window is no click on the page.
    auto guard = [dlg](html::EventMap::Handler h) -> html::EventMap::Handler {
        return [dlg, h = std::move(h)](const html::ElementRef& e) {
            return dlg->ClickEndsDrag() ? 1 : h(e);
        };
    };
    auto bind = [&guard, dlg](int (CHtmlPopupDlg::*handler)()) {
        return guard([dlg, handler](const html::ElementRef&) { return (dlg->*handler)(); });
    };
    auto element = [&guard, dlg](int (CHtmlPopupDlg::*handler)(const html::ElementRef&)) {
        return guard([dlg, handler](const html::ElementRef& e) { return (dlg->*handler)(e); });
    };

    html::EventMap map;
    map.OnId("btn_prevtm", bind(&CHtmlPopupDlg::OnBtnPrevTm))
        .OnId("btn_nexttm", bind(&CHtmlPopupDlg::OnBtnNextTm))
        .OnId("btn_redo", bind(&CHtmlPopupDlg::OnBtnRedo))
        .OnId("btn_open", guard([](const html::ElementRef&) {
                  CVestroDlg* main = Main();
                  return main != nullptr ? main->OnBtnOpen() : 0;
              }))
        .OnId("btn_showanswer", guard([](const html::ElementRef&) {
                  CVestroDlg* main = Main();
                  return main != nullptr ? main->OnBtnShowAnswer() : 0;
              }))
        .OnId("btn_showsmp", guard([](const html::ElementRef&) {
                  CVestroDlg* main = Main();
                  return main != nullptr ? main->OnBtnSample() : 0;
              }))
        .OnId("btn_video", bind(&CHtmlPopupDlg::OnBtnVideo))
        .OnId("btn_fav", bind(&CHtmlPopupDlg::OnBtnFav))
        .OnId("btn_select", bind(&CHtmlPopupDlg::OnBtnSelect))
        .OnId("btn_finish", bind(&CHtmlPopupDlg::OnBtnFinish))
        .OnId("btn_ksxx", bind(&CHtmlPopupDlg::OnBtnKsxx))
        .OnId("btn_kstip", bind(&CHtmlPopupDlg::OnBtnKsTip))
        .OnId("btn_testsbs", bind(&CHtmlPopupDlg::OnBtnTestSbs))
        .OnId("btn_testslide", bind(&CHtmlPopupDlg::OnBtnTestSlide))
        .OnId("imesel", bind(&CHtmlPopupDlg::OnImeSel))
        .OnId("btn_min", bind(&CHtmlPopupDlg::OnBtnMin))
        .OnId("btn_close", bind(&CHtmlPopupDlg::OnBtnClose))
        .OnId("btn_restore", bind(&CHtmlPopupDlg::OnBtnRestore))
        .OnId("btn_return", bind(&CHtmlPopupDlg::OnBtnReturn))
        .OnId("btn_jj", bind(&CHtmlPopupDlg::OnBtnJj))
        .OnId("btn_submit", bind(&CHtmlPopupDlg::OnBtnSubmit))
        .OnId("btn_ok", bind(&CHtmlPopupDlg::OnBtnOk))
        .OnId("btn_jsksxx", bind(&CHtmlPopupDlg::OnBtnJsKsxx))
        .OnId("btn_jsksxz", bind(&CHtmlPopupDlg::OnBtnJsKsxz))
        .OnClass("btn_white_bg", element(&CHtmlPopupDlg::OnGridButton))
        .OnClass("btn_green_bg", element(&CHtmlPopupDlg::OnGridButton))
        .OnClass("btn_red_bg", element(&CHtmlPopupDlg::OnGridButton))
        .OnClass("btn_sample", guard([](const html::ElementRef& e) {
                     CVestroDlg* main = Main();
                     return main != nullptr ? main->OnTaskSample(e) : 0;
                 }));
    // The exercise side panel's buttons and the numbers of a number strip.
    auto panel = guard([dlg](const html::ElementRef& e) { return dlg->OnExerPanelButton(e); });
    for (const char* id :
         {"btn_prevpage", "btn_nextpage", "btn_exerprevtm", "btn_exernexttm", "btn_exerselecttm",
          "btn_sbs", "btn_slide", "btn_exerredo", "btn_exerplay_fav", "btn_exerplay_back"}) {
        map.OnId(id, panel);
    }
    map.OnClass("hbseltm", guard([dlg](const html::ElementRef& e) { return dlg->OnHbSelTm(e); }));
    for (const char* cls : {"curseltm", "masteredtm", "notmastertm", "num_li"}) {
        map.OnClass(cls, panel);
    }
    return map;
}

html::ExternalTable CHtmlPopupDlg::MakeExternal(CHtmlPopupDlg* dlg) {
    auto arg = [](const html::ExternalTable::Args& a, std::size_t i) {
        return i < a.size() ? a[i] : std::string();
    };
    html::ExternalTable table;
    table.AddVoid("onmousedown", [dlg](const html::ExternalTable::Args&) { dlg->onmousedown(); })
        .AddVoid("ondblclick", [dlg](const html::ExternalTable::Args&) { dlg->ondblclick(); })
        .AddVoid(
            "showtip",
            [dlg, arg](const html::ExternalTable::Args& a) { dlg->showtip(arg(a, 0), arg(a, 1)); })
        .AddVoid("showpart",
                 [dlg, arg](const html::ExternalTable::Args& a) { dlg->showpart(arg(a, 0)); })
        .AddVoid("opentm",
                 [dlg, arg](const html::ExternalTable::Args& a) { dlg->opentm(arg(a, 0)); })
        .AddVoid("updatedata", [dlg](const html::ExternalTable::Args&) { dlg->updatedata(); })
        .AddVoid("sendproblem",
                 [dlg, arg](const html::ExternalTable::Args& a) {
                     dlg->sendproblem(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3));
                 })
        .AddVoid("reloadcaptcha",
                 [dlg](const html::ExternalTable::Args&) { dlg->reloadcaptcha(); });
    return table;
}
