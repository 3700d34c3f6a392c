#pragma once
// The lengths a simulated candidate login asks for, counted in the bytes of the system's text
// (GBK), where a Chinese character counts two: a seat of 2, an ID number of 18 or 15.

#include <string>

namespace exam {

bool SeatLengthOk(const std::string& seat);
bool IdCardLengthOk(const std::string& id_card);

}  // namespace exam
