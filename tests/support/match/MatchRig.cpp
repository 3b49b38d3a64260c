#include "MatchRig.h"
#include "FakeHid.h"
#include "match/MatchControl.h"
#include "platform/GlowButton.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include <QTest>

namespace {
// The bus is emptied before the fixture's driver first polls it.
const QString& WithEmptyBus(const QString& ruleSet)
{
    FakeHid::Bus().Reset();
    return ruleSet;
}
} // namespace

TMatchRig::TMatchRig(const QString& ruleSet) : TMatchEngineFixture(WithEmptyBus(ruleSet), FakeHidFunctions())
{
    fBox = FakeHid::Bus().AddBox(PID_INTERFACE, L"RIG1");
    Driver().SetCallBack(this, "HandleJump", cbJumpOccured);
    Driver().CheckAttachDetach();
}

TMatchRig::~TMatchRig()
{
    Driver().SetCallBack(&Driver(), "DoNothingCallBack", cbJumpOccured);
}

// What the main window's jump callback does: count the jump, then raise it.
void TMatchRig::HandleJump(TJumpseatInterface*)
{
    gSS->SetJumpsCollected(gSS->GetJumpsCollected() + 1);
    Engine().ManageMatchEvents(meJump, -1, -1);
}

void TMatchRig::Arm()
{
    Engine().SetArmedState(asArmed);
}

bool TMatchRig::Jump(const std::array<quint8, 4>& bits)
{
    const int before = Driver().ReportsReceived();
    QByteArray report(1, char(CMD_JUMP));
    for (quint8 b : bits)
        report.append(char(b));
    FakeHid::Queue(fBox, report);
    return QTest::qWaitFor([&] { return Driver().ReportsReceived() == before + 1; }, 5000);
}

bool TMatchRig::Jump(qint32 team, qint32 seat)
{
    std::array<quint8, 4> bits{};
    bits[size_t(team - 1)] = quint8(1u << (seat - 1));
    return Jump(bits);
}

TGlowButton* TMatchRig::RulingButton(TMatchControl& engine, const QString& caption, qint32 group)
{
    for (TGlowButton* button : engine.GetRulingControl().GetRulingGroup(group).button)
        if (button && !button->isHidden() && button->text() == caption)
            return button;
    return nullptr;
}

QStringList TMatchRig::RulingButtons(TMatchControl& engine, qint32 group)
{
    QStringList captions;
    for (TGlowButton* button : engine.GetRulingControl().GetRulingGroup(group).button)
        if (button && !button->isHidden())
            captions << button->text();
    return captions;
}

QStringList TMatchRig::Buttons(qint32 group) const
{
    return RulingButtons(const_cast<TMatchRig*>(this)->Engine(), group);
}

bool TMatchRig::Rule(const QString& caption, qint32 group)
{
    TGlowButton* button = RulingButton(Engine(), caption, group);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void TMatchRig::Expire()
{
    while (Engine().GetSecondsRemaining() > 0)
        Engine().OnSecondsTimer();
}

namespace {
const char* const EVENT_NAMES[] = {"none",      "start",    "period",    "overtime", "end",  "question",
                                   "noattempt", "timeout",  "subin",     "subout",   "foul", "teamfoul",
                                   "quizout",   "errorout", "teamerror", "appeal",   "swap"};
} // namespace

// type | team.quizzer pairs | scores of teams 1..n | next question | nullified | next event
QStringList TMatchRig::Dump(const TScoresheet& sheet)
{
    QStringList lines;
    for (qint32 i = 0; i <= sheet.GetTotalEvents(); ++i) {
        const TScoresheetEvent& e = sheet.GetEvent(i);
        QStringList pairs;
        for (qint32 p = 1; p <= e.GetSeatedTQ().GetTotalPairs(); ++p)
            pairs << QStringLiteral("%1.%2")
                         .arg(e.GetSeatedTQ().GetEventTeamID(p))
                         .arg(e.GetSeatedTQ().GetEventQuizzerID(p));
        QStringList scores;
        for (qint32 t = 1; t <= sheet.GetTotalTeams(); ++t)
            scores << QString::number(e.GetTeam(t).GetScore());
        const int type = int(e.GetEventType());
        lines << QStringLiteral("%1 | %2 | %3 | q%4 | %5 | %6")
                     .arg(type < SCORESHEET_EVENT_TYPE_COUNT ? QLatin1String(EVENT_NAMES[type]) : QLatin1String("?"))
                     .arg(pairs.join(QLatin1Char(' ')), scores.join(QLatin1Char(',')))
                     .arg(e.GetNxtQ().number)
                     .arg(e.GetNullified() ? QStringLiteral("x") : QStringLiteral("-"))
                     .arg(int(e.GetNextMatchEvent()));
    }
    return lines;
}

QStringList TMatchRig::ResumedDump() const
{
    if (!gSS->SaveResumeFile())
        return {QStringLiteral("the resume file was not saved")};
    TScoresheet resumed(gSS->GetAppDir());
    resumed.LoadFromFile(gSS->ResumeFileName());
    return Dump(resumed);
}

void TMatchRig::MakeCaptain(qint32 team, qint32 seat, TQuizzerRank rank)
{
    gSeats->SetQuizzerRank(team, seat, rank);
    gSS->SetQuizzerRankFromSeats(team, seat, rank);
}
