#include "FakeAudioOutput.h"
#include "TempProgramFolder.h"
#include "common/IniFile.h"
#include "common/PelloraError.h"
#include "seatbox/QtAudioOutput.h"
#include "seatbox/Sound.h"
#include "seatbox/WaveData.h"
#include <QAudioDevice>
#include <QCheckBox>
#include <QDirIterator>
#include <QListWidget>
#include <QMediaDevices>
#include <QRadioButton>
#include <QtTest>
#include <memory>

class tst_Sound : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaultTable_data();
    void defaultTable();
    void accessorsRefuseIndexOutOfRange_data();
    void accessorsRefuseIndexOutOfRange();
    void createFailsWhenADefaultFileIsMissing();

    void savedThemeLoadsBackEqual();
    void savedThemeBytes();
    void matchCompleteAndAlertShareOneSection();
    void missingKeysTakeTheDefaults();
    void uncertifiedSaveIsNotOfficial();
    void loadThemeFillsTheControls();

    void missingWavFileLeavesOnlyThatEventSilent();
    void fileNamesOutsideTheSoundsFolderAreRefused_data();
    void fileNamesOutsideTheSoundsFolderAreRefused();

    void doSound_data();
    void doSound();
    void padTest_data();
    void padTest();
    void namedSounds();
    void selectedEventTakesFileAndBeep();

    void shippedThemeAndSoundsGiveTheDefaultTable();
    void realOutputWithoutDeviceReturnsAtOnce();
    void realPlayerPlaysAWaveToTheEnd();

private:
    std::unique_ptr<TSound> NewSound();
    void CopyShippedSounds() const;
    QString Theme(const QString& name) const { return fFolder->File("sounds/" + name + ".theme"); }

    std::unique_ptr<TTempProgramFolder> fFolder;
    TFakeAudioOutput fOutput;
};

void tst_Sound::init()
{
    fFolder = std::make_unique<TTempProgramFolder>();
    WriteStandInSounds(*fFolder);
    fOutput.Clear();
}

void tst_Sound::cleanup()
{
    gSound = nullptr;
    fFolder.reset();
}

std::unique_ptr<TSound> tst_Sound::NewSound()
{
    return std::make_unique<TSound>(&fOutput);
}

// The sounds the build put beside the test program.
void tst_Sound::CopyShippedSounds() const
{
    const QString shipped = QCoreApplication::applicationDirPath() + "/sounds/";
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        fFolder->WriteFile("sounds/" + path.mid(shipped.size()), file.readAll());
    }
}

