#pragma once

#include <QByteArray>

#include <ctime>

namespace Testing {

/// The phone's time zone, as long as this lives: the local time of Qt and of the C library follows it.
class TimeZone {
public:
    explicit TimeZone(const QByteArray& id)
        : formerId(qgetenv("TZ"))
        , hadOne(qEnvironmentVariableIsSet("TZ"))
    {
        Set(id);
    }
    ~TimeZone()
    {
        if (hadOne)
            Set(formerId);
        else
            qunsetenv("TZ"), tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    static void Set(const QByteArray& id)
    {
        qputenv("TZ", id);
        tzset();
    }

    QByteArray formerId;
    bool hadOne;
};

} // namespace Testing
