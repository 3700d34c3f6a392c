/*
 * Measures login entries by converting them to GBK and counting bytes, not characters.
 */
#include "exam/LoginLengths.h"

#include "platform/base/Text.h"

namespace exam {

bool SeatLengthOk(const std::string& seat) {
    return plat::text::to_gbk(seat).size() == 2;
}

bool IdCardLengthOk(const std::string& id_card) {
    const std::size_t bytes = plat::text::to_gbk(id_card).size();
    return bytes == 18 || bytes == 15;
}

}  // namespace exam
