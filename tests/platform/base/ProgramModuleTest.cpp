// The program's own modules: found beside the program, else at the build tree's path, and why
// one cannot be had.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/base/ProgramModule.h"

namespace fs = std::filesystem;

namespace {

using Cosine = double (*)(double);

// The file of the loaded C maths library, which stands in for a module of the build.
fs::path MathsLibrary() {
    Dl_info info{};
    // std::cos is overloaded, so the cast is needed to pick the double version before its address
    // can be taken.
    const auto cosine = static_cast<Cosine>(&std::cos);
    // dladdr returns 0 when no loaded object holds the address. The empty path returned then is
    // caught by the caller's assertion.
    if (dladdr(reinterpret_cast<void*>(cosine), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return info.dli_fname;
}

}  // namespace

TEST(ProgramModule, AnEntryOfTheBuiltModuleIsFoundAndAMissingOneIsNamed) {
    std::string failure;
    // The first name does not exist, so the entry has to come from the second one. The cosine of 0
    // is exactly 1, which allows a plain comparison.
    void* entry = plat::LoadModuleEntry("vestro-no-such-module.so", "libm.so.6", "cos", failure);
    ASSERT_NE(nullptr, entry) << failure;
    EXPECT_EQ(1.0, reinterpret_cast<Cosine>(entry)(0.0));

    // Emptied so that the text compared below can come only from the second call.
    failure.clear();
    EXPECT_EQ(nullptr, plat::LoadModuleEntry("vestro-no-such-module.so", "libm.so.6",
                                             "vestro_no_such_entry", failure));
    EXPECT_EQ("libm.so.6: vestro_no_such_entry", failure);
}

TEST(ProgramModule, AModuleThatCannotBeLoadedSaysWhyWithItsPath) {
    std::string failure;
    EXPECT_EQ(nullptr, plat::LoadModuleEntry("vestro-no-such-module.so",
                                             "/nonexistent/vestro-module.so", "cos", failure));
    EXPECT_NE(std::string::npos, failure.find("/nonexistent/vestro-module.so")) << failure;
}

TEST(ProgramModule, TheModuleBesideTheProgramComesBeforeTheBuiltOne) {
    const fs::path maths = MathsLibrary();
    ASSERT_FALSE(maths.empty());
    // The process id keeps test programs running at the same time from overwriting each other's
    // copy.
    const std::string name = "vestro-test-module-" + std::to_string(::getpid()) + ".so";
    // /proc/self/exe links to the running program, so its parent is the folder to search. The test
    // must be able to write there.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / name;
    fs::copy_file(maths, beside, fs::copy_options::overwrite_existing);
    std::string failure;
    // The fallback path does not exist, so an entry that is found can only come from the copy.
    void* entry =
        plat::LoadModuleEntry(name.c_str(), "/nonexistent/vestro-module.so", "cos", failure);
    // Removed before the assertion, which would leave the test early and keep the copy. A loaded
    // library stays mapped after its file is unlinked.
    fs::remove(beside);
    ASSERT_NE(nullptr, entry) << failure;
    EXPECT_EQ(1.0, reinterpret_cast<Cosine>(entry)(0.0));
}
