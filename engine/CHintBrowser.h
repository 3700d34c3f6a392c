#pragma once
// The browser control of the hint bubble: a page-only child whose keys are left to the bubble,
// so the dialog manager of the page never turns Enter or Esc into a command.

#include "platform/html/HtmlDialog.h"

class CHintBrowser : public plat::html::HtmlDialog {
public:
    CHintBrowser();
    bool PreTranslateMessage(plat::ui::Message&) override { return false; }
};
