// Build step: writes the program's icon as PNG files for the hicolor theme, drawn by the same
// code that gives the window its icon, so the installed icon and the window's never drift apart.
// usage: palvenda_render_icon OUTPUT_DIR SIZE...   writes OUTPUT_DIR/<SIZE>/nl.palvenda.Palvenda.png

#include "AppIcon.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: palvenda_render_icon OUTPUT_DIR SIZE...\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "palvenda_render_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString dir = QString::number(size);
        const QString file = out.filePath(dir + QStringLiteral("/nl.palvenda.Palvenda.png"));
        if (!out.mkpath(dir) || !AppIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "palvenda_render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
