#include "records/people/AuthData.h"

#include "engine/json/Json.h"

namespace Tillora {

qint64 AuthData::RemainingLifetime(const QDateTime& issuedAt, const QDateTime& now) const
{
    return std::max<qint64>(0, expires_in - issuedAt.secsTo(now));
}

QString AuthData::ToJson() const
{
    return QString::fromUtf8(Engine::Json::Write(*this, Engine::Json::Layout::Compact));
}

} // namespace Tillora
