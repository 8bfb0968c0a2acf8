#pragma once

#include <QColor>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Tillora {

/// What one row of a picker shows. A colour that is not set is the theme's.
struct ListViewEntry {
    Q_GADGET
    QML_VALUE_TYPE(listViewEntry)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor)
    Q_PROPERTY(bool outline MEMBER outline)
    Q_PROPERTY(bool hasToggle MEMBER hasToggle)
    Q_PROPERTY(bool toggled MEMBER toggled)
    Q_PROPERTY(bool interactable MEMBER interactable)
    Q_PROPERTY(bool deleteIcon MEMBER deleteIcon)
    Q_PROPERTY(QStringList operations MEMBER operations)
    Q_PROPERTY(bool expanded MEMBER expanded)

public:
    QString title = {}; ///< Names the row's item; not shown.
    QString icon = {};
    QString text = {};
    QString detail = {};
    QColor iconColor = {};
    QColor textColor = {};
    QColor background = {};
    QColor outlineColor = {};
    bool outline = false;
    bool hasToggle = false;
    bool toggled = false;
    bool interactable = true;
    bool deleteIcon = false;
    QStringList operations = {}; ///< Lines that unfold below the row.
    bool expanded = false;
};

} // namespace Tillora
