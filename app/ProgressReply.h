#pragma once
// The report server's answer to a progress download, checked and taken apart. Parsing happens on
// the download's worker; the parsed reply is merged into the records on the UI thread
// (ProgressMerge.h).
//
// The reply line (without its LF): "+OK", then "<xxm:...>", then "<tm>" items "</tm>",
// "<test>" items "</test>", "<fav>" ids "</fav>", each found after the one before. Question items
// are "<id:code>" with code = result + 1 in 0..3; paper items "<id:lastchange:timeused:score>";
// favourites "id," each. Items that do not have that form are left out; the rest are kept.

#include <cstdint>
#include <string_view>
#include <vector>

struct ProgressReply {
    struct Question {
        std::int32_t id = 0;
        std::int32_t result = 0;  // TMRESULT_WRONG .. TMRESULT_RIGHT
    };
    struct Paper {
        std::int32_t id = 0;
        std::int64_t last_change = 0;  // seconds since 1970
        std::int32_t time_used = 0;
        std::int32_t score = 0;
    };

    enum class Status {
        Ok,
        NotOk,       // the line does not begin with "+OK"
        MissingTag,  // one of the sections' tags is missing: nothing may be merged
    };

    // The longest sections read; the text beyond is not looked at.
    static constexpr std::size_t kMaxQuestionSection = 6143;
    static constexpr std::size_t kMaxPaperSection = 3077;
    static constexpr std::size_t kMaxFavouriteSection = 3071;

    // Parses one reply line without its final LF. Only an Ok result carries items.
    static Status Parse(std::string_view line, ProgressReply& out);

    std::vector<Question> questions;
    std::vector<Paper> papers;
    std::vector<std::int32_t> favourites;
};
