/*
 * Parses into 64 bits, so that the range checks see the full value before it is narrowed to int.
 */
#include "platform/SysUtils.h"

int StrToInt(const QString& text, bool* ok)
{
    const QString trimmed = text.trimmed();
    bool converted = false;
    qint64 value =
        trimmed.startsWith(u'$') ? trimmed.mid(1).toLongLong(&converted, 16) : trimmed.toLongLong(&converted, 10);
    // "$" texts are 32-bit patterns ("$FFFFFFFF" is -1); decimal texts must fit as they are.
    if (converted && trimmed.startsWith(u'$'))
        converted = value >= 0 && value <= 0xFFFFFFFFLL;
    else if (converted)
        converted = value >= INT32_MIN && value <= INT32_MAX;
    if (ok)
        *ok = converted;
    // "$FFFFFFFF" arrives as 4294967295 and wraps to -1 here; decimal "4294967295" was refused
    // above.
    return converted ? static_cast<int>(static_cast<quint32>(value)) : 0;
}

QString IntToStr(int value) { return QString::number(value); }
