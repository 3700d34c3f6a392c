/*
 * One optional slot behind a mutex carries the reply between threads, so neither side sees it half
 * written.
 */
#include "app/ProgressHandOver.h"

void ProgressHandOver::Put(ProgressReply reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
}

std::optional<ProgressReply> ProgressHandOver::Take() {
    std::lock_guard lock(mutex_);
    std::optional<ProgressReply> out = std::move(reply_);
    // Moving from an optional leaves it engaged; without the reset HasReply would stay true and a
    // second Take would hand out an emptied reply.
    reply_.reset();
    return out;
}

bool ProgressHandOver::HasReply() const {
    std::lock_guard lock(mutex_);
    return reply_.has_value();
}
