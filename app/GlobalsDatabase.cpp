#include <cerrno>
#include <system_error>

#include "app/Globals.h"
#include "platform/base/Process.h"
#include "platform/db/Connection.h"

namespace fs = std::filesystem;

std::shared_ptr<plat::db::Connection> Globals::s_pImageConn;
std::shared_ptr<plat::db::Connection> Globals::s_pConnection;

namespace {

// Copies the template to `target` without ever overwriting it, and so that `target` either does
// not exist or is a whole copy: the bytes go to a temporary file first, which is then linked
// into place (a link fails when the target exists).
void CopyTemplateOnce(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    if (fs::exists(target, ec) || !fs::exists(source, ec)) {
        return;
    }
    fs::path tmp = target;
    tmp += ".tmp-" + std::to_string(plat::process::CurrentId());
    if (fs::copy_file(source, tmp, fs::copy_options::overwrite_existing, ec)) {
        if (::link(tmp.c_str(), target.c_str()) != 0 && errno != EEXIST &&
            !fs::exists(target, ec)) {
            // A file system without hard links: a rename is whole too, only not exclusive.
            fs::rename(tmp, target, ec);
        }
    }
    fs::remove(tmp, ec);
}

void LogFailure(const std::string& sql, const std::string& error) {
    Globals::WriteLog("SQL执行失败: " + error + " [" + sql + "]");
}

}  // namespace

void Globals::OpenConnection() {
    fs::path file = PathOf("data.mdb");
    CopyTemplateOnce(PathOf("db\\data.dll"), file);
    auto connection = std::make_shared<plat::db::Connection>();
    plat::db::Result opened = connection->Open(file, plat::db::Connection::Mode::ReadWrite);
    if (!opened) {
        s_pConnection.reset();
        WriteLog("打开题库oprecord.mdb失败");
        return;
    }
    s_pConnection = std::move(connection);
}

void Globals::CloseConnection() {
    if (s_pConnection) {
        s_pConnection->Close();
    }
}

void Globals::ExecuteSQL(const std::string& sql) {
    ExecuteSQL(sql, {});
}

void Globals::ExecuteSQL(const std::string& sql, const std::vector<plat::db::Variant>& params) {
    // Copied so that the connection outlives the statement whatever another thread does.
    std::shared_ptr<plat::db::Connection> connection = s_pConnection;
    if (!connection) {
        return;
    }
    plat::db::Result done = connection->Execute(sql, params);
    if (!done) {
        LogFailure(sql, done.error());
    }
}

void Globals::ExecuteInOneTransaction(const std::function<void()>& work) {
    std::shared_ptr<plat::db::Connection> connection = s_pConnection;
    const bool begun = connection && connection->IsOpen() && connection->Execute("BEGIN");
    work();
    if (begun) {
        if (plat::db::Result done = connection->Execute("COMMIT"); !done) {
            LogFailure("COMMIT", done.error());
        }
    }
}
