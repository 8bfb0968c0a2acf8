/*
 * Turns ids into picture paths and back, and writes pictures to disk. Segment encodes an id on the
 * way in and IdsIn decodes it on the way out, so the two must stay in step. The paths build on one
 * another from the version folder down, and the listings read the disk afresh on each call.
 */
#include "features/ar/pictures/AnchorImageCache.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace Tillora {

namespace {

// Dots are encoded too, which Qt would otherwise leave alone: ".." becomes "%2E%2E" and "a/b.c"
// becomes "a%2Fb%2Ec".
QString Segment(const QString& id, const QString& whenMissing)
{
    return id.isEmpty() ? whenMissing : QString::fromLatin1(QUrl::toPercentEncoding(id, {}, "."));
}

QStringList IdsIn(const QString& folder, const QString& pattern, QDir::Filters kind)
{
    QStringList ids;
    // baseName stops at the first dot, which gives the whole id only because Segment leaves no dot
    // inside it.
    for (const QFileInfo& entry : QDir(folder).entryInfoList({pattern}, kind | QDir::NoDotAndDotDot, QDir::Name))
        ids.append(QUrl::fromPercentEncoding(entry.baseName().toUtf8()));
    return ids;
}

} // namespace

AnchorImageCache::AnchorImageCache(QString root, QString version)
    : root(std::move(root))
    , version(std::move(version))
{
}

QString AnchorImageCache::OrganizationFolder(const QString& orgId) const
{
    return VersionFolder() + '/' + Segment(orgId, UnknownOrganization);
}

QString AnchorImageCache::GroupFolder(const QString& orgId, const QString& groupId) const
{
    return GroupsFolder(orgId) + '/' + Segment(groupId, UnknownGroup);
}

QString AnchorImageCache::FilePath(const QString& orgId, const QString& groupId, const QString& anchorId) const
{
    return GroupFolder(orgId, groupId) + '/' + Segment(anchorId, "UnknownAnchor") + ".png";
}

QStringList AnchorImageCache::Organizations() const
{
    return IdsIn(VersionFolder(), "*", QDir::Dirs);
}

QStringList AnchorImageCache::Groups(const QString& orgId) const
{
    return IdsIn(GroupsFolder(orgId), "*", QDir::Dirs);
}

QStringList AnchorImageCache::Anchors(const QString& orgId, const QString& groupId) const
{
    return IdsIn(GroupFolder(orgId, groupId), "*.png", QDir::Files);
}

QStringList AnchorImageCache::AllFiles() const
{
    QStringList files;
    for (QDirIterator file(VersionFolder(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        files.append(file.next());
    return files;
}

QStringList AnchorImageCache::OtherVersionFolders() const
{
    // Matches 1.2 and 1.2.3 but not 12 or 1.2b, so folders with other kinds of names are left out.
    static const QRegularExpression versionName(R"(^\d+(\.\d+)+$)");
    QStringList folders;
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoSymLinks).filter(versionName)) {
        if (name != version)
            folders.append(root + '/' + name);
    }
    return folders;
}

QString AnchorImageCache::Save(const QImage& picture, const QString& path)
{
    // Opening a file creates no folders. A failure here shows up when the file is opened.
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile replaces the target only on commit, so a failed save leaves an earlier picture
    // whole.
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
    return saved ? QString() : file.errorString();
}

} // namespace Tillora
