#pragma once
// The texts of the five presentation tasks, kept in one place: the graders compare with them and
// the tasks' fixture scripts (tests/fixtures/office/presentation/) read them from this file, so
// each constant keeps the form  name = "text";

#include <string_view>

namespace graders::presentation::texts {

// ppt2003_01: the text box of slide 1 and the lesson text of slide 4 that slide 5 copies.
inline constexpr std::string_view kCivility1 = "讲文明";
inline constexpr std::string_view kCivility2 = "树新风";
inline constexpr std::string_view kConversationLesson =
    "与人交谈时，要注视对方，认真倾听，不随意打断别人的话。";

// ppt2003_02: the link text of slide 1 (it jumps to slide 4), the heading of slide 2 and the
// WordArt of slide 5.
inline constexpr std::string_view kShowLink = "环保时装表演";
inline constexpr std::string_view kFashion = "环保时装";
inline constexpr std::string_view kGreenWord = "环保";

// ppt2003_03: the three headings of slide 2, the closing text box and WordArt of slide 10.
inline constexpr std::string_view kFireHeading1 = "一、火灾燃烧的基本原理";
inline constexpr std::string_view kFireHeading2 = "二、火灾事故的预防与常见灭火器使用";
inline constexpr std::string_view kFireHeading3 = "三、灭火与火灾人身自救";
inline constexpr std::string_view kTalkEnd = "演讲结束";
inline constexpr std::string_view kThanks = "谢谢！";

// ppt2003_04: the title of the inserted first slide.
inline constexpr std::string_view kParentsTitle = "父母与孩子";

// ppt2003_05: the text of the action button of slide 5.
inline constexpr std::string_view kNextButton = "下一张";

}  // namespace graders::presentation::texts
