#pragma once
// What each scripted question of the sample course trains, in the words its requirement opens
// with ("保存和保护文档"): one task for each group of questions, as the course groups them.

#include <string>

namespace content {

// The task question `id` trains; empty for an id outside the course's groups.
std::string TrainedTask(int id);

}  // namespace content
