// The window's frame: the bottom strip and the scoreboard on resize, full-screen mode and the
// maximise command that leads to it.
#include "match/MainForm.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include <QEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace {
// The window manager's system commands that maximise the window.
constexpr quint32 SC_MAXIMIZE = 0xF030;
constexpr quint32 SC_MAXIMIZE_BY_CAPTION = 0xF032;
} // namespace

// The bottom strip, in client coordinates, in this order.
void TMainForm::FormResize()
{
    if (!fClient)
        return;
    const int w = fClient->width();
    const int h = fClient->height();
    ui_ButtonArm->move(w / 2 - ui_ButtonArm->width() / 2, h - ui_ButtonArm->height() - 2);
    const QRect arm = ui_ButtonArm->geometry();
    ui_MicrophoneImage->move(arm.left() + arm.width() + 20, arm.top() + 1);
    const int attachedLeft = ui_LabelAttached->x();
    ui_NetworkAttachedLabel->move(attachedLeft - ui_NetworkAttachedLabel->width() - 40, h - 20);
    ui_HelpBTN->move(ui_NetworkAttachedLabel->x() + ui_NetworkAttachedLabel->width() + 10, arm.top() + 1);
    ui_LabelAttached->move(w - ui_LabelAttached->width() - 10, h - 20);
    ui_PagerMain->setGeometry(0, 0, w, std::max(0, arm.top() - 4));
    ui_HelpOrMsgLabel->move(w - ui_HelpOrMsgLabel->width() - 6, ui_PagerMain->tabBar()->height() + 6);
    ui_HelpOrMsgLabel->raise();
    if (!fInitialized || !fEngine)
        return;
    if (ui_PagerMain->currentWidget() == ui_PageScoreboard)
        fEngine->DistributeComponents();
    TRulingControl& ruling = fEngine->GetRulingControl();
    if (ruling.GetRulingPanel() && ruling.GetRulingPanel()->isVisible())
        ruling.ArrangeComponents();
}

void TMainForm::ToggleFullScreenMode()
{
    // Changing the window's flags hides it; it comes back as it was.
    const bool shown = isVisible();
    if (!FullScreen()) {
        formRect = geometry();
        const QRect monitor = Monitor();
        setWindowFlag(Qt::FramelessWindowHint, true);
        setGeometry(monitor);
        setVisible(shown);
        if (ui_AlertMessageBox)
            ui_AlertMessageBox->ShowText(QStringLiteral("F11 to restore"));
        return;
    }
    setWindowFlag(Qt::FramelessWindowHint, false);
    setGeometry(formRect);
    setVisible(shown);
}

bool TMainForm::WMSysCommand(quint32 command)
{
    if (command != SC_MAXIMIZE && command != SC_MAXIMIZE_BY_CAPTION)
        return false;
    ToggleFullScreenMode();
    return true;
}

// The window is never maximised the usual way: the request is taken back and becomes the
// full-screen toggle, from the bounds the window had before it.
void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !windowState().testFlag(Qt::WindowMaximized))
        return;
    const QRect before = normalGeometry();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    if (before.isValid())
        setGeometry(before);
    WMSysCommand(SC_MAXIMIZE);
}
