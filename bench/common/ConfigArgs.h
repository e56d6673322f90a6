#pragma once

// The arguments of the benchmarks that run on a configured database: --config FILE [--rounds N].

#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace bench {

struct ConfigArgs
{
    QString config; // empty when the arguments were not understood (the usage was printed)
    int rounds = 11;
};

inline ConfigArgs parseConfigArgs(const QStringList &arguments, const char *program)
{
    ConfigArgs a;
    const QStringList args = arguments.mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--config") && i + 1 < args.size()) {
            a.config = args[++i];
        } else if (args[i] == QLatin1String("--rounds") && i + 1 < args.size()) {
            a.rounds = std::max(3, args[++i].toInt());
        } else {
            a.config.clear();
            break;
        }
    }
    if (a.config.isEmpty())
        fprintf(stderr, "usage: %s --config Bendwright.ini [--rounds N]\n", program);
    return a;
}

} // namespace bench
