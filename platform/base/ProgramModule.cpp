/*
 * Loads a shared object with dlopen, preferring the copy beside the executable, and hands back the
 * address of one symbol in it.
 */
#include "platform/base/ProgramModule.h"

#include <dlfcn.h>

#include <system_error>

namespace plat {

namespace fs = std::filesystem;

void* LoadModuleEntry(const char* name, const fs::path& built, const char* symbol,
                      std::string& failure) {
    std::error_code ec;
    fs::path module = fs::read_symlink("/proc/self/exe", ec).parent_path() / name;
    if (ec || !fs::is_regular_file(module, ec)) {
        module = built;
    }
    // RTLD_NOW resolves the functions here, so a missing one fails the load and not a later call.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        failure = why ? why : module.string();
        return nullptr;
    }
    void* entry = dlsym(handle, symbol);
    if (!entry) {
        failure = module.string() + ": " + symbol;
    }
    return entry;
}

}  // namespace plat
