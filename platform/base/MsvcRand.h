#pragma once
// The random generator of the C library the system was built with, so that random papers are
// drawn as the system draws them: state = state * 214013 + 2531011, value = (state >> 16) & 0x7FFF.

#include <cstdint>

namespace plat {

class MsvcRand {
public:
    static constexpr int kRandMax = 0x7FFF;

    explicit MsvcRand(std::uint32_t seed = 1) : state_(seed) {}
    void srand(std::uint32_t seed) { state_ = seed; }
    int rand() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    std::uint32_t state_;
};

}  // namespace plat
