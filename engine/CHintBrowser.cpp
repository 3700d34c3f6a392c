/*
 * Sets up the bubble's page child from an in-memory template of 187 by 96 with the child style.
 */
#include "engine/CHintBrowser.h"

#include "engine/EngineTemplates.h"

CHintBrowser::CHintBrowser()
    : plat::html::HtmlDialog(
          plat::ui::DialogTemplate{IDC_HINT_BROWSER, 187, 96, plat::ui::WS_CHILD}) {}
