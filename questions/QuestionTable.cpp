/*
 * The highest method number among a frame's actions serves as its method count; a frame without
 * actions gives 0.
 */
#include "questions/QuestionTable.h"

#include <algorithm>

namespace questions {

int QuestionTable::MethodsOn(int frame) const {
    int most = 0;
    for (const auto& action : actions) {
        if (action.frame == frame) {
            most = std::max(most, action.method);
        }
    }
    return most;
}

}  // namespace questions
