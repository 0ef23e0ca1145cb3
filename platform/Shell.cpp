/*
 * Narrows a request to one kind, hands it to QDesktopServices and turns the bool it returns into a
 * result code.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

int ShellExecuteW(QWidget*, const QString& operation, const QString& file, const QString& parameters, const QString*,
                  int)
{
    if (operation != u"open" || !parameters.isEmpty())
        return ERROR_FILE_NOT_FOUND;
    const QUrl url(file, QUrl::StrictMode);
    const bool web = url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
    if (!web)
        return ERROR_FILE_NOT_FOUND;
    return QDesktopServices::openUrl(url) ? SE_ERR_SUCCESS_ABOVE + 1 : SE_ERR_NOASSOC;
}
