#pragma once
// The server library with the display server's front before it: the library's accepting thread
// hands every connection to the front, and the front's workers have the library read and answer
// the requests it admitted (one at a time, through the front's stream).

#include <httplib.h>

#include "platform/web/ConnectionFront.h"

namespace plat::web {

class FrontedServer : public httplib::Server {
public:
    explicit FrontedServer(FrontRules rules);

    ConnectionFront& front() { return front_; }

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionFront front_;
};

}  // namespace plat::web
