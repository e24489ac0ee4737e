#include "platform/interrupt.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

namespace {

// Windows' own code for a program ended by Ctrl+C, so that a calling script
// tells an interrupted run from a failed one. Standard error is buffered
// here, as standard output into a pipe is: what the run printed last must
// still come out.
TEST(InterruptDeathTest, EndsWithTheControlCCodeAndWritesOutWhatWasPrinted) {
    EXPECT_EXIT(
        {
            static char buffer[256];
            std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
            std::fputs("removed what was begun", stderr);
            ExitForInterrupt();
        },
        testing::ExitedWithCode(static_cast<int>(STATUS_CONTROL_C_EXIT)), "removed what was begun");
}

} // namespace
