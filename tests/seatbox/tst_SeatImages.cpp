#include "seatbox/SeatImages.h"
#include <QComboBox>
#include <QSet>
#include <QtTest>

namespace {
bool IsKey(QRgb p)
{
    return qRed(p) > qGreen(p) && qGreen(p) == qBlue(p);
}

// A key pixel that is plainly part of a team-coloured area, not an antialiased edge.
bool IsStrongKey(QRgb p)
{
    return IsKey(p) && qRed(p) - qGreen(p) >= 100;
}

bool NearStrongKey(const QImage& image, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.valid(x + dx, y + dy) && IsStrongKey(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

int CountKeys(const QImage& image, const QRect& area)
{
    int keys = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            keys += IsKey(image.pixel(x, y)) ? 1 : 0;
    return keys;
}

// Where the pictures put the head and the C or CC badge (150 x 330 pixels): the head sits higher
// when the quizzer stands.
bool Sitting(const QString& base)
{
    return base.contains(QLatin1String("SITTING"));
}
QPoint FaceCentre(const QString& base)
{
    return Sitting(base) ? QPoint(75, 93) : QPoint(75, 51);
}
QPoint BadgeCentre(const QString& base)
{
    return Sitting(base) ? QPoint(75, 162) : QPoint(75, 120);
}

QStringList BaseNames()
{
    QStringList names;
    for (const char* name : SeatImagesBASE)
        if (!names.contains(QLatin1String(name)))
            names << QLatin1String(name);
    return names;
}
} // namespace

class tst_SeatImages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fImages = std::make_unique<TSeatImages>(); }

    void bestFit_data();
    void bestFit();
    void styles();
    void fillCombo();

    void baseNames();
    void basePictureKeys_data();
    void basePictureKeys();
    void captainBadgeKeepsItsColours_data();
    void captainBadgeKeepsItsColours();
    void overlays();

private:
    std::unique_ptr<TSeatImages> fImages;
};

void tst_SeatImages::bestFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fitWidth");
    QTest::addColumn<int>("fitHeight");
    QTest::newRow("tall: width stays") << 100 << 300 << 100 << 220;
    QTest::newRow("wide: from the height") << 101 << 200 << 90 << 198;
    QTest::newRow("tall, odd width made even") << 55 << 200 << 54 << 118;
    QTest::newRow("exactly 2.2") << 100 << 220 << 100 << 220;
    QTest::newRow("wide, odd width from the height") << 200 << 100 << 44 << 96; // 1000 div 22 = 45
    QTest::newRow("scoreboard seat") << 61 << 164 << 60 << 132;
}

void tst_SeatImages::bestFit()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, fitWidth);
    QFETCH(int, fitHeight);
    QCOMPARE(TSeatImages::BestFitDimensions(width, height), (TSeatResourceDimensions{fitWidth, fitHeight}));
}

void tst_SeatImages::styles()
{
    TSeatImages images;
    QCOMPARE(images.Get3DStyle(), QStringLiteral("Flat"));
    QVERIFY(!images.GetIs3D());
    QCOMPARE(images.Get3DStyleSuffix(), QStringLiteral("_"));
    images.Set3DStyle(QStringLiteral("Glass"));
    QCOMPARE(images.Get3DSeatStyle(), ss3dGlass);
    QVERIFY(images.GetIs3D());
    QCOMPARE(images.Get3DStyleSuffix(), QStringLiteral("_GLASS"));
    images.Set3DStyle(QStringLiteral("Velvet")); // unknown: nothing changes
    images.Set3DStyle(QStringLiteral("glass"));  // captions match exactly
    QCOMPARE(images.Get3DStyle(), QStringLiteral("Glass"));
    images.Set3DStyle(QStringLiteral("Flat"));
    QVERIFY(!images.GetIs3D());
}

void tst_SeatImages::fillCombo()
{
    TSeatImages images;
    images.Set3DStyle(QStringLiteral("Metal"));
    QComboBox combo;
    combo.addItem(QStringLiteral("left over"));
    images.Fill3DStyleCombo(&combo);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    QCOMPARE(items, (QStringList{"Flat", "Chrome", "Glass", "Metal", "Plastic", "Stone"}));
    QCOMPARE(combo.currentText(), QStringLiteral("Metal"));
}

void tst_SeatImages::baseNames()
{
    // 18 distinct pictures, each a boy or a girl in one pose and one mark
    const QStringList names = BaseNames();
    QCOMPARE(names.size(), 18);
    for (const char* who : {"BOY", "GIRL"})
        for (const char* pose : {"SITTING", "STANDING", "ARM"})
            for (const char* mark : {"", "_C", "_CC"})
                QVERIFY(names.contains(QStringLiteral("%1_%2%3").arg(who, pose, mark)));
    QCOMPARE(SeatImagesBASE[ssFemaleArmRaisedC], "GIRL_ARM_C");
    QCOMPARE(SeatImagesBASE[ssMaleInactiveCC], "BOY_SITTING_CC");
    QCOMPARE(SeatImagesBASE[ssDisabledArmRaised], "BOY_ARM");
}

