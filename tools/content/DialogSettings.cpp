#include "tools/content/DialogSettings.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "questions/StateCondition.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/LearnerWords.h"

namespace content {

bool DialogSettings::Chose(const std::string& label) const {
    return said.find("“" + label + "”") != std::string::npos;
}

int DialogSettings::Number(const std::string& label) const {
    const auto it = typed.find(label);
    return it == typed.end() ? 0 : std::atoi(it->second.c_str());
}

void AddSetting(const questions::QuestionTable& table, const questions::TableAction& row,
                DialogSettings& settings) {
    settings.said += HintWords(table, row) + "\n";
    if (row.condition.any_of.empty()) {
        return;
    }
    for (const questions::StateTest& test : row.condition.any_of.front()) {
        if (test.what == questions::StateTest::What::Text && !test.texts.empty()) {
            settings.typed[ControlLabel(table, row.frame, test.control)] = test.texts.front();
        }
    }
}

int SettingPixels(int value) {
    return std::clamp(value <= 9 ? value * 24 : value * 4, 12, 240);
}

}  // namespace content
