#pragma once
#include <QSlider>

// The position bar of an answer slot: a horizontal bar in seconds, with half-second steps
// possible. It tells apart what the operator does (a click, a keyboard or wheel step) from the
// positions the program sets while playing, which raise no signal of their own.
class TPositionBar : public QSlider
{
    Q_OBJECT
public:
    explicit TPositionBar(QWidget* parent = nullptr);

    void SetMaximum(double seconds);
    double GetMaximum() const { return maximum() / 1000.0; }
    void SetStep(double seconds);
    double GetStep() const { return singleStep() / 1000.0; }
    void SetPosition(double seconds);
    double GetPosition() const { return sliderPosition() / 1000.0; }

signals:
    void Clicked();                        // pressed with the mouse; the bar is already at the spot
    void PositionChanging(double seconds); // stepped by keyboard or wheel, to seconds
    void PositionChanged();                // the mouse was let go after a click

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void HandleAction(int action);

    bool fPressed = false;
};
