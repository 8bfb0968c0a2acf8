#pragma once

#include "records/people/User.h"

namespace Tillora {

/// A file attached to a task. It can be shown once its `Status` is "ready".
struct AttachmentData {
    QString Id;
    QString Name;
    qint64 Size = 0;
    QString Mime;
    QString Filetype;
    QString Source;
    QString Optimized;
    QString Thumb;
    QString Status;
    std::optional<User> Owner;
    quint64 CreatedAt = 0;
    quint64 UpdatedAt = 0;
};
BOOST_DESCRIBE_STRUCT(AttachmentData, (),
                      (Id, Name, Size, Mime, Filetype, Source, Optimized, Thumb, Status, Owner, CreatedAt, UpdatedAt))

/// Where to post an attachment's file, and the form fields that must go before it.
struct PresignedPostPolicy {
    QString Url;
    Engine::Json::Dictionary<QString> FormData;
};
BOOST_DESCRIBE_STRUCT(PresignedPostPolicy, (), (Url, FormData))

struct AttachmentWithPolicy {
    std::optional<AttachmentData> Attachment;
    std::optional<PresignedPostPolicy> Policy;
};
BOOST_DESCRIBE_STRUCT(AttachmentWithPolicy, (), (Attachment, Policy))

} // namespace Tillora
