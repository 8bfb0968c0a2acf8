#pragma once

#include <QStringList>

namespace Testing {

class Sandbox;

/// Where the password, or a token, code or verifier that the sandbox has been sent, stands in the clear:
/// in a line of `log`, or in a file below `folder`.
QStringList ExposedSecrets(const Sandbox& sandbox, const QStringList& log, const QString& folder);

} // namespace Testing
