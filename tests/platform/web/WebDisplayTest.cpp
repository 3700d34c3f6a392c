#include "platform/web/WebDisplay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/base/AtomicFile.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/Picture.h"
#include "platform/html/HtmlDialog.h"
#include "platform/ui/Api.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/testing/Desktop.h"
#include "platform/web/DisplayProtocol.h"

namespace plat::web {
namespace {

namespace fs = std::filesystem;
namespace ui = plat::ui;
namespace html = plat::html;

// A page window with two window.external methods: one answers at once, one asks first.
class PageWindow : public html::HtmlDialog {
public:
    PageWindow() {
        ui::DialogTemplate tpl;
        tpl.width_du = 50;
        tpl.height_du = 20;
        tpl.style = ui::WS_POPUP;
        SetTemplate(tpl);
    }
    int asked = 0;
    std::vector<std::string> keys;
    std::vector<std::string> seen;  // presses, releases and page clicks, in the order handled

    bool PreTranslateMessage(ui::Message& msg) override {
        if (msg.message == ui::WM_KEYDOWN) {
            bool ctrl = (ui::Desktop::Get().GetKeyState(ui::VK_CONTROL) & 0x8000) != 0;
            keys.push_back(std::to_string(msg.wParam) + (ctrl ? "+ctrl" : ""));
            return true;
        }
        return HtmlDialog::PreTranslateMessage(msg);
    }

protected:
    const html::ExternalTable* GetExternal() override { return &external_; }
    const html::EventMap* GetDHtmlEventMap() override { return &events_; }
    void OnLButtonDown(ui::UINT, plat::Point) override { seen.push_back("down"); }
    void OnLButtonUp(ui::UINT, plat::Point) override { seen.push_back("up"); }

public:
    void OnPageButtonDown() override { seen.push_back("page"); }

private:
    html::EventMap events_ = html::EventMap().OnId("ok", [this](const html::ElementRef&) {
        seen.push_back("click");
        return 0;
    });
    html::ExternalTable external_{
        {"seen",
         [this](const html::ExternalTable::Args&) {
             std::string out;
             for (const auto& s : seen) {
                 out += (out.empty() ? "" : ",") + s;
             }
             return out;
         }},
        {"add",
         [](const html::ExternalTable::Args& a) {
             return std::to_string(std::stoi(a.at(0)) + std::stoi(a.at(1)));
         }},
        {"ask",
         [this](const html::ExternalTable::Args&) {
             asked = ui::MessageBox(GetSafeHwnd(), "继续吗？", "重要提示", ui::MB_YESNO);
             return std::string("asked");
         }},
    };
};

class WebDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("vestro-webdisplay-" + std::to_string(rd()));
        fs::create_directories(folder_);
        page_ = (folder_ / ".index.html").string();
        plat::ReplaceFile(page_, "<html><body><input id=status></body></html>");
        ASSERT_TRUE(window_.CreateDialog(nullptr));
        window_.MoveWindow(10, 20, 300, 200);
        window_.ShowWindow(ui::SW_SHOW);
        ASSERT_TRUE(window_.Navigate(page_));
        picture_.Create(&window_, ui::WS_CHILD | ui::WS_VISIBLE, plat::Rect{5, 6, 45, 36});
        hidden_.Create(&window_, ui::WS_CHILD, plat::Rect{0, 0, 10, 10});
        desktop_.pump();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Waits (off the UI thread) until the display shows a prompt; answers its id.
    int WaitForPrompt() {
        for (int i = 0; i < 400; ++i) {
            auto list = display_.GetDisplayList();
            if (!list.prompts.empty()) {
                return list.prompts.back().id;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return 0;
    }

    ui::testing::Desktop desktop_;
    WebDisplay display_;
    fs::path folder_;
    std::string page_;
    PageWindow window_;
    ui::Window picture_;
    ui::Window hidden_;
};

TEST_F(WebDisplayTest, DescribesPagesAndThePicturesLaidOverThem) {
    DisplayList list = display_.GetDisplayList();
    ASSERT_EQ(list.surfaces.size(), 2u);  // the hidden child is not shown
    const Surface& page = list.surfaces[0];
    const Surface& picture = list.surfaces[1];
    EXPECT_EQ(page.kind, Surface::Kind::Html);
    EXPECT_EQ(page.id, static_cast<int>(window_.GetSafeHwnd()));
    EXPECT_EQ(page.version, window_.browser().generation());
    EXPECT_EQ(page.page, ".index.html");
    EXPECT_EQ(picture.kind, Surface::Kind::Picture);
    EXPECT_EQ(std::vector<int>({picture.x, picture.y, picture.width, picture.height}),
              std::vector<int>({15, 26, 40, 30}));
    EXPECT_GT(picture.z, page.z);
    auto shown = display_.GetPicture(picture.id);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(plat::gfx::LoadPicture(shown->bytes)) << shown->type;
    EXPECT_FALSE(display_.GetPicture(page.id));
    EXPECT_EQ(display_.GetPage(page.id)->html, window_.browser().page()->html);
    // The browser shows the page, so the page window's own picture is never painted.
    EXPECT_TRUE(window_.Surface().IsEmpty());
    EXPECT_FALSE(picture_.Surface().IsEmpty());

    // A repaint gives the picture a new version; a new page gives the frame a new one.
    long before = picture.version;
    picture_.Invalidate();
    window_.Navigate(page_);
    desktop_.pump();
    list = display_.GetDisplayList();
    EXPECT_GT(list.surfaces[1].version, before);
    EXPECT_EQ(list.surfaces[0].version, window_.browser().generation());
}

// A picture window destroyed while its page stays (a question's frame going with its question)
// leaves the display.
TEST_F(WebDisplayTest, ADestroyedPictureLeavesThePageItLayOver) {
    ASSERT_EQ(display_.GetDisplayList().surfaces.size(), 2u);
    picture_.DestroyWindow();
    desktop_.pump();
    const DisplayList list = display_.GetDisplayList();
    ASSERT_EQ(list.surfaces.size(), 1u);
    EXPECT_EQ(list.surfaces[0].kind, Surface::Kind::Html);
}

// A picture that changes on a timer alone, as a hint figure blinks.
class BlinkingWindow : public ui::Window {
public:
    bool on = false;
    bool hide_on_tick = false;

protected:
    void OnTimer(ui::UINT) override {
        if (hide_on_tick) {
            ShowWindow(ui::SW_HIDE);
            return;
        }
        on = !on;
        Invalidate();
    }
    void OnPaint(plat::gfx::Canvas& canvas) override {
        canvas.FillRect(GetClientRect(), on ? plat::RGB(255, 0, 0) : plat::RGB(0, 0, 255));
    }
};

TEST_F(WebDisplayTest, ARepaintAloneReachesTheDisplay) {
    BlinkingWindow blinking;
    blinking.Create(&window_, ui::WS_CHILD | ui::WS_VISIBLE, plat::Rect{60, 6, 80, 26});
    blinking.SetTimer(100, 800);
    desktop_.pump();
    auto shown = [&] {
        for (const Surface& s : display_.GetDisplayList().surfaces) {
            if (s.id == static_cast<int>(blinking.GetSafeHwnd())) {
                auto picture = display_.GetPicture(s.id);
                return std::make_pair(s.version, picture ? picture->bytes : std::string());
            }
        }
        return std::make_pair(-1L, std::string());
    };
    const auto first = shown();
    ASSERT_GE(first.first, 0);
    for (int tick = 0; tick < 2; ++tick) {
        const auto before = shown();
        desktop_.advance(800);
        const auto after = shown();
        EXPECT_GT(after.first, before.first) << "tick " << tick;
        EXPECT_NE(after.second, before.second) << "tick " << tick;
    }
    EXPECT_EQ(shown().second, first.second);  // on and off again
}

// A window showing a decoded JPEG as it is, as a question's frame does, with `mark` drawn over
// it (a hint figure).
class JpegWindow : public ui::Window {
public:
    std::shared_ptr<const plat::gfx::Bitmap> pixels;
    plat::Rect mark;

protected:
    void OnPaint(plat::gfx::Canvas& canvas) override {
        canvas.BitBlt({0, 0}, *pixels);
        canvas.FillRect(mark, plat::RGB(255, 0, 0));
    }
};

// A 40x30 picture as a JPEG and as the pixels it decodes to.
struct KnownJpeg {
    plat::gfx::Bitmap drawn;
    std::shared_ptr<std::string> jpeg;
    std::shared_ptr<const plat::gfx::Bitmap> pixels;
};
KnownJpeg MakeKnownJpeg() {
    KnownJpeg k;
    k.drawn = plat::gfx::Bitmap(40, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            k.drawn.SetPixelColor(x, y, plat::RGB(x * 6, y * 8, 128));
        }
    }
    k.jpeg = std::make_shared<std::string>(*plat::gfx::EncodeJpeg(k.drawn, 80));
    auto decoded = plat::gfx::DecodeJpeg(*k.jpeg);
    k.pixels = std::make_shared<plat::gfx::Bitmap>(std::move(decoded.bitmap));
    return k;
}

// The frame's own JPEG goes to the browser as it is, and the windows laid over the frame are
// pictures of their own; anything else makes the picture from the windows as before.
TEST_F(WebDisplayTest, AWindowShowingAKnownJpegSendsItAsItIs) {
    KnownJpeg known = MakeKnownJpeg();
    const plat::gfx::Bitmap& drawn = known.drawn;
    auto jpeg = known.jpeg;
    JpegWindow frame;
    frame.pixels = known.pixels;
    frame.Create(nullptr, ui::WS_POPUP | ui::WS_VISIBLE, plat::Rect{100, 10, 140, 40});
    frame.SetSurfaceSource(frame.pixels, jpeg);
    ui::Window bubble;  // laid over the frame, inside it
    bubble.Create(&frame, ui::WS_CHILD | ui::WS_VISIBLE, plat::Rect{5, 5, 15, 15});
    desktop_.pump();

    auto surface_of = [&](int id) -> std::optional<Surface> {
        for (const Surface& s : display_.GetDisplayList().surfaces) {
            if (s.id == id) {
                return s;
            }
        }
        return std::nullopt;
    };
    auto surface = [&](const ui::Window& w) {
        return surface_of(static_cast<int>(w.GetSafeHwnd()));
    };
    auto bytes = [&](const ui::Window& w) {
        auto picture = display_.GetPicture(static_cast<int>(w.GetSafeHwnd()));
        return picture ? picture->bytes : std::string();
    };
    ASSERT_TRUE(surface(frame));
    ASSERT_TRUE(surface(bubble));
    EXPECT_GT(surface(bubble)->z, surface(frame)->z);
    EXPECT_EQ(std::vector<int>({surface(bubble)->x, surface(bubble)->y}),
              std::vector<int>({105, 15}));
    EXPECT_EQ(bytes(frame), *jpeg);
    EXPECT_EQ(display_.GetPicture(static_cast<int>(frame.GetSafeHwnd()))->type, "image/jpeg");

    // The bubble repainting (which counts as a change of its top-level frame) leaves the frame's
    // picture as the browser has it.
    const long version = surface(frame)->version;
    bubble.Invalidate();
    desktop_.pump();
    EXPECT_EQ(surface(frame)->version, version);

    // A mark drawn over a small part of the JPEG: the frame stays the JPEG the browser has, and
    // the mark's pixels are a picture of their own above it, below the bubble.
    const auto marks = [&] {
        return surface_of(static_cast<int>(frame.GetSafeHwnd()) + 500'000'000);
    };
    frame.mark = plat::Rect{2, 2, 6, 6};
    frame.Invalidate();
    desktop_.pump();
    EXPECT_EQ(surface(frame)->version, version);
    EXPECT_EQ(bytes(frame), *jpeg);
    ASSERT_TRUE(marks());
    EXPECT_EQ(std::vector<int>({marks()->x, marks()->y, marks()->width, marks()->height}),
              std::vector<int>({102, 12, 4, 4}));
    EXPECT_GT(marks()->z, surface(frame)->z);
    EXPECT_LT(marks()->z, surface(bubble)->z);
    auto drawn_marks = plat::gfx::LoadPicture(display_.GetPicture(marks()->id)->bytes);
    ASSERT_TRUE(drawn_marks);
    EXPECT_EQ(drawn_marks.bitmap.GetPixelColor(1, 1), plat::RGB(255, 0, 0));

    // Gone again (the figure blinks off): the marks leave, the frame is as the browser has it.
    frame.mark = plat::Rect();
    frame.Invalidate();
    desktop_.pump();
    EXPECT_FALSE(marks());
    EXPECT_EQ(surface(frame)->version, version);

    // Drawn over most of it: the window's own picture is made and written.
    frame.mark = plat::Rect{0, 0, 40, 20};
    frame.Invalidate();
    desktop_.pump();
    EXPECT_FALSE(marks());
    EXPECT_GT(surface(frame)->version, version);
    auto marked = plat::gfx::LoadPicture(bytes(frame));
    ASSERT_TRUE(marked);
    EXPECT_NE(bytes(frame), *jpeg);
    EXPECT_GT(GetRValue(marked.bitmap.GetPixelColor(3, 3)), 200);

    frame.mark = plat::Rect();
    frame.Invalidate();
    desktop_.pump();
    EXPECT_EQ(bytes(frame), *jpeg);

    // A JPEG that turned out damaged (emptied) is never sent.
    jpeg->clear();
    frame.Invalidate();
    desktop_.pump();
    EXPECT_TRUE(plat::gfx::LoadPicture(bytes(frame)));

    // A window reaching outside the frame: one picture again, cut to the frame.
    jpeg->assign(*plat::gfx::EncodeJpeg(drawn, 80));
    bubble.MoveWindow(30, 20, 20, 20);
    desktop_.pump();
    EXPECT_FALSE(surface(bubble));
    auto composed = plat::gfx::LoadPicture(bytes(frame));
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed.bitmap.GetSize(), (plat::Size{40, 30}));
}

// A frame about to show its JPEG sends it ahead, before the handler that shows it ends: the
// list that comes after names the same version (the browser shows what it was sent), unless the
// frame was drawn over meanwhile.
TEST_F(WebDisplayTest, AFrameAboutToShowItsJpegSendsItAheadOfTheList) {
    KnownJpeg known = MakeKnownJpeg();
    std::vector<int> ahead;
    display_.on_picture_ahead = [&](int surface) { ahead.push_back(surface); };
    JpegWindow frame;
    frame.pixels = known.pixels;
    frame.Create(nullptr, ui::WS_POPUP, plat::Rect{100, 10, 140, 40});
    frame.SetSurfaceSource(frame.pixels, known.jpeg);
    const int id = static_cast<int>(frame.GetSafeHwnd());
    auto listed = [&]() -> long {
        for (const Surface& s : display_.GetDisplayList().surfaces) {
            if (s.id == id) {
                return s.version;
            }
        }
        return -1;
    };

    ui::Desktop::Get().SendPictureAhead(&frame);  // hidden: nothing
    EXPECT_TRUE(ahead.empty());
    frame.ShowWindow(ui::SW_SHOWNA);
    ui::Desktop::Get().SendPictureAhead(&frame);  // not painted yet
    ASSERT_EQ(ahead, std::vector<int>{id});
    auto sent = display_.GetPicture(id);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->bytes, *known.jpeg);
    EXPECT_EQ(sent->type, "image/jpeg");
    ui::Desktop::Get().SendPictureAhead(&frame);  // on its way already
    EXPECT_EQ(ahead.size(), 1u);
    desktop_.pump();
    EXPECT_EQ(listed(), sent->version);

