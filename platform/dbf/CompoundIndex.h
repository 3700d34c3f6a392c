#pragma once
// The tag directory of a compound index file (.CDX) in the compact format: a 512-byte header
// and a 512-byte expression area, and a tree of 512-byte nodes whose keys are the tag names and
// whose record numbers are the offsets of the tags' own headers. Each tag header holds the tag's
// key expression and its FOR expression. Every offset and size is checked against the file;
// a tree whose nodes name each other is walked once.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/ReadStatus.h"

namespace plat::dbf {

struct IndexTag {
    std::string name;        // UTF-8, its padding removed
    std::string expression;  // the key expression, UTF-8
    std::string filter;      // the FOR expression, empty without one
    std::uint32_t header_offset = 0;
};

struct CompoundIndex {
    std::vector<IndexTag> tags;  // in the directory's order
};

ReadProblem ReadCompoundIndex(std::string_view bytes, CompoundIndex& out);
ReadProblem LoadCompoundIndex(const std::filesystem::path& path, CompoundIndex& out);

}  // namespace plat::dbf
