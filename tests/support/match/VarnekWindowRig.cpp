#include "VarnekWindowRig.h"
#include "FakeHid.h"
#include "MatchRig.h"
#include "match/MatchControl.h"
#include "match/MatchSchedule.h"
#include "match/RulingControl.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatboxProtocol.h"
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

TVarnekWindowRig::TVarnekWindowRig()
{
    FakeHid::Bus().Reset();
    fFolder = std::make_unique<TTempProgramFolder>();
    WriteStandInSounds(*fFolder);
    const QDir assets(QCoreApplication::applicationDirPath() + QStringLiteral("/Rules"));
    for (const QString& name : assets.entryList({QStringLiteral("*.rules")}, QDir::Files))
        QFile::copy(assets.filePath(name), fFolder->File(QStringLiteral("Rules/") + name));
    fDialogs = std::make_unique<TScriptedDialogs>();
    fDrives = std::make_unique<TFolderDriveProvider>();
    fAudio = std::make_unique<TFakeAudioOutput>();
    fRecorder = std::make_unique<TFakeRecorderBackend>();
}

TVarnekWindowRig::~TVarnekWindowRig()
{
    fForm.reset();
    FakeHid::Bus().Reset();
}

QString TVarnekWindowRig::IniName()
{
    return QFileInfo(TMainForm::IniFileName()).fileName();
}

void TVarnekWindowRig::Open()
{
    Open(TOptions());
}

void TVarnekWindowRig::Open(const TOptions& options)
{
    TMainFormSetup setup;
    setup.hid = FakeHidFunctions();
    setup.drives = fDrives.get();
    setup.audio = fAudio.get();
    setup.recorder = fRecorder.get();
    setup.screen = options.screen;
    setup.splash = false;
    setup.writeDebugLog = options.writeDebugLog;
    setup.trace = options.trace;
    fForm = std::make_unique<TMainForm>(setup);
    if (options.manualDriver) {
        Driver().SetActive(false);
        Driver().SetWaiter([](int) {});
        Driver().SetReadWait(5);
    }
    if (options.show)
        fForm->show();
}

TJumpseatInterface& TVarnekWindowRig::Driver()
{
    return *fForm->Driver();
}

int TVarnekWindowRig::Attach(unsigned short productId)
{
    fBox = FakeHid::Bus().AddBox(productId, L"RIG1");
    Poll();
    return fBox;
}

void TVarnekWindowRig::Poll()
{
    Driver().CheckAttachDetach();
}

void TVarnekWindowRig::Deliver(const QByteArray& report)
{
    const int before = Driver().ReportsReceived();
    FakeHid::Queue(fBox, report);
    QVERIFY(QTest::qWaitFor([&] { return Driver().ReportsReceived() == before + 1; }, 5000));
}

QList<QByteArray> TVarnekWindowRig::Written() const
{
    return FakeHid::Written(fBox);
}

void TVarnekWindowRig::ClearWritten()
{
    FakeHid::Bus().ClearWritten(fBox);
}

// Every seated team gets the quizzer in seat 1 as captain, as the quizmaster would from the
// quizzer menu.
void TVarnekWindowRig::SeatSingleMatch(qint32 teams)
{
    TMatchControl& engine = *fForm->Engine();
    fForm->ui_singleTeamsInMatch->setValue(teams);
    fForm->ui_singleActiveQuizzers->setValue(4);
    fForm->ui_singleSeatQuizzers->setChecked(true);
    for (qint32 t = 1; t <= teams; ++t)
        for (qint32 q = 1; q <= 4; ++q)
            fForm->findChild<QLineEdit*>(QStringLiteral("ui_singleT%1Q%2").arg(t).arg(q))
                ->setText(QStringLiteral("Quizzer %1-%2").arg(t).arg(q));
    engine.StartSingleMatch();
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        engine.SetMousedOverTeamNum(t);
        engine.SetMousedOverSeat(1);
        fForm->ui_menuQuizzerCaptainClick();
    }
}

QString TVarnekWindowRig::MessageText() const
{
    return fForm->ui_SmartMessageBox->isVisible() ? fForm->ui_SmartMessageBox->text() : QString();
}

void TVarnekWindowRig::SelectScheduled(qint32 round, qint32 room)
{
    fForm->ui_tournamentRoomTabSet->setCurrentIndex(room - 1);
    fForm->ui_tournamentMatchesListBox->setCurrentRow(round - 1);
    gSchedule->EnableMatchButtons();
}

void TVarnekWindowRig::PlayScheduled(qint32 round, qint32 room)
{
    SelectScheduled(round, room);
    QTest::mouseClick(fForm->ui_tournamentPlayMatchBTN, Qt::LeftButton);
}

void TVarnekWindowRig::EndMatch()
{
    // Every place is decided, so that no overtime follows the last question.
    gRules->setCurrentQuestionNumber(gRules->generalMatchDurationInQuestions() + 1);
    for (qint32 team : {1, 1, 2})
        gSS->AddQuestionEvent(team, team, 1, gSeats->GetQuizzerID(team, 1), asAnswerWasCorrect, naNew);
    gSS->SetNextQNumInfo(quint8(gRules->currentQuestionNumber()), 0, qnABCIsNormal);
    gMC->UpdateScoreBoard();
    QCOMPARE(gMC->GetMatchStatus(), msComplete);
}

