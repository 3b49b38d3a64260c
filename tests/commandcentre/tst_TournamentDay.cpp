// A tournament day as the staff run it: the command centre in this process (its real window over
// a folder drive and scripted dialogs) and one match program per room, each a process of its own
// (the match program's globals allow one match window per process) with its own program, runtime,
// temporary and home folders, all under one temporary root. One folder stands for the USB stick
// that goes from the command centre to the rooms and back.
#include "RoomProcess.h"
#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "commandcentre/BracketFrm.h"
#include "commandcentre/MainForm.h"
#include "commandcentre/ResultsCollection.h"
#include "commandcentre/Schedule.h"
#include "platform/FolderDriveProvider.h"
#include "platform/PopupMessage.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>
#include <sys/stat.h>

using Tessarine::TMainForm;

namespace {

// A name as the staff type it, with a blank and a letter outside ASCII: it becomes the control
// file's values, a folder on the drive and the start of every room's file name.
const QString kSchedule = QStringLiteral("Frühjahr Meet");
const QStringList kTeams{"Alpha", "Bravo", "Charlie", "Delta"};
constexpr qint32 kRooms = 2;
const QString kSynchronised = QStringLiteral("Synchronization complete. You may now remove your Flash Drive.");

// What each room's quizzers answer in round 1, a turn a question: a team's slot in the match for
// a correct answer, 20 points; "x" after it for an error with its bonus missed, no points so early
// in the match; the other questions go unanswered.
const QStringList kScripts[kRooms + 1] = {{}, {"1", "1", "2"}, {"1x", "2"}};
const QList<qint32> kScores[kRooms + 1] = {{}, {40, 20}, {0, 20}};
const QList<qint32> kErrors[kRooms + 1] = {{}, {0, 0}, {1, 0}};

// A room's file on the drive: the schedule's name, "-", the room in three digits, the ending.
QString RoomFile(qint32 room, const QString& ending)
{
    return kSchedule + QStringLiteral("-%1").arg(room, 3, 10, QLatin1Char('0')) + ending;
}

bool IsUnder(const QString& path, const QString& folder)
{
    const QString clean = QDir::cleanPath(folder) + QLatin1Char('/');
    return path.startsWith(clean);
}

// What the runtime folder may hold: the family's window registry and the programs' sockets.
bool IsRuntimeEntry(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode))
        return true;
    return QFileInfo(path).dir().dirName() == QLatin1String("pellora-windows") &&
           path.endsWith(QLatin1String(".window"));
}

} // namespace

class tst_TournamentDay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scheduleMadeAndExported();
    void roomsTakeTheSchedule();
    void roomsPlayRoundOne();
    void roomsLeaveTheirResults();
    void commandCentreCollectsAndRanks();
    void nothingWrittenElsewhere();

private:
    void EnterParticipants();
    void AddQuizzersTo(const QString& team, const QStringList& firstNames);
    void GenerateSchedule();
    void VisitRoom(qint32 room, const QString& expected);
    QStringList StrayFiles(const QStringList& allowed) const;
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString DriveFile(const QString& name) const { return fDrive + QLatin1Char('/') + kSchedule + '/' + name; }

    std::unique_ptr<QTemporaryDir> fRoot;
    QString fDrive;
    QList<std::pair<const char*, std::optional<QByteArray>>> fOldEnvironment; // unset: none
    std::unique_ptr<TTempProgramFolder> fFolder;
    std::unique_ptr<TScriptedDialogs> fDialogs;
    std::unique_ptr<TFolderDriveProvider> fDrives;
    std::unique_ptr<TMainForm> fForm;
    std::unique_ptr<TRoomProcess> fRoom[kRooms + 1];
    QStringList fMatchTeams[kRooms + 1]; // round 1's teams of each room, in slot order
};

// The rooms start beside the command centre, as their computers are switched on in the morning.
void tst_TournamentDay::initTestCase()
{
    fRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(fRoot->isValid());
    const QString centre = fRoot->filePath(QStringLiteral("centre"));
    for (const char* sub : {"tmp", "home", "runtime"})
        QVERIFY(QDir().mkpath(centre + QLatin1Char('/') + QLatin1String(sub)));
    QFile::setPermissions(centre + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (auto [name, sub] : {std::pair{"TMPDIR", "/tmp"}, {"HOME", "/home"}, {"XDG_RUNTIME_DIR", "/runtime"}}) {
        fOldEnvironment.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, (centre + QLatin1String(sub)).toUtf8());
    }
    fDrive = fRoot->filePath(QStringLiteral("drive"));
    QVERIFY(QDir().mkpath(fDrive));

    for (qint32 room = 1; room <= kRooms; ++room) {
        fRoom[room] = std::make_unique<TRoomProcess>(room, fRoot->filePath(QStringLiteral("room%1").arg(room)));
        QVERIFY2(fRoom[room]->Start(), qPrintable(QStringLiteral("room %1 did not start").arg(room)));
    }
    fFolder = std::make_unique<TTempProgramFolder>();
    fDialogs = std::make_unique<TScriptedDialogs>();
    fDrives = std::make_unique<TFolderDriveProvider>();
    fForm = std::make_unique<TMainForm>(nullptr, fDrives.get(), 0);
    fForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(fForm.get()));
}

