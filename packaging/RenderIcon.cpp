// Build step: renders the program's icon from its one source, its SVG.
//   palvenda_render_icon png SVG OUTPUT_DIR SIZE...   OUTPUT_DIR/<SIZE>/nl.palvenda.Palvenda.png,
//                                                     for the hicolor theme
//   palvenda_render_icon cpp SVG OUTPUT_FILE SIZE...  a C++ source with the pixels of each size,
//                                                     the window's icon (app/AppIcon.cpp)
// Both hold the same pixels: the render, with straight (not premultiplied) alpha.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

QImage Render(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool WritePngs(QSvgRenderer& svg, const QString& folder, const std::vector<int>& sizes)
{
    const QDir out(folder);
    for (int size : sizes) {
        const QString dir = QString::number(size);
        const QString file = out.filePath(dir + QStringLiteral("/nl.palvenda.Palvenda.png"));
        if (!out.mkpath(dir) || !Render(svg, size).save(file, "PNG")) {
            std::fprintf(stderr, "palvenda_render_icon: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

// The declarations match the ones in app/AppIcon.cpp.
bool WriteSource(QSvgRenderer& svg, const QString& svgPath, const QString& file, const std::vector<int>& sizes)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "palvenda_render_icon: cannot write %s\n", qPrintable(file));
        return false;
    }
    QTextStream s(&out);
    s << "// Written by palvenda_render_icon from " << QFileInfo(svgPath).fileName() << "; do not edit.\n"
      << "#include <cstdint>\n\n"
      << "struct AppIconPixels {\n    int size;\n    const std::uint32_t* argb;\n};\n\n"
      << "namespace {\n";
    for (int size : sizes) {
        const QImage image = Render(svg, size);
        s << "constexpr std::uint32_t kArgb" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            s << "\n   ";
            for (int x = 0; x < size; ++x)
                s << " 0x" << QString::number(image.pixel(x, y), 16).rightJustified(8, u'0') << ',';
        }
        s << "\n};\n";
    }
    s << "}  // namespace\n\nextern const AppIconPixels kAppIconPixels[] = {";
    for (int size : sizes)
        s << "{" << size << ", kArgb" << size << "}, ";
    s << "};\nextern const int kAppIconSizes = " << sizes.size() << ";\n";
    s.flush();
    if (!out.commit()) {
        std::fprintf(stderr, "palvenda_render_icon: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc < 5 || (mode != u"png" && mode != u"cpp")) {
        std::fputs("usage: palvenda_render_icon png|cpp SVG OUTPUT SIZE...\n", stderr);
        return 2;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer svg(svgPath);
    if (!svg.isValid()) {
        std::fprintf(stderr, "palvenda_render_icon: cannot read %s\n", argv[2]);
        return 1;
    }
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "palvenda_render_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    const QString output = QString::fromLocal8Bit(argv[3]);
    const bool written = mode == u"png" ? WritePngs(svg, output, sizes) : WriteSource(svg, svgPath, output, sizes);
    return written ? 0 : 1;
}
