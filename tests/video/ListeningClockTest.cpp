// Listening time and the lesson's place from the video element's reports, case by case.

#include "video/ListeningClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/CVideo.h"

namespace {

using Kind = plat::html::VideoReport::Kind;

// One step of a viewing: a report (position and page clock in ms), or the viewing's end.
struct Step {
    enum What { Report, End } what = Report;
    Kind kind = Kind::Position;
    std::int64_t position = 0;
    double clock = 0;
};

Step R(Kind kind, std::int64_t position, double clock) {
    return {Step::Report, kind, position, clock};
}
Step End() {
    return {Step::End};
}

// Plays from `from` to `to` (ms) starting at page time `clock`: the playing report, one every
// 250 ms, the last at `to`. Returns the page time at `to`.
double Play(std::vector<Step>& steps, std::int64_t from, std::int64_t to, double clock) {
    steps.push_back(R(Kind::Playing, from, clock));
    for (std::int64_t at = from + 250; at < to; at += 250) {
        steps.push_back(R(Kind::Position, at, clock + static_cast<double>(at - from)));
    }
    steps.push_back(R(Kind::Position, to, clock + static_cast<double>(to - from)));
    return clock + static_cast<double>(to - from);
}

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::int32_t time_used;  // the lesson's listening time after the steps
    std::int32_t status;
    std::int32_t end_pos;
    bool begin = true;  // false: the start failed, no viewing
    std::int32_t length = 20;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    {
        std::vector<Step> s;
        Play(s, 0, 10000, 1000);
        s.push_back(R(Kind::Paused, 10000, 11000));
        s.push_back(End());
        cases.push_back({"play 10 s", s, 10, -1, 10});
    }
    {
        std::vector<Step> s;
        double t = Play(s, 0, 5000, 0);
        s.push_back(R(Kind::Paused, 5000, t));
        t = Play(s, 5000, 10000, t + 5000);  // 5 s paused
        s.push_back(End());
        cases.push_back({"5 s, pause 5 s, 5 s", s, 10, -1, 10});
    }
    {
        std::vector<Step> s;
        Play(s, 0, 4000, 0);
        s.push_back(End());
        s.push_back(End());  // the second stop adds nothing
        cases.push_back({"two stops", s, 4, -1, 4});
    }
    {
        std::vector<Step> s;
        double t = Play(s, 0, 20000, 0);
        s.push_back(R(Kind::Ended, 20000, t + 10));
        s.push_back(End());  // the end
        s.push_back(End());  // then return
        cases.push_back({"end, then return", s, 20, 1, 20});
    }
    {
        std::vector<Step> s;
        double t = Play(s, 0, 5000, 0);
        s.push_back(R(Kind::Position, 65000, t + 250));  // a seek 60 s on
        t = Play(s, 65000, 70000, t + 250);
        s.push_back(R(Kind::Position, 10000, t + 250));  // and 60 s back
        t = Play(s, 10000, 12000, t + 250);
        s.push_back(End());
        cases.push_back({"seeks 60 s on and back", s, 12, -1, 12, true, 100});
    }
    {
        std::vector<Step> s;
        double t = Play(s, 0, 3000, 0);
        s.push_back(R(Kind::Position, 5000, t + 250));  // 2 s in a quarter of a second
        s.push_back(End());
        cases.push_back({"an advance beyond the elapsed time", s, 3, -1, 5});
    }
    {
        std::vector<Step> s;
        double t = Play(s, 0, 3000, 50000);
        s.push_back(R(Kind::Position, 3250, t - 40000));  // the clock set back
        Play(s, 3250, 4250, t - 40000);
        s.push_back(End());
        cases.push_back({"clock set back", s, 4, -1, 4});
    }
    {
        std::vector<Step> s;
        s.push_back(End());
        cases.push_back({"failed start", s, 0, 0, 0, false});
    }
    {
        std::vector<Step> s;
        s.push_back(R(Kind::Refused, 0, 10));
        s.push_back(End());
        cases.push_back({"refused start", s, 0, 0, 0});
    }
    {
        std::vector<Step> s;
        Play(s, 0, 18000, 0);
        s.push_back(End());
        cases.push_back({"stopped 2 s before the end", s, 18, 1, 18});
    }
    {
        std::vector<Step> s;
        Play(s, 0, 16000, 0);
        s.push_back(End());
        cases.push_back({"stopped 4 s before the end", s, 16, -1, 16});
    }
    {
        std::vector<Step> s;
        double t = Play(s, 0, 20000, 0);
        s.push_back(R(Kind::Ended, 20000, t));
        s.push_back(End());
        t = Play(s, 0, 5000, t + 1000);
        s.push_back(End());
        cases.push_back({"finished, then partly played again", s, 25, 1, 5});
    }
    return cases;
}

TEST(ListeningClock, CountsOnlyMediaTimeActuallyPlayedAndAddsItOncePerViewing) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        CVideo lesson;
        video::ListeningClock clock;
        std::time_t now = 1700000000;
        for (const Step& step : c.steps) {
            if (step.what == Step::End) {
                clock.End(now);
                continue;
            }
            if (!clock.open() && c.begin) {
                clock.Begin(&lesson, c.length);
            }
            clock.OnReport({step.kind, "/media/1", step.position, step.clock, ""}, ++now);
        }
        if (!c.begin) {
            EXPECT_EQ(lesson.m_nLength, 0);
        }
        EXPECT_EQ(lesson.m_nTimeUsed, c.time_used);
        EXPECT_EQ(lesson.m_nStatus, c.status);
        EXPECT_EQ(lesson.m_nEndPos, c.end_pos);
        // Nothing played: the record is not touched and the savers write nothing.
        EXPECT_EQ(lesson.m_bChanged, c.time_used > 0 ? 1 : 0);
        EXPECT_EQ(lesson.m_tLastChange != 0, c.time_used > 0);
    }
}

TEST(ListeningClock, ListeningTimeSaturates) {
    CVideo lesson;
    lesson.m_nTimeUsed = std::numeric_limits<std::int32_t>::max() - 3;
    video::ListeningClock clock;
    clock.Begin(&lesson, 20);
    clock.OnReport({Kind::Playing, "/media/1", 0, 0, ""}, 1);
    clock.OnReport({Kind::Paused, "/media/1", 10000, 10000, ""}, 2);
    EXPECT_EQ(clock.End(3), 10);
    EXPECT_EQ(lesson.m_nTimeUsed, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