    // Hidden and shown again with a mark over most of it: sent ahead as the JPEG, then listed as
    // its own picture under a new version.
    frame.ShowWindow(ui::SW_HIDE);
    desktop_.pump();
    frame.ShowWindow(ui::SW_SHOWNA);
    ui::Desktop::Get().SendPictureAhead(&frame);
    ASSERT_EQ(ahead.size(), 2u);
    sent = display_.GetPicture(id);
    frame.mark = plat::Rect{0, 0, 40, 20};
    desktop_.pump();
    EXPECT_GT(listed(), sent->version);
    EXPECT_NE(display_.GetPicture(id)->bytes, *known.jpeg);

    // A window whose JPEG turned out damaged (emptied), or a window laid in another's picture,
    // sends nothing.
    JpegWindow inner;
    inner.pixels = known.pixels;
    inner.Create(&picture_, ui::WS_CHILD | ui::WS_VISIBLE, plat::Rect{0, 0, 40, 30});
    inner.SetSurfaceSource(inner.pixels, known.jpeg);
    ui::Desktop::Get().SendPictureAhead(&inner);
    frame.ShowWindow(ui::SW_HIDE);
    desktop_.pump();
    frame.ShowWindow(ui::SW_SHOWNA);
    known.jpeg->clear();
    ui::Desktop::Get().SendPictureAhead(&frame);
    EXPECT_EQ(ahead.size(), 2u);
}

