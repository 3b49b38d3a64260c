#pragma once
#include "seatbox/SoundGroup.h"
#include <QStringList>
#include <array>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QListWidget;
class TAudioOutput;

// The event sounds of a match: the sound table, its themes (INI files under "sounds/") and the
// playing of events and named files. The WAV data of the events are held in memory so that an
// event sound starts at once. Nothing here waits for a sound to finish.
class TSound
{
public:
    // Without an output of its own the table plays on the computer's sound device. Throws
    // EPelloraError when a file of the default table cannot be opened.
    explicit TSound(TAudioOutput* output = nullptr);
    ~TSound();
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;

    static bool LoadSoundToString(const QString& fileName, QByteArray& data);

    // Returns one line for each WAV file that could not be loaded (missing, or a name that does
    // not stay under "sounds/"); those events keep their file name and have no data.
    QStringList LoadTheme(const QString& themeFile, QListWidget* eventList, QListWidget* fileList,
                          QCheckBox* globalOffBox);
    bool SaveTheme(const QString& themeFile, bool saveCertification, QListWidget* eventList, QCheckBox* globalOffBox);

    void FillParamList(QListWidget* eventList) const;
    static void FillFileList(QListWidget* list, const QString& folder);
    void UpdateChecksFromList(QListWidget* eventList);
    void SynchronizeWithSelectedEvent(QListWidget* eventList, QListWidget* fileList, QAbstractButton* useFile,
                                      QAbstractButton* useBeep);
    void UpdateSelectedEvent(QListWidget* eventList, QListWidget* fileList, QAbstractButton* useFile,
                             QAbstractButton* useBeep);

    void DoSound(TSoundType type);
    void Play(const QString& fileName);
    void DoScheduleSound(TScheduleSound kind);
    void TestSound(QListWidget* fileList);
    void DoPadTest(int pad);

    // By event index 0..33; any other index raises "Error accessing sounds.".
    QString GetDesc(int index) const { return Group(index).description; }
    QString GetID(int index) const { return Group(index).id; }
    bool GetEnabled(int index) const { return Group(index).enabled; }
    void SetEnabled(int index, bool enabled) { Group(index).enabled = enabled; }
    bool GetBeep(int index) const { return Group(index).beep; }
    void SetBeep(int index, bool beep) { Group(index).beep = beep; }
    QString GetFilename(int index) const { return Group(index).fileName; }
    void SetFilename(int index, const QString& fileName) { Group(index).fileName = fileName; }
    QByteArray GetSoundData(int index) const { return Group(index).wavData; }
    void SetSoundData(int index, const QByteArray& data) { Group(index).wavData = data; }

    int GetTotalSounds() const { return fTotalSounds; }
    bool GetLoadingSounds() const { return fLoadingSounds; }
    bool GetGlobalOff() const { return fGlobalOff; }
    void SetGlobalOff(bool off) { fGlobalOff = off; }
    bool GetOfficialTheme() const { return fOfficialTheme; }

private:
    const TSoundGroup& Group(int index) const;
    TSoundGroup& Group(int index);
    QString LoadEventData(TSoundGroup& group) const; // empty, or the line saying why it failed

    std::unique_ptr<TAudioOutput> fOwnOutput;
    TAudioOutput* fOutput = nullptr;
    int fTotalSounds = TOTAL_SOUND_EVENTS;
    bool fLoadingSounds = false;
    std::array<TSoundGroup, TOTAL_SOUND_EVENTS> fSoundGroups;
    bool fGlobalOff = false;
    bool fOfficialTheme = true;
};

// Created by the program at start-up; tests install their own.
extern TSound* gSound;
