#include "match/RulingPanelWidgets.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

class tst_RulingPanelWidgets : public QObject
{
    Q_OBJECT
private slots:
    void everyGroupHasSevenButtonsAndABox();
    void clockButtonsStartWithoutATime();
};

void tst_RulingPanelWidgets::everyGroupHasSevenButtonsAndABox()
{
    QWidget page;
    const TRulingPanelWidgets widgets = BuildRulingPanel(&page);

    QCOMPARE(widgets.rulingPanel->objectName(), QStringLiteral("ui_rulingPanel"));
    QCOMPARE(widgets.rulingPanel->parentWidget(), &page);
    QVERIFY(widgets.rulingPanel->isHidden());
    for (int g = 1; g <= MAX_PANELS; ++g) {
        const TRulingGroup& group = widgets.rulingGroup[size_t(g - 1)];
        const QString name = QStringLiteral("ui_rulingGroup%1").arg(g);
        QVERIFY(group.shader && group.caption && group.checkBox);
        QCOMPARE(group.shader->objectName(), name);
        QCOMPARE(group.shader->parentWidget(), widgets.rulingPanel);
        QCOMPARE(group.caption->parentWidget(), group.shader);
        QCOMPARE(group.checkBox->objectName(), name + QStringLiteral("Check"));
        QCOMPARE(group.checkBox->text(), QStringLiteral("Erroneous information"));
        QCOMPARE(group.checkBox->parentWidget(), group.shader);
        for (int k = 1; k <= MAX_RULING_GROUP_BUTTONS; ++k) {
            const TGlowButton* button = group.button[size_t(k - 1)];
            QVERIFY(button);
            QCOMPARE(button->objectName(), name + QStringLiteral("Btn%1").arg(k));
            QCOMPARE(button->parentWidget(), group.shader);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(page.findChild<TGlowButton*>(name + QStringLiteral("Btn7")), group.button[6]);
    }
}

void tst_RulingPanelWidgets::clockButtonsStartWithoutATime()
{
    QWidget page;
    const TRulingPanelWidgets widgets = BuildRulingPanel(&page);
    const QList<std::pair<TGlowButton*, QString>> buttons = {{widgets.clockButtonAnswer[0], "ui_clockButtonAnswer1"},
                                                             {widgets.clockButtonAnswer[1], "ui_clockButtonAnswer2"},
                                                             {widgets.clockButtonPrejump[0], "ui_clockButtonPrejump1"},
                                                             {widgets.clockButtonPrejump[1], "ui_clockButtonPrejump2"}};
    for (const auto& [button, name] : buttons) {
        QVERIFY(button);
        QCOMPARE(button->objectName(), name);
        QCOMPARE(button->parentWidget(), &page);
        QCOMPARE(button->GetTag(), -1);
        QVERIFY(button->isHidden());
    }
}

QTEST_MAIN(tst_RulingPanelWidgets)
#include "tst_RulingPanelWidgets.moc"
