// What a test device received from the join server, as parsed messages.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// Whether a message of that type (and, when given, that reason) came.
inline bool hasMessage(const QList<QJsonObject> &got, const QString &type, const QString &reason = {})
{
    for (const QJsonObject &o : got)
        if (o.value(QLatin1String("type")).toString() == type
            && (reason.isEmpty() || o.value(QLatin1String("reason")).toString() == reason))
            return true;
    return false;
}

// The latest message of that type, or an empty object.
inline QJsonObject lastMessage(const QList<QJsonObject> &got, const QString &type)
{
    for (auto it = got.crbegin(); it != got.crend(); ++it)
        if (it->value(QLatin1String("type")).toString() == type)
            return *it;
    return {};
}
