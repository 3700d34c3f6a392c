#pragma once
// The pace of navigation clicks: a click sooner than Globals::s_nClickInterval seconds after the
// last accepted one is dropped. The practice pages, the side panel and the exam panel share one
// last-click time, so an accepted click on any of them opens the interval for all.

namespace roadkit {

// True when the click is accepted (and its time becomes the last click); a click after the
// clock went back before the last accepted one is accepted, so a clock set back never locks
// the buttons.
bool AcceptNavigationClick();

}  // namespace roadkit
