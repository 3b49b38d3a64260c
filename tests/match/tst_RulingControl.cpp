#include "FakeRecorderBackend.h"
#include "common/PelloraError.h"
#include "match/ClockButtonControl.h"
#include "match/RulingControl.h"
#include "match/RulingPanelWidgets.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/Microphone.h"
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(TRulingPanelState)
Q_DECLARE_METATYPE(TOperatingState)
Q_DECLARE_METATYPE(TRulings)

namespace {
class TFakeHost : public TRulingPanelHost
{
public:
    TOperatingState state = osJumped;
    QList<TArmedState> armed;

    TOperatingState GetOperatingState() const override { return state; }
    void SetArmedState(TArmedState armState) override { armed << armState; }
};

// "caption kind:value colour", then " check" for a check-style button and " off" for a disabled one.
QString Describe(const TGlowButton* button)
{
    const quint32 tag = quint32(button->GetTag());
    QString text = QStringLiteral("%1 %2:%3 %4")
                       .arg(button->text())
                       .arg((tag & RULING_BTN_MASK) / RULING_BTN_MULT)
                       .arg(tag & RULING_VAL_MASK)
                       .arg(button->GetColor(), 6, 16, QLatin1Char('0'));
    if (button->GetCheckStyle())
        text += QStringLiteral(" check");
    if (!button->isEnabled())
        text += QStringLiteral(" off");
    return text;
}

QList<TGlowButton*> Shown(const TRulingGroup& group)
{
    QList<TGlowButton*> shown;
    for (TGlowButton* button : group.button)
        if (!button->isHidden())
            shown << button;
    return shown;
}

QStringList Buttons(const TRulingGroup& group)
{
    QStringList described;
    for (const TGlowButton* button : Shown(group))
        described << Describe(button);
    return described;
}
} // namespace

class tst_RulingControl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void parsePrompt_data();
    void parsePrompt();
    void buttonsPerState_data();
    void buttonsPerState();
    void checkStyleValueEnablesTheFixedButtons();
    void bonusGroupsByCount_data();
    void bonusGroupsByCount();
    void radioWithinOneBonusGroup();
    void appealCheckBox_data();
    void appealCheckBox();
    void launchStartsAfresh();
    void rulingQueries();
    void appealRuling_data();
    void appealRuling();
    void layout_data();
    void layout();
    void hide_data();
    void hide();
    void hideStopsAnswerRecording();
    void groupOutOfRange();
    void clockButtons_data();
    void clockButtons();

private:
    void SetQuestion(bool prejumpTimed, const QString& prompt);
    TRulingGroup Group(int g) const { return fControl->GetRulingGroup(g); }

    std::unique_ptr<TRules> fRules;
    std::unique_ptr<TScoresheet> fSheet;
    std::unique_ptr<QWidget> fWindow;
    TRulingPanelWidgets fWidgets;
    TFakeHost fHost;
    std::unique_ptr<TClockButtonControl> fClock;
    std::unique_ptr<TRulingControl> fControl;
};

void tst_RulingControl::init()
{
    fRules = std::make_unique<TRules>();
    gRules = fRules.get();
    fSheet = std::make_unique<TScoresheet>(QStringLiteral("/x/"));
    fSheet->MakeCurrent();
    fWindow = std::make_unique<QWidget>();
    fWindow->resize(800, 400);
    fWidgets = BuildRulingPanel(fWindow.get());
    fWidgets.rulingPanel->setGeometry(0, 300, 600, 100);
    fHost = {};
    fClock = std::make_unique<TClockButtonControl>();
    for (int i = 1; i <= 2; ++i) {
        fClock->SetButton(clockButtonAnswer, i, fWidgets.clockButtonAnswer[size_t(i - 1)]);
        fClock->SetButton(clockButtonPrejump, i, fWidgets.clockButtonPrejump[size_t(i - 1)]);
    }
    fControl = std::make_unique<TRulingControl>(&fHost, fClock.get());
    fControl->SetRulingPanel(fWidgets.rulingPanel);
    for (int g = 1; g <= MAX_PANELS; ++g)
        fControl->SetRulingGroup(g, fWidgets.rulingGroup[size_t(g - 1)]);
}

