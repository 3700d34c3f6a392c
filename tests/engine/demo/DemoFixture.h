#pragma once
// A question opened as the engine tests open it, with a demonstration script in its pack, and a
// demonstration window that hands the demonstration's messages to DemoOverlayHandlers and logs
// each one with the clock time it arrived at. RunDemo drives the worker on the manual clock.

#include <chrono>
#include <thread>

#include "engine/DemoOverlayHandlers.h"
#include "engine/DemoThread.h"
#include "tests/engine/EngineFixture.h"
#include "tools/content/SlideScriptWriter.h"

class DemoWindow : public plat::ui::Window {
public:
    struct Entry {
        plat::ui::UINT message;
        plat::ui::WPARAM wParam;
        plat::ui::LPARAM lParam;
        std::int64_t time;
    };
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override {
        if (msg.message >= 2027 && msg.message <= 2035) {
            log.push_back(
                {msg.message, msg.wParam, msg.lParam, plat::ui::Desktop::Get().GetClock().NowMs()});
        }
        plat::ui::LRESULT r = 0;
        if (overlays.Handle(msg, &r)) {
            return r;
        }
        return Window::WindowProc(msg);
    }
    std::vector<Entry> Of(plat::ui::UINT message) const {
        std::vector<Entry> out;
        for (const Entry& e : log) {
            if (e.message == message) {
                out.push_back(e);
            }
        }
        return out;
    }
    DemoOverlayHandlers overlays;
    std::vector<Entry> log;
};

class DemoFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        demo = std::make_unique<DemoWindow>();
        ASSERT_TRUE(demo->Create(nullptr, plat::ui::WS_POPUP, {0, 0, 10, 10}));
        Globals::s_nDemoMouseKeys = 0;
    }
    void TearDown() override {
        EndDemoThread();
        demo.reset();
        EngineFixture::TearDown();
    }

    // Opens a question of `frames` frames (hot spot of frame n at x 120 + 20n) with `script`.
    TestQuestion* OpenWithScript(int id, const content::SlideScriptWriter& script, int frames = 2) {
        content::QuestionContent q = content::QuestionPackWriter::Sample(id, frames);
        q.slide = script.Enciphered(home);
        WritePack(q);
        TestQuestion* t = OpenWritten(id);
        if (t != nullptr) {
            t->GotoFrame(1);
        }
        return t;
    }

    // The clock time the worker's wait ends at, once it waits; -1 when it ended instead.
    std::int64_t PumpUntilWaiting() {
        for (int i = 0; i < 20000; ++i) {
            desk.pump();
            const std::int64_t at = DemoThreadWakeAt();
            if (at > desk.clock().NowMs()) {
                return at;
            }
            if (!DemoThreadBusy()) {
                desk.pump();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ADD_FAILURE() << "the demonstration neither waits nor ends";
        return -1;
    }
    // Lets the worker run to its end, moving the clock on to each wait's end.
    void RunDemo() {
        for (std::int64_t at = PumpUntilWaiting(); at >= 0; at = PumpUntilWaiting()) {
            desk.clock().Advance(at - desk.clock().NowMs());
        }
    }

    bool Start(int from_current_page = 0) { return StartDemoThread(demo.get(), from_current_page); }

    std::unique_ptr<DemoWindow> demo;
};
