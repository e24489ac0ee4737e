#pragma once

// A run fills megabytes of fresh memory once: the node grid, its GUID tables,
// the objects, the output buffers. Where the system hands out memory 4 KB at
// a time at a high cost per page (virtual machines above all, where a first
// touch can cost more than filling the page), that cost can outweigh the
// work itself. UseLargePagesForHeap asks the C library to take the heap's
// large blocks from one region grown at once and the system to back that
// region with 2 MB pages where it has them.
//
// Call it once, first thing in main, before any other thread starts. It
// costs address space, not memory: a page is only taken when first touched.
// Where the system or the C library offers no such thing (Windows, whose
// large pages need a privilege users do not have) it does nothing. Never
// fails: without large pages the program runs as before.
void UseLargePagesForHeap();
