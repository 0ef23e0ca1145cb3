#include "pencil_tools/OwnedSet.h"

#include <QStandardPaths>

// In memory only for now: the file is read and written in the next step.
TOwnedSet::TOwnedSet(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

QString TOwnedSet::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/potloden.txt");
}

const TPencilSet& TOwnedSet::Pencils()
{
    if (!read_)
        pencils_ = AllPencils();
    read_ = true;
    return pencils_;
}

void TOwnedSet::SetOwned(int entry, bool owned)
{
    if (entry < 1 || entry > kPencilCount)
        return;
    TPencilSet pencils = Pencils();
    pencils.set(std::size_t(entry - 1), owned);
    SetPencils(pencils);
}

void TOwnedSet::SetPencils(const TPencilSet& pencils)
{
    if (Pencils() == pencils)
        return;
    pencils_ = pencils;
    emit Changed();
}
