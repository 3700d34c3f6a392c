#pragma once
// Hands a parsed progress reply from the download's worker to the UI thread. Put and Take may be
// called from any thread; a second Put before a Take replaces the first reply.

#include <mutex>
#include <optional>

#include "app/ProgressReply.h"

class ProgressHandOver {
public:
    void Put(ProgressReply reply);
    // The waiting reply, if any; it is handed out once.
    std::optional<ProgressReply> Take();
    bool HasReply() const;

private:
    mutable std::mutex mutex_;
    std::optional<ProgressReply> reply_;
};
