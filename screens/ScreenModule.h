#pragma once
// A screen of the main window: its own state and pages, its page entries (clicks and
// window.external calls), its share of the data exchange and its timers. It reaches the window
// only through the ScreenHost it is made with. A new screen derives from this, lives in the
// folder of its subsystem and is made and registered by the main window (CVestroDlg.h).

#include "platform/html/DataExchange.h"
#include "platform/html/EventMap.h"
#include "platform/html/ExternalTable.h"
#include "platform/ui/Message.h"
#include "screens/ScreenHost.h"

class ScreenModule {
public:
    explicit ScreenModule(ScreenHost& host) : m_host(host) {}
    virtual ~ScreenModule() = default;
    ScreenModule(const ScreenModule&) = delete;
    ScreenModule& operator=(const ScreenModule&) = delete;

    // Adds the screen's entries to the main window's click table and window.external methods.
    virtual void AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable& external) {
    }
    // Binds the screen's members to the fields of its pages.
    virtual void ExchangePageData(plat::html::DataExchange& dx) {}
    // A timer of the window went off: true when it was this screen's.
    virtual bool OnScreenTimer(plat::ui::UINT id) { return false; }
    // The popups a screen keeps (its panels and lists): whether it keeps `popup`, which then
    // outlives a hiding; and `popup` goes away, so the screen forgets it.
    virtual bool KeepsPopup(const CHtmlPopupDlg& popup) const { return false; }
    virtual void ForgetPopup(const CHtmlPopupDlg& popup) {}

protected:
    ScreenHost& m_host;
};
