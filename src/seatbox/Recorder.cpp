#include "seatbox/Recorder.h"
#include "common/Constants.h"
#include "seatbox/Microphone.h"
#include "seatbox/PositionBar.h"
#include <QLabel>

namespace {
void SetFontColor(QLabel* label, TColor color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(ColorToRgb(color)));
    label->setPalette(palette);
}
} // namespace

double TRecorder::StepFor(double maximum)
{
    if (maximum > 30)
        return 5;
    if (maximum >= 15)
        return 2;
    if (maximum >= 5)
        return 1;
    return 0.5;
}

void TRecorder::ConfigureForDisplay()
{
    const bool recorded = HoldsRecording();
    // A second is added so that the end of the recording is still on the bar.
    const double maximum = recorded ? double(stream.LengthMs() / 1000 + 1) : double(length);
    bar->SetMaximum(maximum);
    bar->SetStep(StepFor(maximum));
    bar->setEnabled(recorded);
    SetFontColor(label, recorded ? MIC_ACTIVE_COLOR : MIC_INACTIVE_COLOR);
}
