/*
 * Turns each network error code into a fixed English phrase. The switch has no default, so a
 * compiler can warn about an enumerator without a case, and a value outside the enum ends in
 * "unknown error".
 */
#include "platform/net/NetError.h"

namespace plat::net {

const char* ToString(NetError e) {
    switch (e) {
        case NetError::None:
            return "no error";
        case NetError::Resolve:
            return "host not found";
        case NetError::Timeout:
            return "timed out";
        case NetError::Cancelled:
            return "cancelled";
        case NetError::Refused:
            return "connection refused";
        case NetError::Closed:
            return "connection closed";
        case NetError::NotConnected:
            return "not connected";
        case NetError::Io:
            return "input/output error";
    }
    return "unknown error";
}

}  // namespace plat::net
