/*
 * Keeps, for each document, the highest post number handed on, and makes a request wait until its
 * first post is next. Constructing a Turn waits, Fresh tells second copies apart, and Done raises
 * the number and wakes the waiting Turns.
 */
#include "platform/web/PostOrder.h"

#include <algorithm>

namespace plat::web {

PostOrder::Turn::Turn(PostOrder& order, std::string doc, long first, long answered)
    : order_(order), doc_(std::move(doc)), first_(first) {
    if (doc_.empty() || first <= 0) {
        doc_.clear();
        return;
    }
    std::unique_lock lock(order_.mutex_);
    // Capped below the request's own post: with first 5 and answered 7 it becomes 4, so post 5
    // still counts as fresh.
    answered = std::min(answered, first - 1);
    if (answered > 0) {
        Document& d = order_.documents_[doc_];
        d.last = std::max(d.last, answered);
        d.used = std::chrono::steady_clock::now();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    order_.advanced_.wait_until(lock, deadline, [&] {
        auto it = order_.documents_.find(doc_);
        // With last at 4, post 5 goes and post 6 waits. An unknown document counts as 0. The
        // lookup is repeated because Done may erase entries meanwhile.
        return first <= (it == order_.documents_.end() ? 0 : it->second.last) + 1;
    });
}

PostOrder::Turn::~Turn() {
    // Harmless after Done with a higher number, since last never goes down.
    Done(first_);
}

bool PostOrder::Turn::Fresh(long seq) const {
    if (doc_.empty()) {
        return true;
    }
    std::lock_guard lock(order_.mutex_);
    auto it = order_.documents_.find(doc_);
    return it == order_.documents_.end() || seq > it->second.last;
}

void PostOrder::Turn::Done(long seq) {
    if (doc_.empty()) {
        return;
    }
    {
        std::lock_guard lock(order_.mutex_);
        auto& documents = order_.documents_;
        Document& d = documents[doc_];
        d.last = std::max(d.last, seq);  // after a wait ran out, the gap is given up
        d.used = std::chrono::steady_clock::now();
        if (documents.size() > kDocuments) {
            documents.erase(std::min_element(
                documents.begin(), documents.end(),
                [](const auto& a, const auto& b) { return a.second.used < b.second.used; }));
        }
    }
    order_.advanced_.notify_all();
}

}  // namespace plat::web
