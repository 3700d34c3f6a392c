#include "platform/office/OfficeBridge.h"

#include <mutex>
#include <string>

#include "platform/base/ProgramModule.h"
#include "platform/office/Error.h"

namespace plat::office {

namespace {

constexpr char kModuleName[] = "vestro-office-uno.so";

using Maker = OfficeBridge* (*)();

}  // namespace

std::unique_ptr<OfficeBridge> MakeOfficeBridge() {
    // Loaded once and never unloaded: the runtime it brings keeps threads of its own.
    static std::once_flag once;
    static Maker maker = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        maker = reinterpret_cast<Maker>(
            LoadModuleEntry(kModuleName, VESTRO_OFFICE_MODULE, kOfficeBridgeMaker, failure));
    });
    if (!maker) {
        throw Error(ErrorKind::Unavailable, "无法加载办公软件的接口：" + failure);
    }
    return std::unique_ptr<OfficeBridge>(maker());
}

}  // namespace plat::office
