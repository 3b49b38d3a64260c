// Draws the seat pictures: a boy or a girl on a chair, sitting, standing or with an arm raised,
// plain, captain ("C") or co-captain ("CC"), and the 3D overlays of each picture.
//
// The parts that take the team colour (shirt, and the girl's skirt) are drawn in reds whose
// green equals their blue, the key the seat model recolours; every other colour has green and
// blue apart (skin, hair, chair) or red equal to green (outlines, background, the C badges), so
// it keeps its colour. Antialiased edges between a key red and a grey stay in the key, except
// where they are so nearly grey that they would tint the outline.
//
//   make_seat_pictures <output folder>
// writes <NAME>_BASE.png and <NAME>_<STYLE>.png for every picture, and seats.qrc listing them.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>

namespace {
constexpr int kWidth = 150; // pictures are 2.2 times as high as wide
constexpr int kHeight = 330;
constexpr double kScale = kWidth / 100.0; // drawn on a 100 x 220 grid

const QColor kBackground(255, 255, 255);
const QColor kOutline(40, 40, 40);
const QColor kKey(225, 45, 45);      // recoloured to the team colour
const QColor kKeyShade(165, 25, 25); // recoloured, darker
constexpr int kMinKeyRedLead = 3;    // a key pixel's red is at least this far above its green
const QColor kSkin(241, 200, 166);
const QColor kBoyHair(112, 72, 38);
const QColor kGirlHair(150, 92, 40);
const QColor kTrousers(52, 62, 96);
const QColor kShoes(70, 46, 30);
const QColor kChair(150, 118, 84);
const QColor kChairDark(112, 86, 60);

enum TPose { poseSitting, poseStanding, poseArm };
enum TMark { markNone, markCaptain, markCoCaptain };

struct TFigure
{
    bool girl;
    TPose pose;
    TMark mark;
};

QPen Outline(double width = 1.6)
{
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawChair(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(kChairDark);
    p.drawRect(QRectF(22, 158, 6, 56)); // legs
    p.drawRect(QRectF(72, 158, 6, 56));
    p.setBrush(kChair);
    p.drawRoundedRect(QRectF(20, 68, 60, 86), 6, 6); // back
    p.setBrush(kChairDark);
    p.drawRoundedRect(QRectF(14, 150, 72, 10), 3, 3); // seat
}

void DrawHead(QPainter& p, const TFigure& f, double cy)
{
    p.setPen(Outline());
    if (f.girl) { // long hair falls behind the head
        p.setBrush(kGirlHair);
        p.drawRoundedRect(QRectF(30, cy - 16, 40, 40), 14, 14);
    }
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(50, cy), 16, 18);
    p.setBrush(f.girl ? kGirlHair : kBoyHair);
    QPainterPath hair;
    hair.moveTo(33, cy - 2);
    hair.cubicTo(32, cy - 26, 68, cy - 26, 67, cy - 2);
    hair.cubicTo(60, cy - 12, 42, cy - 12, 33, cy - 2);
    p.drawPath(hair);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(44, cy + 2), 2, 2.4);
    p.drawEllipse(QPointF(56, cy + 2), 2, 2.4);
    p.setPen(Outline(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(44, cy + 4, 12, 8), 200 * 16, 140 * 16);
}

void DrawTorso(QPainter& p, double top, double bottom)
{
    p.setPen(Outline());
    QLinearGradient shade(30, 0, 70, 0);
    shade.setColorAt(0, kKeyShade);
    shade.setColorAt(0.35, kKey);
    shade.setColorAt(1, kKeyShade);
    p.setBrush(shade);
    QPainterPath body;
    body.moveTo(36, top);
    body.lineTo(64, top);
    body.quadTo(74, top + 2, 73, top + 14);
    body.lineTo(70, bottom);
    body.lineTo(30, bottom);
    body.lineTo(27, top + 14);
    body.quadTo(26, top + 2, 36, top);
    p.drawPath(body);
    p.setBrush(kSkin); // neck
    p.drawRect(QRectF(45, top - 6, 10, 7));
}

void DrawArm(QPainter& p, QPointF shoulder, QPointF hand)
{
    QPen sleeve(kKeyShade, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(QPen(kOutline, 11.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(shoulder, hand);
    p.setPen(sleeve);
    p.drawLine(shoulder, hand);
    p.setPen(Outline());
    p.setBrush(kSkin);
    p.drawEllipse(hand, 5, 5);
}

void DrawBadge(QPainter& p, TMark mark, QPointF centre)
{
    if (mark == markNone)
        return;
    // The scoreboard shows a seat some 50 to 60 pixels wide, about a third of the drawn size: the
    // badge fills the chest so that its letters keep a font of some 8 pixels there.
    const bool co = mark == markCoCaptain;
    const QRectF r(centre.x() - (co ? 16 : 12), centre.y() - 12, co ? 32 : 24, 24);
    p.setPen(QPen(kOutline, 1.4));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(r, 12, 12);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(co ? 17 : 20);
    font.setLetterSpacing(QFont::PercentageSpacing, co ? 92 : 100);
    p.setFont(font);
    p.setPen(QColor(20, 20, 20));
    p.drawText(r, Qt::AlignCenter, co ? QStringLiteral("CC") : QStringLiteral("C"));
}

void DrawLegsSitting(QPainter& p, const TFigure& f)
{
    p.setPen(Outline());
    if (f.girl) {
        p.setBrush(kSkin);
        p.drawRect(QRectF(36, 168, 9, 36));
        p.drawRect(QRectF(55, 168, 9, 36));
        p.setBrush(kKeyShade); // skirt over the knees
        QPainterPath skirt;
        skirt.moveTo(30, 138);
        skirt.lineTo(70, 138);
        skirt.lineTo(76, 174);
        skirt.lineTo(24, 174);
        skirt.closeSubpath();
        p.drawPath(skirt);
    } else {
        p.setBrush(kTrousers);
        p.drawRect(QRectF(32, 140, 36, 24));
        p.drawRect(QRectF(34, 160, 13, 44));
        p.drawRect(QRectF(53, 160, 13, 44));
    }
    p.setBrush(kShoes);
    p.drawRoundedRect(QRectF(31, 202, 17, 8), 3, 3);
    p.drawRoundedRect(QRectF(52, 202, 17, 8), 3, 3);
}

void DrawLegsStanding(QPainter& p, const TFigure& f)
{
    p.setPen(Outline());
    if (f.girl) {
        p.setBrush(kSkin);
        p.drawRect(QRectF(38, 140, 9, 64));
        p.drawRect(QRectF(53, 140, 9, 64));
        p.setBrush(kKeyShade);
        QPainterPath skirt;
        skirt.moveTo(31, 112);
        skirt.lineTo(69, 112);
        skirt.lineTo(77, 152);
        skirt.lineTo(23, 152);
        skirt.closeSubpath();
        p.drawPath(skirt);
    } else {
        p.setBrush(kTrousers);
        p.drawRect(QRectF(33, 114, 15, 90));
        p.drawRect(QRectF(52, 114, 15, 90));
    }
    p.setBrush(kShoes);
    p.drawRoundedRect(QRectF(31, 202, 18, 8), 3, 3);
    p.drawRoundedRect(QRectF(51, 202, 18, 8), 3, 3);
}

void DrawFigure(QPainter& p, const TFigure& f)
{
    if (f.pose == poseSitting) {
        DrawLegsSitting(p, f);
        DrawTorso(p, 82, f.girl ? 140 : 146);
        DrawArm(p, {31, 90}, {27, 136});
        DrawArm(p, {69, 90}, {73, 136});
        DrawHead(p, f, 60);
        DrawBadge(p, f.mark, {50, 108});
        return;
    }
    DrawLegsStanding(p, f);
    DrawTorso(p, 54, f.girl ? 114 : 118);
    DrawArm(p, {31, 62}, {25, 108});
    if (f.pose == poseArm)
        DrawArm(p, {69, 60}, {80, 8});
    else
        DrawArm(p, {69, 62}, {75, 108});
    DrawHead(p, f, 32);
    DrawBadge(p, f.mark, {50, 80});
}

QImage NewImage(QColor fill)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// Antialiasing leaves a few greys on the outlines whose red tops their green by a rounding step
// while green and blue agree, which would take the team colour. Such a pixel is grey to the eye:
// moving its blue by one takes it out of the key without changing how it looks.
void TakeGreysOutOfKey(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (r > g && g == b && r - g < kMinKeyRedLead)
                line[x] = qRgb(r, g, g > 0 ? b - 1 : b + 1);
        }
    }
}

QImage DrawBase(const TFigure& f)
{
    QImage image = NewImage(kBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(kScale, kScale);
    DrawChair(p);
    DrawFigure(p, f);
    p.end();
    image = image.convertToFormat(QImage::Format_RGB32);
    TakeGreysOutOfKey(image);
    return image;
}

// The figure's silhouette (without the chair), as alpha.
QImage Silhouette(const TFigure& f)
{
    QImage mask = NewImage(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    DrawFigure(p, f);
    return mask;
}

void PaintStyle(QPainter& p, const QString& style)
{
    const QRectF all(0, 0, kWidth, kHeight);
    if (style == QLatin1String("CHROME")) {
        QLinearGradient g(0, 0, kWidth, kHeight * 0.6);
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, i % 2 ? QColor(255, 255, 255, 150) : QColor(60, 70, 90, 70));
        p.fillRect(all, g);
    } else if (style == QLatin1String("GLASS")) {
        QRadialGradient g(kWidth * 0.3, kHeight * 0.15, kWidth * 0.9);
        g.setColorAt(0, QColor(255, 255, 255, 190));
        g.setColorAt(0.5, QColor(255, 255, 255, 60));
        g.setColorAt(1, QColor(180, 220, 255, 30));
        p.fillRect(all, g);
    } else if (style == QLatin1String("METAL")) {
        for (int y = 0; y < kHeight; y += 3)
            p.fillRect(QRectF(0, y, kWidth, 1), QColor(200, 200, 210, 60 + (y * 7) % 40));
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(255, 255, 255, 90));
        g.setColorAt(1, QColor(0, 0, 0, 60));
        p.fillRect(all, g);
    } else if (style == QLatin1String("PLASTIC")) {
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(255, 255, 255, 130));
        g.setColorAt(0.45, QColor(255, 255, 255, 20));
        g.setColorAt(1, QColor(0, 0, 0, 30));
        p.fillRect(all, g);
    } else { // STONE: speckles from a fixed seed, so every run draws the same file
        QRandomGenerator random(1729);
        for (int i = 0; i < kWidth * kHeight / 6; ++i) {
            const int shade = random.bounded(90, 200);
            p.fillRect(QRectF(random.bounded(kWidth), random.bounded(kHeight), 2, 2),
                       QColor(shade, shade, shade - 10, random.bounded(40, 110)));
        }
    }
}

QImage DrawOverlay(const TFigure& f, const QString& style)
{
    QImage overlay = NewImage(Qt::transparent);
    QPainter p(&overlay);
    PaintStyle(p, style);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, Silhouette(f));
    return overlay;
}

