#pragma once

#include "engine/device/FileDialogs.h"
#include "records/MediaResult.h"

#include <QImage>

namespace Tillora {

/// Lets the user pick local files, and describes them. A refusal or a cancelled pick gives an empty result.
namespace FileIO {

Engine::Async<MediaResult> PickMediaAsync();
Engine::Async<MediaResult> PickImageAsync();
Engine::Async<MediaResult> PickAudioAsync();
Engine::Async<std::vector<MediaResult>> PickMultipleMediaAsync();
Engine::Async<MediaResult> PickDocumentAsync();
Engine::Async<std::vector<MediaResult>> PickMultipleDocumentsAsync();

Engine::Async<bool> RequestPermissionAsync(Engine::MediaKinds mediaType);
Engine::Async<MediaResult> PickFromGalleryAsync(Engine::MediaKinds mediaType);
Engine::Async<std::vector<MediaResult>> PickMultipleFromGalleryAsync(Engine::MediaKinds mediaType);
Engine::Async<QString> PickFileWithTypesAsync(QStringList allowedTypes);
Engine::Async<QStringList> PickMultipleFilesWithTypesAsync(QStringList allowedTypes);

MediaResult CreateMediaResultFromPath(const QString& path);
QString GetMimeTypeFromExtension(const QString& filePath);
/// The MIME types that the document picker offers.
QStringList GetDocumentFileTypes();

/// Decodes a picture on a worker thread, upright. Null when it cannot be read.
Engine::Async<QImage> LoadTextureFromFileAsync(QString filePath);

} // namespace FileIO

} // namespace Tillora
