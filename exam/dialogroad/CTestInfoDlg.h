#pragma once
// A small popup holding a page (the browser control 1117). Nothing opens it and it is given no
// page: it shows an empty page until its owner navigates it.

#include "platform/html/HtmlDialog.h"

class CTestInfoDlg : public plat::html::HtmlDialog {
public:
    static constexpr int kTemplateId = 161;
    static constexpr int kBrowserId = 1117;

    CTestInfoDlg();
};
