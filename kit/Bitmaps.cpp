/*
 * Turns picture numbers into pixmaps drawn from SVG symbols. A Pair entry stands for its even
 * number and the odd number after it, a Sketch only for its own number. pixmap looks in the pixmap
 * cache first and otherwise renders: sketches fill the whole size, pairs get a bevel, raised for
 * odd and pressed for even, with the symbol inset. Each SVG file is parsed once into a renderer
 * kept for the rest of the run, and a number the table lacks gives a bare bevel.
 */
#include "kit/Bitmaps.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <map>
#include <memory>
#include <QSvgRenderer>
#include <array>
#include <cmath>

namespace Bitmaps {
namespace {

enum class Kind { Pair, Sketch };

struct Entry {
    int number;  // a pair's pressed (even) number, or the sketch's number
    Kind kind;
    // The file name under :/bitmaps/ without its .svg ending.
    const char* symbol;
};

// Every numbered picture of the program and the symbol it shows.
constexpr std::array Table{
    // Dialog buttons
    Entry{10, Kind::Pair, "ok"},
    Entry{12, Kind::Pair, "cancel"},
    Entry{14, Kind::Pair, "sysinfo"},
    Entry{16, Kind::Pair, "arrow-right"},
    Entry{18, Kind::Pair, "arrow-left"},
    Entry{20, Kind::Pair, "arrow-up"},
    Entry{22, Kind::Pair, "arrow-down"},
    // Paragraph alignment sketches
    Entry{24, Kind::Sketch, "align-center"},
    Entry{25, Kind::Sketch, "align-right"},
    Entry{26, Kind::Sketch, "align-left"},
    Entry{27, Kind::Sketch, "align-justify"},
    // HTML toolbar
    Entry{1100, Kind::Pair, "html-document"},
    Entry{1102, Kind::Pair, "html-body"},
    Entry{1104, Kind::Pair, "bold"},
    Entry{1106, Kind::Pair, "italic"},
    Entry{1108, Kind::Pair, "underline"},
    Entry{1110, Kind::Pair, "case"},
    Entry{1112, Kind::Pair, "center"},
    Entry{1114, Kind::Pair, "fixed"},
    Entry{1116, Kind::Pair, "paragraph"},
    Entry{1118, Kind::Pair, "line-break"},
    Entry{1120, Kind::Pair, "email"},
    Entry{1122, Kind::Pair, "link"},
    Entry{1124, Kind::Pair, "list"},
    Entry{1126, Kind::Pair, "web-font"},
    Entry{1128, Kind::Pair, "quote"},
    Entry{1130, Kind::Pair, "rule"},
    Entry{1132, Kind::Pair, "anchor"},
    Entry{1134, Kind::Pair, "image"},
    Entry{1136, Kind::Pair, "javascript"},
    Entry{1138, Kind::Pair, "palette"},
    // Editor toolbar
    Entry{1200, Kind::Pair, "exit"},
    Entry{1202, Kind::Pair, "open"},
    Entry{1204, Kind::Pair, "new"},
    Entry{1206, Kind::Pair, "save"},
    Entry{1208, Kind::Pair, "find"},
    Entry{1210, Kind::Pair, "globe"},
    Entry{1212, Kind::Pair, "compass"},
    Entry{1214, Kind::Pair, "insert-text"},
    Entry{1216, Kind::Pair, "cut"},
    Entry{1218, Kind::Pair, "copy"},
    Entry{1220, Kind::Pair, "paste"},
    Entry{1222, Kind::Pair, "font-bigger"},
    Entry{1224, Kind::Pair, "font-smaller"},
    Entry{1226, Kind::Pair, "font-kind"},
    Entry{1228, Kind::Pair, "table"},
    Entry{1230, Kind::Pair, "frameset"},
    Entry{1232, Kind::Pair, "form-tools"},
    Entry{1234, Kind::Pair, "about"},
    Entry{1236, Kind::Pair, "help"},
    // Form toolbar
    Entry{1300, Kind::Pair, "form"},
    Entry{1302, Kind::Pair, "command-button"},
    Entry{1304, Kind::Pair, "option-button"},
    Entry{1306, Kind::Pair, "check-button"},
    Entry{1308, Kind::Pair, "combo-box"},
    Entry{1310, Kind::Pair, "text-box"},
    // Image dialog sketches: alignment, then text flow
    Entry{1350, Kind::Sketch, "img-none"},
    Entry{1351, Kind::Sketch, "img-top"},
    Entry{1352, Kind::Sketch, "img-middle"},
    Entry{1353, Kind::Sketch, "img-bottom"},
    Entry{1354, Kind::Sketch, "flow-none"},
    Entry{1355, Kind::Sketch, "flow-left"},
    Entry{1356, Kind::Sketch, "flow-right"},
};

const Entry* find(int number)
{
    // A linear search that also matches a pair's odd number: 1105 finds bold at 1104, 25 finds the
    // align-right sketch, and 30 finds nothing.
    for (const Entry& e : Table) {
        if (e.number == number || (e.kind == Kind::Pair && e.number + 1 == number))
            return &e;
    }
    return nullptr;
}

// One renderer per picture file, owned by the cache and freed with it at exit.
QSvgRenderer* renderer(const QString& file)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> cache;
    // operator[] inserts an empty pointer for a new file, which is filled once; later calls reuse
    // the same renderer.
    std::unique_ptr<QSvgRenderer>& r = cache[file];
    if (!r)
        r = std::make_unique<QSvgRenderer>(file);
    return r.get();
}

const QColor Face(0xEC, 0xEC, 0xEC);
const QColor PressedFace(0xDC, 0xDC, 0xDC);
const QColor Light(0xFF, 0xFF, 0xFF);
const QColor Shadow(0x80, 0x80, 0x80);

// A one-pixel bevel: light top and left with dark bottom and right for the raised look,
// the other way round for the pressed one.
void drawBevel(QPainter& p, QSize size, bool raised)
{
    const qreal w = size.width();
    const qreal h = size.height();
    p.fillRect(QRectF(0, 0, w, h), raised ? Face : PressedFace);
    const QColor topLeft = raised ? Light : Shadow;
    const QColor bottomRight = raised ? Shadow : Light;
    // The edges are painted after the fill, bottom and right last, so the top-right and
    // bottom-left corner pixels take the bottom-right colour.
    p.fillRect(QRectF(0, 0, w, 1), topLeft);
    p.fillRect(QRectF(0, 0, 1, h), topLeft);
    p.fillRect(QRectF(0, h - 1, w, 1), bottomRight);
    p.fillRect(QRectF(w - 1, 0, 1, h), bottomRight);
}

// The symbol sits in the square inside the bevel; pressed, it moves one pixel right and down.
void drawSymbol(QPainter& p, QSvgRenderer* svg, QSize size, bool raised)
{
    const QRectF inner(1, 1, size.width() - 2, size.height() - 2);
    // Beyond 15 pixels, every four pixels of the inner square take two off the symbol: a 16-pixel
    // button has a 14-pixel square and a 14-pixel symbol, a 24-pixel one 22 and 20, a 32-pixel one
    // 30 and 24. The clip keeps the shifted pressed symbol off the bevel.
    qreal side = std::min(inner.width(), inner.height());
    // Larger buttons (dialogs) keep a margin round the symbol, as the toolbar ones do by design.
    side -= 2 * std::floor(std::max<qreal>(0, side - 15) / 4);
    QRectF target(0, 0, side, side);
    target.moveCenter(inner.center());
    if (!raised)
        target.translate(1, 1);
    p.save();
    p.setClipRect(inner);
    svg->render(&p, target);
    p.restore();
}

QPixmap render(const Entry* entry, int number, QSize size, qreal dpr)
{
    // The pixmap has size times the ratio in device pixels and carries the ratio, so the painter
    // works in logical pixels.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (entry && entry->kind == Kind::Sketch) {
        renderer(symbolFile(number))->render(&p, QRectF(QPointF(0, 0), size));
        return pm;
    }
    // A number the table lacks still gets the bevel, raised when odd, but no symbol.
    const bool raised = number % 2 == 1;
    drawBevel(p, size, raised);
    if (entry)
        drawSymbol(p, renderer(symbolFile(number)), size, raised);
    return pm;
}

}  // namespace

QString symbolFile(int number)
{
    const Entry* e = find(number);
    // 1105 and 1104 both give ":/bitmaps/bold.svg".
    return e ? QStringLiteral(":/bitmaps/%1.svg").arg(QLatin1String(e->symbol)) : QString();
}

bool isSketch(int number)
{
    const Entry* e = find(number);
    return e && e->kind == Kind::Sketch;
}

bool isRaised(int number)
{
    // Odd numbers the table lacks count as raised too, as render draws them: 11 is raised, 10 is
    // pressed, and 25 is a sketch and not raised.
    return !isSketch(number) && number % 2 == 1;
}

QPixmap pixmap(int number, QSize size, qreal devicePixelRatio)
{
    // The key holds the number, both sides and the ratio, so each size and ratio is drawn and
    // cached apart; an entry the cache has dropped is simply drawn again.
    const QString key = QStringLiteral("zenfo-bitmap-%1-%2x%3@%4")
                            .arg(number)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    pm = render(find(number), number, size, devicePixelRatio);
    QPixmapCache::insert(key, pm);
    return pm;
}

}  // namespace Bitmaps