void tst_RulingControl::cleanup()
{
    gMicrophone = nullptr;
    fControl.reset();
    fClock.reset();
    fWindow.reset();
    fSheet.reset();
    gRules = nullptr;
    fRules.reset();
}

void tst_RulingControl::SetQuestion(bool prejumpTimed, const QString& prompt)
{
    TQuestions& q = fRules->QuestionSlot(0);
    q.prejumpTimed = prejumpTimed;
    q.pointsCorrectQuizzerByEquation = !prompt.isEmpty();
    q.pointsCorrectQuizzerEquation = prompt;
    fRules->SetPromptEquation(0);
    fRules->setCurrentQuestionIndex(0);
    QCOMPARE(fRules->GetQuestionPromptEquation(), prompt);
}

// --- prompt strings ---

void tst_RulingControl::parsePrompt_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("good");
    QTest::addColumn<QStringList>("buttons"); // "caption=value"
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("problem"); // a word the message must hold; empty when good

    const QStringList halfFull = {"Half=5", "Full=10"};
    const int plain = PROMPT_STYLE_PLAIN;
    const int check = PROMPT_STYLE_CHECK;
    QTest::newRow("two check-style buttons")
        << R"(PROMPT({"Half",[5]},{"Full",[10]},<style=check>))" << true << halfFull << check << QString();
    QTest::newRow("lower case, blanks everywhere")
        << R"(  prompt  ( { "Half" , [ 5 ] } ,  {"Full",[10]}  ) )" << true << halfFull << plain << QString();
    QTest::newRow("mixed case keyword") << R"(Prompt({"Half",[5]}))" << true << QStringList{"Half=5"} << plain
                                        << QString();
    QTest::newRow("no closing parenthesis after a whole item")
        << R"(prompt({"Half",[5]},{"Full",[10]})" << true << halfFull << plain << QString();
    QTest::newRow("empty list") << "prompt()" << true << QStringList() << plain << QString();
    QTest::newRow("other style word is plain")
        << R"(prompt(<style=radio>,{"A",[1]}))" << true << QStringList{"A=1"} << plain << QString();
    QTest::newRow("empty caption, doubled comma")
        << R"(prompt({"",[0]},,{"B",[2]}))" << true << QStringList{"=0", "B=2"} << plain << QString();
    QTest::newRow("caption holds braces")
        << R"(prompt({"a}{b",[3]}))" << true << QStringList{"a}{b=3"} << plain << QString();
    QTest::newRow("seven buttons") << R"(prompt({"1",[1]},{"2",[2]},{"3",[3]},{"4",[4]},{"5",[5]},{"6",[6]},{"7",[7]}))"
                                   << true << QStringList{"1=1", "2=2", "3=3", "4=4", "5=5", "6=6", "7=7"} << plain
                                   << QString();

    QTest::newRow("not the keyword") << "5*prompt" << false << QStringList() << plain << "prompt";
    QTest::newRow("no opening parenthesis") << R"(prompt {"A",[1]})" << false << QStringList() << plain << "(";
    QTest::newRow("caption without quotes")
        << R"(prompt({A,[1]}))" << false << QStringList() << plain << "double quotes";
    QTest::newRow("caption never closed")
        << R"(prompt({"A,[1]}))" << false << QStringList() << plain << "double quotes";
    QTest::newRow("no comma") << R"(prompt({"A" [1]}))" << false << QStringList() << plain << ",";
    QTest::newRow("no bracket") << R"(prompt({"A",1}))" << false << QStringList() << plain << "[";
    QTest::newRow("bracket never closed") << R"(prompt({"A",[1))" << false << QStringList() << plain << "]";
    QTest::newRow("value not a number") << R"(prompt({"A",[x]}))" << false << QStringList() << plain << "whole number";
    QTest::newRow("no closing brace") << R"(prompt({"A",[1],{"B",[2]}))" << false << QStringList() << plain << "}";
    QTest::newRow("angle item without >")
        << R"(prompt({"A",[1]},<style=check)" << false << QStringList{"A=1"} << plain << ">";
    QTest::newRow("angle item without =")
        << R"(prompt({"A",[1]},<check>,{"B",[2]}))" << false << QStringList{"A=1"} << plain << "=";
    QTest::newRow("failure keeps the earlier items") << R"(prompt({"A",[1]},<style=check>,{"B",[2]},{"C",[c]}))"
                                                     << false << QStringList{"A=1", "B=2"} << check << "whole number";
    QTest::newRow("unknown character is refused")
        << R"(prompt({"A",[1]} x {"B",[2]}))" << false << QStringList{"A=1"} << plain << "\"x\"";
    QTest::newRow("unknown character first") << "prompt(;" << false << QStringList() << plain << "\";\"";
    QTest::newRow("eighth button")
        << R"(prompt({"1",[1]},{"2",[2]},{"3",[3]},{"4",[4]},{"5",[5]},{"6",[6]},{"7",[7]},{"8",[8]}))" << false
        << QStringList{"1=1", "2=2", "3=3", "4=4", "5=5", "6=6", "7=7"} << plain << "at most 7";

    QTest::newRow("value 0") << R"(prompt({"A",[0]}))" << true << QStringList{"A=0"} << plain << QString();
    QTest::newRow("value 65535") << R"(prompt({"A",[65535]}))" << true << QStringList{"A=65535"} << plain << QString();
    QTest::newRow("value 65536") << R"(prompt({"A",[1]},{"B",[65536]}))" << false << QStringList{"A=1"} << plain
                                 << "outside 0 to 65535";
    QTest::newRow("value -1") << R"(prompt({"A",[-1]}))" << false << QStringList() << plain << "outside";
    QTest::newRow("value -5") << R"(prompt({"A",[-5]}))" << false << QStringList() << plain << "outside";
    QTest::newRow("value past 32 bits") << R"(prompt({"A",[4294967296]}))" << false << QStringList() << plain
                                        << "outside";
}

