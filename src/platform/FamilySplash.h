#pragma once
#include <QColor>
#include <QSplashScreen>

class QEventLoop;
class QTimer;

// The splash screen of the family's programs: the program's title and version on its colour.
// It also carries the required pauses of the programs' start-up: the user-interface thread
// never sleeps, so the splash stays painted while the pause runs.
class TFamilySplash : public QSplashScreen
{
    Q_OBJECT
public:
    TFamilySplash(const QString& title, const QColor& background);

    // Shows the splash and returns once it has been painted (or after half a second without a
    // display that answers), before the program builds its window.
    void ShowPainted();
    // Keeps the splash up for ms while events other than user input are handled. The timer is
    // precise and re-armed for what is left should it fire early, so the pause is never cut short.
    void HoldFor(int ms);
    // The splash closes when window is first shown and goes with it.
    void CloseWhenShown(QWidget* window);

    bool Painted() const { return fPainted; }
    QTimer* PauseTimer() const { return fPauseTimer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QPixmap Picture(const QString& title, const QColor& background);

    QTimer* fPauseTimer = nullptr;
    QEventLoop* fWaitForPaint = nullptr;
    QWidget* fWindow = nullptr;
    bool fPainted = false;
};
