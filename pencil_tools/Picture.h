#pragma once
// A picture the user opens, from a file or as an image (pasted, dropped), colour-managed to sRGB.

#include <QImage>
#include <QString>

// The most a picture may take in memory, decoded: the reader refuses anything larger before it
// allocates. 512 MB is a 128-megapixel photograph, more than the cameras and phones that
// artists work from write, and with the repainted copy beside it the program stays near 1 GB
// whatever a file's header claims.
constexpr int kPictureMegabytes = 512;

struct TPictureRead {
    QImage picture;   // sRGB, QImage::Format_RGB32 or Format_ARGB32, upright; null on failure
    QString failure;  // empty on success; otherwise one Dutch sentence naming the picture and why
};

// EXIF orientation applied, the embedded ICC profile converted by LittleCMS (none: sRGB).
TPictureRead ReadPicture(const QString& path);

// The same for an image that did not come from a file; name says where it came from in the
// message ("uit het klembord").
TPictureRead PictureFromImage(QImage image, const QString& name);
