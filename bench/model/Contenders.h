#pragma once

#include <QImage>
#include <QVariantMap>

namespace Testing {
class HttpServer;
}

namespace Bench {

/// The app gets its models by HTTP. Offers the file, with those beside it that it names, and gives its address.
QString Serve(Testing::HttpServer& server, const QString& path);

// Each loads the file in the same window, orbits it in the same way, and gives its raw figures. Last it saves what it
// shows at the end to `picture`, so that the two can be compared.

/// Also tells where the model is, for the other one. Throws when the file is refused.
QVariantMap MeasureOurs(const QString& url, const QString& picture);
/// Draws the loader's models with our material and lighting, so that the times compare like with like.
QVariantMap MeasureRuntimeLoader(const QString& path, const QVariantMap& ours, const QString& picture);

/// The mean difference of two pictures' channels, from 0 to 1; 1 for pictures of different sizes.
double Unlikeness(const QImage& one, const QImage& other);

} // namespace Bench
