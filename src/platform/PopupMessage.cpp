#include "platform/PopupMessage.h"
#include <QTimer>

TPopupMessage::TPopupMessage(QWidget* parent) : QLabel(parent), fTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("popupMessage"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(12);
    setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; color: black; border: 1px solid #808080; "
                                 "border-radius: 6px; font-size: 11pt; }"));
    fTimer->setSingleShot(true);
    connect(fTimer, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void TPopupMessage::ShowText(const QString& text, int milliseconds)
{
    setText(text);
    PlaceOverParent();
    show();
    raise();
    fTimer->start(milliseconds);
}

void TPopupMessage::Show(QWidget* parent, const QString& text, int milliseconds)
{
    auto* popup = parent->findChild<TPopupMessage*>(QStringLiteral("popupMessage"), Qt::FindDirectChildrenOnly);
    if (!popup)
        popup = new TPopupMessage(parent);
    popup->ShowText(text, milliseconds);
}

void TPopupMessage::mousePressEvent(QMouseEvent*)
{
    fTimer->stop();
    hide();
}

void TPopupMessage::PlaceOverParent()
{
    const QWidget* p = parentWidget();
    const int width = p ? qMin(420, p->width() - 20) : 420;
    setFixedWidth(qMax(120, width));
    adjustSize();
    if (p)
        move((p->width() - this->width()) / 2, (p->height() - height()) / 3);
}
