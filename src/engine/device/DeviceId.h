#pragma once

#include <QByteArray>

namespace Engine {

/// Names this device, and stays the same between runs. Where the system has no machine id, as in many containers,
/// a random one is made and kept below the persistent data path.
QByteArray DeviceId();

} // namespace Engine
