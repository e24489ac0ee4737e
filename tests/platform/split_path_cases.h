#pragma once

#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

// One path and the parts SplitPath should give it, with why the row is there.
struct SplitPathCase {
    const char* Reason;
    std::string Path;
    std::string Parent;
    std::string Name;
};

inline void ExpectSplits(std::span<const SplitPathCase> cases) {
    for (const SplitPathCase& c : cases) {
        const PathParts parts = SplitPath(c.Path);
        EXPECT_EQ(parts.Parent, c.Parent) << c.Reason;
        EXPECT_EQ(parts.Name, c.Name) << c.Reason;
    }
}
