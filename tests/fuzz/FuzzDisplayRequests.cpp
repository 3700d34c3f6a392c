// Feeds arbitrary bytes to the display server's reading of a request: the front's head scan and
// the secret's prefix, then, as the post handlers do, every parser of a post's body over what
// follows the head (an /external call's earlier posts parsed and written out again).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/web/DisplayProtocol.h"
#include "platform/web/RequestGuard.h"
#include "platform/web/RequestHead.h"

namespace {

template <typename F>
void Try(F f) {
    try {
        f();
    } catch (const plat::web::ProtocolError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plat::web;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static RequestGuard guard(8080);
    const HeadScan scan = ScanHead(bytes);
    if (scan.result == HeadScan::Result::Complete) {
        (void)guard.WithoutSecret(scan.head.target);
        (void)TargetPath(scan.head.target);
    }
    // The body: what follows a whole head, or the bytes themselves.
    const std::string body(scan.result == HeadScan::Result::Complete ? bytes.substr(scan.head.size)
                                                                     : bytes);
    Try([&] { ParseInput(body); });
    Try([&] { ParseDomEvent(body); });
    Try([&] { ParseExternalCall(body); });
    Try([&] { ParsePostPlace(body); });
    Try([&] { ParsePromptAnswer(body); });
    Try([&] { ParseScreenSize(body); });
    Try([&] {
        for (const auto& post : ParseEarlierPosts(body)) {
            const std::string& earlier = post.second;
            Try([&] { ParsePostPlace(earlier); });
            Try([&] {
                post.first == "/input" ? (void)ParseInput(earlier) : (void)ParseDomEvent(earlier);
            });
        }
    });
    return 0;
}