void tst_TournamentDay::cleanupTestCase()
{
    fForm.reset();
    fDrives.reset();
    fDialogs.reset();
    fFolder.reset();
    for (auto& room : fRoom)
        room.reset();
    for (const auto& [name, value] : fOldEnvironment)
        value ? qputenv(name, *value) : qunsetenv(name);
}

void tst_TournamentDay::AddQuizzersTo(const QString& team, const QStringList& firstNames)
{
    QStringList entries;
    for (const QString& first : firstNames) {
        fForm->ui_QuizzerFirstNameEdit->clear();
        QTest::keyClicks(fForm->ui_QuizzerFirstNameEdit, first);
        fForm->ui_QuizzerLastNameEdit->clear();
        QTest::keyClicks(fForm->ui_QuizzerLastNameEdit, team);
        fForm->ui_QuizzerChurchCombo->setCurrentIndex(fForm->ui_QuizzerChurchCombo->findText("Grace"));
        Click(fForm->ui_QuizzerNewBTN);
        entries << team + QStringLiteral(", ") + first;
    }
    QListWidgetItem* teamItem = fForm->ui_TeamsListBox->findItems(team, Qt::MatchStartsWith).value(0);
    QVERIFY(teamItem);
    fForm->ui_TeamsListBox->setCurrentItem(teamItem, QItemSelectionModel::ClearAndSelect);
    emit fForm->ui_TeamsListBox->itemClicked(teamItem);
    fForm->ui_QuizzersListBox->clearSelection();
    for (const QString& entry : entries) {
        QListWidgetItem* item = fForm->ui_QuizzersListBox->findItems(entry, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(entry));
        item->setSelected(true);
    }
    QVERIFY(fForm->ListDrag(fForm->ui_TeamsInfoQuizzersOnTeamListBox, fForm->ui_QuizzersListBox, -1, true));
    QCOMPARE(fForm->ui_TeamsInfoQuizzersOnTeamListBox->count(), firstNames.size());
}

// One church, four teams of two quizzers each, typed in on the Participants page.
void tst_TournamentDay::EnterParticipants()
{
    fForm->ui_MainPager->setCurrentIndex(0);
    fForm->ui_ManageSchedulePager->setCurrentIndex(0);
    QTest::keyClicks(fForm->ui_ChurchNameEdit, "Grace");
    Click(fForm->ui_ChurchNewBTN);
    for (const QString& team : kTeams) {
        fForm->ui_TeamsInfoNameEdit->clear();
        QTest::keyClicks(fForm->ui_TeamsInfoNameEdit, team);
        fForm->ui_TeamsInfoAbbreviationEdit->clear();
        QTest::keyClicks(fForm->ui_TeamsInfoAbbreviationEdit, team.left(3).toUpper());
        Click(fForm->ui_TeamNewBTN);
    }
    QCOMPARE(Tessarine::gSchedule->GetTeams().GetTotal(), kTeams.size());
    for (const QString& team : kTeams)
        AddQuizzersTo(team, {"Ann", "Ben"});
}

// "Create Schedule": one division of all four teams, two teams a match, over two rooms.
void tst_TournamentDay::GenerateSchedule()
{
    fForm->ui_ManageSchedulePager->setCurrentIndex(1);
    fForm->ui_ScheduleTotalBracketsSpin->setValue(1);
    fForm->ui_ScheduleTotalRoomsSpin->setValue(kRooms);
    TBracketFrm* division = fForm->Bracket(1);
    QVERIFY(division->ui_GeneralInfoTwoTeamMatchesRB->isChecked());
    division->ui_UnplacedTeamsListBox->selectAll();
    division->teamsListBoxDragDrop(division->ui_UnplacedTeamsListBox);
    QCOMPARE(division->BracketTeams().size(), kTeams.size());
    Click(fForm->ui_ScheduleGenerateBTN);
    QVERIFY2(fDialogs->Requests().isEmpty(), qPrintable(fDialogs->Texts().join('|')));
    const TScheduleMatches& matches = Tessarine::gSchedule->GetMatches();
    QCOMPARE(matches.GetRooms(), kRooms);
    for (qint32 room = 1; room <= kRooms; ++room) {
        const TScheduleMatch& match = matches.GetMatch(1, room);
        QCOMPARE(match.teams, 2);
        for (qint32 slot = 1; slot <= 2; ++slot)
            fMatchTeams[room] << Tessarine::gSchedule->GetTeams()
                                     .GetTeam(Tessarine::gSchedule->GetTeamNumFromID(match.teamID[slot]))
                                     .fName;
    }
}

