#pragma once
// The problem feedback form's page .problem.htm: the report, the contact type and number, the
// captcha and its picture, the submit and return pictures. Its script hands the four values to
// the popup (window.external.sendproblem) and asks it for a new captcha
// (window.external.reloadcaptcha); the popup puts each captcha that arrives into the hidden field
// `yzmsrc`, from which the page shows it.

#include <string>

namespace stats {

std::string ProblemPage();

}  // namespace stats