// The demonstration's pointer window.
class PointerWindow : public ui::Window {
public:
    const char* ClassName() const override { return kPointerClass; }
};

TEST_F(WebDisplayTest, TheDemonstrationPointerIsALayerOfItsOwnOnTop) {
    PointerWindow pointer;
    pointer.Create(nullptr, ui::WS_POPUP | ui::WS_VISIBLE, plat::Rect{50, 60, 64, 82});
    ui::Window later;  // made after the pointer, yet below it
    later.Create(nullptr, ui::WS_POPUP | ui::WS_VISIBLE, plat::Rect{0, 0, 30, 30});
    desktop_.pump();
    DisplayList list = display_.GetDisplayList();
    ASSERT_FALSE(list.surfaces.empty());
    const Surface& top = list.surfaces.back();
    EXPECT_EQ(top.kind, Surface::Kind::Pointer);
    EXPECT_EQ(std::vector<int>({top.x, top.y}), std::vector<int>({50, 60}));
    EXPECT_FALSE(display_.GetPicture(top.id));
}

TEST_F(WebDisplayTest, KeysFromAPageGoToItsWindowWithTheBrowsersModifiers) {
    ui::Window other;
    other.Create(nullptr, ui::WS_POPUP | ui::WS_VISIBLE, plat::Rect{400, 400, 420, 420});
    ui::Desktop::Get().SetFocus(other.GetSafeHwnd());
    ClientInput key;
    key.kind = ClientInput::Kind::KeyDown;
    key.vk = 116;
    key.surface = static_cast<int>(window_.GetSafeHwnd());
    display_.OnInput(key);
    key.vk = 80;
    key.ctrl = true;  // the browser says Ctrl is held: the desktop is brought in step first
    display_.OnInput(key);
    desktop_.pump();
    EXPECT_EQ(window_.keys, (std::vector<std::string>{"116", "17+ctrl", "80+ctrl"}));
}

