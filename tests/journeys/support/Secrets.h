#pragma once

#include <QStringList>

namespace Testing {

class Sandbox;

/// Where the password, a token or code that the sandbox has issued since it started, or a verifier that it has been
/// sent, stands in the clear: in a line of `log`, or in a file below `folder`.
QStringList ExposedSecrets(const Sandbox& sandbox, const QStringList& log, const QString& folder);

} // namespace Testing
