#include "platform/FamilySplash.h"
#include "common/Helpers.h"
#include <QPainter>

TFamilySplash::TFamilySplash(const QString& title, const QColor& background) : QSplashScreen(Picture(title, background))
{
}

QPixmap TFamilySplash::Picture(const QString& title, const QColor& background)
{
    QPixmap picture(360, 120);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 0, 0, -30), Qt::AlignCenter, title);
    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 50, 0, 0), Qt::AlignCenter,
                     QStringLiteral("Version ") + ProgramVersionString());
    return picture;
}
