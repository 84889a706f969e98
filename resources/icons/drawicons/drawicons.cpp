// Draws every icon the widgets and the main window load from ":/icons/icons/...", in simple
// shapes of our own, and writes them as PNG (and one GIF) files into the folder given as the only
// argument. Run it again after changing a drawing and commit the files it writes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Output folder, set once by main before the first drawing. Both save and writeGif put it in front
// of the relative name they are given.
QString g_folder;

// These colours are shared across the icon sets below, so changing one here alters files in
// several of them. For a single icon, pass it a colour of its own instead.
const QColor kBlue(0x2a, 0x7f, 0xd4);
const QColor kDark(0x3c, 0x46, 0x50);
const QColor kLight(0xf0, 0xf4, 0xf8);
const QColor kGreen(0x3c, 0xb4, 0x4b);
const QColor kRed(0xd8, 0x3c, 0x32);
const QColor kOrange(0xf0, 0x96, 0x1e);

// A transparent image to draw on. A QImage made from a size and a format starts with undefined
// pixels, so without the fill the parts a drawing leaves untouched would hold garbage.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Writes one image below the output folder. The name may hold a subfolder, as
// "InsertRemovePanel/plus-icon.png" does, so the file's parent is created first. A failure is
// reported on stderr and the run goes on with the next icon.
void save(const QImage &image, const QString &name)
{
    const QString path = g_folder + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The format is named here rather than taken from the suffix, so the spelling of a name such
    // as "Logo.PNG" has no say in it.
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// One icon of size w x h drawn by paint on an antialiased painter.
void draw(const QString &name, int w, int h, const std::function<void(QPainter &)> &paint)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // Ends the painting before the image is handed on, so the saved pixels are the finished ones
    // and no painter is still active on the image.
    p.end();
    save(image, name);
}

// The round-ended pen of the line drawings. Its caps reach half the width beyond each end point,
// which counts when a line comes near the icon's edge, and they turn a single drawPoint into a
// round dot, as the exclamation and warning icons need.
QPen pen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A small lamp. The gradient's centre (6, 5) lies up and left of the disc's centre (8, 8), which
// gives the lit spot. The disc ends at 14.5 and half the outline adds 0.5, so one pixel stays free
// all round.
void led(const QString &name, const QColor &color)
{
    draw(name, 16, 16, [&](QPainter &p) {
        QRadialGradient g(QPointF(6, 5), 9);
        g.setColorAt(0, color.lighter(170));
        g.setColorAt(1, color.darker(115));
        p.setPen(QPen(color.darker(160), 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    });
}

// Eight dots on a circle; the one at head is the brightest and the others fade behind it.
void spinnerDots(QPainter &p, QPointF centre, qreal radius, qreal dot, int head, const QColor &color)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        // Steps by which dot i trails the head. Adding 8 keeps the left side of % from going
        // negative: with head 0, dot 7 is 1 behind and dot 1 is 7 behind.
        const int behind = (head - i + 8) % 8;
        QColor c = color;
        // Opacity falls from 1.0 at the head to 1 - 7 * 0.11 = 0.23 at the last dot, so it stays
        // above zero and the whole ring can be seen.
        c.setAlphaF(1.0 - behind * 0.11);
        p.setBrush(c);
        // Starts at the top of the ring. As y grows downwards, a growing angle runs clockwise, and
        // so does the head when it counts up.
        const qreal angle = -M_PI / 2 + i * M_PI / 4;
        const qreal size = dot * (1.0 - behind * 0.05);
        p.drawEllipse(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)), size, size);
    }
}

// The eight steps of the blue spinner stacked in one tall image, to be shown one square at a time.
void loadingStrip()
{
    // Eight squares of 33 pixels make the height of 264, and square i is centred at y = 16.5 + 33
    // * i, so the last is at 247.5. A dot reaches at most 11 + 3 = 14 from its centre, inside the
    // 16.5 available, so nothing spills into a neighbouring square. Size, step and count must
    // change together.
    draw(QStringLiteral("loading-blue.png"), 33, 264, [](QPainter &p) {
        for (int i = 0; i < 8; ++i)
            spinnerDots(p, QPointF(16.5, 16.5 + 33 * i), 11, 3, i, kBlue);
    });
}

