#include "seatbox/PositionBar.h"
#include <QMouseEvent>
#include <QStyle>
#include <cmath>

// Positions are held in milliseconds, so that steps of half a second are whole numbers.
TPositionBar::TPositionBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 30000);
    setTracking(true);
    connect(this, &QAbstractSlider::actionTriggered, this, &TPositionBar::HandleAction);
}

void TPositionBar::SetMaximum(double seconds)
{
    setMaximum(int(std::lround(seconds * 1000)));
}

void TPositionBar::SetStep(double seconds)
{
    const int ms = int(std::lround(seconds * 1000));
    setSingleStep(ms);
    setPageStep(ms);
    setTickInterval(ms);
}

void TPositionBar::SetPosition(double seconds)
{
    setValue(int(std::lround(seconds * 1000)));
}

void TPositionBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    fPressed = true;
    // Jump to the spot clicked, so that a drag can carry on from there.
    setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), int(event->position().x()), width()));
    QSlider::mousePressEvent(event);
    emit Clicked();
}

void TPositionBar::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (fPressed && event->button() == Qt::LeftButton) {
        fPressed = false;
        emit PositionChanged();
    }
}

void TPositionBar::HandleAction(int action)
{
    if (fPressed || isSliderDown() || action == SliderNoAction || action == SliderMove)
        return;
    emit PositionChanging(sliderPosition() / 1000.0); // the new position, not yet the value
}