// A box that holds its owner takes the keys made on the owner's page, the display list says the
// page is held, and the page takes no click until the box is answered; a click the page reports
// after its box hid (the same key pressed it) reaches nobody either.
TEST_F(WebDisplayTest, KeysOnAPageABoxHoldsGoToTheBox) {
    PageWindow box;
    ASSERT_TRUE(box.CreateDialog(&window_));
    box.SetHoldsOwner(true);
    box.ShowWindow(ui::SW_SHOW);
    desktop_.pump();
    const int page = static_cast<int>(window_.GetSafeHwnd());
    auto held = [&](int id) {
        for (const Surface& s : display_.GetDisplayList().surfaces) {
            if (s.id == id) {
                return s.held;
            }
        }
        return false;
    };
    EXPECT_TRUE(held(page));
    EXPECT_FALSE(held(static_cast<int>(box.GetSafeHwnd())));
    EXPECT_NE(Dump(ToJson(display_.GetDisplayList())).find("\"held\":true"), std::string::npos);

    ClientInput key;
    key.kind = ClientInput::Kind::KeyDown;
    key.vk = ui::VK_RETURN;
    key.surface = page;
    display_.OnInput(key);
    html::DomEvent click;
    click.generation = window_.browser().generation();
    click.path = {html::ElementRef{"div", "ok", {}}};
    display_.OnDomEvent(page, click);
    desktop_.pump();
    EXPECT_EQ(box.keys, (std::vector<std::string>{"13"}));
    EXPECT_TRUE(window_.keys.empty());
    EXPECT_TRUE(window_.seen.empty());
    std::atomic<bool> answered{false};
    std::optional<std::string> sum;
    std::thread script([&] {
        sum = display_.OnExternalCall(page, window_.browser().generation(), "add", {"2", "40"}, {});
        answered = true;
    });
    ASSERT_TRUE(desktop_.pump_until([&] { return answered.load(); }));
    script.join();
    EXPECT_EQ(sum, "");  // the held page's script runs nothing of the program's

    // Answered: the page is the learner's again, and a click its box reports late is dropped.
    box.ShowWindow(ui::SW_HIDE);
    desktop_.pump();
    EXPECT_FALSE(held(page));
    click.generation = box.browser().generation();
    display_.OnDomEvent(static_cast<int>(box.GetSafeHwnd()), click);
    display_.OnInput(key);
    click.generation = window_.browser().generation();
    display_.OnDomEvent(page, click);
    desktop_.pump();
    EXPECT_TRUE(box.seen.empty());
    EXPECT_EQ(window_.keys, (std::vector<std::string>{"13"}));
    EXPECT_EQ(window_.seen, (std::vector<std::string>{"click"}));
}