void tst_RulingControl::parsePrompt()
{
    QFETCH(QString, prompt);
    QFETCH(bool, good);
    QFETCH(QStringList, buttons);
    QFETCH(int, style);
    QFETCH(QString, problem);

    qint32 total = 99;
    TPromptButtonInfos infos;
    infos.fill({QStringLiteral("stale"), 42});
    qint32 parsedStyle = 99;
    bool parsedGood = !good;
    QString message = QStringLiteral("stale");
    TRulingControl::ParsePromptString(prompt, total, infos, parsedStyle, parsedGood, &message);

    QCOMPARE(parsedGood, good);
    QStringList parsed;
    for (int k = 0; k < total; ++k)
        parsed << QStringLiteral("%1=%2").arg(infos[size_t(k)].caption).arg(infos[size_t(k)].value);
    QCOMPARE(parsed, buttons);
    QCOMPARE(parsedStyle, style);
    if (problem.isEmpty())
        QCOMPARE(message, QString());
    else
        QVERIFY2(message.contains(problem), qPrintable(message));

    QString validMessage;
    QCOMPARE(TRulingControl::PromptStringIsValid(prompt, &validMessage), good);
    QCOMPARE(validMessage, message);
}

// --- buttons ---

void tst_RulingControl::buttonsPerState_data()
{
    QTest::addColumn<TRulingPanelState>("state");
    QTest::addColumn<bool>("prejumpTimed");
    QTest::addColumn<int>("jumper");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("buttons");

    const QString plain = R"(prompt({"Half",[5]},{"Full",[10]}))";
    const QString check = R"(prompt({"Half",[5]},{"Full",[10]},<style=check>))";
    const QString six = R"(prompt({"1",[1]},{"2",[2]},{"3",[3]},{"4",[4]},{"5",[5]},{"6",[6]},<style=check>))";
    QTest::newRow("jump") << rpJump << false << 1 << QString()
                          << QStringList{"Correct 1:0 008000", "Incorrect 2:0 000080", "Cancel 255:0 000000"};
    QTest::newRow("prejump, first jumper")
        << rpJump << true << 1 << QString()
        << QStringList{"Correct 1:0 008000", "Error 2:0 000080", "Error - Prejump 3:0 000080", "Cancel 255:0 000000"};
    QTest::newRow("prejump, jumper not yet counted")
        << rpJump << true << 0 << QString()
        << QStringList{"Correct 1:0 008000", "Error 2:0 000080", "Error - Prejump 3:0 000080", "Cancel 255:0 000000"};
    QTest::newRow("prejump, second jumper")
        << rpJump << true << 2 << QString() << QStringList{"Correct 1:0 008000", "Error 2:0 000080"};
    QTest::newRow("jump, plain prompt") << rpJump << false << 1 << plain
                                        << QStringList{"Half 0:5 808080", "Full 0:10 808080", "Incorrect 2:0 000080",
                                                       "Cancel 255:0 000000"};
    QTest::newRow("jump, check prompt waits for a value")
        << rpJump << false << 1 << check
        << QStringList{"Half 0:5 808080 check", "Full 0:10 808080 check", "Correct 1:0 008000 off",
                       "Incorrect 2:0 000080 off", "Cancel 255:0 000000 off"};
    QTest::newRow("prompt beats prejump")
        << rpJump << true << 2 << plain
        << QStringList{"Half 0:5 808080", "Full 0:10 808080", "Incorrect 2:0 000080", "Cancel 255:0 000000"};
    QTest::newRow("jump, too many values for the group")
        << rpJump << false << 1 << six
        << QStringList{"1 0:1 808080 check",     "2 0:2 808080 check",     "3 0:3 808080 check",
                       "4 0:4 808080 check",     "Correct 1:0 008000 off", "Incorrect 2:0 000080 off",
                       "Cancel 255:0 000000 off"};
    QTest::newRow("jump, prompt failed first")
        << rpJump << false << 1 << "prompt(x" << QStringList{"Incorrect 2:0 000080", "Cancel 255:0 000000"};
    QTest::newRow("jump, prompt failed later")
        << rpJump << false << 1 << R"(prompt({"Half",[5]},{"Full",[-10]}))"
        << QStringList{"Half 0:5 808080", "Incorrect 2:0 000080", "Cancel 255:0 000000"};
    QTest::newRow("bonus has no cancel") << rpBonus << true << 1 << QString()
                                         << QStringList{"Correct 1:0 008000 check", "Incorrect 2:0 000080 check"};
    QTest::newRow("bonus, plain prompt") << rpBonus << false << 1 << plain
                                         << QStringList{"Half 0:5 808080 check", "Full 0:10 808080 check",
                                                        "Incorrect 2:0 000080 check"};
    QTest::newRow("bonus, check prompt keeps incorrect usable")
        << rpBonus << false << 1 << check
        << QStringList{"Half 0:5 808080 check", "Full 0:10 808080 check", "Incorrect 2:0 000080 check"};
    QTest::newRow("bonus, six values fit")
        << rpBonus << false << 1 << six
        << QStringList{"1 0:1 808080 check", "2 0:2 808080 check", "3 0:3 808080 check",        "4 0:4 808080 check",
                       "5 0:5 808080 check", "6 0:6 808080 check", "Incorrect 2:0 000080 check"};
    QTest::newRow("team bonus") << rpTeamBonus << false << 1 << QString()
                                << QStringList{"Correct 1:0 008000", "Incorrect 2:0 000080"};
    QTest::newRow("team bonus, check prompt")
        << rpTeamBonus << false << 1 << check
        << QStringList{"Half 0:5 808080 check", "Full 0:10 808080 check", "Incorrect 2:0 000080"};
    QTest::newRow("appeal ignores the prompt")
        << rpAppeal << true << 1 << plain
        << QStringList{"Accepted 4:0 008080", "Denied 5:0 008080", "Cancel 255:0 000000"};
    QTest::newRow("prompt state") << rpPrompt << false << 1 << plain << QStringList();
    QTest::newRow("match complete") << rpMatchComplete << false << 1 << QString() << QStringList();
}

