#pragma once
// Puts the posts of one page back in the order the page made them. A page sends its input and
// its clicks at once, each numbered (`seq`, from 1) within its own document (`doc`); they may
// reach the server out of order, over several connections. A window.external call carries the
// page's posts that had no answer yet, because the browser may hold them back while the page
// waits for the call; whichever copy of a post comes second is dropped. A post waits here until
// the one before it of the same document has been handed on, or at most kWaitMs (a post that
// never came). Each post also says up to which number the page has had its answers (`answered`):
// those posts are done with, whether the server still remembers the document (it forgets the
// least recently used beyond kDocuments) or the browser gave one of them up, so a post never
// waits for them. Posts without a document are neither ordered nor dropped.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace plat::web {

class PostOrder {
public:
    static constexpr int kWaitMs = 2000;
    static constexpr std::size_t kDocuments = 256;  // the most recent documents remembered

    // A request's turn: from its construction, once every post of the document numbered below
    // `first` has been handed on (those up to `answered` count as handed on), to its end.
    class Turn {
    public:
        Turn(PostOrder& order, std::string doc, long first, long answered);
        ~Turn();  // `first` counts as handed on, also when the request failed
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        // Whether post `seq` is still to be handed on (not a second copy).
        bool Fresh(long seq) const;
        // Post `seq` has been handed on (or dropped): the next one may go.
        void Done(long seq);

    private:
        PostOrder& order_;
        std::string doc_;
        long first_;
    };

private:
    struct Document {
        long last = 0;  // the highest number handed on
        std::chrono::steady_clock::time_point used;
    };
    mutable std::mutex mutex_;
    std::condition_variable advanced_;
    std::map<std::string, Document> documents_;
};

}  // namespace plat::web
