#include "tools/content/TemplateDatabase.h"

#include <unistd.h>

#include <system_error>

#include "platform/db/Connection.h"

namespace fs = std::filesystem;

namespace content {

std::string_view DatabaseSchema() {
    static constexpr std::string_view kSchema =
#include "SchemaText.inc"
        ;
    return kSchema;
}

std::string_view ClipDatabaseSchema() {
    std::string_view schema = DatabaseSchema();
    std::size_t at = schema.find("-- The clip database");
    return at == std::string_view::npos ? schema : schema.substr(at);
}

std::string WriteTemplateDatabase(const fs::path& file, std::string_view schema) {
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
    }
    fs::path tmp = file;
    tmp += ".tmp-" + std::to_string(::getpid());
    fs::remove(tmp, ec);
    {
        plat::db::Connection db;
        plat::db::Result r = db.Open(tmp, plat::db::Connection::Mode::ReadWriteCreate);
        if (r) {
            r = db.ExecuteScript(schema);
        }
        if (!r) {
            db.Close();
            fs::remove(tmp, ec);
            return "cannot write " + file.string() + ": " + r.error();
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return "cannot write " + file.string() + ": " + ec.message();
    }
    return {};
}

}  // namespace content
