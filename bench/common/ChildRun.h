/*
 * Starts a program as a separate process and gives back its exit code, wall time and peak resident
 * memory. The arguments become owned byte arrays first and then the pointer array posix_spawn
 * takes. Spawn and wait both run inside one timeMs call, so the time reaches from process start to
 * exit.
 */
#pragma once

#include "AlternatingRounds.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

extern char **environ;

namespace bench {

struct ChildRun
{
    // Stays -1 when the spawn or the wait fails, and is also -1 for a child ended by a signal.
    int code = -1;
    double ms = 0;
    long peakKb = 0;
};

// Runs the program and waits for it, with its own peak resident memory.
inline ChildRun runChild(const QString &program, const QStringList &args)
{
    std::vector<QByteArray> store{QFile::encodeName(program)};
    for (const QString &a : args)
        store.push_back(a.toLocal8Bit());
    // argv points into the buffers of store, so store has to be complete by now and outlive the
    // spawn.
    std::vector<char *> argv;
    for (auto &s : store)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    ChildRun r;
    r.ms = bench::timeMs([&] {
        pid_t pid = 0;
        // The child's "Wrote ..." line is not part of the table.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // The path is taken as given: posix_spawn, unlike posix_spawnp, does not search PATH.
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return;
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            r.peakKb = usage.ru_maxrss;
        }
    });
    return r;
}

} // namespace bench
