/*
 * Raises the Missing error for an absent collection member, naming the collection and the index;
 * an empty name becomes 集合.
 */
#include "platform/office/Collection.h"

namespace plat::office {

void ThrowMissing(const std::string& what, int index) {
    throw Error(ErrorKind::Missing, "集合中不存在所请求的成员：" +
                                        (what.empty() ? std::string("集合") : what) + " 第 " +
                                        std::to_string(index) + " 项");
}

}  // namespace plat::office
