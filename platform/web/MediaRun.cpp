/*
 * Feeds a file's transcoded bytes from a worker thread through a bounded queue to the reader,
 * until the run ends or is stopped.
 */
#include "platform/web/MediaRun.h"

namespace plat::web {

MediaRun::MediaRun(std::filesystem::path file, std::int64_t from_ms,
                   std::function<void(const plat::media::RunResult&)> on_end)
    : thread_([this, file = std::move(file), from_ms,
               on_end = std::move(on_end)](std::stop_token stop) {
          plat::media::RunResult result = plat::media::RunWebm(
              file, from_ms,
              [this](const std::uint8_t* data, std::size_t size) {
                  return queue_.Push(data, size);
              },
              stop);
          queue_.Finish();
          if (on_end) {
              on_end(result);
          }
      }) {}

MediaRun::~MediaRun() {
    Stop();
}

void MediaRun::Stop() {
    std::lock_guard lock(stop_mutex_);
    thread_.request_stop();
    // A run paused on a full queue would not get to the stop request, so the queue closes before
    // the join.
    queue_.Close();
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace plat::web
