/*
 * Lets a test run the real loader on real files. A test describes its catalogue with a
 * CatalogueWriter, Load enciphers and reads it, and the results are then looked up in the static
 * lists of Globals. Those lists and the message hook outlive a test, so both are reset on the way
 * out.
 */
#pragma once
// A temporary program folder with resource/ and db/, the catalogue emptied before and after,
// and the learner's messages of the loader and pack reader collected.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "tools/content/CatalogueWriter.h"

class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::temp_directory_path() /
               ("catalogue-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name.
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "resource");
        std::filesystem::create_directories(home / "db");
        Globals::s_strExePath = home.string();
        Globals::s_strSessionId = "vq20150101-120000";
        Globals::FreeCatalogue();
        Globals::s_pfnCatalogueMessage = [this](const std::string& text) {
            messages.push_back(text);
        };
    }
    void TearDown() override {
        Globals::FreeCatalogue();
        // The hook holds this fixture's address and must not outlive it.
        Globals::s_pfnCatalogueMessage = nullptr;
        Globals::s_strExePath.clear();
        Globals::s_strSessionId.clear();
        std::filesystem::remove_all(home);
    }

    // Writes the catalogue enciphered into db/main.dll and loads it.
    void Load(const content::CatalogueWriter& catalogue) {
        ASSERT_TRUE(catalogue.WriteEnciphered(home));
        Globals::LoadKMFromXML();
    }

    std::string LogText() const { return plat::ReadFile(Globals::LogPath()).value_or(""); }

    // Gives the first question with this id, or null; the pointer is good until the catalogue is
    // freed.
    static CTM* Question(int id) {
        for (auto& tm : Globals::s_arrTM) {
            if (tm->m_nID == id) {
                return tm.get();
            }
        }
        return nullptr;
    }

    std::filesystem::path home;
    std::vector<std::string> messages;
};
