#pragma once
#include "common/Constants.h"
#include <QPushButton>

// The glass button of the match program: a face colour with a lighter mirror band over its top
// half, a tag that tells buttons of one family apart, and a check style in which a click keeps the
// button down until it is released from code.
class TGlowButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TGlowButton(QWidget* parent = nullptr);

    TColor GetColor() const { return fColor; }
    void SetColor(TColor color);
    TColor GetMirrorColor() const { return fMirrorColor; }
    void SetMirrorColor(TColor color);
    void SetColors(TColor color, TColor mirrorColor);

    qint32 GetTag() const { return fTag; }
    void SetTag(qint32 tag) { fTag = tag; }

    bool GetCheckStyle() const { return isCheckable(); }
    void SetCheckStyle(bool checkStyle); // leaving the check style also releases the button
    void Release() { setChecked(false); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor fColor = 0xC0C0C0;
    TColor fMirrorColor = 0xE0E0E0;
    qint32 fTag = 0;
};
