#pragma once
// The automatic demonstration: a worker thread that plays the current question's script
// (CRecEvent steps) with a simulated pointer, clicks, keys and typed text, and tells the
// demonstration window (the main window) about each overlay to show through the messages
// WM_GOTO_FRAME .. WM_CLOSE_FAKE_CURSOR and WM_QUESTION_DONE.
//
// One demonstration at a time. Starting one ends the worker of an earlier one first. A run
// stops when Globals::s_bDemoRunning is cleared (F11, Esc, the demonstration buttons, the last
// frame): from then on it gives the question nothing more (no move, click, key, text or frame,
// whatever step it was in: a ripple under way goes without its click) and the end sequence runs. A
// run is ended at once when its question is deleted or a new run starts: its token is no longer
// current, it acts no more, and its question is not deleted before its worker has returned.

#include <cstdint>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

class CFrameMgr;
namespace plat::ui {
class Window;
}

// What a run is started with; taken on the UI thread when it starts.
struct DemoThreadParams {
    plat::ui::Hwnd wnd = plat::ui::kNoWindow;     // receives the demonstration's messages
    plat::ui::Hwnd bridge = plat::ui::kNoWindow;  // runs the worker's calls on the UI thread
    std::uint64_t token = 0;                      // the run token
    CFrameMgr* question = nullptr;                // the question played; alive while it runs
    plat::Point origin;                           // screen point of script (0, 0)
    int cur_frame = 0;                            // the question's frame at the start
    int from_current_page = 0;                    // the start option (1: current page)
};

// The worker procedure. Answers 0.
int DemoThread(const DemoThreadParams& params);

// UI thread. Starts the demonstration of the current question (Globals::s_pFrameMgr, its frame
// window shown) for the demonstration window `wnd`: ends an earlier worker, sets
// Globals::s_bDemoRunning and runs DemoThread on a new worker. False (and the flag cleared)
// without a current question or frame window. `from_current_page` is the start option
// (Globals::s_bSlideFromStart): 1 starts at the script's Goto step of the current frame.
bool StartDemoThread(plat::ui::Window* wnd, int from_current_page);

// UI thread. Ends the demonstration worker, if any: it acts no more, this waits (serving the
// messages it sends meanwhile) until it has returned, then closes the overlays it left and lets
// go of the keys it held. Harmless without a worker.
void EndDemoThread();

// UI thread. EndDemoThread when the worker plays `question` (the question is going away).
void EndDemoThreadOf(const CFrameMgr* question);

// Whether a demonstration worker has not returned yet.
bool DemoThreadBusy();

// The clock time the worker's current wait ends at, or -1 when it is not waiting.
std::int64_t DemoThreadWakeAt();

// The token of the current run (any thread): a call made for another token comes from a run
// that is over.
std::uint64_t DemoRunToken();
