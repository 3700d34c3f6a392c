#pragma once
// The statistics screen: the learner's progress by chapter and the exam results. Its pages,
// state and entries come with their issue.

#include "screens/ScreenModule.h"

class StatsScreen : public ScreenModule {
public:
    explicit StatsScreen(ScreenHost& host) : ScreenModule(host) {}
};
