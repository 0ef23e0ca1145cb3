#pragma once
// Text and number conversions of the run time.

#include <QString>

// Decimal, or hexadecimal after a leading "$". Sets ok to false (and returns 0) for any
// other text, so a caller never meets an exception.
int StrToInt(const QString& text, bool* ok = nullptr);
QString IntToStr(int value);