void tst_RulingControl::buttonsPerState()
{
    QFETCH(TRulingPanelState, state);
    QFETCH(bool, prejumpTimed);
    QFETCH(int, jumper);
    QFETCH(QString, prompt);
    QFETCH(QStringList, buttons);
    SetQuestion(prejumpTimed, prompt);
    fSheet->SetCurrentJumper(jumper);

    fControl->LaunchRuling(state, 1, 0x4040FF, QStringLiteral("Ann Lee"));

    QVERIFY(fControl->GetVisible());
    QCOMPARE(fControl->GetState(), state);
    QCOMPARE(Buttons(Group(1)), buttons);
    QCOMPARE(Group(1).totalVisibleButtons, buttons.size());
    QVERIFY(!Group(1).shader->isHidden());
    QCOMPARE(Group(1).shader->GetColor(), TColor(0x4040FF));
    QCOMPARE(Group(1).caption->text(), QStringLiteral("Ann Lee"));
    for (const TGlowButton* button : Shown(Group(1)))
        QCOMPARE(quint32(button->GetTag()) & RULING_GRP_MASK, RULING_GRP_MULT);
    for (int g = 2; g <= MAX_PANELS; ++g)
        QVERIFY(Group(g).shader->isHidden());
}

void tst_RulingControl::checkStyleValueEnablesTheFixedButtons()
{
    SetQuestion(false, R"(prompt({"Half",[5]},{"Full",[10]},<style=check>))");
    fControl->LaunchRuling(rpJump, 1, 0x4040FF, QStringLiteral("Ann Lee"));
    QVERIFY(!Group(1).button[2]->isEnabled());

    fControl->EnableAllButtonsInGroup(1);

    for (const TGlowButton* button : Shown(Group(1)))
        QVERIFY(button->isEnabled());
}

