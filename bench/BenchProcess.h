// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a benchmark phase in a child process of its own, so that each phase's peak memory is its own.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace BenchProcess {

inline long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs one phase in a child process, so that each phase's peak memory is its own. The phase writes
// its figures (milliseconds and counts) into the array; its peak memory is added as the last figure.
template <typename Phase> std::vector<long long> inChild(Phase &&phase, size_t figures)
{
    int channel[2];
    if (pipe(channel) != 0)
        std::exit(1);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::vector<long long> values = phase();
        values.push_back(peakKilobytes());
        const ssize_t size = ssize_t(values.size() * sizeof(long long));
        _exit(write(channel[1], values.data(), size_t(size)) == size ? 0 : 1);
    }
    close(channel[1]);
    std::vector<long long> values(figures + 1);
    const ssize_t size = ssize_t(values.size() * sizeof(long long));
    const bool complete = read(channel[0], values.data(), size_t(size)) == size;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a benchmark phase failed\n");
        std::exit(1);
    }
    return values;
}

} // namespace BenchProcess