void tst_TournamentDay::scheduleMadeAndExported()
{
    EnterParticipants();
    GenerateSchedule();
    fForm->ui_ManageScheduleScheduleCombo->setEditText(kSchedule); // QTest types only ASCII
    Click(fForm->ui_ManageScheduleSaveBTN);
    QVERIFY(fForm->ui_ManageScheduleScheduleExportBTN->isEnabled());

    fDrives->Insert(fDrive);
    fDialogs->Answer(mrOk, fDrive + QStringLiteral("/pl_control.ini"));
    Click(fForm->ui_ManageScheduleScheduleExportBTN);
    QVERIFY(QFile::exists(fDrive + QStringLiteral("/pl_control.ini")));
    QVERIFY(QFile::exists(DriveFile(kSchedule + QStringLiteral(".schedule.xml"))));
    QCOMPARE(fDrives->UnmountAttempts(fDrive), 1);
    QVERIFY(fDrives->Ejected(fDrive));
    QCOMPARE(fForm->ui_SmartMessageBox->text(), "Schedule COPY complete.\r\nYou may now remove your Flash Drive.");
    fDrives->Remove(fDrive);
}

// The stick goes from room to room; each room's program ejects it once it is done with it.
void tst_TournamentDay::VisitRoom(qint32 room, const QString& expected)
{
    QCOMPARE(fRoom[room]->Command(QStringLiteral("insert ") + fDrive), expected);
    QCOMPARE(fRoom[room]->Command(QStringLiteral("remove ") + fDrive), QStringLiteral("removed"));
}

// The offer is taken in each room (one question), and the drive is ejected once.
void tst_TournamentDay::roomsTakeTheSchedule()
{
    for (qint32 room = 1; room <= kRooms; ++room)
        VisitRoom(room, QStringLiteral("ejected 1 1 1 0 1 | ") + kSynchronised);
    for (qint32 room = 1; room <= kRooms; ++room)
        QVERIFY(QFile::exists(fRoom[room]->ProgramFolder() + QStringLiteral("Schedules/") + kSchedule +
                              QStringLiteral(".schedule.xml")));
}

// Both rooms play at once, each its own match of round 1.
void tst_TournamentDay::roomsPlayRoundOne()
{
    for (qint32 room = 1; room <= kRooms; ++room)
        fRoom[room]->Send(QStringLiteral("play 1 ") + kScripts[room].join(QLatin1Char(' ')));
    for (qint32 room = 1; room <= kRooms; ++room) {
        QStringList expected{"played"};
        for (qint32 slot = 1; slot <= 2; ++slot)
            expected << fMatchTeams[room][slot - 1] << QString::number(kScores[room][slot - 1]);
        QCOMPARE(fRoom[room]->Reply(), expected.join(QLatin1Char(' ')));
    }
}

// At the next visit no question is asked; each room leaves its results under its room number.
// Room 2's computer was restarted over lunch: it comes up with its next match, round 2.
void tst_TournamentDay::roomsLeaveTheirResults()
{
    QCOMPARE(fRoom[2]->Command(QStringLiteral("restart")),
             QStringLiteral("restarted ") + kSchedule + QStringLiteral(" 2 1"));
    for (qint32 room = 1; room <= kRooms; ++room)
        VisitRoom(room, QStringLiteral("ejected 1 1 0 0 1 | ") + kSynchronised);
    QStringList expected;
    for (qint32 room = 1; room <= kRooms; ++room)
        expected << RoomFile(room, QStringLiteral(".results")) << RoomFile(room, QStringLiteral(".results.xml"));
    expected << kSchedule + QStringLiteral(".schedule.xml");
    QCOMPARE(QDir(fDrive + QLatin1Char('/') + kSchedule).entryList(QDir::Files, QDir::Name), expected);
}

