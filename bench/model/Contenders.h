#pragma once

#include <QVariantMap>

namespace Testing {
class HttpServer;
}

namespace Bench {

/// The app gets its models by HTTP. Offers the file, with those beside it that it names, and gives its address.
QString Serve(Testing::HttpServer& server, const QString& path);

// Each loads the file in the same window, orbits it in the same way, and gives its raw figures.

/// Also tells where the model is, for the other one. Throws when the file is refused.
QVariantMap MeasureOurs(const QString& url);
QVariantMap MeasureRuntimeLoader(const QString& path, const QVariantMap& ours);

} // namespace Bench
