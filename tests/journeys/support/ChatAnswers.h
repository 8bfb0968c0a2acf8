#pragma once

#include "support/sandbox/Sandbox.h"

namespace Testing {

/// Markdown as the assistant writes it, a heading and a list of bold and slanted words, of some `length` characters.
QString LongChatAnswer(qsizetype length);

/// Has the sandbox send `answer` as the next chat's messages, all at once, in chunks of `chunkLength` characters.
Sandbox::Fault ChatInChunks(const QString& answer, qsizetype chunkLength);

} // namespace Testing
