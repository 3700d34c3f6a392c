// Feeds arbitrary bytes to the progress reply parser, then merges what it accepted into a few
// records.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/ProgressMerge.h"
#include "app/ProgressReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    ProgressReply reply;
    if (ProgressReply::Parse(line, reply) != ProgressReply::Status::Ok) {
        return 0;
    }
    std::vector<std::unique_ptr<CTM>> questions;
    for (int id : {1, 1001, 1002}) {
        questions.push_back(std::make_unique<CTM>());
        questions.back()->m_nID = id;
    }
    CKM subject;
    subject.m_arrTest.push_back(std::make_shared<CTest>());
    subject.m_arrTest.back()->m_nTestID = 1;
    MergeProgress(reply, questions, &subject);
    for (const auto& tm : questions) {
        if (tm->m_nResult < TMRESULT_WRONG || tm->m_nResult > TMRESULT_RIGHT) {
            __builtin_trap();  // a merged result must be one the records know
        }
    }
    return 0;
}
