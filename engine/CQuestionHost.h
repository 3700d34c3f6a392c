#pragma once
// What the engine needs of the main window: the list the current question came from, and the
// rewrite of its left pane on every frame shown outside exams. The main window implements it
// and makes itself the current host while it lives.

#include <cstdint>

// Which list the current question came from.
inline constexpr std::int32_t VIEW_NONE = 0;
inline constexpr std::int32_t VIEW_UNITSTUDY = 1;
inline constexpr std::int32_t VIEW_FAVORITE = 2;
inline constexpr std::int32_t VIEW_TESTREVIEW = 3;
inline constexpr std::int32_t VIEW_ERRORBOOK = 4;

class CQuestionHost {
public:
    virtual ~CQuestionHost() = default;
    virtual std::int32_t GetViewMode() const = 0;
    // Rewrites the left pane for the main window's current question record.
    virtual void ShowExerPlayLeft() = 0;
};

// The main window as the engine sees it; null when there is none.
CQuestionHost* CurrentQuestionHost();
void SetCurrentQuestionHost(CQuestionHost* host);
