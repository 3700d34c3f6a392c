#pragma once
// A banner window: a small borderless HTML window beside or below the working area that shows
// the pages of the advertisement server in turns (a page for a few minutes, then a pause, then
// the next page). Enter and Esc never close it. Its rotation runs on timer IDT_AD_ROTATE.

#include <string>

#include "platform/html/HtmlDialog.h"

class CAdHtmlDlg : public plat::html::HtmlDialog {
public:
    static constexpr int kTemplateId = 130;
    static constexpr plat::ui::UINT IDT_AD_ROTATE = 1000;

    explicit CAdHtmlDlg(plat::ui::Window* parent = nullptr, bool flat_scroll = true);
    // One with no parent and flat scroll bars, as the dynamic creation makes it.
    static CAdHtmlDlg* CreateObject();

    // Where its pages come from: the advertisement server's host (empty: it never shows) and the
    // installation's serial identifier.
    void SetServer(std::string host, std::string serial);
    // The address of the last page it was sent to (empty before the first).
    const std::string& PageAddress() const { return m_strAddress; }

    bool PreTranslateMessage(plat::ui::Message& msg) override;
    void OnTimer(plat::ui::UINT id) override;

    bool m_bFlatScroll = true;
    unsigned m_nTick = 0;
    int m_nPosKind = 0;  // AD_POS_BOTTOM, AD_POS_LEFT or AD_POS_RIGHT
    bool m_bLongPause = false;

protected:
    bool OnInitDialog() override;
    // The page offers nothing to window.external.
    bool CanAccessExternal() override { return false; }

private:
    void Restart(unsigned minutes);

    std::string m_strHost;
    std::string m_strSerial;
    std::string m_strAddress;
};
