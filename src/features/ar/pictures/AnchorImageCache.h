#pragma once

#include <QImage>
#include <QStringList>

namespace Tillora {

/// The anchor pictures on disk: <version>/<organization>/object_placement/<group>/<anchor>.png below `root`.
/// Ids come from the backend, so each is encoded as one path segment that can lead nowhere else.
class AnchorImageCache {
public:
    static constexpr QLatin1String UnknownOrganization{"UnknownOrganization"};
    static constexpr QLatin1String UnknownGroup{"UnknownGroup"};

    AnchorImageCache() = default;
    AnchorImageCache(QString root, QString version);

    QString VersionFolder() const { return root + '/' + version; }
    QString OrganizationFolder(const QString& orgId) const;
    QString GroupFolder(const QString& orgId, const QString& groupId) const;
    QString FilePath(const QString& orgId, const QString& groupId, const QString& anchorId) const;

    QStringList Organizations() const;
    QStringList Groups(const QString& orgId) const;
    QStringList Anchors(const QString& orgId, const QString& groupId) const;
    QStringList AllFiles() const;
    /// The folders beside this version's that are named like a version.
    QStringList OtherVersionFolders() const;

    /// Gives what went wrong, or nothing. May be called from any thread.
    static QString Save(const QImage& picture, const QString& path);

private:
    QString GroupsFolder(const QString& orgId) const { return OrganizationFolder(orgId) + "/object_placement"; }

    QString root;
    QString version;
};

} // namespace Tillora
