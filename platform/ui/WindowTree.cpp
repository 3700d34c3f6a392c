/*
 * Keeps the map from handles to windows and a separate bottom-to-top list of the top-level ones,
 * and finds the window at a point. Adding, raising and lowering put handles at an end of the list,
 * then let Normalise split the topmost band from the rest. Searches walk from the back, so the
 * first hit is the uppermost. The public methods take the mutex and call one another, which works
 * only because it is recursive. The windows are borrowed: nothing here deletes one.
 */
#include "platform/ui/WindowTree.h"

#include <algorithm>

#include "platform/ui/Window.h"

namespace plat::ui {

Hwnd WindowTree::Add(Window* w) {
    std::lock_guard lock(mutex_);
    Hwnd h = next_handle_++;
    windows_[h] = w;
    return h;
}

void WindowTree::Remove(Hwnd h) {
    // Taken a second time inside RemoveTopLevel; for a child window that call finds nothing to
    // erase.
    std::lock_guard lock(mutex_);
    windows_.erase(h);
    RemoveTopLevel(h);
}

Window* WindowTree::Find(Hwnd h) const {
    std::lock_guard lock(mutex_);
    auto it = windows_.find(h);
    return it == windows_.end() ? nullptr : it->second;
}

std::vector<Window*> WindowTree::All() const {
    std::lock_guard lock(mutex_);
    std::vector<Window*> out;
    out.reserve(windows_.size());
    for (const auto& [h, w] : windows_) {
        out.push_back(w);
    }
    return out;
}

void WindowTree::Clear() {
    std::lock_guard lock(mutex_);
    windows_.clear();
    top_levels_.clear();
}

std::vector<Hwnd> WindowTree::TopLevels() const {
    std::lock_guard lock(mutex_);
    return top_levels_;
}

bool WindowTree::IsTopMost(Hwnd h) const {
    Window* w = Find(h);
    return w != nullptr && (w->GetExStyle() & WS_EX_TOPMOST) != 0;
}

void WindowTree::Normalise() {
    // The partition must be stable, since the order within each band is its z-order: with T
    // topmost, [T, a, b] becomes [a, b, T]. A handle missing from the map counts as not topmost.
    // The caller holds the mutex.
    std::stable_partition(top_levels_.begin(), top_levels_.end(),
                          [this](Hwnd h) { return !IsTopMost(h); });
}

void WindowTree::AddTopLevel(Hwnd h) {
    std::lock_guard lock(mutex_);
    top_levels_.push_back(h);
    Normalise();
}

void WindowTree::RemoveTopLevel(Hwnd h) {
    std::lock_guard lock(mutex_);
    std::erase(top_levels_, h);
}

void WindowTree::RaiseTopLevel(Hwnd h) {
    std::lock_guard lock(mutex_);
    if (std::find(top_levels_.begin(), top_levels_.end(), h) == top_levels_.end()) {
        return;
    }
    // The window and everything it owns (directly or not) move up together, keeping their order.
    std::vector<Hwnd> group{h};
    // The group grows while it is scanned, so windows owned by owned ones are found too. The last
    // check enters each handle once, which also ends the loop if owners form a ring.
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (Hwnd other : top_levels_) {
            Window* w = Find(other);
            if (w != nullptr && w->GetOwner() != nullptr &&
                w->GetOwner()->GetSafeHwnd() == group[i] &&
                std::find(group.begin(), group.end(), other) == group.end()) {
                group.push_back(other);
            }
        }
    }
    std::vector<Hwnd> moved;
    for (Hwnd other : top_levels_) {
        if (std::find(group.begin(), group.end(), other) != group.end()) {
            moved.push_back(other);
        }
    }
    // The raised window goes first of its group, the owned ones keep their order above it.
    std::erase(moved, h);
    moved.insert(moved.begin(), h);
    std::erase_if(top_levels_, [&](Hwnd other) {
        return std::find(group.begin(), group.end(), other) != group.end();
    });
    // With [A, B, C] where A owns B, raising A gives [C, A, B].
    top_levels_.insert(top_levels_.end(), moved.begin(), moved.end());
    Normalise();
}

void WindowTree::LowerTopLevel(Hwnd h) {
    std::lock_guard lock(mutex_);
    auto it = std::find(top_levels_.begin(), top_levels_.end(), h);
    if (it == top_levels_.end()) {
        return;
    }
    top_levels_.erase(it);
    top_levels_.insert(top_levels_.begin(), h);
    Normalise();
}

bool WindowTree::Holds(const Window* w, Point p) const {
    Rect r = w->GetRect();
    if (!r.PtInRect(p)) {
        return false;
    }
    const auto& region = w->GetWindowRgn();
    // The region is measured from the window's own corner; without one the whole rect counts.
    return !region || region->Contains(p - r.TopLeft());
}

Window* WindowTree::DescendFrom(Window* w, Point client) const {
    auto children = w->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Window* c = *it;
        if (c->IsVisibleFlag() && c->IsWindowEnabled() && Holds(c, client)) {
            // Child rects are in the parent's coordinates, so the corner is taken off at each
            // level: (50, 40) over a child at (30, 10) becomes (20, 30). Hidden or disabled
            // children are passed over, which leaves the point to a sibling below or to the
            // parent.
            return DescendFrom(c, client - c->GetRect().TopLeft());
        }
    }
    return w;
}

Window* WindowTree::WindowFromPoint(Point screen) const {
    std::lock_guard lock(mutex_);
    for (auto it = top_levels_.rbegin(); it != top_levels_.rend(); ++it) {
        Window* w = Find(*it);
        if (w == nullptr || !w->IsVisibleFlag() || !Holds(w, screen)) {
            continue;
        }
        if (!w->IsWindowEnabled()) {
            return nullptr;
        }
        return DescendFrom(w, screen - w->GetRect().TopLeft());
    }
    return nullptr;
}

Window* WindowTree::ChildWindowFromPoint(const Window* parent, Point client) const {
    std::lock_guard lock(mutex_);
    if (parent == nullptr || !parent->GetClientRect().PtInRect(client)) {
        return nullptr;
    }
    auto children = parent->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->GetRect().PtInRect(client)) {
            return *it;
        }
    }
    return const_cast<Window*>(parent);
}

}  // namespace plat::ui
