// vestro-office-store IN OUT
// Stores every flat OpenDocument file of folder IN (.fodt, .fods, .fodp) in the binary format
// of the family's office program (.doc, .xls, .ppt) into folder OUT, through the trainer's own
// office backend, with one office process for the whole folder.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/office/OfficeConverter.h"

namespace fs = std::filesystem;

namespace {

struct Target {
    const char* from;
    const char* to;
    const char* filter;
};

constexpr Target kTargets[] = {
    {".fodt", ".doc", "MS Word 97"},
    {".fods", ".xls", "MS Excel 97"},
    {".fodp", ".ppt", "MS PowerPoint 97"},
};

const Target* TargetOf(const fs::path& file) {
    for (const Target& t : kTargets) {
        if (file.extension() == t.from) {
            return &t;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vestro-office-store IN OUT\n");
        return 2;
    }
    const fs::path in = argv[1], out = argv[2];
    std::error_code ec;
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(in, ec)) {
        if (e.is_regular_file() && TargetOf(e.path())) {
            files.push_back(e.path());
        }
    }
    if (ec) {
        std::fprintf(stderr, "vestro-office-store: cannot read %s\n", argv[1]);
        return 1;
    }
    std::sort(files.begin(), files.end());
    fs::create_directories(out, ec);
    // The build runs this on machines busy with other work: a document gets more time than a
    // learner's does (the office's start has its own, longer time-out, and a second start).
    plat::office::OfficeConverter::Settings settings;
    settings.timeout = std::chrono::minutes(2);
    plat::office::OfficeConverter converter(settings);
    int failures = 0;
    for (const fs::path& file : files) {
        const Target* t = TargetOf(file);
        fs::path target = out / file.filename();
        target.replace_extension(t->to);
        try {
            converter.StoreAs(file, target, t->filter);
        } catch (const plat::office::Error& e) {
            std::fprintf(stderr, "vestro-office-store: %s: %s\n", file.c_str(), e.what());
            ++failures;
        }
    }
    converter.Shutdown();
    std::printf("vestro-office-store: %zu stored, %d failed\n", files.size() - failures, failures);
    return failures ? 1 : 0;
}