void TVarnekWindowRig::SaveResults()
{
    QVERIFY(QMetaObject::invokeMethod(fForm->findChild<QTimer*>(QStringLiteral("nv_TimerDelaySSsWrite")), "timeout"));
}

// The drag data is written out here as the window makes it: object name, a line break, the tag.
bool TVarnekWindowRig::Drop(QWidget* target, const QWidget* source)
{
    auto* list = qobject_cast<QTreeWidget*>(target);
    QWidget* receiver = list ? list->viewport() : target;
    QMimeData data;
    data.setData(TMainForm::SEATING_DRAG_FORMAT,
                 source->objectName().toUtf8() + '\n' + QByteArray::number(source->property("tag").toInt()));
    const QPoint at = receiver->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &drop);
    return drop.isAccepted();
}

bool TVarnekWindowRig::SeatFromBench(qint32 team, qint32 seats)
{
    const TScoreboardTeam& controls = fForm->Scoreboard().teams[size_t(team - 1)];
    for (qint32 s = 1; s <= seats && controls.benchList->topLevelItemCount() > 0; ++s) {
        controls.benchList->setCurrentItem(controls.benchList->topLevelItem(0));
        if (!Drop(controls.seats[size_t(s - 1)], controls.benchList))
            return false;
    }
    return true;
}

bool TVarnekWindowRig::Trigger(QMenu* menu, const QString& item)
{
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->text() == item)
            chosen = action;
    const bool usable = menu->isVisible() && chosen && chosen->isEnabled();
    menu->hide();
    if (usable)
        chosen->trigger();
    return usable;
}

bool TVarnekWindowRig::ChooseCaptain(qint32 team, qint32 seat)
{
    QTest::mousePress(fForm->Scoreboard().teams[size_t(team - 1)].seats[size_t(seat - 1)], Qt::RightButton);
    return Trigger(fForm->Scoreboard().quizzerPopup, QStringLiteral("Captain"));
}

bool TVarnekWindowRig::TeamMenu(qint32 team, const QString& item)
{
    QTest::mousePress(fForm->Scoreboard().teams[size_t(team - 1)].scorePanel, Qt::RightButton);
    return Trigger(fForm->Scoreboard().teamPopup, item);
}

void TVarnekWindowRig::PressSpace()
{
    QTest::keyPress(fForm.get(), Qt::Key_Space);
    QTest::keyRelease(fForm.get(), Qt::Key_Space);
}

void TVarnekWindowRig::ClickArm()
{
    QTest::mousePress(fForm->ui_ButtonArm, Qt::LeftButton);
    QTest::mouseRelease(fForm->ui_ButtonArm, Qt::LeftButton);
}

// The strings are wired left to right, as the default pads are.
void TVarnekWindowRig::Jump(qint32 team, qint32 seat)
{
    QByteArray report(5, '\0');
    report[0] = char(CMD_JUMP);
    report[team] = char(1u << (seat - 1));
    Deliver(report);
}

bool TVarnekWindowRig::Rule(const QString& caption, qint32 group)
{
    TGlowButton* button = TMatchRig::RulingButton(*fForm->Engine(), caption, group);
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

namespace {
QString Rows(const QTreeWidget* list)
{
    QStringList rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = list->topLevelItem(r);
        rows << row->text(sublistName) + QLatin1Char('/') + row->text(sublistScore) + QLatin1Char('/') +
                    row->text(sublistErrors);
    }
    return rows.join(QLatin1Char(','));
}

QString Seats(qint32 team)
{
    QStringList seats;
    for (qint32 s = 1; s <= MAX_SEATS_PER_TEAM; ++s)
        seats << (!gSeats->GetQuizzerOccupied(team, s) ? QStringLiteral("-")
                                                       : QStringLiteral("%1r%2%3")
                                                             .arg(gSeats->GetQuizzerID(team, s))
                                                             .arg(int(gSeats->GetQuizzerRank(team, s)))
                                                             .arg(gSeats->GetQuizzerActive(team, s) ? "a" : ""));
    return seats.join(QLatin1Char(' '));
}
} // namespace

QStringList TVarnekWindowRig::Board() const
{
    const TScoreboardPage& board = fForm->Scoreboard();
    QStringList lines;
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        const TScoreboardTeam& team = board.teams[size_t(t - 1)];
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7")
                     .arg(team.name->text(), team.score->text(), team.eft->text(),
                          team.placement->isVisible() ? team.placement->text() : QStringLiteral("-"), Seats(t),
                          Rows(team.activeList), Rows(team.benchList));
    }
    lines << board.questionNumberLabel->text() + QLatin1Char(' ') + board.questionNumber->text();
    lines << fForm->ui_ButtonArm->text() + (fForm->ui_ButtonArm->isEnabled() ? "" : " (disabled)");
    TMatchControl& engine = *fForm->Engine();
    if (engine.GetRulingControl().GetVisible())
        for (qint32 g = 1; g <= MAX_PANELS; ++g) {
            const TRulingGroup group = engine.GetRulingControl().GetRulingGroup(g);
            if (group.caption && group.shader && !group.shader->isHidden())
                lines << group.caption->text() + QStringLiteral(": ") +
                             TMatchRig::RulingButtons(engine, g).join(QLatin1Char(','));
        }
    return lines;
}
