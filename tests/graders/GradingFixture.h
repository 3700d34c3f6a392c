#pragma once
// A private program folder and exam root per test, an empty item list with the built-in graders
// registered, and the headless desktop that answers the message-only boxes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "platform/base/AtomicFile.h"
#include "platform/ui/testing/Desktop.h"

class GradingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::temp_directory_path() /
               ("graders-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        root = home / "Exam";
        std::filesystem::create_directories(home / "resource");
        std::filesystem::create_directories(root);
        Globals::s_strExePath = home.string();
        Globals::s_arrCheckPoint.clear();
        Globals::s_mapGraders.clear();
        graders::RegisterBuiltInGraders();
    }
    void TearDown() override {
        Globals::s_arrCheckPoint.clear();
        Globals::s_mapGraders.clear();
        Globals::s_strExePath.clear();
        std::filesystem::remove_all(home);
    }

    // Makes a folder (and its parents) under `base`.
    static void Dir(const std::filesystem::path& base, const std::string& rel) {
        std::filesystem::create_directories(base / rel);
    }
    // Writes a file (and its folders) under `base`.
    static void File(const std::filesystem::path& base, const std::string& rel,
                     const std::string& bytes = "x") {
        std::filesystem::create_directories((base / rel).parent_path());
        ASSERT_TRUE(plat::ReplaceFile(base / rel, bytes));
    }

    int Grade(int code) { return Globals::Grade(root.string(), code); }
    const CCheckPoint& Item(std::size_t i) const { return *Globals::s_arrCheckPoint.at(i); }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& item : Globals::s_arrCheckPoint) {
            ids.push_back(item->m_nId);
        }
        return ids;
    }

    plat::ui::testing::Desktop desk;
    std::filesystem::path home;
    std::filesystem::path root;
};
