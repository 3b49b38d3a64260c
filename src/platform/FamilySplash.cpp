#include "platform/FamilySplash.h"
#include "common/Helpers.h"
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int PAINT_WAIT = 500; // ms a display may take to show the splash
}

TFamilySplash::TFamilySplash(const QString& title, const QColor& background)
    : QSplashScreen(Picture(title, background)), fPauseTimer(new QTimer(this))
{
    // Named so that a screenshot of the start-up can find it.
    setWindowTitle(title + QStringLiteral(" starting"));
    fPauseTimer->setObjectName(QStringLiteral("StartupPauseTimer"));
    fPauseTimer->setTimerType(Qt::PreciseTimer);
    fPauseTimer->setSingleShot(true);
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

void TFamilySplash::paintEvent(QPaintEvent* event)
{
    QSplashScreen::paintEvent(event);
    fPainted = true;
    if (fWaitForPaint)
        fWaitForPaint->quit();
}

void TFamilySplash::ShowPainted()
{
    show();
    if (fPainted)
        return;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(PAINT_WAIT);
    fWaitForPaint = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    fWaitForPaint = nullptr;
}

void TFamilySplash::HoldFor(int ms)
{
    if (ms <= 0)
        return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    const auto expired = connect(fPauseTimer, &QTimer::timeout, &loop, [this, &clock, &loop, ms] {
        const qint64 left = ms - clock.elapsed();
        if (left > 0)
            fPauseTimer->start(int(left));
        else
            loop.quit();
    });
    fPauseTimer->start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(expired);
}

void TFamilySplash::CloseWhenShown(QWidget* window)
{
    fWindow = window;
    setParent(window, windowFlags()); // still a window of its own, freed with the program's window
    window->installEventFilter(this);
}

bool TFamilySplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fWindow && event->type() == QEvent::Show) {
        fWindow->removeEventFilter(this);
        close();
    }
    return QSplashScreen::eventFilter(watched, event);
}
