#pragma once
// printf-style text for the exam pages' lines, cut at 3023 bytes as the pages always were.

#include <cstdio>
#include <string>

namespace exam {

std::string Format(const char* format, auto... args) {
    char text[3024];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace exam
