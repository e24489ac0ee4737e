#include "cli/cli_app.h"
#include "platform/heap_pages.h"
#include "platform/interrupt.h"

#include <iostream>

int main(int argc, char** argv) {
    UseLargePagesForHeap();
    IgnoreFileSizeLimitSignal();
    WatchInterrupts();
    const int status = RunCli(argc, argv, std::cout, std::cerr);
    // The run has removed what it began; end as the signal would have. A run
    // that finished, its map in place, ends as a run that finished.
    if (status != 0 && InterruptRequested())
        ExitForInterrupt();
    return status;
}
