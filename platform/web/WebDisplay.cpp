#include "platform/web/WebDisplay.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>

#include "platform/gfx/Compositor.h"
#include "platform/html/HtmlDialog.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Window.h"
#include "platform/web/SessionToken.h"

namespace plat::web {

namespace ui = plat::ui;

struct WebDisplay::PendingCall {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    std::optional<std::string> result;
};

namespace {

// Buttons of a message box by its type, with the learner's language.
std::vector<PromptItem> BoxButtons(ui::UINT type) {
    auto b = [](int id, const char* text) {
        PromptItem i;
        i.id = id;
        i.text = text;
        return i;
    };
    switch (type & ui::MB_TYPEMASK) {
        case ui::MB_OKCANCEL:
            return {b(ui::IDOK, "确定"), b(ui::IDCANCEL, "取消")};
        case ui::MB_ABORTRETRYIGNORE:
            return {b(ui::IDABORT, "中止"), b(ui::IDRETRY, "重试"), b(ui::IDIGNORE, "忽略")};
        case ui::MB_YESNOCANCEL:
            return {b(ui::IDYES, "是"), b(ui::IDNO, "否"), b(ui::IDCANCEL, "取消")};
        case ui::MB_YESNO:
            return {b(ui::IDYES, "是"), b(ui::IDNO, "否")};
        case ui::MB_RETRYCANCEL:
            return {b(ui::IDRETRY, "重试"), b(ui::IDCANCEL, "取消")};
        case ui::MB_CANCELONLY:
            return {b(ui::IDCANCEL, "取消")};
        default:
            return {b(ui::IDOK, "确定")};
    }
}

std::vector<PromptItem> MenuItems(const std::vector<ui::Menu::Item>& items,
                                  std::vector<int>& commands) {
    std::vector<PromptItem> out;
    for (const auto& m : items) {
        PromptItem i;
        i.separator = m.IsSeparator();
        i.text = m.text;
        i.enabled = m.IsEnabled();
        i.checked = (m.flags & ui::MF_CHECKED) != 0;
        if (m.IsPopup()) {
            i.items = MenuItems(m.items, commands);
        } else if (!i.separator) {
            i.id = static_cast<int>(m.id);
            if (i.enabled) {
                commands.push_back(i.id);
            }
        }
        out.push_back(std::move(i));
    }
    return out;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 1099511628211ull;  // FNV-1a step over whole words
}

// The windows a picture of `w` is made from (w and its visible non-HTML descendants, each with
// what its ancestors leave visible), the HTML children to show as frames of their own, and a
// key that changes whenever any of them is repainted, moved or resized.
struct PicturePart {
    ui::Window* window;
    plat::Rect clip;
};

// The key of one window's part of a picture: it changes when the window repaints or moves.
std::uint64_t MixWindow(std::uint64_t key, ui::Window* w) {
    plat::Rect r = w->GetWindowRect();
    return Mix(Mix(Mix(Mix(key, w->GetSafeHwnd()), w->GetVersion()),
                   (std::uint64_t(std::uint32_t(r.left)) << 32) | std::uint32_t(r.top)),
               (std::uint64_t(std::uint32_t(r.right)) << 32) | std::uint32_t(r.bottom));
}

void CollectPicture(ui::Window* w, plat::Rect clip, std::vector<PicturePart>& parts,
                    std::vector<ui::Window*>& html_children, std::uint64_t& key) {
    plat::Rect r = w->GetWindowRect();
    parts.push_back({w, clip});
    key = MixWindow(key, w);
    plat::Rect inner;
    inner.IntersectRect(clip, r);
    for (ui::Window* c : w->GetChildren()) {
        if (!c->IsVisibleFlag()) {
            continue;
        }
        if (c->IsHtml()) {
            html_children.push_back(c);
        } else {
            CollectPicture(c, inner, parts, html_children, key);
        }
    }
}

// A window that shows a known JPEG (a question's frame) is a picture of its own, and each
// window laid over it another, so that the JPEG can go to the browser as it is whenever the
// window shows it unchanged. Not when the window is shaped, or a window on it reaches outside it:
// the browser would show what the composed picture cuts away. `surface` is the size of the
// window's picture (its client area, once painted).
bool StandsAlone(ui::Window* w, plat::Size surface) {
    const plat::Rect r = w->GetWindowRect();
    if (!w->SourceJpeg() || w->GetWindowRgn() || surface != r.Size()) {
        return false;
    }
    for (ui::Window* c : w->GetChildren()) {
        plat::Rect inside;
        if (c->IsVisibleFlag() &&
            (!inside.IntersectRect(c->GetWindowRect(), r) || inside != c->GetWindowRect())) {
            return false;
        }
    }
    return true;
}

// Whether marks over `changed` (client coordinates) are worth a picture of their own over the
// window's JPEG: nothing changed, or a quarter of the window at most.
bool IsSmallPart(const plat::Rect& changed, const plat::Rect& window) {
    return std::int64_t{changed.Width()} * changed.Height() * 4 <=
           std::int64_t{window.Width()} * window.Height();
}

// The pixels of `area` where `surface` differs from `source`; the others transparent.
plat::gfx::Bitmap ChangedPixels(const plat::gfx::Bitmap& surface, const plat::gfx::Bitmap& source,
                                const plat::Rect& area) {
    plat::gfx::Bitmap out(area.Width(), area.Height());
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* a = surface.Row(y);
        const std::uint32_t* b = source.Row(y);
        std::uint32_t* to = out.Row(y - area.top);
        for (int x = area.left; x < area.right; ++x) {
            if (a[x] != b[x]) {
                to[x - area.left] = a[x];
            }
        }
    }
    return out;
}

plat::gfx::Bitmap PaintPicture(const std::vector<PicturePart>& parts) {
    std::vector<plat::gfx::Surface> surfaces;
    for (const auto& p : parts) {
        plat::gfx::Surface s;
        s.bitmap = p.window->Surface();
        s.rect = p.window->GetWindowRect();
        s.z = static_cast<int>(surfaces.size());
        s.region = p.window->GetWindowRgn();
        s.clip = plat::gfx::Region(p.clip);
        surfaces.push_back(std::move(s));
    }
    std::vector<const plat::gfx::Surface*> rest;
    for (std::size_t i = 1; i < surfaces.size(); ++i) {
        rest.push_back(&surfaces[i]);
    }
    return plat::gfx::Compose(surfaces[0], rest);
}

}  // namespace

