/*
 * Passes bytes from writer to reader through one string under one mutex, with a single condition
 * variable on which both sides wait for room, data or an end.
 */
#include "platform/web/ChunkQueue.h"

namespace plat::web {

bool ChunkQueue::Push(const std::uint8_t* data, std::size_t size) {
    std::unique_lock lock(mutex_);
    // With capacity 100 and 60 bytes queued, 50 more must wait; a piece of 150 waits for an empty
    // queue.
    changed_.wait(lock,
                  [&] { return closed_ || bytes_.empty() || bytes_.size() + size <= capacity_; });
    if (closed_) {
        return false;
    }
    bytes_.append(reinterpret_cast<const char*>(data), size);
    changed_.notify_all();
    return true;
}

void ChunkQueue::Finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

void ChunkQueue::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

ChunkQueue::Take ChunkQueue::TakeAll(std::string& out, std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, wait, [&] { return closed_ || finished_ || !bytes_.empty(); });
    if (!bytes_.empty() && !closed_) {
        // Whatever out held before is swapped in and dropped.
        out.swap(bytes_);
        bytes_.clear();
        changed_.notify_all();
        return Take::Data;
    }
    return closed_ || finished_ ? Take::Ended : Take::Empty;
}

}  // namespace plat::web
