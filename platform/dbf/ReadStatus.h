#pragma once
// How reading a table or index file went. CannotOpen and NotATable mean there is no table to
// work on; Damaged and MissingField mean a table whose content cannot be used as asked. The
// reason is a sentence for the learner (UTF-8).

#include <string>

namespace plat::dbf {

enum class ReadStatus { Ok, CannotOpen, NotATable, Damaged, MissingField };

struct ReadProblem {
    ReadStatus status = ReadStatus::Ok;
    std::string reason;

    bool Ok() const { return status == ReadStatus::Ok; }
    static ReadProblem None() { return {}; }
};

}  // namespace plat::dbf
