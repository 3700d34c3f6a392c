#include "app/DataCipher.h"
#include "app/Globals.h"

std::mutex Globals::s_csDataKey;
std::string Globals::s_strDataKeyFolder;
std::string Globals::s_strDataKey;

std::string Globals::DataFileKeyOf(const std::filesystem::path& program_folder) {
    std::lock_guard<std::mutex> lock(s_csDataKey);
    // Without a folder (cfg.ini of the working folder) the key is read each time.
    if (s_strDataKeyFolder.empty() || s_strDataKeyFolder != program_folder.string()) {
        s_strDataKey = DataFileKey(program_folder);
        s_strDataKeyFolder = program_folder.string();
    }
    return s_strDataKey;
}
