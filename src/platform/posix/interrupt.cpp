#include "platform/interrupt.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Written by the handler and read by any thread: a lock-free atomic is safe
// for both, where a volatile flag is safe only for the first.
std::atomic<int> Arrived{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void Note(int signal) {
    Arrived.store(signal, std::memory_order_relaxed);
}

constexpr int Watched[] = {SIGINT, SIGTERM, SIGHUP};

} // namespace

void WatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a write waiting on a slow disk returns, and the run
    // notices the flag sooner.
    for (const int signal : Watched) {
        // A signal ignored when the program started stays ignored: under
        // nohup, or in the background of a shell without job control, the
        // user asked for the run not to end by it.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

bool InterruptRequested() {
    return Arrived.load(std::memory_order_relaxed) != 0;
}

void ExitForInterrupt() {
    const int arrived = Arrived.load(std::memory_order_relaxed);
    const int signal = arrived != 0 ? arrived : SIGTERM;
    // Ending by a signal skips the flush at exit: what the run printed into
    // a pipe or a file would be lost.
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    // The calling thread may block the signal, and raise() sends it to that
    // thread alone.
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
