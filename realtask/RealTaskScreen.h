#pragma once
// The real-task screen: a real-task paper worked in the real office programs and graded. Its
// pages, state and entries are still to come (the practice page of a single real-task
// question is the practice screen's ShowRealTask).

#include "screens/ScreenModule.h"

class RealTaskScreen : public ScreenModule {
public:
    explicit RealTaskScreen(ScreenHost& host) : ScreenModule(host) {}
};
