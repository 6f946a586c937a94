#pragma once

// Turns the signals that end a session (SIGTERM, SIGHUP, SIGINT) into a byte
// on a pipe, so the event loop can end the program as closing its window does.
// Returns the pipe's read end, or -1 where there are no such signals.
int WatchTerminationSignals();
