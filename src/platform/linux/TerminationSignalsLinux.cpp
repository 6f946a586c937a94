/*
 * Turns SIGTERM, SIGHUP and SIGINT into a byte on a non-blocking pipe and hands the caller its
 * read end, or -1 when no pipe can be made.
 */
#include "platform/TerminationSignals.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

int g_writeEnd = -1;

void OnTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; a full pipe already carries the news.
    [[maybe_unused]] const ssize_t n = ::write(g_writeEnd, &byte, 1);
}

}  // namespace

int WatchTerminationSignals()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    // Set before the handlers go in, since a signal may arrive straight after.
    g_writeEnd = fds[1];
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
    return fds[0];
}
