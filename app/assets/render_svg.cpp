// Draws one SVG picture into a PNG or JPEG file of a given size (make_artwork.sh).
// Usage: render_svg in.svg out.png|out.jpg width height [opaque]

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: render_svg in.svg out width height [opaque]\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) return 1;
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool jpeg = out.endsWith(QLatin1String(".jpg"));
    const bool opaque = jpeg || argc == 6;
    QImage image(QString::fromLatin1(argv[3]).toInt(), QString::fromLatin1(argv[4]).toInt(),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&painter);
    painter.end();
    return image.save(out, nullptr, jpeg ? 90 : -1) ? 0 : 1;
}
