#include "quiz/Scoresheets.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include "common/ProgramFolder.h"
#include "common/SafeName.h"
#include "common/SaveFile.h"
#include "quiz/ResultsFile.h"
#include "quiz/Scoresheet.h"
#include <QFile>
#include <QSaveFile>
#include <algorithm>

TScoresheets* gSSs = nullptr;

namespace {

using TSheets = std::vector<std::unique_ptr<TScoresheet>>;

QString ScheduleFile(const QString& scheduleName, const char* extension)
{
    if (!IsSafeFileName(scheduleName))
        throw EPelloraError(UnsafeFileNameMessage(scheduleName));
    return AppDir() + QStringLiteral("Schedules/") + scheduleName + QLatin1String(extension);
}

// Every sheet of the stream, or EPelloraError with nothing kept. A stored sheet's resume file is
// the program folder's, as for the sheet it was copied from.
TSheets ReadSheets(TBinaryReader& in)
{
    in.ReadUInt16(); // the serial: every store so far has the same layout
    const qint32 count = in.ReadCount(0, MAX_STORED_SCORESHEETS, "stored scoresheets");
    TSheets sheets;
    sheets.reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        auto sheet = std::make_unique<TScoresheet>(AppDir());
        sheet->LoadFromStream(in);
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

TSheets ReadSheetsFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EPelloraError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    TBinaryReader in(file);
    return ReadSheets(in);
}

} // namespace

TScoresheets::TScoresheets() : fSerialNumber(SCORESHEET_SERIAL_NUMBER)
{
    Clear();
}

TScoresheets::~TScoresheets()
{
    if (gSSs == this)
        gSSs = nullptr;
}

QString TScoresheets::StoreFileName(const QString& scheduleName)
{
    return ScheduleFile(scheduleName, ".results");
}

QString TScoresheets::ResultsFileName(const QString& scheduleName)
{
    return ScheduleFile(scheduleName, ".results.xml");
}

void TScoresheets::Clear()
{
    fScoresheets.clear();
}

void TScoresheets::Compress()
{
    std::erase_if(fScoresheets, [this](const std::unique_ptr<TScoresheet>& s) {
        return s->GetRoom() > fRooms || s->GetRound() > fRounds;
    });
}

void TScoresheets::SaveToStream(TBinaryWriter& out)
{
    if (!fScoresheets.empty() && fCompressIfNeeded)
        Compress();
    out.WriteUInt16(fSerialNumber);
    out.WriteInt32(GetTotalScoresheets());
    for (const auto& sheet : fScoresheets)
        sheet->SaveToStream(out);
}

void TScoresheets::LoadFromStream(TBinaryReader& in)
{
    fScoresheets = ReadSheets(in);
}

bool TScoresheets::SaveToFile()
{
    if (fSaveFile.isEmpty())
        return false;
    // The old file stays whole unless the new one is complete.
    return WriteRecordFile(fSaveFile, [this](TBinaryWriter& out) { SaveToStream(out); });
}

void TScoresheets::LoadFromFile()
{
    fScoresheets = ReadSheetsFromFile(fSaveFile);
}

bool TScoresheets::LoadOrCreate(const QString& path)
{
    bool written = true;
    if (!fSaveFile.isEmpty() && fSaveFile != path) {
        // The rooms and rounds are already the new schedule's: the old store must not be cut to them.
        fCompressIfNeeded = false;
        written = SaveToFile();
    }
    if (QFile::exists(path)) {
        TSheets sheets = ReadSheetsFromFile(path);
        fSaveFile = path;
        fScoresheets = std::move(sheets);
        return written;
    }
    fSaveFile = path;
    Clear();
    return SaveToFile() && written;
}

qint32 TScoresheets::IndexOf(qint32 round, qint32 room) const
{
    const auto it = std::find_if(fScoresheets.begin(), fScoresheets.end(),
                                 [&](const auto& s) { return s->GetRound() == round && s->GetRoom() == room; });
    return it == fScoresheets.end() ? -1 : qint32(it - fScoresheets.begin());
}

TMatchStatus TScoresheets::GetMatchStatus(qint32 round, qint32 room) const
{
    const qint32 index = IndexOf(round, room);
    if (index < 0)
        return msNotStarted;
    switch (fScoresheets[size_t(index)]->LastEvent().GetEventType()) {
    case seMatchStart: return msNotStarted;
    case seMatchComplete: return msComplete;
    default: return msInProgress;
    }
}

const TScoresheet& TScoresheets::GetMatchScoresheet(qint32 round, qint32 room) const
{
    const qint32 index = IndexOf(round, room);
    if (index < 0)
        throw EPelloraError("ERROR: Requested scoresheet not found in saved results.");
    return *fScoresheets[size_t(index)];
}

TScoresheet& TScoresheets::GetMatchScoresheet(qint32 round, qint32 room)
{
    return const_cast<TScoresheet&>(std::as_const(*this).GetMatchScoresheet(round, room));
}

const TScoresheet& TScoresheets::GetStoredScoresheet(qint32 slot) const
{
    if (slot < 1 || slot > GetTotalScoresheets())
        throw EPelloraError("Error accessing stored scoresheet. Index of scoresheet out of bounds.");
    return *fScoresheets[size_t(slot - 1)];
}

void TScoresheets::DeleteScoresheet(qint32 round, qint32 room)
{
    const qint32 index = IndexOf(round, room);
    if (index >= 0)
        fScoresheets.erase(fScoresheets.begin() + index);
}

bool TScoresheets::TransferCurrentScoresheetToStoredEvents(qint32 round, qint32 room)
{
    const qint32 index = IndexOf(round, room);
    if (!gSS || (index < 0 && GetTotalScoresheets() >= MAX_STORED_SCORESHEETS))
        return false;
    auto copy = std::make_unique<TScoresheet>(*gSS);
    // The slot is found by the sheet's own key, so the copy carries the key it is stored under.
    copy->SetRound(round);
    copy->SetRoom(room);
    if (index < 0)
        fScoresheets.push_back(std::move(copy));
    else
        fScoresheets[size_t(index)] = std::move(copy);
    return true;
}

TScoresheet& TScoresheets::TransferStoredEventsToCurrentScoresheet(qint32 round, qint32 room)
{
    const qint32 index = IndexOf(round, room);
    auto next = index >= 0 ? std::make_unique<TScoresheet>(*fScoresheets[size_t(index)])
                           : std::make_unique<TScoresheet>(gSS ? gSS->GetAppDir() : AppDir());
    next->MakeCurrent();
    fCurrentSheet = std::move(next); // frees the sheet this store made current before, no longer gSS
    return *fCurrentSheet;
}

bool TScoresheets::RecordScores(const QString& fileToSave) const
{
    return TResultsFile::Write(*this, ResultsFileName(fileToSave));
}