WebDisplay::WebDisplay() {
    ui::Desktop& d = ui::Desktop::Get();
    previous_backend_ = &d.GetBackend();
    d.SetBackend(this);
    tasks_.Create();
    Rebuild();
}

WebDisplay::~WebDisplay() {
    ReleaseCalls();
    {
        std::lock_guard lock(mutex_);
        for (auto& p : prompts_) {
            p.done->Complete(p.prompt.cancel >= 0 ? p.prompt.cancel : 0);
        }
        prompts_.clear();
    }
    tasks_.DestroyWindow();
    ui::Desktop& d = ui::Desktop::Get();
    if (&d.GetBackend() == this) {
        d.SetBackend(previous_backend_ == this ? nullptr : previous_backend_);
    }
}

// ---- The display list ----

void WebDisplay::OnDisplayChanged() {
    Rebuild();
    Changed();
}

void WebDisplay::Changed() {
    if (on_changed) {
        on_changed();
    }
}

void WebDisplay::Rebuild() {
    ui::Desktop& d = ui::Desktop::Get();
    DisplayList list;
    plat::Size screen = d.GetScreenSize();
    list.screen_width = screen.cx;
    list.screen_height = screen.cy;
    int z = 0;
    std::vector<ui::Window*> pointers;
    building_pages_.clear();
    for (ui::Window* top : d.VisibleTopLevels()) {
        if (std::string_view(top->ClassName()) == kPointerClass) {
            pointers.push_back(top);
            continue;
        }
        AddWindow(top, list, z);
    }
    for (ui::Window* w : d.MinimisedTopLevels()) {
        TaskTab tab;
        tab.id = static_cast<int>(w->GetSafeHwnd());
        tab.title = w->GetWindowText();
        if (auto* h = dynamic_cast<plat::html::HtmlDialog*>(w); h != nullptr && tab.title.empty()) {
            tab.title = h->browser().document().title();
        }
        if (tab.title.empty()) {
            tab.title = "窗口";
        }
        list.minimised.push_back(std::move(tab));
    }
    AddKept(list);
    for (ui::Window* p : pointers) {
        Surface s;
        s.id = static_cast<int>(p->GetSafeHwnd());
        s.kind = Surface::Kind::Pointer;
        plat::Rect r = p->GetWindowRect();
        s.x = r.left;
        s.y = r.top;
        s.width = r.Width();
        s.height = r.Height();
        s.z = z++;
        list.surfaces.push_back(s);
    }
    std::lock_guard lock(mutex_);
    pages_.swap(building_pages_);
    building_pages_.clear();
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        bool shown = false;
        for (const auto& s : list.surfaces) {
            shown |= s.id == it->first && s.kind == Surface::Kind::Picture;
        }
        it = shown ? std::next(it) : pictures_.erase(it);
    }
    // A prompt the program ended itself (a menu whose window went away) leaves the page.
    std::erase_if(prompts_, [](const OpenPrompt& p) { return p.done->IsDone(); });
    list.prompts.clear();
    for (const auto& p : prompts_) {
        list.prompts.push_back(p.prompt);
    }
    list_ = std::move(list);
}