// The count, not the colour, says how many teams are ruled on: team 2 here is pure black.
void tst_RulingControl::bonusGroupsByCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("visible");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("four shows three") << 4 << 3;
    QTest::newRow("none shows one") << 0 << 1;
}

void tst_RulingControl::bonusGroupsByCount()
{
    QFETCH(int, count);
    QFETCH(int, visible);
    SetQuestion(false, R"(prompt({"Half",[5]},{"Full",[10]}))");
    const std::array<TColor, MAX_PANELS> colors = {0xFF8080, 0x000000, 0x00FF00, 0x00FFFF};

    fControl->LaunchRuling(rpBonus, count, colors[0], "Ann", colors[1], "Bob", colors[2], "Cy", colors[3], "Di");

    QCOMPARE(fControl->GetVisibleGroups(), visible);
    const QStringList expected = {"Half 0:5 808080 check", "Full 0:10 808080 check", "Incorrect 2:0 000080 check"};
    for (int g = 1; g <= MAX_PANELS; ++g) {
        QCOMPARE(Group(g).shader->isHidden(), g > visible);
        if (g > visible)
            continue;
        QCOMPARE(Group(g).shader->GetColor(), colors[size_t(g - 1)]);
        const QColor text = g == 2 ? Qt::white : Qt::black;
        QCOMPARE(Group(g).caption->palette().color(QPalette::WindowText), text);
        QCOMPARE(Buttons(Group(g)), expected);
        for (const TGlowButton* button : Shown(Group(g)))
            QCOMPARE((quint32(button->GetTag()) & RULING_GRP_MASK) / RULING_GRP_MULT, quint32(g));
    }
    fControl->SetRuling(1, rulingCorrect);
    QCOMPARE(fControl->AllRulingsMade(), visible == 1);
}