QString BaseName(const TFigure& f)
{
    static const char* poses[] = {"SITTING", "STANDING", "ARM"};
    static const char* marks[] = {"", "_C", "_CC"};
    return QStringLiteral("%1_%2%3").arg(f.girl ? "GIRL" : "BOY", poses[f.pose], marks[f.mark]);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_seat_pictures <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QStringList files;
    const QStringList styles = {"CHROME", "GLASS", "METAL", "PLASTIC", "STONE"};
    for (bool girl : {false, true})
        for (TPose pose : {poseSitting, poseStanding, poseArm})
            for (TMark mark : {markNone, markCaptain, markCoCaptain}) {
                const TFigure f{girl, pose, mark};
                const QString base = BaseName(f);
                files << base + "_BASE.png";
                if (!DrawBase(f).save(out.filePath(files.last())))
                    return 1;
                for (const QString& style : styles) {
                    files << base + "_" + style + ".png";
                    if (!DrawOverlay(f, style).save(out.filePath(files.last())))
                        return 1;
                }
            }
    QFile qrc(out.filePath("seats.qrc"));
    if (!qrc.open(QIODevice::WriteOnly))
        return 1;
    QTextStream s(&qrc);
    s << "<RCC>\n  <qresource prefix=\"/seats\">\n";
    for (const QString& f : files)
        s << "    <file>" << f << "</file>\n";
    s << "  </qresource>\n</RCC>\n";
    return 0;
}
