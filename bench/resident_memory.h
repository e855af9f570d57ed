// The benchmarks' memory measure.
#pragma once

#include <QByteArray>
#include <QFile>

// This process's resident memory in MB (VmRSS), 0 where it cannot be read.
inline double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
