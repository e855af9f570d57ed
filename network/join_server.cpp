/*
 * Starts the device-joining server by loading a shared module at run time and calling the factory
 * it exports, and picks the local IPv4 address the pages are given, preferring private ranges.
 */
#include "network/join_server.h"

#include <QCoreApplication>
#include <QLibrary>

namespace net {

namespace {
using MakeServer = JoinServer *(*)(Host &host, const JoinConfig &config, QString *error);

bool isPrivate(const QString &ip)
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    const int a = parts[0].toInt(), b = parts[1].toInt();
    return a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168);
}
}  // namespace

QString joinModulePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/modules/libdomisol_join.so");
}

std::unique_ptr<JoinServer> startJoinServer(Host &host, const JoinConfig &config, QString *error,
                                            const QString &modulePath)
{
    // The module stays loaded for the rest of the run.
    QLibrary module(modulePath);
    auto make = reinterpret_cast<MakeServer>(module.resolve("domisol_new_join_server"));
    if (!make) {
        *error = QStringLiteral("휴대폰 참여 모듈을 불러올 수 없습니다: %1").arg(module.errorString());
        return nullptr;
    }
    // Whatever the factory returns, including nullptr, is wrapped, and ownership passes to the
    // caller.
    return std::unique_ptr<JoinServer>(make(host, config, error));
}

QString chooseAddress(const std::vector<AddressCandidate> &candidates)
{
    QString other;
    for (const AddressCandidate &c : candidates) {
        if (!c.up || c.loopback || c.ip.startsWith(QLatin1String("127.")) || c.ip.count(QLatin1Char('.')) != 3)
            continue;
        if (isPrivate(c.ip))
            return c.ip;
        if (other.isEmpty())
            other = c.ip;
    }
    return other;
}

}  // namespace net