// GIF with a 16-colour palette (index 0 transparent), every frame full size, endless loop. The
// compressor sends only literal codes and a clear code every 12 of them, so the code width never
// grows past 5 bits: bigger than needed, but short and plainly correct.
void writeGif(const QString &name, const QList<QImage> &frames, int delayCs, const QList<QColor> &palette)
{
    // The first frame sets the size for the whole file, so the list must not be empty, and the
    // pixel loops below expect the other frames to be just as large.
    const int w = frames.first().width();
    const int h = frames.first().height();
    QByteArray out("GIF89a");
    // GIF stores its 16-bit numbers with the low byte first: 264 would go out as 8 and then 1.
    auto u16 = [&out](int v) {
        out.append(char(v & 0xff));
        out.append(char((v >> 8) & 0xff));
    };
    u16(w);
    u16(h);
    out.append(char(0xF3)); // global colour table of 16 entries
    // The two zero bytes complete the screen header: the background colour index, then no pixel
    // aspect ratio.
    out.append(char(0));
    out.append(char(0));
    // The header has promised 16 entries, so 16 triples must follow whatever the palette's size,
    // and a short one is filled up with black. The palette may hold 16 colours at most, because
    // codes 16 and 17 have a meaning of their own in the pixel data.
    for (int i = 0; i < 16; ++i) {
        const QColor c = i < palette.size() ? palette.at(i) : QColor(Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    // The length is given because the block contains zero bytes, at which a plain C string would
    // end: 3 bytes of introducer, 11 of name and 5 of data make 19. The loop count of 0 in it
    // means endless.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    for (const QImage &frame : frames) {
        // The palette's colours are plain ones, so the premultiplied pixels of the canvas are
        // converted before the two are compared.
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        // Clearing between frames matters because the frames have transparent parts. A dot shrinks
        // as the head moves on, and without the clearing its larger form from the frame before
        // would still show around it.
        out.append("\x21\xF9\x04\x09", 4); // restore to background, index 0 transparent
        u16(delayCs);
        out.append(char(0));
        out.append(char(0));
        // Starts the image block: position 0, 0, the full size, then a zero byte that says there
        // is no palette of its own and no interlacing, so rows follow from top to bottom.
        out.append(char(0x2C));
        u16(0);
        u16(0);
        u16(w);
        u16(h);
        out.append(char(0));

        // Four bits cover the 16 palette indexes. The codes after them are clear = 16 and end =
        // 17, which need a fifth bit, so codes are written minCodeSize + 1 = 5 bits wide.
        const int minCodeSize = 4;
        const int clear = 1 << minCodeSize;
        const int end = clear + 1;
        QByteArray data;
        // Bits waiting to become bytes. At most 7 are left over after a call of put, and 5 more
        // make 12, so the 32-bit store cannot overflow.
        quint32 bits = 0;
        int bitCount = 0;
        // Packs codes with the lowest bits first, as GIF wants them. The opening clear code 16
        // leaves 5 bits waiting. An index 0 after it makes 10 bits, so the byte 0x10 goes out and
        // 2 bits wait for the next code.
        auto put = [&](int code) {
            bits |= quint32(code) << bitCount;
            bitCount += minCodeSize + 1;
            while (bitCount >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        int sinceClear = 0;
        // The data opens with a clear code, so that a decoder begins each frame with an empty
        // table.
        put(clear);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb px = argb.pixel(x, y);
                int index = 0;
                // GIF knows no partial transparency. Pixels less than half opaque keep index 0,
                // the transparent one, and the rest are treated as solid.
                if (qAlpha(px) >= 128) {
                    // Larger than the greatest possible distance, 3 * 255 * 255 = 195075, so the
                    // first colour compared is taken in any case.
                    int best = 1 << 30;
                    // The search for the nearest colour skips index 0, or a solid pixel could be
                    // matched to the transparent entry and become a hole.
                    for (int i = 1; i < palette.size(); ++i) {
                        const QColor c = palette.at(i);
                        const int d = (c.red() - qRed(px)) * (c.red() - qRed(px))
                            + (c.green() - qGreen(px)) * (c.green() - qGreen(px))
                            + (c.blue() - qBlue(px)) * (c.blue() - qBlue(px));
                        // Strictly less, so of two equally near colours the one earlier in the
                        // palette wins.
                        if (d < best) {
                            best = d;
                            index = i;
                        }
                    }
                }
                // A decoder adds a table entry for each literal after the first one following a
                // clear, although the codes here don't use those entries. Twelve literals fill
                // entries 18 to 28. The width would go to 6 bits once entry 31 is filled, and put
                // would then be out of step with the decoder, so the limit must stay low.
                if (sinceClear == 12) {
                    put(clear);
                    sinceClear = 0;
                }
                put(index);
                ++sinceClear;
            }
        }
        put(end);
        // Sends the last 1 to 7 bits as a byte of their own, with zeros above them. Without it the
        // end code could be cut off.
        if (bitCount > 0)
            data.append(char(bits & 0xff));

        out.append(char(minCodeSize));
        // The data is sent in blocks that start with their length in one byte, hence at most 255
        // bytes each: 600 bytes go out as 255, 255 and 90.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        // A block of length zero closes the frame's data; the next frame or the final 0x3B follows
        // it.
        out.append(char(0));
    }
    out.append(char(0x3B));

    // Unlike save, no folder is created here. The name must be a plain file name, and main has to
    // have made the output folder before. Comparing the written size with the whole also catches a
    // partial write.
    QFile file(g_folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

// A ring of eight dots whose bright head goes round, drawn without antialiasing so that the
// palette holds; scale 1 is 48 px.
void dotsGif(const QString &name, qreal scale, qreal saturation, qreal value, qreal valueStep)
{
    // The first entry only holds the place of the transparent index 0. The eight shades follow
    // from brightest to darkest, so a dot that is n behind the head uses entry n + 1.
    QList<QColor> palette{Qt::transparent};
    // The value of the last shade, value - 7 * valueStep, must not fall below 0. The two callers
    // end at 1.0 - 0.63 = 0.37 and 0.6 - 0.35 = 0.25.
    for (int i = 0; i < 8; ++i)
        palette.append(QColor::fromHsvF(0.58, saturation, value - i * valueStep));
    QList<QImage> frames;
    const int side = qRound(48 * scale);
    // One frame for each place of the head, so the last frame leads back into the first and the
    // loop has no jump.
    for (int head = 0; head < 8; ++head) {
        QImage image = canvas(side, side);
        QPainter p(&image);
        for (int i = 0; i < 8; ++i) {
            const int behind = (head - i + 8) % 8;
            p.setPen(Qt::NoPen);
            p.setBrush(palette.at(1 + behind));
            const qreal angle = -M_PI / 2 + i * M_PI / 4;
            // The dot radius shrinks from 5.0 to 2.2, before scaling. The head reaches 16 + 5 = 21
            // from the middle, within the 24 of half a side. All three grow with scale, so this
            // holds for other scales as well.
            const qreal size = (5.0 - behind * 0.4) * scale;
            p.drawEllipse(QPointF(side / 2.0 + 16 * scale * std::cos(angle), side / 2.0 + 16 * scale * std::sin(angle)),
                          size, size);
        }
        p.end();
        frames.append(image);
    }
    // The delay is in hundredths of a second, so eight frames of 10 make a full turn in 0.8
    // seconds.
    writeGif(name, frames, 10, palette);
}

void loaderGif()
{
    // Light dots for the dark light box.
    dotsGif(QStringLiteral("loader.gif"), 1.0, 0.35, 1.0, 0.09);
}

// The program's mark: a "Z" of three strokes under a small beam, in a w x w square at origin.
void mark(QPainter &p, QPointF origin, qreal w, const QColor &stroke)
{
    // The margin on all sides, from which the strokes are placed. For w = 120 it is 26.4: the top
    // of the letter is at 36, its bottom at 93.6, and the beam lies above at 19.2.
    const qreal m = w * 0.22;
    // The three strokes form one path so that the pen's round joins are used at both corners.
    QPainterPath z;
    z.moveTo(origin + QPointF(m, m + w * 0.08));
    z.lineTo(origin + QPointF(w - m, m + w * 0.08));
    z.lineTo(origin + QPointF(m, w - m));
    z.lineTo(origin + QPointF(w - m, w - m));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(stroke, w * 0.11));
    p.drawPath(z);
    p.setPen(pen(stroke, w * 0.05));
    // The beam ends at 0.55 of the width, short of the letter's right edge, and its pen is less
    // than half as thick.
    p.drawLine(origin + QPointF(m, m - w * 0.06), origin + QPointF(w * 0.55, m - w * 0.06));
}

void appIcon()
{
    draw(QStringLiteral("icon.png"), 128, 128, [](QPainter &p) {
        QLinearGradient g(0, 0, 0, 128);
        g.setColorAt(0, kBlue.lighter(130));
        g.setColorAt(1, kBlue.darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
        // The origin and the width repeat the tile's rectangle, a square of 120 at (4, 4). Move or
        // resize one and the other has to follow, or the mark sits off centre.
        mark(p, QPointF(4, 4), 120, Qt::white);
    });
}

// The mark on its tile and the product name; the big logos of the login dialog are wider and
// write the name larger.
void logo(const QString &name, const QColor &text, const QColor &accent, int width = 150, int fontPixels = 20)
{
    // The height is fixed at 36 and the name starts at x = 40 on the baseline y = 26, so only
    // width and font size vary. A larger font needs a larger width, because what passes the right
    // edge is cut off: the default leaves 110 pixels for the name.
    draw(name, width, 36, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRoundedRect(QRectF(1, 2, 32, 32), 7, 7);
        mark(p, QPointF(1, 2), 32, Qt::white);
        // If this font is not installed, Qt takes another one, and the name changes its shape and
        // width. Look at the logos after running the tool on a different machine.
        QFont font(QStringLiteral("DejaVu Sans"));
        // Sized in pixels rather than points, so the result doesn't depend on the resolution of
        // the screen.
        font.setPixelSize(fontPixels);
        font.setBold(true);
        QPainterPath word;
        word.addText(QPointF(40, 26), font, QStringLiteral("ZeloDesk"));
        // The fill has to be set again, since mark leaves the painter without a brush.
        p.setBrush(text);
        p.drawPath(word);
    });
}

// A round badge with a symbol, for the tool bar and the message boxes.
void badge(const QString &name, int size, const QColor &fill, const std::function<void(QPainter &, qreal)> &symbol)
{
    // The disc is drawn first, one pixel in from the edge, and the symbol over it. The symbol is
    // called with the size, so that it can place itself in fractions of it, and with no pen set,
    // so it must choose its own.
    draw(name, size, size, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
        symbol(p, size);
    });
}

// Two crossing strokes from 0.3 to 0.7 of the side. At 24 pixels that is 7.2 to 16.8, and the
// round caps add half the pen's width at each end.
void plus(QPainter &p, qreal s, const QColor &color, qreal width)
{
    p.setPen(pen(color, width));
    p.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
    p.drawLine(QPointF(s / 2, s * 0.3), QPointF(s / 2, s * 0.7));
}

void minus(QPainter &p, qreal s, const QColor &color, qreal width)
{
    p.setPen(pen(color, width));
    p.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
}

void gear(QPainter &p, QPointF c, qreal r, const QColor &color)
{
    QPainterPath teeth;
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        // Each tooth is built upright above the origin, from r out to r / 2, and mapped into
        // place. The transform turns it about the origin first and then moves it to c; the other
        // way round would swing it around the image's corner.
        QPainterPath tooth;
        tooth.addRect(QRectF(-r * 0.18, -r, r * 0.36, r * 0.5));
        teeth.addPath(QTransform().translate(c.x(), c.y()).rotateRadians(a).map(tooth));
    }
    QPainterPath body;
    // The body's radius of 0.72 r covers the inner ends of the teeth at 0.5 r, so that uniting
    // them gives one closed outline without gaps.
    body.addEllipse(c, r * 0.72, r * 0.72);
    QPainterPath hole;
    hole.addEllipse(c, r * 0.3, r * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The hole is cut out of the shape instead of being painted over it, so the button's own
    // background shows through.
    p.drawPath(teeth.united(body).subtracted(hole));
}

// A tray with an arrow leaving (out) or entering it.
void trayArrow(QPainter &p, qreal s, bool out, const QColor &color)
{
    p.setPen(pen(color, s * 0.09));
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(s * 0.15, s * 0.6);
    tray.lineTo(s * 0.15, s * 0.85);
    tray.lineTo(s * 0.85, s * 0.85);
    tray.lineTo(s * 0.85, s * 0.6);
    p.drawPath(tray);
    p.drawLine(QPointF(s / 2, s * 0.12), QPointF(s / 2, s * 0.65));
    // The tip is at the upper end of the shaft for an arrow going out and at the lower end for one
    // coming in.
    const qreal tip = out ? s * 0.12 : s * 0.65;
    // The head's strokes run back along the shaft. As y grows downwards, that is down from an
    // upper tip and up from a lower one. For s = 16 they go from 1.92 to 4.8 when leaving and from
    // 10.4 to 7.52 when entering.
    const qreal dir = out ? 1 : -1;
    p.drawLine(QPointF(s / 2, tip), QPointF(s * 0.32, tip + dir * s * 0.18));
    p.drawLine(QPointF(s / 2, tip), QPointF(s * 0.68, tip + dir * s * 0.18));
}

// An arrow placed by its tip, with the shaft running len downwards. The head spreads 0.4 of len to
// either side, so a length of 20 takes 16 pixels across, plus the pen.
void upArrow(QPainter &p, QPointF top, qreal len, qreal width, const QColor &color)
{
    p.setPen(pen(color, width));
    p.drawLine(top, top + QPointF(0, len));
    p.drawLine(top, top + QPointF(-len * 0.4, len * 0.4));
    p.drawLine(top, top + QPointF(len * 0.4, len * 0.4));
}

// The two outer ellipses and the rectangle all end at 0.76 of the side, which gives the flat
// underside. When moving one of them, keep that sum of top and height.
void cloud(QPainter &p, qreal s, const QColor &color)
{
    QPainterPath c;
    c.addEllipse(QRectF(s * 0.08, s * 0.38, s * 0.4, s * 0.38));
    c.addEllipse(QRectF(s * 0.28, s * 0.2, s * 0.45, s * 0.45));
    c.addEllipse(QRectF(s * 0.55, s * 0.4, s * 0.38, s * 0.36));
    c.addRect(QRectF(s * 0.26, s * 0.5, s * 0.5, s * 0.26));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(c.simplified());
}

// Angle 0 points down, and positive angles turn clockwise: 90 points left, 180 up and -90 right.
// The strokes are given around (0, 0).
void chevron(const QString &name, int size, qreal angleDeg, const QColor &color)
{
    draw(name, size, size, [&](QPainter &p) {
        // The origin goes to the middle before the rotation, so the chevron turns in place at any
        // angle.
        p.translate(size / 2.0, size / 2.0);
        p.rotate(angleDeg);
        p.setPen(pen(color, size * 0.14));
        p.drawLine(QPointF(-size * 0.25, -size * 0.12), QPointF(0, size * 0.14));
        p.drawLine(QPointF(0, size * 0.14), QPointF(size * 0.25, -size * 0.12));
    });
}

// The general set, drawn through the helpers above. The name passed with a drawing is the path of
// the file below the output folder, so changing a name here leaves the old file lying there and
// writes a new one.
void allIcons()
{
    led(QStringLiteral("led_green.png"), kGreen);
    led(QStringLiteral("led_orange.png"), kOrange);
    led(QStringLiteral("led_red.png"), kRed);
    led(QStringLiteral("led_gray.png"), QColor(0x9a, 0x9a, 0x9a));

    loadingStrip();
    loaderGif();
    appIcon();
    logo(QStringLiteral("Logo.PNG"), kDark, kBlue);
    logo(QStringLiteral("Logo_White.png"), Qt::white, kBlue);
    logo(QStringLiteral("Logo_CN.png"), kDark, kRed);
    logo(QStringLiteral("Logo_CN_White.png"), Qt::white, kRed);

    draw(QStringLiteral("Device-Discovery.png"), 24, 24, [](QPainter &p) {
        p.setPen(pen(kLight, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 8, 14, 10), 1.5, 1.5);
        p.drawLine(QPointF(6, 21), QPointF(12, 21));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // 0 and 90 * 16 give the upper right quarter. Both arcs are centred on (17, 7).
        p.drawArc(QRectF(12, 2, 10, 10), 0, 90 * 16);
        p.drawArc(QRectF(15, 5, 4, 4), 0, 90 * 16);
    });
    draw(QStringLiteral("ZP-Live-Hubs.png"), 24, 24, [](QPainter &p) {
        const QPointF a(12, 5), b(5, 18), c(19, 18);
        p.setPen(pen(kLight, 1.6));
        p.drawLine(a, b);
        p.drawLine(a, c);
        p.drawLine(b, c);
        // The discs come after the lines, so that they cover the line ends meeting in each corner.
        p.setPen(Qt::NoPen);
        p.setBrush(kLight);
        for (const QPointF &pt : {a, b, c})
            p.drawEllipse(pt, 3.2, 3.2);
    });
    badge(QStringLiteral("add_2.png"), 24, kGreen, [](QPainter &p, qreal s) { plus(p, s, Qt::white, 2.4); });
    draw(QStringLiteral("add_3.png"), 16, 16, [](QPainter &p) { plus(p, 16, kDark, 2.2); });
    draw(QStringLiteral("announcement.png"), 24, 24, [](QPainter &p) {
        QPainterPath horn;
        horn.moveTo(4, 9);
        horn.lineTo(9, 9);
        horn.lineTo(18, 4);
        horn.lineTo(18, 20);
        horn.lineTo(9, 15);
        horn.lineTo(4, 15);
        horn.closeSubpath();
        p.setPen(pen(kLight, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(horn);
        p.drawLine(QPointF(7, 15), QPointF(9, 21));
        p.drawLine(QPointF(21, 10), QPointF(21, 14));
    });
    chevron(QStringLiteral("arrow-left.png"), 16, 90, kDark);
    chevron(QStringLiteral("arrow-left2.png"), 16, 90, kLight);
    chevron(QStringLiteral("arrow_down2.png"), 16, 0, kLight);
    chevron(QStringLiteral("arrow_down3.png"), 12, 0, kDark);
    chevron(QStringLiteral("arrow_donw4.png"), 14, 0, kDark);
    draw(QStringLiteral("data.png"), 32, 24, [](QPainter &p) {
        p.setPen(QPen(kDark, 1));
        p.setBrush(kLight);
        p.drawRect(QRectF(1.5, 1.5, 29, 21));
        p.setBrush(kBlue);
        p.drawRect(QRectF(1.5, 1.5, 29, 6));
        // Draws two row lines, at 12.5 and 17.5; the next one, 22.5, would fall on the frame. A
        // line one pixel wide at a half coordinate fills exactly one pixel row and stays sharp.
        for (qreal y = 12.5; y < 22; y += 5)
            p.drawLine(QPointF(2, y), QPointF(30, y));
    });
    badge(QStringLiteral("exclamation.png"), 24, kOrange, [](QPainter &p, qreal s) {
        p.setPen(pen(Qt::white, s * 0.12));
        p.drawLine(QPointF(s / 2, s * 0.25), QPointF(s / 2, s * 0.56));
        // A point drawn with the round pen is a dot as wide as the pen, here 24 * 0.12 = 2.88
        // pixels.
        p.drawPoint(QPointF(s / 2, s * 0.75));
    });
    draw(QStringLiteral("warning.png"), 24, 24, [](QPainter &p) {
        QPainterPath t;
        t.moveTo(12, 2);
        t.lineTo(23, 21.5);
        t.lineTo(1, 21.5);
        t.closeSubpath();
        p.setPen(pen(kOrange.darker(120), 1.5));
        p.setBrush(kOrange);
        p.drawPath(t);
        p.setPen(pen(Qt::white, 2.6));
        p.drawLine(QPointF(12, 8.5), QPointF(12, 14));
        p.drawPoint(QPointF(12, 18));
    });
    draw(QStringLiteral("export.png"), 16, 16, [](QPainter &p) { trayArrow(p, 16, true, kDark); });
    draw(QStringLiteral("import.png"), 16, 16, [](QPainter &p) { trayArrow(p, 16, false, kDark); });
    draw(QStringLiteral("icon_trash_grey.png"), 16, 16, [](QPainter &p) {
        const QColor grey(0xb4, 0xb4, 0xb4);
        p.setPen(pen(grey, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(2.5, 4), QPointF(13.5, 4));
        p.drawLine(QPointF(6, 2), QPointF(10, 2));
        p.drawRoundedRect(QRectF(4, 5.5, 8, 9), 1, 1);
        p.drawLine(QPointF(6.7, 8), QPointF(6.7, 12));
        p.drawLine(QPointF(9.3, 8), QPointF(9.3, 12));
    });
    badge(QStringLiteral("no.png"), 16, kRed, [](QPainter &p, qreal s) {
        p.setPen(pen(Qt::white, 2));
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    });
    draw(QStringLiteral("preferences.png"), 24, 24, [](QPainter &p) { gear(p, QPointF(12, 12), 10, kLight); });
    draw(QStringLiteral("settings_2.png"), 16, 16, [](QPainter &p) { gear(p, QPointF(8, 8), 6.5, QColor(0xcd, 0xd8, 0xdc)); });
    draw(QStringLiteral("search.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kDark, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    });

    // The firmware button: a chip with an arrow, and four frames of the arrow rising.
    auto chipWithArrow = [](qreal rise) {
        // The inner function keeps its own copy of rise, because it is used after the outer call
        // has returned.
        return [rise](QPainter &p) {
            p.setPen(pen(kLight, 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
            // Keeps the arrow inside the chip's frame. In the fourth frame the rise is 8 and the
            // tip lies at 7 - 8 + 4 = 3, above the clip's edge at 4, so the arrow seems to pass
            // out of view.
            p.setClipRect(QRectF(4, 4, 16, 16));
            upArrow(p, QPointF(12, 7 - rise + 4), 10, 2.2, kLight);
        };
    };
    // The still icon has the same rise as the second frame of the animation, 2 * 2.0, so both show
    // the same picture.
    draw(QStringLiteral("upgrade2.png"), 24, 24, chipWithArrow(4));
    for (int i = 1; i <= 4; ++i)
        draw(QStringLiteral("upgrade2-%1.png").arg(i), 24, 24, chipWithArrow(i * 2.0));

    for (int i = 1; i <= 2; ++i) {
        draw(QStringLiteral("upload_%1.png").arg(i), 24, 24, [i](QPainter &p) {
            cloud(p, 24, kLight);
            // The second picture has the arrow 3 pixels higher, and swapping the two makes it move
            // up.
            upArrow(p, QPointF(12, i == 1 ? 10 : 7), 8, 2.2, kBlue);
        });
    }
    draw(QStringLiteral("checked.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kBlue, 2.2));
        p.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
        p.drawLine(QPointF(6.5, 12), QPointF(13, 4));
    });
    // An empty transparent picture of the usual 16 pixels. There is nothing to paint, so the
    // canvas is saved directly.
    save(canvas(16, 16), QStringLiteral("dummy.png"));

    // The shade is a brightness in percent: 100 leaves the colour as it is, 125 lights it up and
    // 80 dims it. The empty state gives the plain file name, "plus-icon.png".
    const struct { const char *state; int shade; } states[] = {{"", 100}, {"-hover", 125}, {"-pressed", 80}};
    for (const auto &st : states) {
        // QColor's darker takes a divisor in percent, not a brightness, so the shade is inverted:
        // 80 becomes 100 * 100 / 80 = 125, which divides the brightness by 1.25 and leaves 80
        // percent of it.
        const auto shade = [&st](const QColor &c) { return st.shade >= 100 ? c.lighter(st.shade) : c.darker(100 * 100 / st.shade); };
        badge(QStringLiteral("InsertRemovePanel/plus-icon%1.png").arg(QLatin1String(st.state)), 16, shade(kGreen),
              [](QPainter &p, qreal s) { plus(p, s, Qt::white, 2); });
        badge(QStringLiteral("InsertRemovePanel/minus-icon%1.png").arg(QLatin1String(st.state)), 16, shade(kRed),
              [](QPainter &p, qreal s) { minus(p, s, Qt::white, 2); });
    }
}

// The start-up login dialog: its face (a card with a dark top strip and a band with the
// mark on the left), the big logos, the exit corner and the auto-login box.
void loginIcons()
{
    draw(QStringLiteral("ZDK-login-page_background.png"), 450, 312, [](QPainter &p) {
        const QRectF card(0.5, 0.5, 449, 311);
        QPainterPath shape;
        shape.addRoundedRect(card, 10, 10);
        // The fills below are plain rectangles, and the clip gives them the card's rounded
        // corners. Outside it the picture stays transparent.
        p.setClipPath(shape);
        p.fillRect(card, kLight);
        QLinearGradient strip(0, 0, 0, 40);
        strip.setColorAt(0, kDark.lighter(125));
        strip.setColorAt(1, kDark);
        p.fillRect(QRectF(0, 0, 450, 40), strip);
        QLinearGradient band(0, 40, 0, 312);
        band.setColorAt(0, kBlue);
        band.setColorAt(1, kBlue.darker(140));
        p.fillRect(QRectF(0, 40, 150, 272), band);
        // The band is 150 wide and the mark 80, so starting at x = 35 leaves 35 on either side.
        mark(p, QPointF(35, 140), 80, Qt::white);
        // The clip must go before the outline is drawn. The pen lies astride the card's edge, and
        // its outer half would otherwise be cut away.
        p.setClipping(false);
        p.setPen(QPen(kDark.darker(120), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    });
    // The logo's height and baseline stay the same here. Only the width and the font grow, so the
    // larger name needs the wider picture.
    logo(QStringLiteral("Logo_Big.png"), kDark, kBlue, 211, 26);
    logo(QStringLiteral("Logo_CN_Big.png"), kDark, kRed, 166, 20);
    // Both states have the same size and the same centre, (34, 28), so exchanging the pictures
    // doesn't shift the cross. A transparent disc paints nothing and leaves just the cross.
    const auto exitCorner = [](const QString &name, const QColor &cross, const QColor &disc) {
        draw(name, 62, 57, [&](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(disc);
            p.drawEllipse(QPointF(34, 28), 14, 14);
            p.setPen(pen(cross, 2.6));
            p.drawLine(QPointF(28, 22), QPointF(40, 34));
            p.drawLine(QPointF(40, 22), QPointF(28, 34));
        });
    };
    exitCorner(QStringLiteral("Exit_Default.png"), kLight, Qt::transparent);
    exitCorner(QStringLiteral("Exit_Light.png"), Qt::white, kRed);
    const auto autoLoginBox = [](const QString &name, bool ticked) {
        draw(name, 18, 18, [ticked](QPainter &p) {
            p.setPen(QPen(kDark, 1.2));
            p.setBrush(ticked ? kBlue : Qt::white);
            p.drawRoundedRect(QRectF(1.5, 1.5, 15, 15), 3, 3);
            if (ticked) {
                p.setPen(pen(Qt::white, 2));
                p.drawLine(QPointF(4.5, 9.5), QPointF(7.5, 12.5));
                p.drawLine(QPointF(7.5, 12.5), QPointF(13.5, 5.5));
            }
        });
    };
    autoLoginBox(QStringLiteral("Automatic-Login.png"), false);
    autoLoginBox(QStringLiteral("Automatic-Login_on.png"), true);
    chevron(QStringLiteral("arrow-down.png"), 14, 0, kDark);
}

// The home-screen editor's buttons and section indicators.
void contentIcons()
{
    // Two arrows in opposite directions, one above the other. The heads are two strokes each,
    // meeting at the end of the shaft.
    draw(QStringLiteral("transfer.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.drawLine(QPointF(2, 5), QPointF(13, 5));
        p.drawLine(QPointF(10, 2), QPointF(13, 5));
        p.drawLine(QPointF(10, 8), QPointF(13, 5));
        p.drawLine(QPointF(14, 11), QPointF(3, 11));
        p.drawLine(QPointF(6, 8), QPointF(3, 11));
        p.drawLine(QPointF(6, 14), QPointF(3, 11));
    });
    draw(QStringLiteral("add.png"), 16, 16, [](QPainter &p) { plus(p, 16, kLight, 2.2); });
    draw(QStringLiteral("reset.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 100 degrees and runs for 290, to 30 degrees, leaving a gap of 70 just
        // right of the top. The arrow head sits at the arc's start, so changing the angles means
        // moving it too.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);
        p.drawLine(QPointF(7, 1.5), QPointF(8.5, 3));
        p.drawLine(QPointF(7, 4.5), QPointF(8.5, 3));
    });
    badge(QStringLiteral("delete_16x16.png"), 16, kRed, [](QPainter &p, qreal s) {
        p.setPen(pen(Qt::white, 2));
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    });
    // The same chevron in two positions: pointing down when expanded, and turned by -90 to point
    // right when collapsed.
    chevron(QStringLiteral("expanded_indicator.png"), 12, 0, kLight);
    chevron(QStringLiteral("collapsed_indicator.png"), 12, -90, kLight);
    // The signage playlist's previews of a video file and of a stream, and its back button.
    draw(QStringLiteral("video.png"), 48, 48, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 10, 40, 28), 4, 4);
        p.setBrush(Qt::white);
        const QPointF play[] = {{19, 17}, {19, 31}, {31, 24}};
        p.drawPolygon(play, 3);
    });
    draw(QStringLiteral("online_streaming.png"), 48, 48, [](QPainter &p) {
        p.setPen(pen(kBlue, 3));
        p.setBrush(Qt::NoBrush);
        // Waves of radius 8, 14 and 20 around the dot at (24, 30). Each spans 45 to 135 degrees,
        // so they open upwards, and the largest ends 10 pixels below the top.
        for (int r = 8; r <= 20; r += 6)
            p.drawArc(QRectF(24 - r, 30 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(24, 30), 3.5, 3.5);
    });
    chevron(QStringLiteral("back.png"), 16, 90, kLight);
    // The signage schedule's "Add": two arrows chasing each other round a circle.
    draw(QStringLiteral("sync.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.setBrush(Qt::NoBrush);
        // Two arcs of 140 degrees, from 20 and from 200, leave gaps of 40 degrees at the right and
        // the left. The arrow heads with their tips at (13.3, 8) and (2.7, 8) fill these.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 20 * 16, 140 * 16);
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 200 * 16, 140 * 16);
        p.drawLine(QPointF(13.2, 4.5), QPointF(13.3, 8));
        p.drawLine(QPointF(10, 7.2), QPointF(13.3, 8));
        p.drawLine(QPointF(2.8, 11.5), QPointF(2.7, 8));
        p.drawLine(QPointF(6, 8.8), QPointF(2.7, 8));
    });
}

// The self-update dialog's three steps: a newer version offered, downloading, downloaded.
void selfUpdateIcons()
{
    // The common disc of the three steps. It leaves the painter without a pen, so each step sets
    // its own before drawing the white symbol.
    const auto circle = [](QPainter &p, const QColor &fill) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(QRectF(2, 2, 36, 36));
    };
    draw(QStringLiteral("upgrade_1.png"), 40, 40, [&](QPainter &p) {
        circle(p, kBlue);
        upArrow(p, QPointF(20, 9), 20, 3.5, Qt::white);
    });
    draw(QStringLiteral("upgrade_2.png"), 40, 40, [&](QPainter &p) {
        circle(p, kOrange);
        p.setPen(pen(Qt::white, 3.5));
        p.drawLine(QPointF(20, 9), QPointF(20, 27));
        p.drawLine(QPointF(20, 27), QPointF(12, 19));
        p.drawLine(QPointF(20, 27), QPointF(28, 19));
        p.drawLine(QPointF(11, 31), QPointF(29, 31));
    });
    draw(QStringLiteral("upgrade_3.png"), 40, 40, [&](QPainter &p) {
        circle(p, kGreen);
        p.setPen(pen(Qt::white, 3.5));
        p.drawLine(QPointF(11, 21), QPointF(17.5, 27.5));
        p.drawLine(QPointF(17.5, 27.5), QPointF(29, 13));
    });
}

// The reporting-devices dialog: refresh, export and add buttons, its busy spinner on a light
// dialog, and the mark of a device already added.
void reportingIcons()
{
    draw(QStringLiteral("c_refresh.png"), 24, 24, [](QPainter &p) {
        p.setPen(pen(kDark, 2.2));
        p.setBrush(Qt::NoBrush);
        // Runs from 60 degrees for 280, which leaves 80 degrees open on the right. The two strokes
        // after it form the head at the arc's start.
        p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
        p.drawLine(QPointF(16, 2.5), QPointF(16.5, 6.5));
        p.drawLine(QPointF(12.5, 7), QPointF(16.5, 6.5));
    });
    draw(QStringLiteral("c_export.png"), 24, 24, [](QPainter &p) { trayArrow(p, 24, true, kDark); });
    badge(QStringLiteral("c_add.png"), 24, kGreen, [](QPainter &p, qreal s) { plus(p, s, Qt::white, 2.4); });
    draw(QStringLiteral("multiple_selection.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kGreen, 2.2));
        p.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
        p.drawLine(QPointF(6.5, 12), QPointF(13, 4.5));
    });
    // Half the scale makes the ring 24 pixels wide. The value starts at 0.6 instead of 1.0, so the
    // dots are dark enough to stand out on a light ground.
    dotsGif(QStringLiteral("loader2.gif"), 0.5, 0.6, 0.6, 0.05);
}

// A card with the waves of a reader: the RFID login mark.
void rfidMark(QPainter &p, const QColor &color)
{
    p.setPen(pen(color, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 5, 10, 8), 1.5, 1.5);
    // Two waves, of radius 2 and 5, around (12, 9), the middle of the card's right edge. They span
    // 60 degrees either way from three o'clock and so open away from the card. The coordinates are
    // fixed for an 18-pixel icon and don't scale.
    for (int r = 2; r <= 5; r += 3)
        p.drawArc(QRectF(12 - r, 9 - r, 2 * r, 2 * r), -60 * 16, 120 * 16);
}

// A person's head and shoulders: the hub's moderator mark.
void person(QPainter &p, qreal s, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(s / 2, s * 0.34), s * 0.17, s * 0.17);
    // The ellipse reaches down to 1.16 of the side, below the picture, but only its upper half is
    // drawn. The shoulders therefore end in a flat line at 0.86, or 25.8 for a side of 30.
    p.drawPie(QRectF(s * 0.2, s * 0.56, s * 0.6, s * 0.6), 0, 180 * 16);
}

// A screen with a wave going out of it: the hub's source mark and the screen role.
void screen(QPainter &p, qreal s, const QColor &frame, const QColor &wave)
{
    p.setPen(pen(frame, s / 12));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.12, s * 0.2, s * 0.76, s * 0.5), s / 16, s / 16);
    p.drawLine(QPointF(s * 0.35, s * 0.84), QPointF(s * 0.65, s * 0.84));
    // A transparent wave colour is how callers ask for the bare screen, as the disabled source
    // mark and the role animations do.
    if (wave.alpha() > 0) {
        p.setPen(pen(wave, s / 14));
        p.drawArc(QRectF(s * 0.34, s * 0.3, s * 0.32, s * 0.3), 30 * 16, 120 * 16);
    }
}

// The hub-session page: moderator and source marks, the start and stop of a session, the two
// four-frame role animations, the ok tick of menus, and the announcement editor's pictures.
void hubIcons()
{
    draw(QStringLiteral("zp_moderator.png"), 30, 30, [](QPainter &p) { person(p, 30, kBlue); });
    draw(QStringLiteral("zp_moderator_disable.png"), 30, 30, [](QPainter &p) { person(p, 30, QColor(0xb4, 0xb8, 0xbc)); });
    draw(QStringLiteral("zp_source.png"), 30, 30, [](QPainter &p) { screen(p, 30, kBlue, kGreen); });
    draw(QStringLiteral("zp_source_disable.png"), 30, 30,
         [](QPainter &p) { screen(p, 30, QColor(0xb4, 0xb8, 0xbc), Qt::transparent); });
    draw(QStringLiteral("start_normal.png"), 14, 14, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe6, 0xe7, 0xe8));
        QPainterPath path;
        path.moveTo(3, 1.5);
        path.lineTo(12.5, 7);
        path.lineTo(3, 12.5);
        path.closeSubpath();
        p.drawPath(path);
    });
    draw(QStringLiteral("stop_normal.png"), 12, 12, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe6, 0xe7, 0xe8));
        p.drawRoundedRect(QRectF(1.5, 1.5, 9, 9), 1.5, 1.5);
    });
    // Each frame lights one more bar of the signal, so the cycle reads as sending or receiving.
    const auto role = [](const QString &prefix, bool sending) {
        for (int frame = 1; frame <= 4; ++frame) {
            // Everything is copied into the painting function, including the frame number and the
            // direction.
            draw(QStringLiteral("%1_%2.png").arg(prefix).arg(frame), 60, 24, [=](QPainter &p) {
                screen(p, 24, Qt::white, Qt::transparent);
                for (int bar = 0; bar < 4; ++bar) {
                    // The order in which bars light up: from the left when sending, from the right
                    // when receiving. In frame 2 the bars 0 and 1 are lit when sending, and 3 and
                    // 2 when receiving.
                    const int lit = sending ? bar : 3 - bar;
                    QColor c = Qt::white;
                    c.setAlphaF(lit < frame ? 1.0 : 0.3);
                    p.setPen(Qt::NoPen);
                    p.setBrush(c);
                    // Top and height change by the same 3.5 per bar, so all bars stand on y = 20
                    // while they grow from 4 to 14.5. The last one ends at 28 + 24 + 5 = 57,
                    // inside the width of 60.
                    p.drawRoundedRect(QRectF(28 + bar * 8, 16 - bar * 3.5, 5, 4 + bar * 3.5), 1, 1);
                }
            });
        }
    };
    role(QStringLiteral("zp_screen"), true);
    role(QStringLiteral("zp_receiver"), false);
    draw(QStringLiteral("ok.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kGreen, 2.2));
        p.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
        p.drawLine(QPointF(6.5, 12), QPointF(13, 4.5));
    });
    // The checkerboard that stands for a fully transparent colour.
    draw(QStringLiteral("transparent.png"), 22, 16, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        for (int y = 0; y < 16; y += 4) {
            for (int x = 0; x < 22; x += 4) {
                // The sum of column and row decides the colour, so neighbours always differ. The
                // width of 22 is no multiple of 4, and the last column, at 20, is cut to half by
                // the picture's edge.
                p.setBrush(((x + y) / 4) % 2 ? QColor(0xcc, 0xcc, 0xcc) : Qt::white);
                p.drawRect(QRectF(x, y, 4, 4));
            }
        }
    });
    draw(QStringLiteral("edit_black.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(QColor(0x32, 0x32, 0x32), 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath pencil;
        pencil.moveTo(4, 14);
        pencil.lineTo(4.8, 10.8);
        pencil.lineTo(12, 3.6);
        pencil.lineTo(14.4, 6);
        pencil.lineTo(7.2, 13.2);
        pencil.closeSubpath();
        p.drawPath(pencil);
        p.drawLine(QPointF(10.6, 5), QPointF(13, 7.4));
    });
}