void tst_Sound::defaultTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("file");
    struct Row
    {
        int index;
        const char* description;
        const char* id;
        bool enabled;
        const char* file;
    };
    const Row rows[] = {
        {stArmed, "Armed for jump", "001", false, "click.wav"},
        {stAdjustSeats, "Adjust seats", "002", true, "click.wav"},
        {stJump, "Jump", "003", true, "jump.wav"},
        {stJumpN, "Additional jumps", "004", false, "jump.wav"},
        {stClockStart, "Start clock", "005", true, "click.wav"},
        {stJumpClockExpired, "Jump clock expired", "006", true, "time_expired.wav"},
        {stAnswerClockExpired, "Answer clock expired", "007", true, "time_expired.wav"},
        {stOtherClockExpired, "Other clock expired", "008", true, "time_expired.wav"},
        {stSubstitutionIn, "Sub in", "009", false, "click.wav"},
        {stSubstitutionOut, "Sub out", "010", false, "click.wav"},
        {stTimeoutExpired, "Timeout expired", "011", true, "time_expired.wav"},
        {stPeriodExpired, "Period expired", "012", true, "time_expired.wav"},
        {stIntermissionExpired, "Intermission expired", "013", true, "time_expired.wav"},
        {stMatchComplete, "Match complete", "033", true, "fanfare.wav"},
        {stAnswerCorrect, "Answer was correct", "014", true, "cash_register.wav"},
        {stAnswerIncorrect, "Answer was incorrect", "015", true, "whiff.wav"},
        {stQuizoutWithoutError, "Quizout without error", "016", true, "fanfare.wav"},
        {stQuizoutWithError, "Quizout with error", "017", true, "exit_stage_left.wav"},
        {stQuizzerDisqualification, "Quizzer disqualified", "018", true, "goodbye.wav"},
        {stTeamDisqualification, "Team disqualified", "019", true, "cricket.wav"},
        {stNthPersonTeamBonus, "Nth-person bonus", "020", true, "fanfare.wav"},
        {stNthPersonDeduction, "Nth-person deduction", "021", true, "housten_we_have_a_problem.wav"},
        {stNthTeamError, "Nth-team error", "022", true, "housten_we_have_a_problem.wav"},
        {stLateMatchError, "Error late in match", "023", true, "bongos.wav"},
        {stFoulCharged, "Foul charged", "024", true, "bongos.wav"},
        {stFoulDeduction, "Deduction for foul", "025", true, "bongos.wav"},
        {stFoulDisqualification, "Disqualified for foul", "026", true, "goodbye.wav"},
        {stFoulResultsInError, "Foul results in error", "027", true, "bongos.wav"},
        {stAppealAccepted, "Challenge accepted", "028", true, "alert.wav"},
        {stAppealDenied, "Challenge denied", "029", true, "denied.wav"},
        {stAppealClockExpired, "Challenge clock expired", "030", true, "time_expired.wav"},
        {stRebuttalClockExpired, "Rebuttal clock expired", "031", true, "time_expired.wav"},
        {stOtherRuling, "Other ruling", "032", true, "cash_register.wav"},
        {stAlert, "Alerts requiring attention", "033", true, "alert.wav"},
    };
    static_assert(std::size(rows) == 34);
    for (const Row& r : rows)
        QTest::addRow("%d %s", r.index, r.description)
            << r.index << QString(r.description) << QString(r.id) << r.enabled << QString(r.file);
}

void tst_Sound::defaultTable()
{
    QFETCH(int, index);
    QFETCH(QString, description);
    QFETCH(QString, id);
    QFETCH(bool, enabled);
    QFETCH(QString, file);
    const auto sound = NewSound();
    QCOMPARE(sound->GetTotalSounds(), 34);
    QCOMPARE(sound->GetDesc(index), description);
    QCOMPARE(sound->GetID(index), id);
    QCOMPARE(sound->GetEnabled(index), enabled);
    QCOMPARE(sound->GetBeep(index), false);
    QCOMPARE(sound->GetFilename(index), file);
    QCOMPARE(sound->GetSoundData(index), StandInSound(file));
    QVERIFY(sound->GetOfficialTheme());
    QVERIFY(!sound->GetGlobalOff());
    QVERIFY(!sound->GetLoadingSounds());
}

void tst_Sound::accessorsRefuseIndexOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("34") << 34;
    QTest::newRow("255") << 255;
}

void tst_Sound::accessorsRefuseIndexOutOfRange()
{
    QFETCH(int, index);
    const auto sound = NewSound();
    const auto raises = [](auto call) {
        try {
            call();
        } catch (const EPelloraError& e) {
            return e.Message() == QLatin1String("Error accessing sounds.");
        }
        return false;
    };
    QVERIFY(raises([&] { sound->GetDesc(index); }));
    QVERIFY(raises([&] { sound->GetID(index); }));
    QVERIFY(raises([&] { sound->SetEnabled(index, true); }));
    QVERIFY(raises([&] { sound->SetBeep(index, true); }));
    QVERIFY(raises([&] { sound->SetFilename(index, "x.wav"); }));
    QVERIFY(raises([&] { sound->GetSoundData(index); }));
    QVERIFY(raises([&] { sound->DoSound(TSoundType(index)); }));
    QVERIFY(fOutput.Played().isEmpty());
}

void tst_Sound::createFailsWhenADefaultFileIsMissing()
{
    QVERIFY(QFile::remove(fFolder->File("sounds/whiff.wav")));
    try {
        NewSound();
        QFAIL("created without whiff.wav");
    } catch (const EPelloraError& e) {
        QVERIFY2(e.Message().contains("sounds/whiff.wav"), qPrintable(e.Message()));
    }
}