// The page covers the window's client area as a browser control would: a press made on the page
// is the page's, and the window's own hit test and handlers never see it (a press anywhere on a
// page must not start a window drag); the window only hears that the page was pressed.
TEST_F(WebDisplayTest, APagePressIsThePagesUnlessTheWindowHoldsTheCapture) {
    ClientInput mouse;
    mouse.x = 200;
    mouse.y = 150;
    mouse.surface = static_cast<int>(window_.GetSafeHwnd());
    for (auto kind : {ClientInput::Kind::ButtonDown, ClientInput::Kind::ButtonUp}) {
        mouse.kind = kind;
        display_.OnInput(mouse);
    }
    desktop_.pump();
    EXPECT_EQ(window_.seen, (std::vector<std::string>{"page"}));

    ui::SetCapture(window_.GetSafeHwnd());  // a drag the page started
    mouse.x += 40;
    for (auto kind : {ClientInput::Kind::ButtonDown, ClientInput::Kind::ButtonUp}) {
        mouse.kind = kind;
        display_.OnInput(mouse);
    }
    desktop_.pump();
    EXPECT_EQ(window_.seen, (std::vector<std::string>{"page", "down", "up"}));
}

// The browser reports a click after the release it is made of, and a page script's call after
// the press that ran it. The UI thread takes posted work before input, so what a page reports
// must travel with the input, or a drag's releasing click would be handled before its release.
TEST_F(WebDisplayTest, WhatAPageReportsIsHandledAfterTheInputBeforeIt) {
    const int surface = static_cast<int>(window_.GetSafeHwnd());
    // The window holds the capture, as during a drag its page started, so it sees the presses.
    ui::SetCapture(window_.GetSafeHwnd());
    ClientInput mouse;
    mouse.x = 200;  // on the page, beside the picture laid over it
    mouse.y = 150;
    mouse.surface = surface;
    mouse.kind = ClientInput::Kind::ButtonDown;
    display_.OnInput(mouse);
    mouse.kind = ClientInput::Kind::ButtonUp;
    display_.OnInput(mouse);
    html::DomEvent click;
    click.generation = window_.browser().generation();
    click.path = {html::ElementRef{"div", "ok", {}}};
    display_.OnDomEvent(surface, click);
    desktop_.pump();
    EXPECT_EQ(window_.seen, (std::vector<std::string>{"down", "up", "click"}));

    std::atomic<bool> pressed{false};
    std::optional<std::string> seen;
    std::thread page([&] {
        mouse.kind = ClientInput::Kind::ButtonDown;
        mouse.x += 40;  // no double click
        display_.OnInput(mouse);
        pressed = true;
        seen = display_.OnExternalCall(surface, click.generation, "seen", {}, {});
    });
    while (!pressed) {
        std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the call is queued too
    ASSERT_TRUE(desktop_.pump_until([&] { return seen.has_value(); }));
    page.join();
    EXPECT_EQ(seen, "down,up,click,down");
}

// The browser tells when it made each input, on this machine's clock: a double click whose
// presses reach the program late, and far apart, is still one.
TEST_F(WebDisplayTest, PressesReachingTheProgramLateAreJudgedByWhenTheBrowserMadeThem) {
    struct Target : ui::Window {
        std::uint32_t ClassStyle() const override { return ui::CS_DBLCLKS; }
        int doubles = 0;
        std::vector<std::int64_t> times;
        ui::LRESULT WindowProc(ui::Message& m) override {
            if (m.message == ui::WM_LBUTTONDOWN || m.message == ui::WM_LBUTTONDBLCLK) {
                times.push_back(m.time);
                doubles += m.message == ui::WM_LBUTTONDBLCLK ? 1 : 0;
            }
            return Window::WindowProc(m);
        }
    } target;
    ASSERT_TRUE(
        target.Create(nullptr, ui::WS_POPUP | ui::WS_VISIBLE, plat::Rect{400, 400, 500, 500}));
    auto wall_now = [] {
        return std::chrono::duration<double, std::milli>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    ClientInput press;
    press.x = 450;
    press.y = 450;
    auto send = [&](ClientInput::Kind kind, double made_ms_ago) {
        press.kind = kind;
        press.time = wall_now() - made_ms_ago;
        display_.OnInput(press);
    };
    const std::int64_t handed_on = desktop_.clock().NowMs();
    send(ClientInput::Kind::ButtonDown, 900);  // the first press: made 900 ms ago
    send(ClientInput::Kind::ButtonUp, 850);
    desktop_.pump();
    desktop_.advance(1500);  // the second press reaches the program much later
    send(ClientInput::Kind::ButtonDown, 800 + 1500);
    send(ClientInput::Kind::ButtonUp, 750 + 1500);
    desktop_.pump();
    EXPECT_EQ(target.doubles, 1);
    ASSERT_EQ(target.times.size(), 2u);
    // Each as long before the program's time as the browser made it (give or take the time the
    // test took to get here).
    EXPECT_NEAR(double(target.times[0]), double(handed_on - 900), 50);
    EXPECT_NEAR(double(target.times[1] - target.times[0]), 100, 50);

    // Input without a time, or one further back than the last, is never made before it.
    press.time = 0;
    press.kind = ClientInput::Kind::ButtonDown;
    display_.OnInput(press);
    press.kind = ClientInput::Kind::ButtonUp;
    press.time = wall_now() - 100000;
    display_.OnInput(press);
    desktop_.pump();
    ASSERT_EQ(target.times.size(), 3u);
    EXPECT_EQ(target.times[2], desktop_.clock().NowMs());
}

// A page window that is hidden but lives on is named among the kept ones (the browser keeps its
// document for when it shows again), newest first; one shown, one showing no page file and one
// destroyed are not.
TEST_F(WebDisplayTest, HiddenPageWindowsAreKept) {
    PageWindow blank, older, newer;
    ASSERT_TRUE(blank.CreateDialog(nullptr));
    ASSERT_TRUE(older.CreateDialog(nullptr));
    ASSERT_TRUE(newer.CreateDialog(nullptr));
    ASSERT_TRUE(older.Navigate(page_));
    ASSERT_TRUE(newer.Navigate(page_));
    desktop_.pump();
    const int shown = static_cast<int>(window_.GetSafeHwnd());
    auto id = [](const ui::Window& w) { return static_cast<int>(w.GetSafeHwnd()); };
    DisplayList list = display_.GetDisplayList();
    EXPECT_EQ(list.kept, (std::vector<int>{id(newer), id(older)}));
    EXPECT_NE(Dump(ToJson(list)).find("\"kept\":[" + std::to_string(id(newer)) + ","),
              std::string::npos);

    newer.DestroyWindow();
    window_.ShowWindow(ui::SW_HIDE);
    desktop_.pump();
    list = display_.GetDisplayList();
    EXPECT_EQ(list.kept, (std::vector<int>{id(older), shown}));
    window_.ShowWindow(ui::SW_SHOW);
    desktop_.pump();
    EXPECT_EQ(display_.GetDisplayList().kept, (std::vector<int>{id(older)}));
}

// A minimised window leaves the display for a tab of the task bar, named by its title (or its
// page's), which restores it; the tab restores nothing else.
TEST_F(WebDisplayTest, AMinimisedWindowIsATabThatRestoresIt) {
    ui::Window other;
    other.Create(nullptr, ui::WS_POPUP, plat::Rect{400, 400, 420, 420});
    window_.SetWindowText("训练窗口");
    window_.SendMessage(ui::WM_SYSCOMMAND, ui::SC_MINIMIZE);
    desktop_.pump();
    DisplayList list = display_.GetDisplayList();
    ASSERT_EQ(list.minimised.size(), 1u);
    EXPECT_EQ(list.minimised[0].id, static_cast<int>(window_.GetSafeHwnd()));
    EXPECT_EQ(list.minimised[0].title, "训练窗口");
    EXPECT_TRUE(list.surfaces.empty());
    EXPECT_NE(Dump(ToJson(list)).find("\"minimised\":[{\"id\":"), std::string::npos);

    ClientInput restore =
        ParseInput(R"({"kind": "restore", "window": )" + std::to_string(other.GetSafeHwnd()) + "}");
    display_.OnInput(restore);  // not minimised: left alone
    restore.surface = static_cast<int>(window_.GetSafeHwnd());
    display_.OnInput(restore);
    desktop_.pump();
    EXPECT_FALSE(other.IsWindowVisible());
    EXPECT_TRUE(window_.IsWindowVisible());
    list = display_.GetDisplayList();
    EXPECT_TRUE(list.minimised.empty());
    EXPECT_FALSE(list.surfaces.empty());
}

TEST_F(WebDisplayTest, AMessageBoxTakesOnlyAnAnswerItOffers) {
    std::thread learner([&] {
        int id = WaitForPrompt();
        DisplayList list = display_.GetDisplayList();
        ASSERT_EQ(list.prompts.size(), 1u);
        EXPECT_EQ(list.prompts[0].caption, "重要提示");
        ASSERT_EQ(list.prompts[0].items.size(), 2u);
        EXPECT_EQ(list.prompts[0].items[1].text, "否");
        EXPECT_EQ(list.prompts[0].default_answer, ui::IDNO);
        EXPECT_EQ(list.prompts[0].cancel, ui::IDNO);  // Esc answers No
        display_.OnPromptAnswer(id, ui::IDOK);        // not a button of this box
        display_.OnPromptAnswer(id + 1, ui::IDNO);    // not this box
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(display_.GetDisplayList().prompts.size(), 1u);
        display_.OnPromptAnswer(id, ui::IDNO);
    });
    int answer = ui::MessageBox(window_.GetSafeHwnd(), "继续吗？", "重要提示",
                                ui::MB_YESNO | ui::MB_DEFBUTTON2);
    learner.join();
    EXPECT_EQ(answer, ui::IDNO);
    EXPECT_TRUE(display_.GetDisplayList().prompts.empty());
}

TEST_F(WebDisplayTest, APopupMenuIsShownAsDataAndTakesOnlyItsEnabledCommands) {
    ui::Menu sub;
    sub.AppendMenu(ui::MF_STRING, 31, "升序");
    ui::Menu menu;
    menu.AppendMenu(ui::MF_STRING | ui::MF_CHECKED, 11, "复制(&C)");
    menu.AppendMenu(ui::MF_SEPARATOR, 0, "");
    menu.AppendMenu(ui::MF_STRING | ui::MF_GRAYED, 12, "粘贴");
    menu.AppendPopup("排序", sub);
    std::thread learner([&] {
        int id = WaitForPrompt();
        Prompt p = display_.GetDisplayList().prompts.at(0);
        EXPECT_EQ(p.kind, Prompt::Kind::Menu);
        EXPECT_EQ(std::vector<int>({p.x, p.y}), std::vector<int>({70, 80}));
        EXPECT_EQ(std::vector<int>({p.align, p.valign}), std::vector<int>({2, 1}));
        EXPECT_TRUE(p.right_button);
        ASSERT_EQ(p.items.size(), 4u);
        EXPECT_TRUE(p.items[0].checked);
        EXPECT_TRUE(p.items[1].separator);
        EXPECT_FALSE(p.items[2].enabled);
        ASSERT_EQ(p.items[3].items.size(), 1u);
        display_.OnPromptAnswer(id, 12);  // greyed: refused
        display_.OnPromptAnswer(id, 99);  // not in the menu: refused
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(display_.GetDisplayList().prompts.size(), 1u);
        display_.OnPromptAnswer(id, 31);  // from the sub-menu
    });
    const ui::UINT flags =
        ui::TPM_RETURNCMD | ui::TPM_RIGHTALIGN | ui::TPM_VCENTERALIGN | ui::TPM_RIGHTBUTTON;
    int chosen = ui::TrackPopupMenu(menu, flags, 70, 80, window_.GetSafeHwnd());
    learner.join();
    EXPECT_EQ(chosen, 31);
}

TEST_F(WebDisplayTest, AMenuWhoseWindowGoesLeavesThePage) {
    BlinkingWindow frame;  // hides itself at its first tick, as a frame the question leaves
    frame.Create(&window_, ui::WS_CHILD | ui::WS_VISIBLE, plat::Rect{60, 6, 80, 26});
    frame.hide_on_tick = true;
    frame.SetTimer(1, 100);
    ui::Menu menu;
    menu.AppendMenu(ui::MF_STRING, 11, "复制(&C)");
    EXPECT_EQ(ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, 70, 80, frame.GetSafeHwnd()), 0);
    desktop_.pump();
    EXPECT_TRUE(display_.GetDisplayList().prompts.empty());
}

TEST_F(WebDisplayTest, WindowExternalCallsWaitForTheUiThreadButNeverForAPrompt) {
    int surface = static_cast<int>(window_.GetSafeHwnd());
    long gen = window_.browser().generation();
    std::optional<std::string> sum, stale, missing, asked;
    std::atomic<bool> done{false};
    std::thread page([&] {
        sum = display_.OnExternalCall(surface, gen, "add", {"2", "40"}, {});
        stale = display_.OnExternalCall(surface, gen - 1, "add", {"1", "1"}, {});
        missing = display_.OnExternalCall(surface, gen, "nosuch", {}, {});
        // This handler opens a message box: the page gets its (empty) answer at once, so the
        // browser stays free to show the box.
        asked = display_.OnExternalCall(surface, gen, "ask", {}, {});
        int id = WaitForPrompt();
        display_.OnPromptAnswer(id, ui::IDYES);
        done = true;
    });
    ASSERT_TRUE(desktop_.pump_until([&] { return done.load(); }));
    page.join();
    EXPECT_EQ(sum, "42");
    EXPECT_EQ(asked, "");
    // A call of a page gone gets an empty answer (its script goes on), a method the page does
    // not have none (the server's 404).
    EXPECT_EQ(stale, "");
    EXPECT_FALSE(missing.has_value());
    EXPECT_EQ(window_.asked, ui::IDYES);
}

}  // namespace
}  // namespace plat::web

