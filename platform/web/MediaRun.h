#pragma once
// One run of a video stream on a thread of its own: the file transcoded from a start time into a
// bounded queue that the HTTP response drains. A reader that stops reading pauses the run; Stop
// cancels it and waits for its thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/media/WebmRun.h"
#include "platform/web/ChunkQueue.h"

namespace plat::web {

class MediaRun {
public:
    // Bytes a run may get ahead of its reader.
    static constexpr std::size_t kQueueBytes = 256 * 1024;

    // `on_end` is told how the run ended, on the run's thread (also after a Stop).
    MediaRun(std::filesystem::path file, std::int64_t from_ms,
             std::function<void(const plat::media::RunResult&)> on_end);
    ~MediaRun();
    MediaRun(const MediaRun&) = delete;
    MediaRun& operator=(const MediaRun&) = delete;

    // Cancels the run and waits for its thread. Any thread but the run's; more than once is fine.
    void Stop();

    ChunkQueue::Take TakeAll(std::string& out, std::chrono::milliseconds wait) {
        return queue_.TakeAll(out, wait);
    }

private:
    ChunkQueue queue_{kQueueBytes};
    std::mutex stop_mutex_;
    std::jthread thread_;
};

}  // namespace plat::web
