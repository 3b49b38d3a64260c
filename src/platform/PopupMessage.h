#pragma once
#include <QLabel>

class QTimer;

// A transient message shown over a window for a few seconds; a click dismisses it.
class TPopupMessage : public QLabel
{
    Q_OBJECT
public:
    explicit TPopupMessage(QWidget* parent);
    void ShowText(const QString& text, int milliseconds = 3000);

    // Shows text over parent through one pop-up per window.
    static void Show(QWidget* parent, const QString& text, int milliseconds = 3000);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PlaceOverParent();
    QTimer* fTimer = nullptr;
};
