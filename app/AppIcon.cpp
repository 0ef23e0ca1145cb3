#include "app/AppIcon.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>

// Written at build time by palvenda_render_icon (packaging/RenderIcon.cpp) from the icon's SVG:
// straight-alpha ARGB pixels, the same as the PNG icons of these sizes.
struct AppIconPixels {
    int size;
    const std::uint32_t* argb;
};
extern const AppIconPixels kAppIconPixels[];
extern const int kAppIconSizes;

QIcon AppIcon()
{
    // Pixels compiled in cost less at start-up than decoding PNG files or a resource of them, or
    // than loading the SVG module: neither an image decoder nor an image plugin is loaded.
    QIcon icon;
    for (int i = 0; i < kAppIconSizes; ++i) {
        const AppIconPixels& pixels = kAppIconPixels[i];
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
