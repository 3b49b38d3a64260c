#include "seatbox/SeatImages.h"
#include <QComboBox>
#include <QHash>

TSeatImages* gSeatImages = nullptr;

// Q_INIT_RESOURCE must be used at global scope. The pictures live in the static core library,
// whose resource object the linker keeps only because this refers to it.
static void InitSeatPictureResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(seats);
        done = true;
    }
}

TSeatImages::TSeatImages()
{
    InitSeatPictureResources();
}

void TSeatImages::Fill3DStyleCombo(QComboBox* list) const
{
    list->clear();
    for (const T3DStyleInfo& info : SEAT_3DSTYLE_INFOS)
        list->addItem(QString::fromLatin1(info.caption));
    list->setCurrentIndex(f3DStyle);
}

QString TSeatImages::Get3DStyle() const
{
    return QString::fromLatin1(SEAT_3DSTYLE_INFOS[f3DStyle].caption);
}

void TSeatImages::Set3DStyle(const QString& caption)
{
    for (const T3DStyleInfo& info : SEAT_3DSTYLE_INFOS)
        if (caption == QLatin1String(info.caption)) {
            f3DStyle = info.style;
            return;
        }
}

QString TSeatImages::Get3DStyleSuffix() const
{
    return QLatin1Char('_') + QLatin1String(SEAT_3DSTYLE_INFOS[f3DStyle].suffix);
}

static int EvenDown(int value)
{
    return value % 2 != 0 ? value - 1 : value;
}

TSeatResourceDimensions TSeatImages::BestFitDimensions(int width, int height)
{
    // height > width * 2.2, in whole numbers
    const int fitWidth = qint64(height) * 10 > qint64(width) * 22 ? EvenDown(width) : EvenDown(height * 10 / 22);
    return {fitWidth, fitWidth * 22 / 10};
}

QImage TSeatImages::BaseImage(TSeatState state)
{
    InitSeatPictureResources();
    static QHash<QString, QImage> loaded;
    const QString name = QLatin1String(":/seats/") + QLatin1String(SeatImagesBASE[state]) + QLatin1String("_BASE.png");
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.insert(name, QImage(name).convertToFormat(QImage::Format_RGB32));
    return found.value();
}

QPixmap TSeatImages::OverlayImage(TSeatState state, T3DSeatStyle style)
{
    if (style == ss3dNone)
        return QPixmap();
    InitSeatPictureResources();
    // QPixmap keeps what it loads from a file name in the pixmap cache.
    return QPixmap(QLatin1String(":/seats/") + QLatin1String(SeatImagesBASE[state]) + QLatin1Char('_') +
                   QLatin1String(SEAT_3DSTYLE_INFOS[style].suffix) + QLatin1String(".png"));
}