namespace plat::web {
namespace {

// A video offered to a page: the display list carries what the program wants of the element,
// the server finds the file by the address's token, the element's reports reach the page's
// window only for its current page and stream, and a withdrawn address is gone.
TEST_F(WebDisplayTest, AVideoRidesInThePagesEntryAndItsReportsComeBackToThePage) {
    std::vector<html::VideoReport> reports;
    window_.SetVideoListener([&](const html::VideoReport& r) { reports.push_back(r); });
    const std::string source = display_.OfferVideo(folder_ / "lesson.wmv", nullptr);
    ASSERT_TRUE(source.starts_with("/media/"));
    const std::string token = source.substr(7);
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(display_.GetMediaFile(token), folder_ / "lesson.wmv");
    EXPECT_NE(display_.OfferVideo(folder_ / "lesson.wmv", nullptr), source);  // one per playback

    window_.SetVideo({source, html::VideoWanted::State::Play, 1, 20000, true});
    desktop_.pump();
    DisplayList list = display_.GetDisplayList();
    ASSERT_TRUE(list.surfaces[0].video);
    EXPECT_EQ(list.surfaces[0].video->source, source);
    EXPECT_EQ(list.surfaces[0].video->state, html::VideoWanted::State::Play);
    EXPECT_FALSE(ToJson(list)["surfaces"][0]["video"].contains("seek"));  // stays where it is
    window_.SetVideo({source, html::VideoWanted::State::Pause, 2, 20000, true, 5000});
    desktop_.pump();
    EXPECT_EQ(ToJson(display_.GetDisplayList())["surfaces"][0]["video"]["seek"], 5000);
    EXPECT_EQ(ToJson(display_.GetDisplayList())["surfaces"][0]["video"]["muted"], false);
    window_.SetVideo({source, html::VideoWanted::State::Pause, 2, 20000, true, -1, true, true});
    desktop_.pump();
    EXPECT_EQ(ToJson(display_.GetDisplayList())["surfaces"][0]["video"]["muted"], true);
    EXPECT_EQ(ToJson(display_.GetDisplayList())["surfaces"][0]["video"]["full_screen"], true);

    ClientInput in;
    in.kind = ClientInput::Kind::Video;
    in.surface = static_cast<int>(window_.GetSafeHwnd());
    in.generation = window_.browser().generation();
    in.video = {html::VideoReport::Kind::Position, source, 1250, 500.0, ""};
    display_.OnInput(in);
    ClientInput other = in;
    other.video.source = "/media/" + std::string(32, '0');  // a stream no longer wanted
    display_.OnInput(other);
    ClientInput stale = in;
    stale.generation -= 1;  // the page before
    display_.OnInput(stale);
    desktop_.pump();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].position_ms, 1250);

    // A new page has no video; a withdrawn address names no file.
    window_.Navigate(page_);
    desktop_.pump();
    EXPECT_FALSE(display_.GetDisplayList().surfaces[0].video);
    display_.WithdrawVideo(source);
    EXPECT_FALSE(display_.GetMediaFile(token));
}

}  // namespace
}  // namespace plat::web
