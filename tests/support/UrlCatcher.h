#pragma once
// Catches what the window hands to the desktop instead of starting a browser: install it with
// QDesktopServices::setUrlHandler(scheme, catcher, "open").

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};
