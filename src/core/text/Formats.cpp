/*
 * Builds number texts, with Trimmed working on the output of Fixed.
 */
#include "core/text/Formats.h"

namespace Tillora {

QString Formats::Fixed(double number, int decimals)
{
    const QString text = QString::number(number, 'f', decimals);
    // At one decimal, -0.04 prints as "-0.0" and loses its sign here.
    return text.startsWith('-') && text.toDouble() == 0 && qIsFinite(number) ? text.mid(1) : text;
}

QString Formats::Trimmed(double number, int decimals)
{
    QString text = Fixed(number, decimals);
    // The test for a point keeps the zeros of a whole number such as "100".
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text;
}

} // namespace Tillora