void tst_Sound::savedThemeLoadsBackEqual()
{
    fFolder->WriteFile("sounds/other.wav", "wav:other");
    auto sound = NewSound();
    sound->SetEnabled(stArmed, true);
    sound->SetEnabled(stJump, false);
    sound->SetBeep(stClockStart, true);
    sound->SetFilename(stAnswerCorrect, "other.wav");
    sound->SetGlobalOff(true);
    QVERIFY(sound->SaveTheme(Theme("Mine"), true, nullptr, nullptr));

    auto loaded = NewSound();
    QVERIFY(loaded->LoadTheme(Theme("Mine"), nullptr, nullptr, nullptr).isEmpty());
    QVERIFY(loaded->GetOfficialTheme());
    QVERIFY(loaded->GetGlobalOff());
    for (int i = 0; i < 34; ++i) {
        if (i == stMatchComplete)
            continue; // shares its section with stAlert, below
        QCOMPARE(loaded->GetEnabled(i), sound->GetEnabled(i));
        QCOMPARE(loaded->GetBeep(i), sound->GetBeep(i));
        QCOMPARE(loaded->GetFilename(i), sound->GetFilename(i));
    }
    QCOMPARE(loaded->GetSoundData(stAnswerCorrect), QByteArray("wav:other"));
}

// The file as Windows' profile functions write it: sections in table order, Booleans as 1 and 0.
void tst_Sound::savedThemeBytes()
{
    auto sound = NewSound();
    sound->SetBeep(stJump, true);
    QCheckBox globalOff;
    globalOff.setChecked(true); // the box counts, not the table's own flag
    QVERIFY(sound->SaveTheme(Theme("Bytes"), true, nullptr, &globalOff));
    const QByteArray bytes = fFolder->ReadFile("sounds/Bytes.theme");
    QVERIFY(bytes.startsWith("[Certification]\r\nOfficial=1\r\n"
                             "[Global]\r\nDisableEventSounds=1\r\n"
                             "[Sound001]\r\nEnabled=0\r\nBeep=0\r\nFilename=click.wav\r\n"
                             "[Sound002]\r\nEnabled=1\r\nBeep=0\r\nFilename=click.wav\r\n"
                             "[Sound003]\r\nEnabled=1\r\nBeep=1\r\nFilename=jump.wav\r\n"));
    QVERIFY(bytes.contains("[Sound013]\r\nEnabled=1\r\nBeep=0\r\nFilename=time_expired.wav\r\n"
                           "[Sound033]\r\nEnabled=1\r\nBeep=0\r\nFilename=alert.wav\r\n"
                           "[Sound014]\r\n"));
    QVERIFY(bytes.endsWith("[Sound032]\r\nEnabled=1\r\nBeep=0\r\nFilename=cash_register.wav\r\n"));
    QCOMPARE(bytes.count("[Sound033]"), 1);
}

void tst_Sound::matchCompleteAndAlertShareOneSection()
{
    auto sound = NewSound();
    sound->SetEnabled(stMatchComplete, false);
    QVERIFY(sound->SaveTheme(Theme("Shared"), false, nullptr, nullptr));
    auto loaded = NewSound();
    loaded->LoadTheme(Theme("Shared"), nullptr, nullptr, nullptr);
    // Alert is written last, so both events come back with its settings and file.
    QVERIFY(loaded->GetEnabled(stMatchComplete));
    QCOMPARE(loaded->GetFilename(stMatchComplete), QString("alert.wav"));
    QCOMPARE(loaded->GetFilename(stAlert), QString("alert.wav"));
}

void tst_Sound::missingKeysTakeTheDefaults()
{
    fFolder->WriteFile("sounds/Sparse.theme", "[Global]\r\nDisableEventSounds=0\r\n");
    auto sound = NewSound();
    sound->SetBeep(stJump, true);
    sound->SetFilename(stAlert, "jump.wav");
    QVERIFY(sound->LoadTheme(Theme("Sparse"), nullptr, nullptr, nullptr).isEmpty());
    QVERIFY(!sound->GetOfficialTheme());
    QVERIFY(!sound->GetGlobalOff());
    for (int i = 0; i < 34; ++i) {
        QVERIFY(sound->GetEnabled(i)); // even the events the default table leaves off
        QVERIFY(!sound->GetBeep(i));
        QCOMPARE(sound->GetFilename(i), ConstSoundGroups[i].fileName);
        QCOMPARE(sound->GetSoundData(i), StandInSound(ConstSoundGroups[i].fileName));
    }
}