void tst_RulingControl::radioWithinOneBonusGroup()
{
    fControl->LaunchRuling(rpBonus, 3, 0xFF0000, "Ann", 0x00FF00, "Bob", 0x0000FF, "Cy");
    TGlowButton* correct1 = Group(1).button[0];
    TGlowButton* correct2 = Group(2).button[0];
    TGlowButton* incorrect2 = Group(2).button[1];
    correct1->click();
    correct2->click();
    QVERIFY(correct1->isChecked() && correct2->isChecked());

    incorrect2->click();
    fControl->ReleaseOtherButtonsInGroup(2, incorrect2);

    QVERIFY(incorrect2->isChecked());
    QVERIFY(!correct2->isChecked());
    QVERIFY(correct1->isChecked());
}

void tst_RulingControl::appealCheckBox_data()
{
    QTest::addColumn<bool>("deducts");
    QTest::newRow("deducts for erroneous information") << true;
    QTest::newRow("no deduction") << false;
}

void tst_RulingControl::appealCheckBox()
{
    QFETCH(bool, deducts);
    fRules->AppealSlot(2).deductionForErroneousInfo = deducts;
    fRules->setCurrentAppealIndex(2);

    fControl->LaunchRuling(rpAppeal, 1, 0x4040FF, QStringLiteral("Challenge"));

    QCOMPARE(Group(1).checkBox->isHidden(), !deducts);
    QCOMPARE(Group(1).caption->text(), QStringLiteral("Challenge"));
    if (deducts) {
        const QRect box = Group(1).checkBox->geometry();
        QCOMPARE(box.bottom() + 1, Group(1).button[0]->y() - 10);
        QVERIFY(qAbs(box.center().x() - 300) <= 1);
    }
}

// Nothing of an earlier panel carries over: a checked box, a pressed or disabled button, a ruling.
void tst_RulingControl::launchStartsAfresh()
{
    SetQuestion(false, R"(prompt({"Half",[5]},{"Full",[10]},<style=check>))");
    fControl->LaunchRuling(rpBonus, 3, 0xFF0000, "Ann", 0x00FF00, "Bob", 0x0000FF, "Cy");
    Group(2).button[0]->click();
    fControl->SetRuling(2, rulingCorrect);
    fControl->LaunchRuling(rpAppeal, 1, 0x4040FF, QStringLiteral("Challenge"));
    Group(1).checkBox->setChecked(true);
    fControl->SetRuling(1, rulingAccepted);
    SetQuestion(false, QString());

    fControl->LaunchRuling(rpJump, 1, 0x00FF00, QStringLiteral("Bob"));

    QCOMPARE(Buttons(Group(1)), (QStringList{"Correct 1:0 008000", "Incorrect 2:0 000080", "Cancel 255:0 000000"}));
    QVERIFY(Group(1).checkBox->isHidden());
    QVERIFY(!Group(1).checkBox->isChecked());
    for (int g = 1; g <= MAX_PANELS; ++g) {
        QCOMPARE(Group(g).ruling, rulingNotMade);
        for (const TGlowButton* button : Group(g).button)
            QVERIFY(!button->isChecked() && button->isEnabled());
        QCOMPARE(Group(g).caption->text(), g == 1 ? QStringLiteral("Bob") : QString());
    }
    QVERIFY(!fControl->AllRulingsMade());
}

void tst_RulingControl::rulingQueries()
{
    fControl->LaunchRuling(rpBonus, 2, 0xFF0000, "Ann", 0x00FF00, "Bob");
    QVERIFY(!fControl->AllRulingsMade());
    fControl->SetRuling(2, rulingIncorrect);
    QVERIFY(!fControl->AllRulingsMade());
    fControl->SetRuling(1, rulingCorrect);
    QVERIFY(fControl->AllRulingsMade());
    QVERIFY(fControl->AnswerWasCorrect(1));
    QVERIFY(!fControl->AnswerWasCorrect(2));
    QVERIFY(!fControl->AnswerWasCorrect(3));

    fControl->SetValue(15);
    QCOMPARE(fControl->GetValue(), 15);
}

