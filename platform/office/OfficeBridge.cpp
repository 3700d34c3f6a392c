#include "platform/office/OfficeBridge.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/office/Error.h"

namespace plat::office {

namespace {

namespace fs = std::filesystem;

constexpr char kModuleName[] = "vestro-office-uno.so";

// The module beside the running program, else the one of the build tree.
fs::path ModulePath() {
    std::error_code ec;
    const fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path() / kModuleName;
    if (!ec && fs::is_regular_file(beside, ec)) {
        return beside;
    }
    return VESTRO_OFFICE_MODULE;
}

using Maker = OfficeBridge* (*)();

}  // namespace

std::unique_ptr<OfficeBridge> MakeOfficeBridge() {
    // Loaded once and never unloaded: the runtime it brings keeps threads of its own.
    static std::once_flag once;
    static Maker maker = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        const fs::path module = ModulePath();
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = why ? why : module.string();
            return;
        }
        maker = reinterpret_cast<Maker>(dlsym(handle, kOfficeBridgeMaker));
        if (!maker) {
            failure = module.string() + ": " + kOfficeBridgeMaker;
        }
    });
    if (!maker) {
        throw Error(ErrorKind::Unavailable, "无法加载办公软件的接口：" + failure);
    }
    return std::unique_ptr<OfficeBridge>(maker());
}

}  // namespace plat::office
