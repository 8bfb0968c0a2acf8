#pragma once

#include <QString>

namespace Engine {

/// True for an absolute http or https address with a host.
bool IsWebUrl(const QString& url);

/// `url` without its user, query and fragment, which can hold signatures and codes.
QString UrlForLog(const QString& url);

/// Turns an http address into an https one, and with it those that it holds. Leaves any other as it is.
void UseHttps(QString& url);

} // namespace Engine
