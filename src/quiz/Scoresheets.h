#pragma once
#include "common/Constants.h"
#include <QString>
#include <memory>
#include <vector>

class TBinaryReader;
class TBinaryWriter;
class TScoresheet;

constexpr int MAX_STORED_SCORESHEETS = 2000; // one per (round, room) of the schedule

// The scoresheets of a tournament's matches, one per (round, room), kept so that a room can stop,
// resume and replay any of its matches. A sheet's own round and room are its key; the slots keep
// the order in which the matches were first stored. The store is one ".results" file beside the
// schedule; the results file that ranks teams and quizzers is written from the completed ones.
class TScoresheets
{
public:
    TScoresheets();
    ~TScoresheets();
    TScoresheets(const TScoresheets&) = delete;
    TScoresheets& operator=(const TScoresheets&) = delete;

    // "Schedules/<name>.results" and "Schedules/<name>.results.xml" in the program folder; raise
    // EPelloraError for a schedule name that is not one plain file-name component.
    static QString StoreFileName(const QString& scheduleName);
    static QString ResultsFileName(const QString& scheduleName);

    // Drops the sheets outside the schedule first, unless a schedule change turned that off.
    void SaveToStream(TBinaryWriter& out);
    // Parses into a scratch store and takes it over only when the whole stream was good; throws
    // EPelloraError on a short or corrupt stream or one of more than MAX_STORED_SCORESHEETS sheets.
    void LoadFromStream(TBinaryReader& in);
    void Clear();

    // SaveToFile answers false when there is no save file or it could not be written whole (the
    // old one then stays); LoadFromFile throws EPelloraError and keeps the store as it was.
    bool SaveToFile();
    void LoadFromFile();
    // Makes path the save file: the old save file first takes the store as it stands, then path is
    // loaded, or created empty when missing. A refused file throws EPelloraError and leaves the
    // store and its save file as they were. False when a file could not be written.
    bool LoadOrCreate(const QString& path);

    TMatchStatus GetMatchStatus(qint32 round, qint32 room) const;
    TScoresheet& GetMatchScoresheet(qint32 round, qint32 room); // EPelloraError when none is stored
    const TScoresheet& GetMatchScoresheet(qint32 round, qint32 room) const;
    void DeleteScoresheet(qint32 round, qint32 room); // nothing when none is stored
    // A copy of gSS keyed (round, room); false (nothing stored) when there is no current sheet or
    // the store is full and holds no sheet of (round, room).
    bool TransferCurrentScoresheetToStoredEvents(qint32 round, qint32 room);
    // Makes a copy of the stored sheet (or a new empty sheet) the current one and frees the sheet
    // this store made current before. Answers the new gSS.
    TScoresheet& TransferStoredEventsToCurrentScoresheet(qint32 round, qint32 room);
    // Writes ResultsFileName(fileToSave); false when it could not be written whole.
    bool RecordScores(const QString& fileToSave) const;

    quint16 GetSerialNumber() const { return fSerialNumber; }
    qint32 GetTotalScoresheets() const { return qint32(fScoresheets.size()); }
    const TScoresheet& GetStoredScoresheet(qint32 slot) const; // 1..GetTotalScoresheets()
    qint32 GetRooms() const { return fRooms; }
    void SetRooms(qint32 rooms) { fRooms = rooms; }
    qint32 GetRounds() const { return fRounds; }
    void SetRounds(qint32 rounds) { fRounds = rounds; }
    QString GetSaveFile() const { return fSaveFile; }
    bool GetTourneyMode() const { return fTourneyMode; }
    void SetTourneyMode(bool value) { fTourneyMode = value; }
    bool GetCompressIfNeeded() const { return fCompressIfNeeded; }

private:
    qint32 IndexOf(qint32 round, qint32 room) const; // index into fScoresheets, -1 when none
    void Compress();

    quint16 fSerialNumber;
    std::vector<std::unique_ptr<TScoresheet>> fScoresheets; // the slots in use, in storing order
    qint32 fRooms = 0;
    qint32 fRounds = 0;
    QString fSaveFile;
    bool fTourneyMode = false;
    bool fCompressIfNeeded = true;
    // The sheet this store last made current (gSS); the program keeps owning the one it made.
    std::unique_ptr<TScoresheet> fCurrentSheet;
};

extern TScoresheets* gSSs; // created by the program at start-up; tests install their own