void tst_SeatImages::basePictureKeys_data()
{
    QTest::addColumn<QString>("base");
    for (const QString& base : BaseNames())
        QTest::newRow(qPrintable(base)) << base;
}

// The recolouring takes the team colour into exactly the pixels whose red is above their green
// while green equals blue. The pictures must keep that key to the clothes: a good share of the
// picture, and never a face, an outline pixel away from the clothes or the background.
void tst_SeatImages::basePictureKeys()
{
    QFETCH(QString, base);
    const QImage image(QStringLiteral(":/seats/%1_BASE.png").arg(base));
    QCOMPARE(image.size(), QSize(150, 330));
    QVERIFY(!image.hasAlphaChannel());

    int keys = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!IsKey(image.pixel(x, y)))
                continue;
            ++keys;
            if (!NearStrongKey(image, x, y, 3))
                QFAIL(qPrintable(QStringLiteral("stray key pixel at %1,%2").arg(x).arg(y)));
        }
    QVERIFY2(keys > image.width() * image.height() / 10, qPrintable(QString::number(keys)));

    const QPoint face = FaceCentre(base);
    QCOMPARE(CountKeys(image, QRect(face - QPoint(8, 8), QSize(17, 17))), 0);
    QCOMPARE(CountKeys(image, QRect(0, 0, 150, 6)), 0);   // background above the head
    QCOMPARE(CountKeys(image, QRect(0, 324, 150, 6)), 0); // and below the chair
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
}

void tst_SeatImages::captainBadgeKeepsItsColours_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("plain");
    for (const QString& base : BaseNames())
        if (base.endsWith(QLatin1String("_C")) || base.endsWith(QLatin1String("_CC")))
            QTest::newRow(qPrintable(base)) << base << base.left(base.lastIndexOf(QLatin1Char('_')));
}

// The C and CC marks must read in every team colour: inside the badge nothing is key, and it
// holds both light ground and dark letters. Outside the badge the picture is the plain one.
void tst_SeatImages::captainBadgeKeepsItsColours()
{
    QFETCH(QString, base);
    QFETCH(QString, plain);
    const QImage marked = QImage(QStringLiteral(":/seats/%1_BASE.png").arg(base)).convertToFormat(QImage::Format_RGB32);
    const QImage unmarked =
        QImage(QStringLiteral(":/seats/%1_BASE.png").arg(plain)).convertToFormat(QImage::Format_RGB32);
    const QPoint centre = BadgeCentre(base);
    const QRect inner(centre - QPoint(8, 8), QSize(17, 17));
    QCOMPARE(CountKeys(marked, inner), 0);
    int light = 0, dark = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            light += qGray(marked.pixel(x, y)) > 200 ? 1 : 0;
            dark += qGray(marked.pixel(x, y)) < 80 ? 1 : 0;
        }
    QVERIFY2(light > 40 && dark > 20, qPrintable(QStringLiteral("light %1 dark %2").arg(light).arg(dark)));

    const QRect badge(centre - QPoint(28, 21), QSize(57, 43));
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (!badge.contains(x, y) && marked.pixel(x, y) != unmarked.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("differs outside the badge at %1,%2").arg(x).arg(y)));
}

// Every state has an overlay in every 3D style: as large as the picture, see-through around the
// figure and partly opaque on it.
void tst_SeatImages::overlays()
{
    QVERIFY(TSeatImages::OverlayImage(ssMaleSitting, ss3dNone).isNull());
    for (int state = 0; state < TOTAL_SEAT_STATES; ++state)
        for (int style = ss3dChrome; style <= ss3dStone; ++style) {
            const QImage overlay = TSeatImages::OverlayImage(TSeatState(state), T3DSeatStyle(style)).toImage();
            QCOMPARE(overlay.size(), QSize(150, 330));
            QVERIFY(overlay.hasAlphaChannel());
            QCOMPARE(qAlpha(overlay.pixel(0, 0)), 0);
            const QPoint face = FaceCentre(QLatin1String(SeatImagesBASE[state]));
            int covered = 0; // the stone style is speckled: look over the face, not at one pixel
            for (int y = face.y() - 8; y <= face.y() + 8; ++y)
                for (int x = face.x() - 8; x <= face.x() + 8; ++x)
                    covered += qAlpha(overlay.pixel(x, y)) > 0 ? 1 : 0;
            QVERIFY2(covered > 20, qPrintable(QStringLiteral("state %1 style %2").arg(state).arg(style)));
        }
}

QTEST_MAIN(tst_SeatImages)
#include "tst_SeatImages.moc"
