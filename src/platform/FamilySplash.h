#pragma once
#include <QColor>
#include <QSplashScreen>

// The splash screen of the family's programs: the program's title and version on its colour.
class TFamilySplash : public QSplashScreen
{
    Q_OBJECT
public:
    TFamilySplash(const QString& title, const QColor& background);

private:
    static QPixmap Picture(const QString& title, const QColor& background);
};
