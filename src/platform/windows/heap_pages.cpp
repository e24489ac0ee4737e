/*
 * Defines UseLargePagesForHeap with an empty body, so calling it has no effect.
 */
#include "platform/heap_pages.h"

void UseLargePagesForHeap() {}
