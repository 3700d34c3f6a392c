#pragma once
// A bounded queue of bytes between one writer thread and one reader: the writer waits while it
// is full, so a reader that stops reading pauses the writer.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace plat::web {

class ChunkQueue {
public:
    explicit ChunkQueue(std::size_t capacity) : capacity_(capacity) {}

    // Waits for room (a piece larger than the capacity goes into an empty queue). False once
    // the queue is closed: the reader has gone.
    bool Push(const std::uint8_t* data, std::size_t size);
    // The writer has ended: the reader gets what is left, then Ended.
    void Finish();
    // The reader has gone, or the queue is being torn down: pushes fail from now on.
    void Close();

    enum class Take { Data, Empty, Ended };
    // Takes everything queued, waiting at most `wait` for something to come.
    Take TakeAll(std::string& out, std::chrono::milliseconds wait);

private:
    const std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string bytes_;
    bool finished_ = false;
    bool closed_ = false;
};

}  // namespace plat::web
