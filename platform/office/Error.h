#pragma once
// The error of the office documents: a learner's file that cannot be read, an office program
// that is missing or hangs. Its text is Chinese and is shown to the learner as it stands.

#include <stdexcept>
#include <string>

namespace plat::office {

enum class ErrorKind {
    Unavailable,  // the office program cannot be started (the graders' creation failure)
    NotStarted,   // the office program is there but did not start, twice: nothing was read
    BadFile,      // the file is damaged, of another kind, or the office program failed on it
    Timeout,      // the office program took longer than the time-out allows
    Limit,        // the file exceeds a size or depth limit of the reader
    Missing,      // a collection has no member of that index or name
    Cancelled,    // the learner cancelled the grading: the office was ended
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& text) : std::runtime_error(text), m_kind(kind) {}
    ErrorKind kind() const { return m_kind; }

private:
    ErrorKind m_kind;
};

}  // namespace plat::office