void tst_Sound::uncertifiedSaveIsNotOfficial()
{
    auto sound = NewSound();
    QVERIFY(sound->GetOfficialTheme());
    QVERIFY(sound->SaveTheme(Theme("User"), false, nullptr, nullptr));
    QVERIFY(!sound->GetOfficialTheme());
    const TIniFile ini(Theme("User"));
    QVERIFY(!ini.SectionExists("Certification"));
    QVERIFY(ini.SectionExists("Global"));

    // A later certified save of the same table carries the flag it now has.
    QVERIFY(sound->SaveTheme(Theme("User"), true, nullptr, nullptr));
    QCOMPARE(TIniFile(Theme("User")).ReadString("Certification", "Official", "?"), QString("0"));
}

void tst_Sound::loadThemeFillsTheControls()
{
    fFolder->WriteFile("sounds/Quiet.theme", "[Global]\r\nDisableEventSounds=1\r\n[Sound003]\r\nEnabled=0\r\n");
    auto sound = NewSound();
    QListWidget events;
    QListWidget files;
    QCheckBox globalOff;
    sound->FillParamList(&events);
    QCOMPARE(events.count(), 34);
    QCOMPARE(events.item(stArmed)->checkState(), Qt::Unchecked);
    QCOMPARE(events.item(stAlert)->text(), QString("Alerts requiring attention"));
    TSound::FillFileList(&files, fFolder->File("sounds/"));
    events.setCurrentRow(5);
    files.setCurrentRow(0);

    QList<bool> loadingSeen;
    connect(&events, &QListWidget::itemChanged, this, [&] { loadingSeen.append(sound->GetLoadingSounds()); });
    sound->LoadTheme(Theme("Quiet"), &events, &files, &globalOff);

    QVERIFY(globalOff.isChecked());
    QCOMPARE(events.item(stJump)->checkState(), Qt::Unchecked);
    QCOMPARE(events.item(stArmed)->checkState(), Qt::Checked);
    QVERIFY(events.selectedItems().isEmpty());
    QVERIFY(files.selectedItems().isEmpty());
    QVERIFY(!loadingSeen.isEmpty());
    QVERIFY(!loadingSeen.contains(false));
    QVERIFY(!sound->GetLoadingSounds());
}

void tst_Sound::missingWavFileLeavesOnlyThatEventSilent()
{
    fFolder->WriteFile("sounds/Gaps.theme", "[Sound003]\r\nFilename=gone.wav\r\n"
                                            "[Sound004]\r\nFilename=gone.wav\r\n"
                                            "[Sound005]\r\nFilename=lost.wav\r\n");
    auto sound = NewSound();
    const QStringList problems = sound->LoadTheme(Theme("Gaps"), nullptr, nullptr, nullptr);
    QCOMPARE(problems, QStringList({"Cannot open file \"sounds/gone.wav\".", "Cannot open file \"sounds/lost.wav\"."}));
    QVERIFY(!sound->GetLoadingSounds());
    QCOMPARE(sound->GetFilename(stJump), QString("gone.wav"));
    QVERIFY(sound->GetSoundData(stJump).isEmpty());
    QVERIFY(sound->GetSoundData(stClockStart).isEmpty());
    // The events after the missing files were still loaded.
    QCOMPARE(sound->GetSoundData(stAlert), StandInSound("alert.wav"));
    sound->DoSound(stJump);
    QVERIFY(fOutput.Played().isEmpty());
    sound->DoSound(stAlert);
    QCOMPARE(fOutput.Played(), QList<QByteArray>({StandInSound("alert.wav")}));
}

void tst_Sound::fileNamesOutsideTheSoundsFolderAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../secret.wav";
    QTest::newRow("parent, Windows separator") << "..\\secret.wav";
    QTest::newRow("out of a subfolder") << "pads/../../secret.wav";
    QTest::newRow("absolute") << "<absolute>";
    QTest::newRow("drive") << "C:secret.wav";
    QTest::newRow("empty") << "";
}

