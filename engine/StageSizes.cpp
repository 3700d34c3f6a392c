#include "engine/StageSizes.h"

namespace {

struct Row {
    int code;
    StageSizes sizes;
};

// Codes not listed use 800 x 600 for both.
constexpr Row kRows[] = {
    {31, {{1024, 600}, {1024, 600}}},
    {32, {{1024, 600}, {1024, 600}}},
    {33, {{1024, 600}, {1024, 600}}},
    {36, {{1024, 663}, {800, 600}}},
    {41, {{1024, 600}, {800, 600}}},
    {42, {{1279, 697}, {1279, 697}}},
    {43, {{1280, 720}, {1280, 720}}},
    {50, {{1024, 600}, {800, 600}}},  // the side panel's place; its questions use 800 x 600
};

}  // namespace

StageSizes StageSizesOf(int km_code) {
    for (const Row& row : kRows) {
        if (row.code == km_code) {
            return row.sizes;
        }
    }
    return {{800, 600}, {800, 600}};
}
