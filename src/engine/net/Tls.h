#pragma once

class QSslConfiguration;
class QString;

/// Servers are always verified: against the system's authorities, and those of at most one extra file.
namespace Engine::Tls {

/// Call at start-up; an empty path trusts the system's authorities alone. False when the file holds no certificate.
[[nodiscard]] bool SetExtraCaFile(const QString& path);

/// For every connection, websockets included.
QSslConfiguration Configuration();

} // namespace Engine::Tls
