#pragma once
// Opening a web address in the desktop's default browser.

#include <QString>

class QWidget;

inline constexpr int SW_SHOWNORMAL = 1;
// Results above this value mean success.
inline constexpr int SE_ERR_SUCCESS_ABOVE = 32;
inline constexpr int SE_ERR_NOASSOC = 31;
inline constexpr int ERROR_FILE_NOT_FOUND = 2;

// Only the "open" operation of an absolute https address is carried out, through the desktop's
// URL handler: never a shell, never another kind of target, not even plain http.
int ShellExecuteW(QWidget* owner, const QString& operation, const QString& file, const QString& parameters,
                  const QString* directory, int showCommand);
