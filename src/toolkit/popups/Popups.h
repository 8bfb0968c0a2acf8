/*
 * Plain records that carry a dialog's texts and options to the overlay. They are filled by
 * position in braces, so reordering fields silently swaps texts.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace Tillora {

/// Which buttons a confirmation has.
enum class PopupConfirmType { Yes, No, YesNo };

struct Popup {
    QString Title;
    QString Message;
    float Duration = 0;
    PopupConfirmType ConfirmType = PopupConfirmType::YesNo;
    QString buttonYesText;
    QString buttonNoText;

    // Buttons, type and duration are ignored.
    bool Equals(const Popup& other) const { return Title == other.Title && Message == other.Message; }
};

struct PopupInput {
    QString Title;
    QString Message;
    QString Placeholder;
    QString ConfirmButtonText;
    QString DiscardButtonText;
};

struct PopupInputWithColor : PopupInput {
    QList<QColor> AvailableColors;
};

} // namespace Tillora