void tst_RulingControl::appealRuling_data()
{
    QTest::addColumn<TRulings>("ruling");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("erroneous");
    QTest::newRow("accepted") << rulingAccepted << true << false;
    QTest::newRow("accepted, erroneous") << rulingAcceptedWithErroneousInformation << true << true;
    QTest::newRow("denied") << rulingDenied << false << false;
    QTest::newRow("denied, erroneous") << rulingDeniedWithErroneousInformation << false << true;
    QTest::newRow("not made") << rulingNotMade << false << false;
}

void tst_RulingControl::appealRuling()
{
    QFETCH(TRulings, ruling);
    QFETCH(bool, accepted);
    QFETCH(bool, erroneous);
    fControl->LaunchRuling(rpAppeal, 1, 0x4040FF, QStringLiteral("Challenge"));
    fControl->SetRuling(1, ruling);
    QCOMPARE(fControl->AppealRuling(), ruling);
    QCOMPARE(fControl->AppealAccepted(), accepted);
    QCOMPARE(fControl->AppealHadErroneousInformation(), erroneous);
}

// --- layout ---

void tst_RulingControl::layout_data()
{
    QTest::addColumn<TRulingPanelState>("state");
    QTest::addColumn<bool>("prejumpTimed");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("shaderLefts");
    QTest::addColumn<int>("groupWidth");
    QTest::addColumn<QList<int>>("buttonLefts");
    QTest::addColumn<QList<int>>("buttonSize"); // width, height, top, font size
    QTest::addColumn<int>("captionFont");

    // 0.8 x 600 / 3 = 160 is capped at 100; the spacing of 140 at 25.
    QTest::newRow("three buttons in 600") << rpJump << false << 1 << 600 << QList<int>{0} << 600
                                          << QList<int>{125, 250, 375} << QList<int>{100, 25, 60, 8} << 40;
    QTest::newRow("four buttons in 400") << rpJump << true << 1 << 400 << QList<int>{0} << 400
                                         << QList<int>{10, 110, 210, 310} << QList<int>{80, 20, 65, 7} << 32;
    QTest::newRow("three groups in 610") << rpBonus << false << 3 << 610 << QList<int>{0, 205, 410} << 200
                                         << QList<int>{10, 110} << QList<int>{80, 20, 65, 7} << 16;
    QTest::newRow("no buttons") << rpMatchComplete << false << 1 << 600 << QList<int>{0} << 600 << QList<int>{}
                                << QList<int>{} << 90;
}

void tst_RulingControl::layout()
{
    QFETCH(TRulingPanelState, state);
    QFETCH(bool, prejumpTimed);
    QFETCH(int, groups);
    QFETCH(int, width);
    QFETCH(QList<int>, shaderLefts);
    QFETCH(int, groupWidth);
    QFETCH(QList<int>, buttonLefts);
    QFETCH(QList<int>, buttonSize);
    QFETCH(int, captionFont);
    SetQuestion(prejumpTimed, QString());
    fWidgets.rulingPanel->resize(width, 100);

    fControl->LaunchRuling(state, groups, 0xFF0000, "Ann", 0x00FF00, "Bob", 0x0000FF, "Cy");

    QVERIFY(!fWidgets.rulingPanel->isHidden());
    for (int i = 0; i < shaderLefts.size(); ++i) {
        const TRulingGroup group = Group(i + 1);
        QCOMPARE(group.shader->geometry(), QRect(shaderLefts[i], 0, groupWidth, 100));
        QCOMPARE(group.caption->font().pointSize(), captionFont);
        const QList<TGlowButton*> shown = Shown(group);
        QCOMPARE(shown.size(), buttonLefts.size());
        for (int j = 0; j < shown.size(); ++j) {
            QCOMPARE(shown[j]->geometry(), QRect(buttonLefts[j], buttonSize[2], buttonSize[0], buttonSize[1]));
            QCOMPARE(shown[j]->font().pointSize(), buttonSize[3]);
        }
    }
}

