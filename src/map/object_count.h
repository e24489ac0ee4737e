#pragma once

#include <cstdint>

// How many objects a pass places for a coverage on a grid of nodeCount
// nodes: floor((coverage / nodeCount) * nodeCount), both steps rounded to a
// 64-bit significand (ties to even), as the original extended-precision
// arithmetic did. For coverage >= 1 the result is coverage or coverage - 1.
//
// The arithmetic is done on integers so that every compiler and CPU gives the
// same counts, whatever its long double is.
//
// nodeCount 0 fails with "Floating point division by zero", or with
// "Invalid floating point operation" when coverage is 0 too. nodeCount must
// not be negative.
std::int32_t ObjectCount(std::int32_t coverage, std::int32_t nodeCount);
