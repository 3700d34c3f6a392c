#pragma once
// The sample's real-task practice questions: their catalogue lines (type 4, in a chapter of
// their own) and their folders db/{id}/SRC (what "打开本题" copies for the learner), db/{id}/KEY
// (the finished result "查看答案" opens) and db/{id}/SMP (the sample pictures, JPEG); and the
// sample pictures of the real-task page's tasks, db/SMP/{steps name}.

#include <filesystem>
#include <string>

#include "tools/content/CatalogueWriter.h"

namespace content {

// Adds the chapter, its knowledge points and the questions' lines to the catalogue.
void AddRealTaskQuestions(CatalogueWriter& w);

// Writes every question's folders and the tasks' sample pictures into the installation
// `folder`. Answers an error text, empty
// on success.
std::string WriteRealTaskQuestions(const std::filesystem::path& folder);

}  // namespace content
