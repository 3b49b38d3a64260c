#pragma once
#include "common/Constants.h"
#include <QFrame>

// A panel painted as a vertical gradient of one colour: lighter at the top, the colour itself in
// the middle, dark at the foot. Team score panels, ruling groups and the question and clock boxes use it.
class TShaderPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TShaderPanel(QWidget* parent = nullptr);

    TColor GetColor() const { return fColor; }
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor fColor = 0xC0C0C0;
};
