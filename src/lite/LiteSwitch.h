#pragma once
#include <QAbstractButton>

namespace Lite {

// One seat's on/off switch on a team panel (seat used or not). A click toggles it and emits
// clicked(); setting it from the program emits nothing but toggled().
class TSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {30, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Lite