void tst_Sound::fileNamesOutsideTheSoundsFolderAreRefused()
{
    QFETCH(QString, name);
    if (name == "<absolute>")
        name = fFolder->File("secret.wav");
    fFolder->WriteFile("secret.wav", "wav:secret"); // what a name that escapes would reach
    fFolder->WriteFile("sounds/Escape.theme", ("[Sound033]\r\nFilename=" + name + "\r\n").toUtf8());
    auto sound = NewSound();
    const QStringList problems = sound->LoadTheme(Theme("Escape"), nullptr, nullptr, nullptr);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains("cannot be used as a file name"), qPrintable(problems.first()));
    QVERIFY(sound->GetSoundData(stAlert).isEmpty());
    QCOMPARE(sound->GetSoundData(stJump), StandInSound("jump.wav"));
    sound->DoSound(stAlert);
    sound->Play(name);
    QVERIFY(fOutput.Played().isEmpty());
}

void tst_Sound::doSound_data()
{
    QTest::addColumn<bool>("globalOff");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("beeps");
    QTest::newRow("normal") << false << true << false << 1 << 0;
    QTest::newRow("beep") << false << true << true << 0 << 1;
    QTest::newRow("disabled") << false << false << false << 0 << 0;
    QTest::newRow("disabled beep") << false << false << true << 0 << 0;
    QTest::newRow("global off") << true << true << false << 0 << 0;
    QTest::newRow("global off beep") << true << true << true << 0 << 0;
}

void tst_Sound::doSound()
{
    QFETCH(bool, globalOff);
    QFETCH(bool, enabled);
    QFETCH(bool, beep);
    QFETCH(int, plays);
    QFETCH(int, beeps);
    auto sound = NewSound();
    sound->SetGlobalOff(globalOff);
    sound->SetEnabled(stJump, enabled);
    sound->SetBeep(stJump, beep);
    sound->SetSoundData(stJump, "in memory"); // plays the data held, not the file
    sound->DoSound(stJump);
    QCOMPARE(fOutput.Played().size(), plays);
    if (plays)
        QCOMPARE(fOutput.Played().first(), QByteArray("in memory"));
    QCOMPARE(fOutput.Beeps(), beeps);
}

void tst_Sound::padTest_data()
{
    QTest::addColumn<int>("pad");
    QTest::addColumn<QString>("file");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "pads/one.wav";
    QTest::newRow("2") << 2 << "pads/two.wav";
    QTest::newRow("3") << 3 << "pads/three.wav";
    QTest::newRow("4") << 4 << "pads/four.wav";
    QTest::newRow("5") << 5 << "pads/five.wav";
    QTest::newRow("6") << 6 << "";
    QTest::newRow("-1") << -1 << "";
}

void tst_Sound::padTest()
{
    QFETCH(int, pad);
    QFETCH(QString, file);
    auto sound = NewSound();
    sound->SetGlobalOff(true); // the pad test is not an event sound
    sound->DoPadTest(pad);
    QCOMPARE(fOutput.Played(), file.isEmpty() ? QList<QByteArray>() : QList<QByteArray>({StandInSound(file)}));
}

void tst_Sound::namedSounds()
{
    auto sound = NewSound();
    sound->DoScheduleSound(ssNew);
    sound->DoScheduleSound(ssUpdate);
    sound->DoScheduleSound(ssDelete);
    sound->Play("shutter.wav");
    sound->Play("not_there.wav");
    QCOMPARE(fOutput.Played(), QList<QByteArray>({StandInSound("click.wav"), StandInSound("cricket.wav"),
                                                  StandInSound("bongos.wav"), StandInSound("shutter.wav")}));
    // Play reads the file each time: a changed file plays as it is now.
    fFolder->WriteFile("sounds/shutter.wav", "changed");
    sound->Play("shutter.wav");
    QCOMPARE(fOutput.Played().last(), QByteArray("changed"));
}

