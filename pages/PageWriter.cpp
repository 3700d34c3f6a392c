/*
 * Writes a page to disk and keeps the first failure, after which Line and Footer do nothing. Close
 * settles the outcome: it keeps a whole file, or removes a failed one and shows a message. The
 * destructor calls Close, so an early return still ends the page properly.
 */
#include "pages/PageWriter.h"

#include <cerrno>
#include <string>

#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

PageWriter::PageWriter(std::string_view name) : path_(Globals::ResPath() / std::string(name)) {}

PageWriter::~PageWriter() {
    Close();
}

bool PageWriter::Open() {
    file_ = std::fopen(path_.c_str(), "wb");
    ok_ = file_ != nullptr;
    // A full disk as the tests make it: the page's first line still goes, then nothing.
    injected_ = plat::WriteFailureFor(path_);
    return ok_;
}

void PageWriter::Failed() {
    // Keeps the first cause only, since a later call may have changed errno.
    if (!error_) {
        error_ = injected_ ? injected_ : std::error_code(errno, std::generic_category());
    }
    ok_ = false;
}

void PageWriter::Line(std::string_view text) {
    if (file_ == nullptr || !ok_) {
        return;
    }
    std::string gbk = plat::text::to_gbk(std::string(text));
    if (std::fwrite(gbk.data(), 1, gbk.size(), file_) != gbk.size() || injected_) {
        Failed();
    }
}

void PageWriter::Footer() {
    if (file_ != nullptr && ok_ && !Globals::WriteFooter(file_)) {
        Failed();
    }
}

bool PageWriter::Close() {
    if (file_ == nullptr) {
        return ok_;
    }
    // Buffered bytes may reach the disk only now, so a full disk can first show up here.
    if (std::fclose(file_) != 0 && ok_) {
        Failed();
    }
    // Makes a second Close, such as the destructor's, return the result without closing or
    // reporting again.
    file_ = nullptr;
    if (!ok_) {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        const bool full = error_ == std::errc::no_space_on_device || error_.value() == EDQUOT;
        Globals::ShowRecordMessage((full ? "磁盘空间不足，" : "写入文件出错，") +
                                   std::string("页面 resource\\") + path_.filename().string() +
                                   " 未能写全，没有显示。");
    }
    return ok_;
}
