// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// cputime PID...
//
// Prints, one line per process, the CPU time it has used so far in
// nanoseconds: all its threads, those that have ended included, as the
// kernel keeps it exactly (the process's CPU-time clock). /proc/PID/stat
// gives the same in clock ticks only, too coarse for the fraction of a
// percent a program uses while it waits for its next frame; summing the
// threads' schedstat loses a thread that ends. Exit status 1 when a process
// cannot be read.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/types.h>

int main(int argc, char* argv[])
{
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const pid_t pid = static_cast<pid_t>(std::strtol(argv[i], nullptr, 10));
        clockid_t clock{};
        timespec used{};
        if (pid <= 0 || clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
            std::fprintf(stderr, "cputime: cannot read the CPU time of %s\n", argv[i]);
            status = 1;
            continue;
        }
        std::printf("%lld\n", static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec);
    }
    return status;
}