namespace {

// The page windows in `w`'s tree (w too) that show a page file, shown or not.
void CollectPageWindows(ui::Window* w, std::vector<plat::html::HtmlDialog*>& out) {
    if (auto* h = dynamic_cast<plat::html::HtmlDialog*>(w);
        h != nullptr && h->IsWindow() && !h->browser().page()->file.empty()) {
        out.push_back(h);
    }
    for (ui::Window* c : w->GetChildren()) {
        CollectPageWindows(c, out);
    }
}

}  // namespace

void WebDisplay::AddKept(DisplayList& list) {
    std::vector<plat::html::HtmlDialog*> all;
    for (ui::Window* top : ui::Desktop::Get().TopLevels()) {
        CollectPageWindows(top, all);
    }
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) {
        return a->GetSafeHwnd() > b->GetSafeHwnd();  // newest first
    });
    for (auto* h : all) {
        const int id = static_cast<int>(h->GetSafeHwnd());
        const bool shown = std::any_of(list.surfaces.begin(), list.surfaces.end(),
                                       [&](const Surface& s) { return s.id == id; });
        if (!shown && list.kept.size() < DisplayList::kMaxKept) {
            list.kept.push_back(id);
        }
    }
}

void WebDisplay::AddWindow(ui::Window* w, DisplayList& list, int& z) {
    plat::Rect r = w->GetWindowRect();
    Surface s;
    s.id = static_cast<int>(w->GetSafeHwnd());
    s.x = r.left;
    s.y = r.top;
    s.width = r.Width();
    s.height = r.Height();
    s.z = z++;
    std::vector<ui::Window*> above;  // windows that are surfaces of their own above this one
    if (auto* h = dynamic_cast<plat::html::HtmlDialog*>(w)) {
        auto page = h->browser().page();
        s.kind = Surface::Kind::Html;
        s.version = page->generation;
        s.page = page->file.filename().string();
        s.changes = h->PageChanges();
        s.video = h->browser().video();
        s.held = ui::Desktop::Get().GetInputPage(w->GetSafeHwnd()) != w->GetSafeHwnd();
        building_pages_[s.id] = page;
        list.surfaces.push_back(s);
        // The windows laid over the page: each non-HTML child is a picture of its own.
        for (ui::Window* c : w->GetChildren()) {
            if (c->IsVisibleFlag()) {
                AddWindow(c, list, z);
            }
        }
        return;
    }
    s.kind = Surface::Kind::Picture;
    std::vector<PicturePart> parts;
    std::uint64_t key = 1469598103934665603ull;
    const bool alone = StandsAlone(w, w->Surface().GetSize());
    if (alone) {
        parts.push_back({w, r});
        key = MixWindow(key, w);
        for (ui::Window* c : w->GetChildren()) {
            if (c->IsVisibleFlag()) {
                above.push_back(c);
            }
        }
    } else {
        CollectPicture(w, r, parts, above, key);
    }
    bool stale;
    {
        std::lock_guard lock(mutex_);
        auto it = pictures_.find(s.id);
        stale = it == pictures_.end() || it->second.key != key || !it->second.painted;
    }
    // Painting happens outside the lock; only this (UI) thread paints pictures. A window that
    // stands alone goes as its JPEG while what is drawn over it (a hint figure) covers a small
    // part of it; that part is then a picture of its own, of the changed pixels only.
    std::shared_ptr<EncodedPicture> painted;
    std::shared_ptr<const std::string> as_is;
    std::optional<plat::Rect> marks;
    std::shared_ptr<EncodedPicture> marks_painted;
    if (stale && alone) {
        const std::optional<plat::Rect> changes = w->SurfaceChangesFromSource();
        if (changes && IsSmallPart(*changes, r)) {
            as_is = w->SourceJpeg();
            if (!changes->IsRectEmpty()) {
                marks = *changes;
                marks_painted = std::make_shared<EncodedPicture>(
                    ChangedPixels(w->Surface(), *w->SourcePixels(), *changes), true);
                encoder_.Add(marks_painted);
            }
        }
    }
    if (as_is) {
        painted = std::make_shared<EncodedPicture>(as_is);
    } else if (stale) {
        painted = std::make_shared<EncodedPicture>(PaintPicture(parts));
        encoder_.Add(painted);
    }
    std::optional<Surface> marks_surface;
    {
        std::lock_guard lock(mutex_);
        Picture& pic = pictures_[s.id];
        if (painted) {
            // Repainted into the same JPEG again (a window laid over it repainted, which moves
            // a top-level window's count, or the marks on it changed): the browser has it already.
            const bool same = as_is && as_is == pic.as_is;
            pic.painted = std::move(painted);
            pic.key = key;
            pic.as_is = std::move(as_is);
            pic.marks = marks;
            pic.version += same ? 0 : 1;
            if (marks_painted) {
                Picture& m = pictures_[s.id + kMarksIdOffset];
                m.painted = std::move(marks_painted);
                m.key = key;
                ++m.version;
            }
        }
        s.version = pic.version;
        if (pic.marks) {
            Surface m = s;
            m.id = s.id + kMarksIdOffset;
            m.x = s.x + pic.marks->left;
            m.y = s.y + pic.marks->top;
            m.width = pic.marks->Width();
            m.height = pic.marks->Height();
            m.version = pictures_[m.id].version;
            marks_surface = m;
        }
    }
    list.surfaces.push_back(s);
    if (marks_surface) {
        marks_surface->z = z++;
        list.surfaces.push_back(*marks_surface);
    }
    for (ui::Window* c : above) {
        AddWindow(c, list, z);
    }
}

