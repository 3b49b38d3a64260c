#pragma once
#include "common/Constants.h"
#include <QWidget>

namespace Lite {

// One seat's lamp on a team panel: a round light, bright in its colour when on, dark when off.
class TLED : public QWidget
{
    Q_OBJECT
public:
    static constexpr TColor DEFAULT_COLOR = 0x00FF00; // lime, as the lamp comes
    explicit TLED(QWidget* parent = nullptr);

    bool Status() const { return fStatus; }
    void SetStatus(bool on);
    TColor Color() const { return fColor; }
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fStatus = false;
    TColor fColor = DEFAULT_COLOR;
};

} // namespace Lite
