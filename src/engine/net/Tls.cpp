/*
 * Keeps one process-wide list of extra authorities and puts it into each TLS configuration built
 * here; a later change reaches only configurations built after it.
 */
#include "engine/net/Tls.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>

namespace Engine::Tls {
namespace {

QList<QSslCertificate> extraAuthorities;

} // namespace

bool SetExtraCaFile(const QString& path)
{
    // Cleared first, so that a path which is empty or cannot be read leaves nothing from an
    // earlier call.
    extraAuthorities.clear();
    if (path.isEmpty())
        return true;
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        extraAuthorities = QSslCertificate::fromDevice(&file);
    return !extraAuthorities.isEmpty();
}

QSslConfiguration Configuration()
{
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraAuthorities.isEmpty()) {
        // Naming any authority turns off Qt's own look-up of the system's.
        static const auto system = QSslConfiguration::systemCaCertificates();
        configuration.setCaCertificates(extraAuthorities + system);
    }
    return configuration;
}

} // namespace Engine::Tls
