#include "pencil_tools/Picture.h"

#include "colour/PictureProfile.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Qt's JPEG reader fills what a short file lacks with grey and reports success. A reader
// that asks for bytes past the end of the file has not found all it needs, whatever it reports:
// unbuffered, so that only the reader's own requests reach the file.
class TWatchedFile : public QFile {
public:
    bool AskedPastEnd() const { return askedPastEnd_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 read = QFile::readData(data, maxSize);
        if (read == 0 && maxSize > 0)
            askedPastEnd_ = true;
        return read;
    }

private:
    bool askedPastEnd_ = false;
};

QString Failure(const QString& name, const QString& reason)
{
    return QStringLiteral("De afbeelding %1 kon niet worden geopend: %2.").arg(name, reason);
}

QString OpenFailureReason(int error)
{
    const QString system = qt_error_string(error);
    switch (error) {
    case ENOENT: return QStringLiteral("het bestand bestaat niet (%1)").arg(system);
    case EACCES:
    case EPERM: return QStringLiteral("er is geen toestemming om het te lezen (%1)").arg(system);
    default: return QStringLiteral("het bestand kan niet worden gelezen (%1)").arg(system);
    }
}

QString ReadFailureReason(QImageReader::ImageReaderError error)
{
    switch (error) {
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("het is geen afbeelding die het programma kan lezen");
    case QImageReader::DeviceError:
    case QImageReader::FileNotFoundError: return QStringLiteral("het bestand kan niet worden gelezen");
    default: return QStringLiteral("het bestand is beschadigd of onvolledig");
    }
}

// Empty when the header's size can be read at all; the reader finds the rest when it reads.
QString SizeFailureReason(const QSize& size)
{
    if (!size.isValid())
        return {};
    if (size.isEmpty())
        return QStringLiteral("de afbeelding heeft geen pixels (%1 × %2)").arg(size.width()).arg(size.height());
    if (qint64(size.width()) * size.height() * 4 > qint64(kPictureMegabytes) * 1024 * 1024)
        return QStringLiteral("de afbeelding is te groot (%1 × %2 pixels, hoogstens %3 miljoen)")
            .arg(size.width())
            .arg(size.height())
            .arg(kPictureMegabytes / 4);
    return {};
}

}  // namespace

TPictureRead PictureFromImage(QImage image, const QString& name)
{
    if (image.isNull() || image.size().isEmpty())
        return {{}, Failure(name, QStringLiteral("de afbeelding heeft geen pixels"))};
    const QByteArray icc = image.colorSpace().iccProfile();
    // Converted in place when the image is the only one holding its pixels, as a read one is.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage picture = std::move(image).convertToFormat(format);
    // A 32-bit picture's rows follow each other without a gap.
    const std::span pixels(reinterpret_cast<std::uint32_t*>(picture.bits()), std::size_t(picture.sizeInBytes()) / 4);
    switch (ConvertToSrgb(std::span(reinterpret_cast<const std::uint8_t*>(icc.constData()), std::size_t(icc.size())),
                          pixels)) {
    case TProfileOutcome::Broken:
        return {{}, Failure(name, QStringLiteral("het ingebouwde kleurprofiel is beschadigd"))};
    case TProfileOutcome::Unsupported:
        return {{}, Failure(name, QStringLiteral("het ingebouwde kleurprofiel kan niet naar sRGB worden omgezet"))};
    case TProfileOutcome::Converted:
    case TProfileOutcome::AlreadySrgb: break;
    }
    picture.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return {picture, {}};
}

TPictureRead ReadPicture(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        return {{}, Failure(name, QStringLiteral("dat is een map, geen bestand"))};
    // Opened here, so that the system's reason is known when it cannot be.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {{}, Failure(name, OpenFailureReason(errno))};
    TWatchedFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, Failure(name, QStringLiteral("het bestand kan niet worden gelezen"))};
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // On purpose, not the toolkit's default of 256 MB: a header may claim any size, and the
    // reader then refuses before it allocates instead of trying (see kPictureMegabytes).
    reader.setAllocationLimit(kPictureMegabytes);
    if (const QString reason = SizeFailureReason(reader.size()); !reason.isEmpty())
        return {{}, Failure(name, reason)};
    QImage image = reader.read();
    if (image.isNull())
        return {{}, Failure(name, ReadFailureReason(reader.error()))};
    if (file.AskedPastEnd())
        return {{}, Failure(name, QStringLiteral("het bestand is onvolledig"))};
    return PictureFromImage(std::move(image), name);
}
