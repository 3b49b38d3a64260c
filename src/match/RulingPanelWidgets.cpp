#include "match/RulingPanelWidgets.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include <QCheckBox>
#include <QLabel>

namespace {

template <class TWidget> TWidget* Make(QWidget* parent, const QString& name)
{
    auto* widget = new TWidget(parent);
    widget->setObjectName(name);
    widget->hide();
    return widget;
}

TRulingGroup BuildGroup(QWidget* panel, qint32 number)
{
    const QString name = QStringLiteral("ui_rulingGroup%1").arg(number);
    TRulingGroup group;
    group.shader = Make<TShaderPanel>(panel, name);
    group.caption = new QLabel(group.shader);
    group.caption->setObjectName(name + QStringLiteral("Caption"));
    group.caption->setAlignment(Qt::AlignCenter);
    QFont bold = group.caption->font();
    bold.setBold(true);
    group.caption->setFont(bold);
    for (qint32 k = 1; k <= MAX_RULING_GROUP_BUTTONS; ++k)
        group.button[size_t(k - 1)] = Make<TGlowButton>(group.shader, name + QStringLiteral("Btn%1").arg(k));
    group.checkBox = Make<QCheckBox>(group.shader, name + QStringLiteral("Check"));
    group.checkBox->setText(QStringLiteral("Erroneous information"));
    group.checkBox->setFocusPolicy(Qt::NoFocus); // the space bar stays the master key
    return group;
}

TGlowButton* BuildClockButton(QWidget* parent, const QString& name)
{
    auto* button = Make<TGlowButton>(parent, name);
    button->SetTag(-1);
    button->resize(40, 24);
    return button;
}

} // namespace

TRulingPanelWidgets BuildRulingPanel(QWidget* parent)
{
    TRulingPanelWidgets widgets;
    widgets.rulingPanel = Make<QWidget>(parent, QStringLiteral("ui_rulingPanel"));
    for (qint32 g = 1; g <= MAX_PANELS; ++g)
        widgets.rulingGroup[size_t(g - 1)] = BuildGroup(widgets.rulingPanel, g);
    for (qint32 i = 1; i <= 2; ++i) {
        widgets.clockButtonAnswer[size_t(i - 1)] =
            BuildClockButton(parent, QStringLiteral("ui_clockButtonAnswer%1").arg(i));
        widgets.clockButtonPrejump[size_t(i - 1)] =
            BuildClockButton(parent, QStringLiteral("ui_clockButtonPrejump%1").arg(i));
    }
    return widgets;
}
