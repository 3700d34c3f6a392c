#pragma once
// The update check's popup pages: the two failure notices, the failed verification of an
// updater (the layout of the second notice) and the up-to-date page.

#include <string>

inline constexpr const char* kVersionFail1Page = ".verfail1.htm";
inline constexpr const char* kVersionFail2Page = ".verfail2.htm";
inline constexpr const char* kVerifyFailPage = ".verfail5.htm";
inline constexpr const char* kUpdateSuccPage = ".updatesucc.htm";

std::string VersionFail1Html();
std::string VersionFail2Html();
std::string VerifyFailHtml();
// `subject` is the subject's display name, `version` the local question-bank version.
std::string UpdateSuccHtml(const std::string& subject, long version);