// The device settings page: its bar and row buttons, light drawings on the dark buttons.
void settingsIcons()
{
    draw(QStringLiteral("refresh_default.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3, 3, 12, 12), 60 * 16, 280 * 16);
        p.drawLine(QPointF(12, 1.5), QPointF(12.5, 5));
        p.drawLine(QPointF(9, 5.5), QPointF(12.5, 5));
    });
    draw(QStringLiteral("moderators.png"), 18, 18, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kLight);
        p.drawEllipse(QRectF(6, 2, 6, 6));
        p.drawRoundedRect(QRectF(3, 10, 12, 6), 3, 3);
        p.setBrush(kOrange);
        // Outer and inner corners of the star take turns, beginning at the top. The 10 in the call
        // below is the number of these points and must follow the array.
        const QPointF star[] = {{14, 1}, {15.2, 3.6}, {17.5, 3.8}, {15.6, 5.4}, {16.2, 8}, {14, 6.6}, {11.8, 8}, {12.4, 5.4}, {10.5, 3.8}, {12.8, 3.6}};
        p.drawPolygon(star, 10);
    });
    // The firmware page's "Done": an empty tick box, light on the dark button.
    draw(QStringLiteral("checkable_unchecked.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 3, 12, 12), 2, 2);
    });
    draw(QStringLiteral("upgrade.png"), 18, 18, [](QPainter &p) {
        upArrow(p, QPointF(9, 2), 11, 2, kLight);
        p.setPen(pen(kLight, 2));
        p.drawLine(QPointF(3, 16), QPointF(15, 16));
    });
    draw(QStringLiteral("clear_history.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2.5, 2.5, 13, 13));
        p.drawLine(QPointF(9, 5), QPointF(9, 9));
        p.drawLine(QPointF(9, 9), QPointF(12, 11));
        p.setPen(pen(kRed, 1.8));
        p.drawLine(QPointF(12, 12), QPointF(16.5, 16.5));
        p.drawLine(QPointF(16.5, 12), QPointF(12, 16.5));
    });
    const auto cross = [](QPainter &p) {
        p.setPen(pen(kLight, 2));
        p.drawLine(QPointF(4, 4), QPointF(14, 14));
        p.drawLine(QPointF(14, 4), QPointF(4, 14));
    };
    draw(QStringLiteral("remove.png"), 18, 18, cross);
    // The group entry's delete button: a small light cross on the button's dark face.
    draw(QStringLiteral("clear_small.png"), 12, 12, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.drawLine(QPointF(3, 3), QPointF(9, 9));
        p.drawLine(QPointF(9, 3), QPointF(3, 9));
    });
    draw(QStringLiteral("window_close.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kLight, 1.8));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
    // The same drawing serves both directions: false lets the arrow enter the tray for a download,
    // and the upload button further down passes true.
    draw(QStringLiteral("download.png"), 18, 18, [](QPainter &p) { trayArrow(p, 18, false, kLight); });
    draw(QStringLiteral("open.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath folder;
        folder.moveTo(2, 14.5);
        folder.lineTo(2, 4);
        folder.lineTo(7, 4);
        folder.lineTo(8.5, 5.5);
        folder.lineTo(15, 5.5);
        folder.lineTo(15, 14.5);
        folder.closeSubpath();
        p.drawPath(folder);
        p.drawLine(QPointF(2, 8), QPointF(15, 8));
    });
    draw(QStringLiteral("save.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.5, 2.5, 13, 13), 1.5, 1.5);
        p.drawRect(QRectF(5.5, 2.5, 7, 4.5));
        p.drawRect(QRectF(5, 10, 8, 5.5));
    });
    draw(QStringLiteral("remove_black.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kDark, 1.8));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
    draw(QStringLiteral("remove_list.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kDark, 1.4));
        // Three list lines, at 3.5, 7 and 10.5. They end at x = 9, so the red cross, which starts
        // at 10, has the lower right corner to itself.
        for (qreal y = 3.5; y < 12; y += 3.5)
            p.drawLine(QPointF(2, y), QPointF(9, y));
        p.setPen(pen(kRed, 1.6));
        p.drawLine(QPointF(10, 9), QPointF(14, 13));
        p.drawLine(QPointF(14, 9), QPointF(10, 13));
    });
    draw(QStringLiteral("load_from_device.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kDark, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 8), 1, 1);
        p.drawLine(QPointF(8, 9.5), QPointF(8, 15));
        p.drawLine(QPointF(5.5, 12.5), QPointF(8, 15));
        p.drawLine(QPointF(10.5, 12.5), QPointF(8, 15));
    });
    draw(QStringLiteral("connect.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.8));
        p.setBrush(Qt::NoBrush);
        // Radii 4, 8 and 12 around the dot at (9, 14). With 45 degrees to each side, even the
        // largest arc reaches only about 8.5 sideways and fits into the 18 pixels.
        for (int r = 4; r <= 12; r += 4)
            p.drawArc(QRectF(9 - r, 14 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kLight);
        p.drawEllipse(QPointF(9, 14), 1.8, 1.8);
    });
    draw(QStringLiteral("routing.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.drawLine(QPointF(4, 14), QPointF(9, 9));
        p.drawLine(QPointF(9, 9), QPointF(14, 14));
        p.drawLine(QPointF(9, 9), QPointF(9, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue.lighter(150));
        // The nodes are painted over the line ends, and the fourth one covers the junction in the
        // middle.
        for (const QPointF c : {QPointF(4, 14), QPointF(14, 14), QPointF(9, 4), QPointF(9, 9)})
            p.drawEllipse(c, 2.2, 2.2);
    });
    draw(QStringLiteral("edit.png"), 14, 16, [](QPainter &p) {
        p.setPen(pen(kLight, 2.2));
        p.drawLine(QPointF(3, 13), QPointF(11, 4));
        p.setPen(pen(kOrange, 2.2));
        p.drawLine(QPointF(11, 4), QPointF(12.5, 2.5));
    });
    // A padlock sized by s, with the shackle drawn first and the solid body after it.
    const auto lock = [](QPainter &p, qreal s, bool open) {
        p.setPen(pen(kLight, 1.6));
        p.setBrush(Qt::NoBrush);
        // An open lock is the same drawing with the shackle moved up, by 18 * 0.12 = 2.16 pixels
        // on the larger icons. The body stays in place, so switching between the two states moves
        // nothing else.
        const qreal lift = open ? s * 0.12 : 0;
        p.drawArc(QRectF(s * 0.3, s * 0.1 - lift, s * 0.4, s * 0.45), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kLight);
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.42, s * 0.6, s * 0.46), 2, 2);
    };
    draw(QStringLiteral("screen_lock_w.png"), 18, 18, [&](QPainter &p) { lock(p, 18, false); });
    // The screen-lock button shows the device's state: locked, or open with the shackle lifted.
    draw(QStringLiteral("lock.png"), 18, 18, [&](QPainter &p) { lock(p, 18, false); });
    draw(QStringLiteral("unlock.png"), 18, 18, [&](QPainter &p) { lock(p, 18, true); });
    draw(QStringLiteral("screen_lock_pw_w.png"), 16, 16, [&](QPainter &p) {
        lock(p, 16, false);
        p.setPen(Qt::NoPen);
        p.setBrush(kDark);
        // Three dots at x = 5.5, 8 and 10.5, centred on the body of a 16-pixel lock and painted
        // dark over its light fill.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(5.5 + i * 2.5, 10.5), 0.9, 0.9);
    });
    draw(QStringLiteral("web.png"), 16, 16, [](QPainter &p) {
        p.setPen(pen(kLight, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.drawEllipse(QRectF(5.5, 2, 5, 12));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
    });
    draw(QStringLiteral("upload_default.png"), 18, 18, [](QPainter &p) { trayArrow(p, 18, true, kLight); });
    draw(QStringLiteral("home_screen_config.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.setBrush(Qt::NoBrush);
        const QPointF house[] = {{3, 9}, {9, 3}, {15, 9}, {15, 15}, {3, 15}};
        p.drawPolygon(house, 5);
        // The door's lower edge is at 10.5 + 4.5 = 15, right on the base line of the house.
        p.drawRect(QRectF(7.5, 10.5, 3, 4.5));
    });
    draw(QStringLiteral("rfid_login.png"), 18, 18, [](QPainter &p) { rfidMark(p, kLight); });
    // The device rows' home-screen button and group operation: a house with a picture in it.
    draw(QStringLiteral("home_screen_bg.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kLight, 1.6));
        p.setBrush(Qt::NoBrush);
        const QPointF house[] = {{2, 9}, {9, 2}, {16, 9}, {16, 16}, {2, 16}};
        p.drawPolygon(house, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue.lighter(150));
        const QPointF hill[] = {{5, 14}, {8, 10.5}, {10, 12.5}, {11.5, 11}, {13, 14}};
        p.drawPolygon(hill, 5);
        p.setBrush(kOrange);
        p.drawEllipse(QPointF(12, 8.5), 1.3, 1.3);
    });
}

// The group actions menu: its sort and list-view titles and the arrow of the ascending sort.
void groupListIcons()
{
    chevron(QStringLiteral("arrow_up2.png"), 16, 180, kDark);
    draw(QStringLiteral("group_sort.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kDark, 1.5));
        // The bars grow from 4 to 9 pixels. The longest ends at x = 11, just before the arrow's
        // head, which begins at 11.5, so there is no room for a longer one.
        for (int bar = 0; bar < 3; ++bar)
            p.drawLine(QPointF(2, 4.5 + bar * 4.5), QPointF(6 + bar * 2.5, 4.5 + bar * 4.5));
        p.drawLine(QPointF(14, 3), QPointF(14, 15));
        p.drawLine(QPointF(11.5, 12.5), QPointF(14, 15));
        p.drawLine(QPointF(16.5, 12.5), QPointF(14, 15));
    });
    draw(QStringLiteral("list view.png"), 18, 18, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kDark);
        for (int row = 0; row < 3; ++row) {
            // The box and the bar of a row have different heights but the same middle: 3.5 + 1.25
            // and 4 + 0.75 are both 4.75. Changing one height means shifting its top by half the
            // difference.
            p.drawRect(QRectF(2, 3.5 + row * 4.5, 2.5, 2.5));
            p.drawRect(QRectF(6.5, 4 + row * 4.5, 9.5, 1.5));
        }
    });
}

// The grouped table's group operations: moderators, RFID login, sleep timer, blue-light filter.
void groupOperationIcons()
{
    draw(QStringLiteral("moderators_black.png"), 18, 18, [](QPainter &p) {
        person(p, 14, kDark);
        // Moves the origin, so that the second, slightly smaller figure stands to the lower right
        // of the first. Both have the same colour and run together into one shape where they
        // overlap.
        p.translate(5, 3);
        person(p, 13, kDark);
    });
    draw(QStringLiteral("rfid_login_black.png"), 18, 18, [](QPainter &p) { rfidMark(p, kDark); });
    draw(QStringLiteral("sleep_timer.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kDark, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(9, 9), 7, 7);
        p.drawLine(QPointF(9, 9), QPointF(9, 4.5));
        p.drawLine(QPointF(9, 9), QPointF(12, 10.5));
    });
    draw(QStringLiteral("visible.png"), 18, 18, [](QPainter &p) {
        p.setPen(pen(kDark, 1.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath eye;
        eye.moveTo(1.5, 9);
        // A quadratic curve gets halfway to its control point, so the lids pass through y = 5.25
        // and 12.75, and the pupil, from 6.5 to 11.5, fits between them.
        eye.quadTo(9, 1.5, 16.5, 9);
        eye.quadTo(9, 16.5, 1.5, 9);
        p.drawPath(eye);
        p.setBrush(kDark);
        p.drawEllipse(QPointF(9, 9), 2.5, 2.5);
    });
}

// The announcements page's Show and Hide: a panel with a text line on it, and the same panel
// blank and struck through, light for the dark buttons.
void announcementIcons()
{
    // Frame and stand are common to both states, so the two pictures differ only in what lies on
    // the panel.
    const auto panel = [](QPainter &p, bool showing) {
        p.setPen(pen(kLight, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 3, 15, 10), 1.5, 1.5);
        p.drawLine(QPointF(6, 16), QPointF(12, 16));
        if (showing) {
            p.setPen(pen(kOrange, 1.6));
            p.drawLine(QPointF(4.5, 6.5), QPointF(13.5, 6.5));
            p.drawLine(QPointF(4.5, 9.5), QPointF(10.5, 9.5));
        } else {
            p.setPen(pen(kRed, 1.6));
            // The stroke comes last and runs from below the panel to above it, so it crosses the
            // frame.
            p.drawLine(QPointF(3, 14.5), QPointF(15, 1.5));
        }
    };
    // Capturing panel by reference is enough, because draw calls the function before it returns.
    draw(QStringLiteral("announcement_show.png"), 18, 18, [&panel](QPainter &p) { panel(p, true); });
    draw(QStringLiteral("announcement_hide.png"), 18, 18, [&panel](QPainter &p) { panel(p, false); });
}

} // namespace

int main(int argc, char **argv)
{
    // Has to exist before the first drawing, since the logos need Qt's fonts. It also takes Qt's
    // own options, such as -platform, out of argc and argv, which is why the arguments are counted
    // afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawicons FOLDER\n");
        return 2;
    }
    // Must come before the icon sets, as they all write below this folder. The argument arrives in
    // the system's local encoding and is converted from it.
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);
    // The sets depend on nothing but the folder, so their order is free. They do share it, though:
    // a name used twice would make the later drawing replace the earlier one without a message.
    allIcons();
    loginIcons();
    contentIcons();
    selfUpdateIcons();
    reportingIcons();
    hubIcons();
    settingsIcons();
    groupListIcons();
    groupOperationIcons();
    announcementIcons();
    return 0;
}
