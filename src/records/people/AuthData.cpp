/*
 * Turns the session's token record into compact JSON text.
 */
#include "records/people/AuthData.h"

#include "engine/json/Json.h"

namespace Tillora {

QString AuthData::ToJson() const
{
    return QString::fromUtf8(Engine::Json::Write(*this, Engine::Json::Layout::Compact));
}

} // namespace Tillora
