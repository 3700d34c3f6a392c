#pragma once
// A test's own program folder filled with the sample installation. The build writes the sample
// once into the build folder (VESTRO_TEST_SAMPLE_DIR, target vestro_test_sample); each test gets
// a private copy of it that it may change freely. A test binary run without that folder (built
// by hand without the target) writes the sample into its folder itself, as the content builder
// would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tools/content/SampleInstallation.h"

#ifndef VESTRO_TEST_SAMPLE_DIR
#error "declare the test binary with vestro_test(<target> SAMPLE ...)"
#endif

namespace test_support {

// <temp>/<prefix>-<process id>-<test name>: a folder no other running test uses.
inline std::filesystem::path TestFolder(const std::string& prefix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" +
            (test != nullptr ? test->name() : "no-test"));
}

// The sample installation the build prepared, or an empty path when it has not been written.
inline std::filesystem::path PreparedSample() {
    std::error_code ec;
    const std::filesystem::path dir = VESTRO_TEST_SAMPLE_DIR;
    return std::filesystem::is_regular_file(dir / "cfg.ini", ec) ? dir : std::filesystem::path{};
}

// Empties `home` and fills it with the sample installation. Returns an error text, empty on
// success.
inline std::string CopySampleInstallation(const std::filesystem::path& home) {
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (ec) {
        return "cannot empty " + home.string() + ": " + ec.message();
    }
    const std::filesystem::path prepared = PreparedSample();
    if (prepared.empty()) {
        return content::WriteSampleInstallation(home, VESTRO_SOURCE_DIR);
    }
    std::filesystem::copy(prepared, home, std::filesystem::copy_options::recursive, ec);
    if (ec) {
        return "cannot copy " + prepared.string() + " to " + home.string() + ": " + ec.message();
    }
    return {};
}

}  // namespace test_support
