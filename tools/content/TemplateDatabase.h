#pragma once
// The learner's database template (db/data.dll) and the clip database, written from the schema
// that the content builder carries (res/db/schema.sql, embedded at build time).

#include <filesystem>
#include <string>
#include <string_view>

namespace content {

// The text of res/db/schema.sql as it was when the builder was built.
std::string_view DatabaseSchema();

// The part of the schema that makes the clip database (from "-- The clip database" on).
std::string_view ClipDatabaseSchema();

// Writes an empty database holding every table of `schema` (by default the whole schema) to
// `file`, replacing it whole. Returns an error text, empty on success.
std::string WriteTemplateDatabase(const std::filesystem::path& file,
                                  std::string_view schema = DatabaseSchema());

}  // namespace content
