#include "pages/PageWriter.h"

#include <string>

#include "app/Globals.h"
#include "platform/base/Text.h"

PageWriter::PageWriter(std::string_view name) : path_(Globals::ResPath() / std::string(name)) {}

PageWriter::~PageWriter() {
    Close();
}

bool PageWriter::Open() {
    file_ = std::fopen(path_.c_str(), "wb");
    ok_ = file_ != nullptr;
    return ok_;
}

void PageWriter::Line(std::string_view text) {
    if (file_ == nullptr) {
        return;
    }
    std::string gbk = plat::text::to_gbk(std::string(text));
    ok_ = std::fwrite(gbk.data(), 1, gbk.size(), file_) == gbk.size() && ok_;
}

void PageWriter::Footer() {
    if (file_ != nullptr) {
        ok_ = Globals::WriteFooter(file_) && ok_;
    }
}

bool PageWriter::Close() {
    if (file_ != nullptr) {
        ok_ = std::fclose(file_) == 0 && ok_;
        file_ = nullptr;
    }
    return ok_;
}
