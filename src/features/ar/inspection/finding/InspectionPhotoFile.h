#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QDateTime>
#include <QImage>

/// The photos of findings, as JPEG files in the data folder. Nothing deletes them.
namespace Tillora::InspectionPhotoFile {

QString Folder();
/// Creates an empty file named after the time, with a number added where a photo of the same second exists.
/// Empty when the folder cannot be written.
QString Reserve(const QDateTime& takenAt);
/// Writes the photo to a reserved file on a worker thread, and gives its path; empty when that failed.
Async<QString> SaveAsync(QImage photo);

} // namespace Tillora::InspectionPhotoFile
