#include "platform/file_system.h"
#include "platform/interrupt.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <sys/resource.h>

namespace {

// Every case runs in a child process: the handlers and the flag belong to
// the whole process.

// The signal only raises the flag, so the run goes on to remove what it
// began; then the program ends by that signal, which its caller can tell.
// Standard error is buffered here, as standard output into a pipe is: what
// the run printed last must still come out.
TEST(InterruptDeathTest, WatchedSignalRaisesTheFlagAndTheEndIsByThatSignal) {
    const struct {
        const char* Reason;
        int Signal;
        bool BlockedAtTheEnd;
    } cases[] = {
        {"Ctrl+C", SIGINT, false},
        {"kill", SIGTERM, false},
        {"the terminal closed", SIGHUP, false},
        {"the thread that ends the run blocks the signal", SIGTERM, true},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                static char buffer[256];
                std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
                WatchInterrupts();
                if (InterruptRequested())
                    std::_Exit(1);
                std::raise(c.Signal);
                std::fputs(InterruptRequested() ? "flag raised" : "no flag", stderr);
                if (c.BlockedAtTheEnd) {
                    sigset_t blocked{};
                    sigemptyset(&blocked);
                    sigaddset(&blocked, c.Signal);
                    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
                }
                ExitForInterrupt();
            },
            testing::KilledBySignal(c.Signal), "flag raised")
            << c.Reason;
    }
}

// Under nohup, or in the background of a shell without job control, the
// user asked for the run to go on.
TEST(InterruptDeathTest, SignalIgnoredFromTheStartStaysIgnored) {
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            WatchInterrupts();
            std::raise(SIGHUP);
            std::_Exit(InterruptRequested() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

// Past the limit the system refuses the write; without the signal ignored,
// SIGXFSZ would end the process first.
TEST(InterruptDeathTest, WritePastTheFileSizeLimitFailsInsteadOfEndingTheProcess) {
    const TempFolder temp;
    const std::string path = temp / "nodes.gas";
    EXPECT_EXIT(
        {
            IgnoreFileSizeLimitSignal();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::string reason;
            const auto file = SystemFiles().Create(path, reason);
            const std::string block(8192, 'x');
            if (file)
                reason = file->Write(block.data(), block.size());
            std::fprintf(stderr, "write: %s\n", reason.c_str());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "write: File too large");
}

} // namespace
