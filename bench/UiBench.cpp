// Delivering a click through a tree of 300 windows to the callback of the window under it, as
// every press on a question frame does, and rendering a main-window-sized window with 40 child
// controls the way the display fetches it.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screen.h"
#include "platform/ui/testing/Desktop.h"

namespace {

using namespace plat;
using namespace plat::ui;

// A window that calls back on the release of the left button.
class Target : public Window {
public:
    std::function<void()> on_click;

protected:
    void OnLButtonUp(UINT, Point) override {
        if (on_click) {
            on_click();
        }
    }
};

class Panel : public Window {
public:
    std::function<void(int)> on_command;

protected:
    bool OnCommand(WPARAM wParam, LPARAM) override {
        if (on_command && HIWORD(wParam) == static_cast<int>(BN_CLICKED)) {
            on_command(LOWORD(wParam));
        }
        return true;
    }
};

// The main window with 12 panels, each holding 4 groups of 5 leaves: 300 windows below it.
// Every window is visible and enabled, so the hit test walks the whole depth.
struct Tree {
    Panel main;
    std::vector<std::unique_ptr<Window>> panels;
    std::vector<std::unique_ptr<Target>> leaves;

    Tree() {
        main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 1002, 682});
        for (int p = 0; p < 12; ++p) {
            auto panel = std::make_unique<Window>();
            const int px = (p % 4) * 250, py = (p / 4) * 225;
            panel->Create(&main, WS_CHILD | WS_VISIBLE, Rect{px, py, px + 240, py + 220});
            for (int g = 0; g < 4; ++g) {
                auto group = std::make_unique<Window>();
                group->Create(panel.get(), WS_CHILD | WS_VISIBLE, Rect{0, g * 55, 240, g * 55 + 50});
                for (int l = 0; l < 5; ++l) {
                    auto leaf = std::make_unique<Target>();
                    leaf->Create(group.get(), WS_CHILD | WS_VISIBLE, Rect{l * 48, 0, l * 48 + 44, 50});
                    leaves.push_back(std::move(leaf));
                }
                panels.push_back(std::move(group));
            }
            panels.push_back(std::move(panel));
        }
    }
};

void BM_ClickThroughTreeOf300Windows(benchmark::State& state) {
    testing::Desktop desk(Size{1024, 768});
    Tree tree;
    desk.pump();  // first paints out of the way
    long long clicks = 0;
    for (auto& leaf : tree.leaves) {
        leaf->on_click = [&clicks] { ++clicks; };
    }
    // The first leaf of the first panel: the bottom of every sibling list, so the hit test
    // looks at every panel, group and leaf above it on the way down.
    const Point target = tree.leaves.front()->GetWindowRect().CenterPoint();
    InputEvent down;
    down.kind = InputEvent::Kind::ButtonDown;
    down.pt = target;
    InputEvent up = down;
    up.kind = InputEvent::Kind::ButtonUp;
    for (auto _ : state) {
        desk.desktop().InjectInput(down);
        desk.desktop().InjectInput(up);
        desk.desktop().PumpPending();
    }
    if (clicks != static_cast<long long>(state.iterations())) {
        state.SkipWithError("a click did not reach its callback");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClickThroughTreeOf300Windows);

void BM_ClickOnButtonToParentCommand(benchmark::State& state) {
    testing::Desktop desk(Size{1024, 768});
    Panel main;
    main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 1002, 682});
    Button ok;
    ok.Create(&main, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, Rect{400, 300, 480, 330}, "确定", 1);
    long long commands = 0;
    main.on_command = [&commands](int) { ++commands; };
    desk.pump();
    InputEvent down;
    down.kind = InputEvent::Kind::ButtonDown;
    down.pt = Point{440, 315};
    InputEvent up = down;
    up.kind = InputEvent::Kind::ButtonUp;
    for (auto _ : state) {
        desk.desktop().InjectInput(down);
        desk.desktop().InjectInput(up);
        desk.desktop().PumpPending();  // includes the button's repaints
    }
    if (commands != static_cast<long long>(state.iterations())) {
        state.SkipWithError("a click did not reach the parent");
    }
}
BENCHMARK(BM_ClickOnButtonToParentCommand);

void BM_RenderWindowWith40Children(benchmark::State& state) {
    testing::Desktop desk(Size{1024, 768});
    Window main;
    main.SetBackgroundColor(RGB(219, 224, 225));
    main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 1002, 682});
    std::vector<std::unique_ptr<Window>> children;
    for (int i = 0; i < 40; ++i) {
        auto c = std::make_unique<Window>();
        const int w = 60 + (i % 5) * 40, h = 20 + (i % 3) * 30;
        const int x = 20 + (i % 8) * 120, y = 30 + (i / 8) * 125;
        c->SetBackgroundColor(RGB(i * 6, 255 - i * 6, 128));
        c->Create(&main, WS_CHILD | ((i % 7 != 6) ? WS_VISIBLE : 0), Rect{x, y, x + w, y + h});
        if (i % 5 == 4) {
            c->SetWindowRgn(gfx::Region::FromEllipse(Rect{0, 0, w, h}));
        }
        children.push_back(std::move(c));
    }
    desk.pump();
    int frame = 0;
    for (auto _ : state) {
        // One control changes between fetches, as a blink or a typed character does.
        children[static_cast<std::size_t>(frame++ % 40)]->Invalidate();
        gfx::Bitmap picture = Screen::Render(main);
        benchmark::DoNotOptimize(picture.Data());
    }
}
BENCHMARK(BM_RenderWindowWith40Children)->Unit(benchmark::kMillisecond);

}  // namespace