// Winners first, by average; then the losers by average.
void tst_TournamentDay::commandCentreCollectsAndRanks()
{
    fForm->ui_ManageScheduleAutoTransferFromFlashdriveCB->setChecked(true);
    fForm->ui_MainPager->setCurrentIndex(1);
    fForm->ui_AnalyzeResultsAutoCalculateCB->setChecked(true);
    fDrives->Insert(fDrive);
    QTimer* timer = fForm->ResultsCollection()->TimerFlashDrive();
    QVERIFY(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(!timer->isActive());
    QCOMPARE(fDrives->UnmountAttempts(fDrive), 1);
    QVERIFY(fDrives->Ejected(fDrive));
    QCOMPARE(fForm->ui_SmartMessageBox->text(), "Synchronization complete.\r\nYou may now remove your Flash Drive.");
    for (qint32 room = 1; room <= kRooms; ++room)
        QVERIFY(QFile::exists(fFolder->File(QStringLiteral("data/") + RoomFile(room, QStringLiteral(".results.xml")))));

    // name, division, won, lost, average, total, errors, then the score of round 1
    const auto line = [this](qint32 room, qint32 slot, int won) {
        const qint32 score = kScores[room][slot - 1];
        return QStringLiteral("%1\t1\t%2\t%3\t%4.0\t%4\t%5\t%4")
            .arg(fMatchTeams[room][slot - 1])
            .arg(won)
            .arg(1 - won)
            .arg(score)
            .arg(kErrors[room][slot - 1]);
    };
    const QStringList ranked{"Team\tDiv\tW\tL\tAvg\tTot\tErrors\tR1", line(1, 1, 1), line(2, 2, 1), line(1, 2, 0),
                             line(2, 1, 0)};
    QCOMPARE(fForm->ui_AnalyzeResultsTeamResultsMemo->toPlainText().split(QLatin1Char('\n')), ranked);
    // Each quizzer's total and errors, by name: the first quizzer of a team answers its first
    // turn, the second its next.
    QMap<QString, QString> quizzers;
    for (const QString& row : fForm->ui_AnalyzeResultsQuizzerResultsMemo->toPlainText().split('\n').mid(1)) {
        const QStringList fields = row.split('\t');
        quizzers.insert(fields.value(1), fields.value(5) + '/' + fields.value(6));
    }
    const QMap<QString, QString> expected{{fMatchTeams[1][0] + ", Ann", "20/0"}, {fMatchTeams[1][0] + ", Ben", "20/0"},
                                          {fMatchTeams[1][1] + ", Ann", "20/0"}, {fMatchTeams[1][1] + ", Ben", "0/0"},
                                          {fMatchTeams[2][0] + ", Ann", "0/1"},  {fMatchTeams[2][0] + ", Ben", "0/0"},
                                          {fMatchTeams[2][1] + ", Ann", "20/0"}, {fMatchTeams[2][1] + ", Ben", "0/0"}};
    QCOMPARE(quizzers, expected);
    QCOMPARE(fForm->ui_AnalyzeResultsStatusMemo->toPlainText().split(QLatin1Char('\n')),
             QStringList({RoomFile(1, QStringLiteral(".results.xml")), RoomFile(2, QStringLiteral(".results.xml")),
                          QStringLiteral("Rooms: 1(1) 2(1) ")}));
}

// Every file under the day's root is in a program folder or on the drive, but for the window
// registry and sockets in the runtime folders: looked at while the rooms still run, and again
// after they were closed and their program folders went with them.
void tst_TournamentDay::nothingWrittenElsewhere()
{
    QStringList allowed{fFolder->Path(), fDrive};
    for (qint32 room = 1; room <= kRooms; ++room)
        allowed << fRoom[room]->ProgramFolder();
    QCOMPARE(StrayFiles(allowed), QStringList());
    fForm->close();
    for (qint32 room = 1; room <= kRooms; ++room)
        QVERIFY(fRoom[room]->Quit());
    QCOMPARE(StrayFiles(allowed), QStringList());
}

QStringList tst_TournamentDay::StrayFiles(const QStringList& allowed) const
{
    QStringList runtime{fRoot->filePath(QStringLiteral("centre/runtime"))};
    for (qint32 room = 1; room <= kRooms; ++room)
        runtime << fRoom[room]->RuntimeFolder();
    QStringList stray;
    QDirIterator walk(fRoot->path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const auto under = [&](const QString& folder) { return IsUnder(path, folder); };
        if (std::any_of(allowed.begin(), allowed.end(), under))
            continue;
        if (std::any_of(runtime.begin(), runtime.end(), under) && IsRuntimeEntry(path))
            continue;
        stray << path.mid(fRoot->path().size() + 1);
    }
    return stray;
}

QTEST_MAIN(tst_TournamentDay)
#include "tst_TournamentDay.moc"
