#include "quiz/Scoresheet.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include "common/SaveFile.h"
#include "quiz/Rules.h"
#include "quiz/ScoresheetHooks.h"
#include <QFile>
#include <QSaveFile>
#include <utility>

TScoresheet* gSS = nullptr;

namespace {
const char* const EVENT_INDEX_ERROR = "Error accessing scoresheet event. Index of event out of bounds.";
} // namespace

TScoresheet::TScoresheet(const QString& appDir) : fAppDir(appDir)
{
    Clear();
}

TScoresheet::TScoresheet(const TScoresheet& copy)
    : TQuizScriptVariables(), fSerialNumber(copy.fSerialNumber), fTotalTeams(copy.fTotalTeams),
      fCurrentTeamNum(copy.fCurrentTeamNum), fCurrentTeamID(copy.fCurrentTeamID),
      fCurrentQuizzerNum(copy.fCurrentQuizzerNum), fCurrentQuizzerID(copy.fCurrentQuizzerID), fRoom(copy.fRoom),
      fRound(copy.fRound), fAppDir(copy.fAppDir), fAlert(copy.fAlert), fQuizzerDisqualified(copy.fQuizzerDisqualified)
{
    fEvents.reserve(copy.fEvents.size());
    for (const auto& e : copy.fEvents)
        fEvents.push_back(std::make_unique<TScoresheetEvent>(*e, fTotalTeams));
}

TScoresheet::~TScoresheet()
{
    if (gSS != this)
        return;
    gSS = nullptr;
    if (gRules)
        gRules->SetQuizScriptVariables(nullptr);
}

void TScoresheet::MakeCurrent()
{
    gSS = this;
    if (gRules)
        gRules->SetQuizScriptVariables(this);
}

void TScoresheet::SetTotalTeams(qint32 teams)
{
    if (teams < 1 || teams > MAX_TEAMS_SUPPORTED_BY_BOX)
        throw EPelloraError("Error accessing team. Scoresheet not yet configured.");
    fTotalTeams = teams;
}

void TScoresheet::Clear()
{
    fEvents.clear();
    fEvents.push_back(std::make_unique<TScoresheetEvent>(seMatchStart, fTotalTeams));
    fAlert.clear();
    fQuizzerDisqualified = false;
    fCurrentTeamNum = fCurrentTeamID = fCurrentQuizzerNum = fCurrentQuizzerID = 1;
    UpdateEventsListBox();
}

bool TScoresheet::AddEvent(std::unique_ptr<TScoresheetEvent> event)
{
    // A full sheet keeps its events as they are; the match can go on, unrecorded.
    if (!event || GetTotalEvents() >= MAX_SCORESHEET_EVENTS)
        return false;
    fEvents.push_back(std::move(event));
    ScoresheetHooks().EnableEventButtons(true);
    return true;
}

const TScoresheetEvent& TScoresheet::GetEvent(qint32 index) const
{
    if (index < 0 || index > GetTotalEvents())
        throw EPelloraError(EVENT_INDEX_ERROR);
    return *fEvents[size_t(index)];
}

TScoresheetEvent& TScoresheet::GetEvent(qint32 index)
{
    return const_cast<TScoresheetEvent&>(std::as_const(*this).GetEvent(index));
}

const TScoresheetEvent& TScoresheet::LastEvent() const
{
    return *fEvents.back();
}

TScoresheetEvent& TScoresheet::LastEvent()
{
    return *fEvents.back();
}

TScoresheetEvent& TScoresheet::PreviousEvent()
{
    return GetTotalEvents() > 1 ? GetEvent(GetTotalEvents() - 1) : LastEvent();
}

void TScoresheet::SaveToStream(TBinaryWriter& out) const
{
    out.WriteUInt16(SCORESHEET_SERIAL_NUMBER); // an older file read in is written in today's form
    out.WriteInt32(fRoom);
    out.WriteInt32(fRound);
    out.WriteInt32(fTotalTeams);
    out.WriteInt32(GetTotalEvents());
    for (const auto& e : fEvents)
        e->SaveToStream(out, quint8(fTotalTeams));
}

void TScoresheet::LoadFromStream(TBinaryReader& in)
{
    // Everything is read into locals first: a stream cut short or out of range leaves this sheet
    // (and the engine's lists, which a scratch sheet's Clear would refresh) as they were.
    const quint16 serial = in.ReadUInt16();
    const qint32 room = in.ReadInt32();
    const qint32 round = in.ReadInt32();
    const qint32 teams = in.ReadCount(1, MAX_TEAMS_SUPPORTED_BY_BOX, "teams in the match");
    const qint32 last = in.ReadCount(0, MAX_SCORESHEET_EVENTS, "the last event");
    std::vector<std::unique_ptr<TScoresheetEvent>> events;
    for (qint32 i = 0; i <= last; ++i) {
        auto e = std::make_unique<TScoresheetEvent>(in, serial, teams);
        // Every query walks teams 1..fTotalTeams of the newest event: each event must hold them all.
        for (qint32 t = 1; t <= MAX_TEAMS_SUPPORTED_BY_BOX; ++t)
            if (e->HasTeam(t) != (t <= teams))
                in.Fail(QStringLiteral("event %1 does not hold the match's %2 teams.").arg(i).arg(teams));
        events.push_back(std::move(e));
    }
    fSerialNumber = serial;
    fRoom = room;
    fRound = round;
    fTotalTeams = teams;
    fEvents = std::move(events);
    // what Clear resets is reset, as for a new match
    fAlert.clear();
    fQuizzerDisqualified = false;
    fCurrentTeamNum = fCurrentTeamID = fCurrentQuizzerNum = fCurrentQuizzerID = 1;
    UpdateEventsListBox();
}

bool TScoresheet::SaveToFile(const QString& fileName) const
{
    // The old file stays whole unless the new one is complete.
    return WriteRecordFile(fileName, [this](TBinaryWriter& out) { SaveToStream(out); });
}

void TScoresheet::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EPelloraError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    TBinaryReader in(file);
    LoadFromStream(in);
}

bool TScoresheet::ResumeFileExists() const
{
    return QFile::exists(ResumeFileName());
}

bool TScoresheet::SaveResumeFile() const
{
    return SaveToFile(ResumeFileName());
}

void TScoresheet::LoadFromResumeFile()
{
    if (ResumeFileExists())
        LoadFromFile(ResumeFileName());
}

void TScoresheet::DeleteResumeFile() const
{
    if (ResumeFileExists())
        QFile::remove(ResumeFileName());
}
