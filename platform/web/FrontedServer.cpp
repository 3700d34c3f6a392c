#include "platform/web/FrontedServer.h"

namespace plat::web {

namespace {

// Runs each accepted connection's task at once, on the accepting thread: the task only hands the
// connection to the front.
class HandOver : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

}  // namespace

FrontedServer::FrontedServer(FrontRules rules)
    : front_([this, &rules] {
          rules.serve = [this](httplib::Stream& stream, bool& closed) {
              return process_request(stream, false, closed, nullptr);
          };
          return std::move(rules);
      }()) {
    new_task_queue = [] { return new HandOver; };
}

bool FrontedServer::process_and_close_socket(socket_t sock) {
    front_.Adopt(sock);
    return true;
}

}  // namespace plat::web