DisplayList WebDisplay::GetDisplayList() {
    std::lock_guard lock(mutex_);
    return list_;
}

std::optional<DisplaySource::PictureBytes> WebDisplay::GetPicture(int surface) {
    std::shared_ptr<EncodedPicture> painted;
    long version;
    {
        std::lock_guard lock(mutex_);
        auto it = pictures_.find(surface);
        if (it == pictures_.end() || !it->second.painted) {
            return std::nullopt;
        }
        painted = it->second.painted;
        version = it->second.version;
    }
    const std::string& bytes = painted->Bytes();
    if (bytes.empty()) {
        return std::nullopt;
    }
    return PictureBytes{painted->Type(), bytes, version};
}

void WebDisplay::OnPictureAhead(ui::Window& w) {
    // Only a window that is a surface of its own and will go as its JPEG (AddWindow): a top-level
    // window or one laid over a page, whose picture (not painted yet, perhaps) has the JPEG's size.
    ui::Window* parent = w.GetParent();
    const plat::Size client = w.GetClientRect().Size();
    if ((parent != nullptr && dynamic_cast<plat::html::HtmlDialog*>(parent) == nullptr) ||
        !StandsAlone(&w, client) || w.SourcePixels()->GetSize() != client) {
        return;
    }
    const int id = static_cast<int>(w.GetSafeHwnd());
    {
        std::lock_guard lock(mutex_);
        Picture& pic = pictures_[id];
        std::shared_ptr<const std::string> jpeg = w.SourceJpeg();
        if (pic.painted && pic.as_is == jpeg) {
            return;  // the browser has it, or it is on its way
        }
        // The next list looks at the window again (key 0: none): still the JPEG, it keeps this
        // version and the browser shows what it was sent now; drawn over beyond a small part, the
        // window's picture is made from its pixels as a new version.
        pic.key = 0;
        pic.painted = std::make_shared<EncodedPicture>(jpeg);
        pic.as_is = std::move(jpeg);
        pic.marks.reset();
        ++pic.version;
    }
    if (on_picture_ahead) {
        on_picture_ahead(id);
    }
}

