/*
 * Gives each test its own place for page files, made in the constructor and named with two random
 * numbers so that tests running side by side do not meet.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with the object.

#include <filesystem>
#include <random>
#include <string>

#include "platform/base/AtomicFile.h"

namespace plat::html::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("vestro-html-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    // The error code overload keeps a failed removal from throwing out of the destructor.
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        auto file = path_ / name;
        plat::ReplaceFile(file, bytes);
        return file.string();
    }

private:
    std::filesystem::path path_;
};

}  // namespace plat::html::testing
