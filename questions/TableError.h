#pragma once
// A question table or menu resource text that cannot be read, with where and why.

#include <stdexcept>
#include <string>

namespace questions {

class TableError : public std::runtime_error {
public:
    TableError(const std::string& source, int line, const std::string& what)
        : std::runtime_error(source + ":" + std::to_string(line) + ": " + what),
          source_(source),
          line_(line) {}

    const std::string& source() const { return source_; }
    int line() const { return line_; }

private:
    std::string source_;
    int line_;
};

}  // namespace questions