std::shared_ptr<const plat::html::Browser::Page> WebDisplay::GetPage(int surface) {
    std::lock_guard lock(mutex_);
    auto it = pages_.find(surface);
    return it == pages_.end() ? nullptr : it->second;
}

// ---- Prompts ----

void WebDisplay::AddPrompt(OpenPrompt p) {
    ReleaseCalls();  // a page waiting on window.external must not hold the browser meanwhile
    {
        std::lock_guard lock(mutex_);
        p.prompt.id = next_prompt_++;
        // A prompt the program ended itself (a busy box) goes with the next one.
        std::erase_if(prompts_, [](const OpenPrompt& o) { return o.done->IsDone(); });
        prompts_.push_back(std::move(p));
        list_.prompts.clear();
        for (const auto& o : prompts_) {
            list_.prompts.push_back(o.prompt);
        }
    }
    Changed();
}

void WebDisplay::ShowMessageBox(const ui::MessageBoxRequest& request,
                                std::shared_ptr<ui::ModalCompletion> done) {
    OpenPrompt p;
    p.prompt.kind = Prompt::Kind::MessageBox;
    p.prompt.caption = request.caption;
    p.prompt.text = request.text;
    p.prompt.items = BoxButtons(request.type);
    p.prompt.cancel = -1;
    // Enter presses the default button; the busy box has none, so that only its 取消 or Esc ends
    // the work under it.
    p.prompt.default_answer = (request.type & ui::MB_TYPEMASK) == ui::MB_CANCELONLY
                                  ? -1
                                  : ui::DefaultMessageBoxButton(request.type);
    // Esc answers Cancel, else No, else OK on a box with only OK; a box of other buttons
    // (Abort, Retry, Ignore) is only answered by a button.
    for (const auto& b : p.prompt.items) {
        p.answers.push_back(b.id);
    }
    for (int cancel : {ui::IDCANCEL, ui::IDNO}) {
        if (p.prompt.cancel < 0 &&
            std::find(p.answers.begin(), p.answers.end(), cancel) != p.answers.end()) {
            p.prompt.cancel = cancel;
        }
    }
    if (p.prompt.cancel < 0 && p.answers.size() == 1 && p.answers[0] == ui::IDOK) {
        p.prompt.cancel = ui::IDOK;
    }
    p.done = std::move(done);
    AddPrompt(std::move(p));
}

void WebDisplay::RetextMessageBox(const std::shared_ptr<ui::ModalCompletion>& done,
                                  const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        auto open = std::find_if(prompts_.begin(), prompts_.end(),
                                 [&](const OpenPrompt& o) { return o.done == done; });
        if (open == prompts_.end() || open->prompt.text == text) {
            return;
        }
        open->prompt.text = text;
        list_.prompts.clear();
        for (const auto& o : prompts_) {
            list_.prompts.push_back(o.prompt);
        }
    }
    Changed();
}