void tst_Sound::selectedEventTakesFileAndBeep()
{
    auto sound = NewSound();
    QListWidget events;
    QListWidget files;
    QWidget group; // the two radio buttons exclude each other within their group
    auto* useFile = new QRadioButton(&group);
    auto* useBeep = new QRadioButton(&group);
    sound->FillParamList(&events);
    files.addItems({"alert.wav", "bongos.wav", "jump.wav"});

    // Nothing selected: nothing changes.
    sound->UpdateSelectedEvent(&events, &files, useFile, useBeep);
    sound->TestSound(&files);
    QCOMPARE(sound->GetFilename(stJump), QString("jump.wav"));
    QVERIFY(fOutput.Played().isEmpty());

    events.setCurrentRow(stJump);
    sound->SynchronizeWithSelectedEvent(&events, &files, useFile, useBeep);
    QCOMPARE(files.currentItem()->text(), QString("jump.wav"));
    QVERIFY(useFile->isChecked());

    files.setCurrentRow(1);
    useBeep->setChecked(true);
    events.item(stJump)->setCheckState(Qt::Unchecked);
    sound->UpdateSelectedEvent(&events, &files, useFile, useBeep);
    QCOMPARE(sound->GetFilename(stJump), QString("bongos.wav"));
    QVERIFY(sound->GetBeep(stJump));
    QVERIFY(!sound->GetEnabled(stJump));
    QCOMPARE(sound->GetSoundData(stJump), StandInSound("jump.wav")); // follows at the next load

    sound->TestSound(&files);
    QCOMPARE(fOutput.Played(), QList<QByteArray>({StandInSound("bongos.wav")}));

    // An event whose file is not in the list selects no file.
    sound->SetFilename(stAlert, "elsewhere.wav");
    events.setCurrentRow(stAlert);
    sound->SynchronizeWithSelectedEvent(&events, &files, useFile, useBeep);
    QVERIFY(files.selectedItems().isEmpty());
    QVERIFY(!useBeep->isChecked());
}

void tst_Sound::shippedThemeAndSoundsGiveTheDefaultTable()
{
    CopyShippedSounds();
    auto sound = NewSound(); // every default file is shipped
    QVERIFY(sound->LoadTheme(Theme("Competition"), nullptr, nullptr, nullptr).isEmpty());
    QVERIFY(sound->GetOfficialTheme());
    QVERIFY(!sound->GetGlobalOff());
    for (int i = 0; i < 34; ++i) {
        const TSoundGroup& row = ConstSoundGroups[i];
        QCOMPARE(sound->GetEnabled(i), row.enabled);
        QCOMPARE(sound->GetBeep(i), false);
        QCOMPARE(sound->GetFilename(i), row.fileName);
        QVERIFY(sound->GetSoundData(i).startsWith("RIFF"));
    }
    QListWidget files;
    TSound::FillFileList(&files, fFolder->File("sounds/"));
    for (const char* name : {"buzz.wav", "click2.wav", "shutter.wav", "welcome.wav", "youstink.wav"})
        QVERIFY2(!files.findItems(name, Qt::MatchExactly).isEmpty(), name);
    for (const char* pad : {"one", "two", "three", "four", "five"})
        QVERIFY(QFile::exists(fFolder->File(QString("sounds/pads/%1.wav").arg(pad))));
}

// On a machine without a sound device the real output plays nothing, reports nothing and does
// not wait (a hang would fail the run by its time-out).
void tst_Sound::realOutputWithoutDeviceReturnsAtOnce()
{
    CopyShippedSounds();
    TSound sound;
    gSound = &sound;
    sound.DoSound(stJump);
    sound.DoSound(stAlert); // cuts off the jump
    sound.Play("shutter.wav");
    sound.DoPadTest(3);
    sound.SetBeep(stClockStart, true);
    sound.DoSound(stClockStart);
    TQtAudioOutput output;
    output.PlayWave("not a wave");
    output.PlayWave(fFolder->ReadFile("sounds/fanfare.wav"));
    QCoreApplication::processEvents();
}

// Where the computer has a sound device: a shipped WAV file plays on it and the player lets go
// of the device by itself at the end.
void tst_Sound::realPlayerPlaysAWaveToTheEnd()
{
    TQtAudioPlayer player;
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("No audio output device on this computer: playback through QtMultimedia not tried.");
    CopyShippedSounds();
    TAudioStream stream;
    QVERIFY(TWaveData::Parse(fFolder->ReadFile("sounds/click.wav"), stream));
    player.Play(stream);
    QVERIFY(player.Active());
    QTRY_VERIFY_WITH_TIMEOUT(!player.Active(), 5000);
}

QTEST_MAIN(tst_Sound)
#include "tst_Sound.moc"
