#pragma once

#include "engine/gltf/Model.h"

#include <QHash>
#include <boost/json/value.hpp>

namespace Engine::Gltf {

/// A glTF or GLB file. It is outside data: whatever is wrong with it throws an `Error`. It opens nothing by itself,
/// and can be used on any thread.
class File {
public:
    explicit File(QByteArray content);

    /// The other files that it names, as it names them, and whether each is required: a picture is not.
    std::map<QString, bool> ExternalAddresses() const;
    void Supply(const QString& address, const QByteArray& content) { external.insert(address, content); }

    Model Decode() const;

private:
    friend class Reader;

    QByteArrayView ReadContainer();
    boost::json::value ReadJson();

    QByteArray bytes;
    QByteArrayView binaryChunk;
    boost::json::value json;
    QHash<QString, QByteArray> external;
};

} // namespace Engine::Gltf