void WebDisplay::ShowPopupMenu(const ui::PopupMenuRequest& request,
                               std::shared_ptr<ui::ModalCompletion> done) {
    OpenPrompt p;
    p.prompt.kind = Prompt::Kind::Menu;
    p.prompt.items = MenuItems(request.menu.Items(), p.answers);
    p.prompt.x = request.pt.x;
    p.prompt.y = request.pt.y;
    p.prompt.align = (request.flags & ui::TPM_RIGHTALIGN) != 0    ? 2
                     : (request.flags & ui::TPM_CENTERALIGN) != 0 ? 1
                                                                  : 0;
    p.prompt.valign = (request.flags & ui::TPM_BOTTOMALIGN) != 0    ? 2
                      : (request.flags & ui::TPM_VCENTERALIGN) != 0 ? 1
                                                                    : 0;
    p.prompt.right_button = (request.flags & ui::TPM_RIGHTBUTTON) != 0;
    p.prompt.cancel = 0;
    p.answers.push_back(0);
    p.done = std::move(done);
    AddPrompt(std::move(p));
}

void WebDisplay::OnModalDialog(ui::Window&) {
    ReleaseCalls();
}

void WebDisplay::OnPromptAnswer(int prompt, int answer) {
    std::shared_ptr<ui::ModalCompletion> done;
    {
        std::lock_guard lock(mutex_);
        for (auto it = prompts_.begin(); it != prompts_.end(); ++it) {
            if (it->prompt.id != prompt) {
                continue;
            }
            if (std::find(it->answers.begin(), it->answers.end(), answer) == it->answers.end()) {
                return;  // not an answer this prompt offers: it stays open
            }
            done = it->done;
            prompts_.erase(it);
            break;
        }
        if (!done) {
            return;
        }
        std::erase_if(prompts_, [](const OpenPrompt& o) { return o.done->IsDone(); });
        list_.prompts.clear();
        for (const auto& o : prompts_) {
            list_.prompts.push_back(o.prompt);
        }
    }
    done->Complete(answer);
    Changed();
}

// ---- What the learner does ----

