// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mapwait [--keep] PROGRAM [ARG...]
//
// Starts PROGRAM and blocks on the X server until it maps its first top-level
// window (a MapNotify on the root window that is not an override-redirect
// popup), then prints "<milliseconds from exec to the map> <pid> <window id>".
// Without --keep the program is then ended with SIGTERM and waited for; with
// --keep it is left running for the caller to measure and end. The program's
// own output goes to stderr. Exit status 1 when the program exits or 30 s
// pass without a window.
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr double TimeoutSeconds = 30.0;

double SecondsNow()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void Stop(pid_t child)
{
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}
} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    bool keep = false;
    if (first < argc && std::strcmp(argv[first], "--keep") == 0) {
        keep = true;
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: mapwait [--keep] PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwait: cannot open the display\n");
        return 2;
    }
    // Listen before the program starts, so that no map can slip by.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = SecondsNow();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("mapwait: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        // The program's output goes to stderr: our stdout carries the result
        // and is often a pipe that the caller reads to its end.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[first], argv + first);
        std::perror("mapwait: exec");
        _exit(127);
    }

    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                const double elapsedMs = (SecondsNow() - start) * 1000.0;
                std::printf("%.1f %d %lu\n", elapsedMs, static_cast<int>(child),
                            static_cast<unsigned long>(event.xmap.window));
                std::fflush(stdout);
                if (!keep)
                    Stop(child);
                XCloseDisplay(display);
                return 0;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "mapwait: %s exited without mapping a window\n", argv[first]);
            return 1;
        }
        const double left = TimeoutSeconds - (SecondsNow() - start);
        if (left <= 0) {
            std::fprintf(stderr, "mapwait: no window from %s within %.0f s\n", argv[first], TimeoutSeconds);
            Stop(child);
            return 1;
        }
        // Wake for the next X event, or every 100 ms to notice a program that died.
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 100000};
        if (select(fd + 1, &readable, nullptr, nullptr, &wait) < 0 && errno != EINTR) {
            std::perror("mapwait: select");
            Stop(child);
            return 2;
        }
    }
}
