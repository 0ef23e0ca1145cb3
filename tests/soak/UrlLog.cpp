#include "tests/soak/UrlLog.h"

#include <QDesktopServices>

namespace {
// The web schemes the window may use, and the others it must never hand over; all are caught so
// that nothing reaches a real browser or file manager.
constexpr const char* kCaughtSchemes[] = {"http", "https", "file", "mailto", "ftp"};
}  // namespace

UrlLog::UrlLog()
{
    for (const char* scheme : kCaughtSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlLog::~UrlLog()
{
    for (const char* scheme : kCaughtSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