void WebDisplay::OnInput(const ClientInput& in) {
    ui::Desktop& d = ui::Desktop::Get();
    std::lock_guard input_lock(input_mutex_);
    if (in.kind == ClientInput::Kind::Video) {
        ui::Hwnd target = static_cast<ui::Hwnd>(in.surface);
        RunInInputOrder([target, generation = in.generation, report = in.video] {
            if (auto* h = dynamic_cast<plat::html::HtmlDialog*>(ui::Window::FromHandle(target))) {
                h->OnVideoReport(generation, report);
            }
        });
        return;
    }
    if (in.kind == ClientInput::Kind::Restore) {
        // Only a window the task bar offers: one that is minimised.
        ui::Hwnd target = static_cast<ui::Hwnd>(in.surface);
        RunInInputOrder([target] {
            ui::Window* w = ui::Window::FromHandle(target);
            if (w != nullptr && w->IsIconic()) {
                w->SendMessage(ui::WM_SYSCOMMAND, ui::SC_RESTORE);
            }
        });
        return;
    }
    const std::int64_t made = InputTime(in);
    auto key = [&](int vk, bool down) {
        ui::InputEvent e;
        e.kind = down ? ui::InputEvent::Kind::KeyDown : ui::InputEvent::Kind::KeyUp;
        e.vk = vk;
        e.time = made;
        d.InjectInput(e);
    };
    // Bring the desktop's modifier keys in step with the browser's before the input itself.
    auto sync = [&](int vk, bool& state, bool down) {
        if (in.vk == vk &&
            (in.kind == ClientInput::Kind::KeyDown || in.kind == ClientInput::Kind::KeyUp)) {
            state = in.kind == ClientInput::Kind::KeyDown;  // the input is that key itself
            return;
        }
        if (state != down) {
            state = down;
            key(vk, down);
        }
    };
    if (in.kind != ClientInput::Kind::Text) {
        sync(ui::VK_SHIFT, shift_down_, in.shift);
        sync(ui::VK_CONTROL, ctrl_down_, in.ctrl);
        sync(ui::VK_MENU, alt_down_, in.alt);
    }
    if (in.surface != 0 &&
        (in.kind == ClientInput::Kind::KeyDown || in.kind == ClientInput::Kind::KeyUp)) {
        // A key pressed in a page goes to that page's window, as it would in a browser control;
        // in a page that a box holds, to the box.
        const ui::Hwnd page = static_cast<ui::Hwnd>(in.surface);
        RunInInputOrder([page] {
            ui::Desktop& desktop = ui::Desktop::Get();
            const ui::Hwnd target = desktop.GetInputPage(page);
            ui::Window* w = ui::Window::FromHandle(target);
            if (w && w->IsWindowVisible() && desktop.GetFocus() != target) {
                desktop.SetFocus(target);
            }
        });
    }
    ui::InputEvent e;
    e.time = made;
    e.pt = {in.x, in.y};
    e.vk = in.vk;
    e.text = in.text;
    e.page = static_cast<ui::Hwnd>(in.surface);  // made on a page: the page has the mouse
    e.button = in.button == ClientInput::Button::Left    ? ui::InputEvent::Button::Left
               : in.button == ClientInput::Button::Right ? ui::InputEvent::Button::Right
                                                         : ui::InputEvent::Button::Middle;
    switch (in.kind) {
        case ClientInput::Kind::MouseMove:
            e.kind = ui::InputEvent::Kind::MouseMove;
            break;
        case ClientInput::Kind::ButtonDown:
            e.kind = ui::InputEvent::Kind::ButtonDown;
            break;
        case ClientInput::Kind::ButtonUp:
            e.kind = ui::InputEvent::Kind::ButtonUp;
            break;
        case ClientInput::Kind::KeyDown:
            e.kind = ui::InputEvent::Kind::KeyDown;
            break;
        case ClientInput::Kind::KeyUp:
            e.kind = ui::InputEvent::Kind::KeyUp;
            break;
        case ClientInput::Kind::Text:
            e.kind = ui::InputEvent::Kind::Text;
            break;
        case ClientInput::Kind::Video:
        case ClientInput::Kind::Restore:
            return;  // handed on above
    }
    d.InjectInput(e);
}

std::int64_t WebDisplay::InputTime(const ClientInput& in) {
    const std::int64_t now = ui::Desktop::Get().GetClock().NowMs();
    std::int64_t made = now;
    if (in.time > 0) {
        const double wall_now = std::chrono::duration<double, std::milli>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
        const double age = std::clamp(wall_now - in.time, 0.0, double(kMaxInputAgeMs));
        made = now - static_cast<std::int64_t>(age);
    }
    made = std::max(made, last_input_time_);
    last_input_time_ = made;
    return made;
}

void WebDisplay::RunInInputOrder(std::function<void()> work) {
    ui::InputEvent e;
    e.kind = ui::InputEvent::Kind::Call;
    e.call = std::move(work);
    ui::Desktop::Get().InjectInput(std::move(e));
}

void WebDisplay::OnDomEvent(int surface, const plat::html::DomEvent& event) {
    ui::Hwnd target = static_cast<ui::Hwnd>(surface);
    std::lock_guard input_lock(input_mutex_);
    RunInInputOrder([target, event] {
        // A page in a disabled window (under a modal box) takes no clicks, as the window
        // itself takes no input then; nor does a page whose window has been hidden since (a
        // box answered by a key before the click the same key made on it).
        auto* h = dynamic_cast<plat::html::HtmlDialog*>(ui::Window::FromHandle(target));
        if (h == nullptr) {
            return;
        }
        // What the page's controls hold is taken whenever it comes: a box that went up meanwhile
        // (the exam clock's) must still find the text the learner typed before it.
        if (event.type == "form" || (h->GetTopLevel()->IsWindowEnabled() && h->IsWindowVisible())) {
            h->OnPageEvent(event);
        }
    });
}

