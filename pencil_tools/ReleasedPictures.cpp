/*
 * Both Hold overloads gather non-null pictures in one vector, which the destructor moves into a
 * pool task.
 */
#include "pencil_tools/ReleasedPictures.h"

#include <QThreadPool>

TReleasedPictures::~TReleasedPictures()
{
    // An empty holder starts no task.
    if (!pictures_.empty())
        QThreadPool::globalInstance()->start([pictures = std::move(pictures_)]() mutable { pictures.clear(); });
}

void TReleasedPictures::Hold(QImage picture)
{
    if (!picture.isNull())
        pictures_.push_back(std::move(picture));
}

void TReleasedPictures::Hold(std::vector<QImage> pictures)
{
    for (QImage& picture : pictures)
        Hold(std::move(picture));
}
