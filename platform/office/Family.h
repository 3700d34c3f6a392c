#pragma once
// The three office families whose files the graders judge.

namespace plat::office {

enum class Family { Word, Spreadsheet, Presentation };

}  // namespace plat::office
