/*
 * Puts a counting layer between the graders and the document source in use. Each open is passed to
 * the inner source, and a failed start or a timeout raises a counter before the exception travels
 * on to the grader. The counters only grow, so a caller compares a reading taken before the
 * grading with one taken after, as GradeUnderBusyBox does.
 */
#include "graders/OfficeDocuments.h"

#include <atomic>
#include <type_traits>

#include "app/Globals.h"
#include "platform/office/OfficeConverter.h"

plat::office::DocumentSource* Globals::s_pOfficeDocuments = nullptr;

namespace graders {

namespace {

using plat::office::Error;
using plat::office::ErrorKind;

// Atomic because a grading can run on a thread of its own while another thread reads the counts.
std::atomic<unsigned> s_notStarted{0};
std::atomic<unsigned> s_timedOut{0};
// How many papers this thread grades now (PaperGradingScope).
thread_local int t_papersGraded = 0;

// The source the graders read through: the test's, else the program's office. It counts the
// documents whose reading says nothing of the learner's answer: the office did not start, or did
// not read the document in time.
class CountingSource : public plat::office::DocumentSource {
public:
    std::unique_ptr<plat::office::Word::Document> OpenDocument(
        const std::filesystem::path& file) override {
        return Counted([&] { return Inner().OpenDocument(file); });
    }
    std::unique_ptr<plat::office::Spreadsheet::Workbook> OpenWorkbook(
        const std::filesystem::path& file) override {
        return Counted([&] { return Inner().OpenWorkbook(file); });
    }
    std::unique_ptr<plat::office::Presentation::Presentation> OpenPresentation(
        const std::filesystem::path& file) override {
        return Counted([&] { return Inner().OpenPresentation(file); });
    }

private:
    static plat::office::DocumentSource& Inner() {
        // Looked up at each open, so a change of source takes effect with the next document.
        if (Globals::s_pOfficeDocuments != nullptr) {
            return *Globals::s_pOfficeDocuments;
        }
        static plat::office::OfficeDocumentSource source(plat::office::OfficeConverter::Instance());
        return source;
    }
    template <typename Open>
    static std::invoke_result_t<Open> Counted(Open open) {
        try {
            return open();
        } catch (const Error& e) {
            if (e.kind() == ErrorKind::NotStarted) {
                ++s_notStarted;
            } else if (e.kind() == ErrorKind::Timeout) {
                ++s_timedOut;
            }
            // Rethrows the same exception, so counting changes nothing for the caller; other kinds
            // of error pass uncounted.
            throw;
        }
    }
};

}  // namespace

plat::office::DocumentSource& OfficeDocuments() {
    static CountingSource source;
    return source;
}

void CancelOfficeDocuments() {
    // Acts on the shared converter itself, whatever source Globals::s_pOfficeDocuments names.
    plat::office::OfficeConverter::Instance().Cancel();
}

void ResumeOfficeDocuments() {
    plat::office::OfficeConverter::Instance().Resume();
}

UnreadDocuments UnreadOfficeDocuments() {
    return {s_notStarted, s_timedOut};
}

PaperGradingScope::PaperGradingScope() {
    // A count rather than a flag lets scopes nest. It is per thread, so a scope must end on the
    // thread that began it.
    ++t_papersGraded;
}

PaperGradingScope::~PaperGradingScope() {
    --t_papersGraded;
}

bool GraderShowsError(const std::exception& error) {
    // The cast gives null for an exception that is not an office error, and such an error is shown
    // even while a paper is graded.
    const auto* office = dynamic_cast<const Error*>(&error);
    const bool unread = office != nullptr && (office->kind() == ErrorKind::NotStarted ||
                                              office->kind() == ErrorKind::Timeout);
    return !unread || t_papersGraded == 0;
}

}  // namespace graders
