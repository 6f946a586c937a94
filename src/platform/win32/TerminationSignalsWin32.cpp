#include "platform/TerminationSignals.h"

// Windows ends a session with window messages, which close the window anyway.
int WatchTerminationSignals()
{
    return -1;
}