std::optional<std::string> WebDisplay::OnExternalCall(int surface, long generation,
                                                      const std::string& method,
                                                      const std::vector<std::string>& args,
                                                      const plat::html::FormState& form) {
    auto call = std::make_shared<PendingCall>();
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
    }
    ui::Hwnd target = static_cast<ui::Hwnd>(surface);
    {
        std::lock_guard input_lock(input_mutex_);
        RunInInputOrder([call, target, generation, method, args, form] {
            // A page that a box holds runs nothing of the program's until the box is answered,
            // and a page gone (its window closed, another page shown in it) nothing at all: the
            // script of the document still on the display gets an empty answer, not a failure.
            std::optional<std::string> result = std::string();
            auto* h = dynamic_cast<plat::html::HtmlDialog*>(ui::Window::FromHandle(target));
            if (h != nullptr && h->browser().TakesFrom(generation) &&
                ui::Desktop::Get().GetInputPage(target) == target) {
                result = h->OnExternalCall(generation, method, args, form);
            }
            std::lock_guard lock(call->mutex);
            if (!call->done) {
                call->done = true;
                call->result = std::move(result);
            }
            call->cv.notify_all();
        });
    }
    std::optional<std::string> result;
    {
        std::unique_lock lock(call->mutex);
        if (!call->cv.wait_for(lock, std::chrono::milliseconds(kExternalTimeoutMs),
                               [&] { return call->done; })) {
            call->done = true;
            call->result = std::string();  // too slow: the page gets an empty answer
        }
        result = call->result;
    }
    std::lock_guard lock(mutex_);
    std::erase(calls_, call);
    return result;
}

void WebDisplay::ReleaseCalls() {
    std::vector<std::shared_ptr<PendingCall>> calls;
    {
        std::lock_guard lock(mutex_);
        calls = calls_;
    }
    for (auto& c : calls) {
        std::lock_guard lock(c->mutex);
        if (!c->done) {
            c->done = true;
            c->result = std::string();
        }
        c->cv.notify_all();
    }
}

void WebDisplay::OnScreenSize(int width, int height) {
    ui::Desktop::Get().SetScreenSize({width, height});
    tasks_.Run([] { ui::Desktop::Get().MarkDisplayChanged(); });
}

}  // namespace plat::web

namespace plat::web {

// ---- Videos ----

namespace {
constexpr std::string_view kMediaPrefix = "/media/";
}

std::string WebDisplay::OfferVideo(const std::filesystem::path& file,
                                   std::function<void(std::int64_t)> on_damaged) {
    std::string token = NewSessionToken();
    std::lock_guard lock(media_mutex_);
    videos_[token] = OfferedVideo{file, std::move(on_damaged)};
    return std::string(kMediaPrefix) + token;
}

void WebDisplay::WithdrawVideo(const std::string& source) {
    if (!source.starts_with(kMediaPrefix)) {
        return;
    }
    const std::string token = source.substr(kMediaPrefix.size());
    {
        std::lock_guard lock(media_mutex_);
        videos_.erase(token);
    }
    if (on_media_withdrawn) {
        on_media_withdrawn(token);
    }
}

std::optional<std::filesystem::path> WebDisplay::GetMediaFile(const std::string& token) {
    std::lock_guard lock(media_mutex_);
    auto it = videos_.find(token);
    return it == videos_.end() ? std::nullopt : std::optional(it->second.file);
}

void WebDisplay::OnMediaRunEnded(const std::string& token, const plat::media::RunResult& result) {
    if (result.end != plat::media::RunResult::End::Damaged) {
        return;
    }
    // On the UI thread, and only while the video is still offered.
    tasks_.Run([this, token, at = result.damagedAtMs] {
        std::function<void(std::int64_t)> on_damaged;
        {
            std::lock_guard lock(media_mutex_);
            auto it = videos_.find(token);
            if (it == videos_.end()) {
                return;
            }
            on_damaged = it->second.on_damaged;
        }
        if (on_damaged) {
            on_damaged(at);
        }
    });
}

}  // namespace plat::web
