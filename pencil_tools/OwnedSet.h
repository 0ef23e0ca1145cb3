#pragma once
// The pencils in the artist's own box ("Mijn potloden"): the one thing the program keeps between
// runs, a plain text file in the user's configuration folder. Read the first time a tool asks
// for the set, never at start-up; written whole, at once, whenever the set changes.

#include "colour/PencilSet.h"

#include <QObject>
#include <QString>

class TOwnedSet : public QObject {
    Q_OBJECT

public:
    // path: where the set is kept; DefaultPath() in the program.
    explicit TOwnedSet(QString path, QObject* parent = nullptr);

    // The file in the user's configuration folder.
    static QString DefaultPath();
    const QString& Path() const { return path_; }
    // Where a file that was bad when read is kept once the set changes: "<name>.bak".
    QString BackupPath() const { return path_ + QStringLiteral(".bak"); }

    // The owned pencils; the file is read on the first call. No file: all pencils.
    const TPencilSet& Pencils();
    int Count() { return int(Pencils().count()); }
    // Whether every pencil of the range is owned: the tools then say nothing about the box.
    bool Whole() { return Pencils().all(); }

    // Each change that alters the set writes the file and then says Changed. A file that was
    // bad when read is first kept beside it as "<name>.bak". The set changes even when the
    // file cannot be written, so that the session goes on with it.
    void SetOwned(int entry, bool owned);
    void SetPencils(const TPencilSet& pencils);

signals:
    void Changed();
    // A file that could not be read or written, or had bad lines: one Dutch message naming the
    // file (and the first bad line), for the user. Said once for a bad file when it is read, and
    // once for writes that fail in a row, not again until a write has succeeded.
    void Problem(const QString& message);

private:
    void Read();
    void Write();
    // Once for writes that fail in a row.
    void ReportWriteFailure(const QString& message);

    QString path_;
    TPencilSet pencils_;
    bool read_ = false;
    bool keepOnWrite_ = false;  // the file read was bad: kept as .bak before it is replaced
    bool writeFailed_ = false;
};
