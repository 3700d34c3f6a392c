/*
 * Builds a fresh user profile for the office: the old folder goes, and one registry file is
 * written from two constant tables. The first table gives settings to override, the second content
 * providers to delete. The caller's only choice is whether the two macro settings take permissive
 * values. Since the folder is deleted first, an office still using it would lose its profile.
 */
#include "platform/office/OfficeProfile.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace plat::office {

namespace {

// The three texts go into the XML unescaped, so an entry must not hold `&`, `<` or a double quote.
// The apostrophes in the update check's path are fine, because the attributes are double-quoted.
struct Setting {
    const char* path;
    const char* name;
    const char* value;
};

// Writer's link update 2 and Calc's 1 both mean "never".
constexpr Setting kSettings[] = {
    {"/org.openoffice.Office.Common/Security/Scripting", "MacroSecurityLevel", "3"},
    {"/org.openoffice.Office.Common/Security/Scripting", "DisableMacrosExecution", "true"},
    {"/org.openoffice.Office.Common/Security/Scripting", "BlockUntrustedRefererLinks", "true"},
    {"/org.openoffice.Office.Common/Misc", "UseLocking", "false"},
    {"/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false"},
    {"/org.openoffice.Office.Common/Misc", "FirstRun", "false"},
    {"/org.openoffice.Office.Common/Save/Document", "AutoSave", "false"},
    {"/org.openoffice.Office.Recovery/RecoveryInfo", "Enabled", "false"},
    {"/org.openoffice.Office.Recovery/AutoSave", "Enabled", "false"},
    {"/org.openoffice.Office.Jobs/Jobs/org.openoffice.Office.Jobs:Job['UpdateCheck']/Arguments",
     "AutoCheckEnabled", "false"},
    {"/org.openoffice.Office.Writer/Content/Update", "Link", "2"},
    {"/org.openoffice.Office.Calc/Content/Update", "Link", "1"},
    {"/org.openoffice.Setup/Office", "ooSetupInstCompleted", "true"},
};

// The office's content providers for remote addresses (http, https, WebDAV, FTP, CMIS): without
// them a document's linked pictures and objects have no way out, whatever the filter or the
// link update settings do (importing a linked picture fetches it on some roads).
constexpr const char* kRemoteProviders[] = {"Provider3",  "Provider4",   "Provider4a",
                                            "Provider12", "Provider12a", "Provider12b",
                                            "Provider6",  "Provider43"};

}  // namespace

bool WriteOfficeProfile(const std::filesystem::path& profile, bool allowMacros) {
    std::error_code ec;
    // A profile that does not exist yet is no error here, so a first run takes the same path as
    // later ones.
    std::filesystem::remove_all(profile, ec);
    const std::filesystem::path user = profile / "user";
    std::filesystem::create_directories(user, ec);
    if (ec) {
        return false;
    }
    std::ofstream out(user / "registrymodifications.xcu", std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
    for (const Setting& s : kSettings) {
        std::string_view value = s.value;
        // The `string_view` makes this compare characters; two plain `const char*` would compare
        // addresses.
        if (allowMacros && s.name == std::string_view("MacroSecurityLevel")) {
            value = "0";
        } else if (allowMacros && s.name == std::string_view("DisableMacrosExecution")) {
            value = "false";
        }
        out << "<item oor:path=\"" << s.path << "\"><prop oor:name=\"" << s.name
            << "\" oor:op=\"fuse\"><value>" << value << "</value></prop></item>\n";
    }
    // Each provider is a node to remove, not a property to set, hence `remove` where the settings
    // use `fuse`.
    for (const char* provider : kRemoteProviders) {
        out << "<item oor:path=\"/org.openoffice.ucb.Configuration/ContentProviders/Local/"
               "SecondaryKeys/Office/ProviderData\"><node oor:name=\""
            << provider << "\" oor:op=\"remove\"/></item>\n";
    }
    out << "</oor:items>\n";
    // Closing flushes the buffer, so a full disk shows in the stream's state before it is tested.
    // A failed open ends here too: the writes above then do nothing and the result is false.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace plat::office
