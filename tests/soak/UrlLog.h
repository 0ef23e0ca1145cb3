#pragma once
// Stands in for the desktop's browser: every address the window hands over is counted and kept
// until it has been judged; none is opened.

#include <QList>
#include <QObject>
#include <QUrl>
#include <utility>

class UrlLog : public QObject {
    Q_OBJECT
public:
    UrlLog();
    ~UrlLog() override;

    long Count() const { return count_; }
    // The addresses handed over since the last call.
    QList<QUrl> TakeNew() { return std::exchange(unjudged_, {}); }

public slots:
    void open(const QUrl& url)
    {
        ++count_;
        unjudged_ << url;
    }

private:
    long count_ = 0;
    QList<QUrl> unjudged_;
};
