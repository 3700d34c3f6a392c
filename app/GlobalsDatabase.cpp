#include <cctype>
#include <cerrno>
#include <optional>
#include <system_error>

#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Process.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace fs = std::filesystem;

std::shared_ptr<plat::db::Connection> Globals::s_pImageConn;
std::shared_ptr<plat::db::Connection> Globals::s_pConnection;
std::string Globals::s_strDatabaseProblem;
std::map<std::string, bool> Globals::s_mapWriteFailing;
std::mutex Globals::s_mxWriteFailing;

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

// The tables of the learner's records that the program reads and writes in data.mdb.
constexpr const char* kRecordTables[] = {
    "tb_st_tm",      "tb_st_test",   "tb_st_video", "tb_st_tmmethod",
    "tb_randomtest", "tb_testerror", "tb_op_tm",    "tb_op_tm_detail",
    "tb_op_test",    "tb_op_login",  "tb_rawdata",  "tb_localversion",
};

// What the learner calls the records of a table, for the message of a write that failed.
struct TableName {
    const char* table;
    const char* what;
};
constexpr TableName kTableNames[] = {
    {"tb_st_tmmethod", "操作方法记录"},  {"tb_st_tm", "题目完成情况"},
    {"tb_st_test", "试卷成绩"},          {"tb_st_video", "视频学习进度"},
    {"tb_randomtest", "随机试卷"},       {"tb_testerror", "考试错题"},
    {"tb_op_tm_detail", "做题步骤记录"}, {"tb_op_tm", "做题记录"},
    {"tb_op_test", "考试记录"},          {"tb_op_login", "本次学习的时间记录"},
    {"tb_rawdata", "运行中的程序记录"},  {"tb_localversion", "版本记录"},
};

// The first table a statement names ("" for none, as for COMMIT).
std::string TableOf(const std::string& sql) {
    const std::size_t at = sql.find("tb_");
    if (at == std::string::npos) {
        return "";
    }
    std::size_t end = at;
    while (end < sql.size() &&
           (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) {
        ++end;
    }
    return sql.substr(at, end - at);
}

std::string WhatOf(const std::string& table) {
    for (const TableName& t : kTableNames) {
        if (table == t.table) {
            return t.what;
        }
    }
    return "学习记录";
}

// Why an opened database cannot serve as the learner's records: damaged somewhere, or without
// the record tables (an empty file among others). Empty when it can.
std::string CheckRecordDatabase(plat::db::Connection& db) {
    if (plat::db::Result whole = db.CheckWhole(); !whole) {
        Globals::WriteLog("data.mdb quick_check: " + whole.error());
        return "已损坏";
    }
    std::string missing;
    for (const char* table : kRecordTables) {
        plat::db::Recordset rs =
            db.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {table});
        if (rs.ok() && rs.IsEOF()) {
            missing += missing.empty() ? table : std::string("、") + table;
        }
    }
    return missing.empty() ? "" : "缺少记录表（" + missing + "）";
}

}  // namespace

void Globals::OpenConnection() {
    s_strDatabaseProblem.clear();
    fs::path file = PathOf("data.mdb");
    CopyTemplateOnce(PathOf("db\\data.dll"), file);
    auto connection = std::make_shared<plat::db::Connection>();
    plat::db::Result opened = connection->Open(file, plat::db::Connection::Mode::ReadWrite);
    std::string problem;
    if (!opened) {
        // A damaged file's reason goes into the trace log; a file that only cannot be opened
        // (locked, read-only) leaves its one trace line below, as before.
        if (opened.kind() == plat::db::Failure::Damaged) {
            problem = "已损坏";
            WriteLog(opened.error());
        }
    } else {
        problem = CheckRecordDatabase(*connection);
    }
    if (!opened || !problem.empty()) {
        connection->Close();
        s_pConnection.reset();
        WriteLog("打开题库oprecord.mdb失败");
        if (!problem.empty()) {
            s_strDatabaseProblem = "学习记录数据库 data.mdb " + problem +
                                   "，本次不能使用。本次的学习记录保存在 resource "
                                   "文件夹的记录文件中。";
        }
        return;
    }
    s_pConnection = std::move(connection);
}

std::string Globals::KeepDamagedDatabase() {
    const fs::path file = PathOf("data.mdb");
    std::optional<std::string> bytes = plat::ReadFile(file);
    if (!bytes || bytes->empty()) {
        return "";  // nothing to keep
    }
    std::error_code ec;
    const std::string prefix = "data.mdb.damaged-";
    for (const auto& entry : fs::directory_iterator(ExePath(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.is_regular_file(ec) &&
            plat::ReadFile(entry.path()) == bytes) {
            return name;
        }
    }
    const std::string name = prefix + s_strSessionId;
    if (std::error_code error = plat::ReplaceFileOrError(ExePath() / name, *bytes)) {
        WriteLog("the damaged data.mdb could not be copied: " + error.message());
        return "";
    }
    return name;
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
    const std::string table = TableOf(sql);
    if (!done) {
        LogFailure(sql, done.error());
        const std::string text = DatabaseWriteFailureText(WhatOf(table), done.kind());
        bool first = false;
        {
            std::lock_guard lock(s_mxWriteFailing);
            first = !text.empty() && !s_mapWriteFailing[table];
            s_mapWriteFailing[table] = s_mapWriteFailing[table] || !text.empty();
        }
        if (first) {
            RecordNotSaved(WhatOf(table), done.kind() == plat::db::Failure::DiskFull, text);
        }
        return;
    }
    std::lock_guard lock(s_mxWriteFailing);
    s_mapWriteFailing.erase(table);
}

void Globals::ExecuteInOneTransaction(const std::function<void()>& work) {
    std::shared_ptr<plat::db::Connection> connection = s_pConnection;
    const bool begun = connection && connection->IsOpen() && connection->Execute("BEGIN");
    work();
    if (begun) {
        if (plat::db::Result done = connection->Execute("COMMIT"); !done) {
            LogFailure("COMMIT", done.error());
            const std::string text = DatabaseWriteFailureText("学习记录", done.kind());
            if (!text.empty()) {
                RecordNotSaved("学习记录", done.kind() == plat::db::Failure::DiskFull, text);
            }
            (void)connection->Execute("ROLLBACK");
        }
    }
}

std::string Globals::NotSavedNotice(const std::vector<std::string>& whats, bool disk_full) {
    std::string list;
    for (const std::string& what : whats) {
        list += (list.empty() ? "" : "、") + what;
    }
    return std::string(disk_full ? "磁盘空间不足，" : "磁盘无法写入，") + "您的" + list +
           "未能保存。之前保存的记录没有丢失。";
}

bool Globals::IsDiskFull(std::error_code error) {
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

std::string Globals::WriteFailureText(const std::string& what, const std::string& where,
                                      std::error_code error) {
    return (IsDiskFull(error) ? "磁盘空间不足，" + what + "未能保存（" + where + "）。"
                              : "无法写入 " + where + "，" + what + "未能保存。") +
           "之前保存的记录没有丢失。";
}

std::string Globals::DatabaseWriteFailureText(const std::string& what, plat::db::Failure kind) {
    switch (kind) {
        case plat::db::Failure::DiskFull:
            return "磁盘空间不足，" + what + "未能保存到 data.mdb。之前保存的记录没有丢失。";
        case plat::db::Failure::WriteError:
            return "写入 data.mdb 时出错，" + what + "未能保存。之前保存的记录没有丢失。";
        case plat::db::Failure::Damaged:
            return "data.mdb 已损坏，" + what + "未能保存。";
        default:
            return "";
    }
}
