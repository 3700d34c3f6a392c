#include "tools/content/DialogSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>

#include "questions/ControlSetup.h"
#include "questions/StateCondition.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/WindowLayout.h"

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
    if (settings.dialog.empty()) {
        settings.dialog = DialogTitleOf(table, row.frame).value_or(std::string());
    }
    if (const questions::FrameSetup* setup = table.SetupOf(row.frame)) {
        for (const questions::ControlSetup& c : setup->controls) {
            if (c.control.kind == questions::ControlKind::Edit && c.text && !c.text->empty()) {
                settings.shown.emplace(ControlLabel(table, row.frame, c.control), *c.text);
            }
            if (c.control.kind == questions::ControlKind::Radio && c.checked) {
                settings.on.insert(ControlLabel(table, row.frame, c.control));
            }
        }
    }
    if (row.condition.any_of.empty()) {
        return;
    }
    for (const questions::StateTest& test : row.condition.any_of.front()) {
        if (test.what == questions::StateTest::What::Text && !test.texts.empty()) {
            settings.typed[ControlLabel(table, row.frame, test.control)] = test.texts.front();
        }
    }
}

std::string ListChoice(const std::string& said, const std::string& list) {
    const std::string words = "“" + list + "”下拉列表中选择“";
    const std::size_t at = said.rfind(words);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t from = at + words.size();
    const std::size_t end = said.find("”", from);
    return end == std::string::npos ? std::string() : said.substr(from, end - from);
}

std::string SettingNote(const DialogSettings& settings) {
    // The program's settings a check box of these dialogs turns on or off.
    static const std::map<std::string, std::string> kSwitches = {
        {"选项", "保留备份"},
        {"样式管理", "自动更新"},
    };
    if (settings.dialog == "选项" && !settings.typed.empty()) {
        const auto minutes = settings.typed.find("分钟");
        return minutes == settings.typed.end() ? std::string()
                                               : "自动保存时间间隔：" + minutes->second + " 分钟";
    }
    // The mail leaves with 发送 (the dialog is the same whichever command of the 文件 menu
    // opened it): the page stays as it was, the status bar says it went.
    // A contact picked in its 收件人 list is named: the learner sees whom it went to.
    if (settings.Chose("发送") && DialogDesignOf(settings.dialog).title == "发送邮件") {
        const std::string picked = "“收件人”列表中的“";
        std::string to;
        if (const std::size_t at = settings.said.rfind(picked); at != std::string::npos) {
            const std::size_t from = at + picked.size();
            to = "给" + settings.said.substr(from, settings.said.find("”", from) - from);
        }
        return "邮件已发送" + to +
               (settings.Chose("作为正文发送") ? "（文档作为正文）" : "（文档作为附件）");
    }
    // The paragraph's 文本对齐方式 sets where its characters stand in the height of their line:
    // on a line of one size of type the page shows no change.
    if (const std::string vertical = ListChoice(settings.said, "文本对齐方式");
        settings.dialog == "段落" && !vertical.empty()) {
        return "文本对齐方式：" + vertical;
    }
    // The object dialog's size switches change nothing the page shows as they go off: the
    // status bar names those the steps cleared (1215, 1225).
    if (settings.dialog == "对象属性" && settings.typed.empty()) {
        std::string note;
        for (const char* option : {"锁定纵横比", "相对原始图片大小"}) {
            if (settings.said.find("取消选中“" + std::string(option) + "”") != std::string::npos) {
                note += (note.empty() ? "" : "，") + std::string(option) + "：已关闭";
            }
        }
        if (!note.empty()) {
            return note;
        }
    }
    const auto it = kSwitches.find(settings.dialog);
    if (it == kSwitches.end() || !settings.Chose(it->second)) {
        return {};
    }
    const bool cleared = settings.said.find("取消选中“" + it->second + "”") != std::string::npos;
    return it->second + (cleared ? "：已关闭" : "：已开启");
}

plat::Size PaperOf(const DialogSettings& settings) {
    if (settings.dialog != "页面设置") {
        return {0, 0};
    }
    // The last entry named that reads as a paper's size: "<width> x <height> 厘米|毫米".
    plat::Size paper{0, 0};
    for (std::size_t open = settings.said.find("“"); open != std::string::npos;
         open = settings.said.find("“", open + 1)) {
        const std::size_t close = settings.said.find("”", open);
        const std::string entry = settings.said.substr(open, close - open);
        const std::size_t by = entry.find(" x ");
        const bool cm = entry.find("厘米") != std::string::npos;
        if (by == std::string::npos || (!cm && entry.find("毫米") == std::string::npos)) {
            continue;
        }
        std::size_t from = by;
        while (from > 0 && (std::isdigit(static_cast<unsigned char>(entry[from - 1])) != 0 ||
                            entry[from - 1] == '.')) {
            --from;
        }
        const double width = std::atof(entry.c_str() + from);
        const double height = std::atof(entry.c_str() + by + 3);
        if (width > 0 && height > 0) {
            const double unit = cm ? 10 : 1;
            paper = {static_cast<int>(width * unit + 0.5), static_cast<int>(height * unit + 0.5)};
        }
    }
    if (paper.cx == 0 && (settings.Number("宽度") >= 50 || settings.Number("高度") >= 50)) {
        paper = {settings.Number("宽度") >= 50 ? settings.Number("宽度") : 210,
                 settings.Number("高度") >= 50 ? settings.Number("高度") : 297};
    }
    return paper;
}

plat::Rect MarginsOf(const DialogSettings& settings) {
    if (settings.dialog != "页面设置") {
        return {0, 0, 0, 0};
    }
    // The page's scale: A4's 210 millimetres across 720 pixels.
    const auto moved = [&settings](const char* side) {
        const auto typed = settings.typed.find(side);
        const auto shown = settings.shown.find(side);
        if (typed == settings.typed.end() || shown == settings.shown.end()) {
            return 0;
        }
        return PagePixels(std::atof(typed->second.c_str()) - std::atof(shown->second.c_str()));
    };
    return {moved("左"), moved("上"), moved("右"), moved("下")};
}

int SettingPixels(int value) {
    return std::clamp(value <= 9 ? value * 24 : value * 4, 12, 240);
}

int GraphicPixels(double value) {
    return value <= 9 ? SettingPixels(static_cast<int>(value))
                      : std::clamp(PagePixels(value), 12, 680);
}

}  // namespace content
