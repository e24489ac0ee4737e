#pragma once

// How the command line ends when its user stops it. Once WatchInterrupts has
// run, Ctrl+C, SIGTERM and SIGHUP (on Windows Ctrl+C, Ctrl+Break and the
// console being closed) only raise a flag: the run sees it at its next file
// operation, removes what it had begun, and the program then ends as the
// signal would have ended it.
void WatchInterrupts();

// Whether a watched signal has arrived. Safe to ask from any thread.
bool InterruptRequested();

// Ends the process as the signal that arrived would have (on POSIX by that
// signal, so the shell sees 128 + its number; on Windows with
// STATUS_CONTROL_C_EXIT).
[[noreturn]] void ExitForInterrupt();

// A write beyond the file-size limit (ulimit -f) fails with its error, like
// any other failed write, instead of ending the process with SIGXFSZ. Does
// nothing on Windows, which has no such limit.
void IgnoreFileSizeLimitSignal();
