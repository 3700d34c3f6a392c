#pragma once
// The statistics screen: the learner's progress by chapter and the exam results. Its pages,
// state and entries are still to come.

#include "screens/ScreenModule.h"

class StatsScreen : public ScreenModule {
public:
    explicit StatsScreen(ScreenHost& host) : ScreenModule(host) {}
};
