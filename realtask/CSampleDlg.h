#pragma once
// The sample-picture dialog: a modal page of a real-task question's sample pictures
// (db/<id>/SMP), 800 pixels wide and 600 or 660 high, centred on the screen. It ends with Esc or
// its page's close button (`ButtonCancel`; `ButtonOK` ends it too).

#include <string>

#include "platform/html/EventMap.h"
#include "platform/html/HtmlDialog.h"

class CSampleDlg : public plat::html::HtmlDialog {
public:
    static constexpr int kTemplateId = 315;
    static constexpr int kWidth = 800;

    explicit CSampleDlg(plat::ui::Window* parent = nullptr);

    // Shows the sample pictures of the installation's folder `rel` (a logical path such as
    // "db\\8001\\SMP", found in any letter case), modally.
    static void ShowFor(plat::ui::Window* owner, const std::string& rel);

    // The folder whose pictures are shown; set before DoModal.
    std::string m_strFolder;

protected:
    // Sizes and places the dialog and shows its page; a page that cannot be written is told
    // ("文件创建失败!") and ends the dialog, which would otherwise stand empty.
    bool OnInitDialog() override;
    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }

private:
    plat::html::EventMap m_events;
};
