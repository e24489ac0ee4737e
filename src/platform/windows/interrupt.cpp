#include "platform/interrupt.h"

#include <windows.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> Arrived{false};

BOOL WINAPI Note(DWORD event) {
    Arrived = true;
    // Closing the console, logging off or shutting down ends the process as
    // soon as this returns: wait, so the run can remove what it began; the
    // process ends from its main thread, or the system ends it after its
    // grace period.
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        Sleep(INFINITE);
    return TRUE;
}

} // namespace

void WatchInterrupts() {
    SetConsoleCtrlHandler(Note, TRUE);
}

bool InterruptRequested() {
    return Arrived;
}

void ExitForInterrupt() {
    // Leaving by ExitProcess rather than exit() does not promise that the C
    // runtime writes out its buffers: what the run printed into a pipe or a
    // file could be lost.
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

void IgnoreFileSizeLimitSignal() {}
