#include "engine/net/Url.h"

#include <QRegularExpression>
#include <QUrl>

namespace Engine {

bool IsWebUrl(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

QString UrlForLog(const QString& url)
{
    // By pattern, because the addresses most worth logging are those that do not parse.
    static const QRegularExpression secrets("(?<=//)[^/?#]*@|[?#].*", QRegularExpression::DotMatchesEverythingOption);
    return QString(url).remove(secrets);
}

void UseHttps(QString& url)
{
    if (url.startsWith("http://"))
        url.replace("http://", "https://");
}

} // namespace Engine