// --- hiding ---

void tst_RulingControl::hide_data()
{
    QTest::addColumn<bool>("showing");
    QTest::addColumn<TOperatingState>("operating");
    QTest::addColumn<QList<TArmedState>>("armed");
    QTest::newRow("after a jump") << true << osJumped << QList<TArmedState>{asUnarmed};
    QTest::newRow("match over") << true << osMatchOver << QList<TArmedState>{};
    QTest::newRow("already hidden") << false << osJumped << QList<TArmedState>{};
}

void tst_RulingControl::hide()
{
    QFETCH(bool, showing);
    QFETCH(TOperatingState, operating);
    QFETCH(QList<TArmedState>, armed);
    fControl->LaunchRuling(rpJump, 1, 0x4040FF, QStringLiteral("Ann Lee"));
    fWidgets.clockButtonAnswer[0]->SetTag(20);
    fClock->Show();
    if (!showing)
        fWidgets.rulingPanel->hide();
    fHost.state = operating;

    fControl->Hide();

    QCOMPARE(fHost.armed, armed);
    QVERIFY(!fControl->GetVisible());
    QVERIFY(fWidgets.clockButtonAnswer[0]->isHidden());
}

void tst_RulingControl::hideStopsAnswerRecording()
{
    TFakeRecorderBackend backend;
    auto* button = new QToolButton(fWindow.get());
    TMicrophone microphone(new QFrame(fWindow.get()), button, QList<QIcon>(), true, &backend);
    QVERIFY(microphone.AddControls());
    microphone.BeginAddingAnswerRecorderInfo();
    microphone.AddAnswerRecorder(QStringLiteral("Ann Lee"), 30);
    gMicrophone = &microphone;
    fControl->LaunchRuling(rpJump, 1, 0x4040FF, QStringLiteral("Ann Lee"));
    microphone.StartRecording(0);
    QVERIFY(backend.Recorder(0).Active());

    fControl->Hide();

    gMicrophone = nullptr;
    QVERIFY(!backend.Recorder(0).Active());
}

void tst_RulingControl::groupOutOfRange()
{
    for (int g : {0, MAX_PANELS + 1}) {
        QVERIFY_THROWS_EXCEPTION(EPelloraError, fControl->SetRuling(g, rulingCorrect));
        QVERIFY_THROWS_EXCEPTION(EPelloraError, fControl->GetRulingGroup(g));
        QVERIFY_THROWS_EXCEPTION(EPelloraError, fControl->AnswerWasCorrect(g));
    }
}

// --- clock buttons ---

void tst_RulingControl::clockButtons_data()
{
    QTest::addColumn<QList<int>>("tags"); // answer 1, answer 2, prejump 1, prejump 2
    QTest::newRow("none") << QList<int>{-1, -1, -1, -1};
    QTest::newRow("all") << QList<int>{10, 20, 5, 0};
    QTest::newRow("answer 2 and prejump 1") << QList<int>{-1, 30, 15, -1};
}

void tst_RulingControl::clockButtons()
{
    QFETCH(QList<int>, tags);
    const QList<TGlowButton*> buttons = {
        fClock->GetButton(clockButtonAnswer, 1), fClock->GetButton(clockButtonAnswer, 2),
        fClock->GetButton(clockButtonPrejump, 1), fClock->GetButton(clockButtonPrejump, 2)};
    for (int i = 0; i < 4; ++i)
        buttons[i]->SetTag(tags[i]);

    fClock->Show();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(buttons[i]->isHidden(), tags[i] == -1);

    fClock->Hide();
    for (TGlowButton* button : buttons)
        QVERIFY(button->isHidden());

    QVERIFY_THROWS_EXCEPTION(EPelloraError, fClock->GetButton(clockButtonAnswer, 3));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fClock->SetButton(clockButtonPrejump, 0, nullptr));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fClock->GetButton(TClockButtons(0), 1));
}

QTEST_MAIN(tst_RulingControl)
#include "tst_RulingControl.moc"
