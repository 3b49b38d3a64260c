#include "ScriptedDialogs.h"
#include "TempProgramFolder.h"
#include "commandcentre/MainForm.h"
#include "commandcentre/Schedule.h"
#include "platform/FolderDriveProvider.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>
#include <memory>

// What a new user meets: the folders the build lays beside the programs and the command centre's
// first start, which opens the shipped "Sample" tournament.
class tst_SampleSchedule : public QObject
{
    Q_OBJECT
private slots:
    void foldersBesideThePrograms();
    void firstStartShowsTheSampleTournament();
};

void tst_SampleSchedule::foldersBesideThePrograms()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const char* folder : {"Rules", "sounds", "firmware", "Schedules"})
        QVERIFY2(programs.exists(QLatin1String(folder)), folder);
    QVERIFY(QDir(programs.filePath(QStringLiteral("firmware"))).isEmpty());
}

void tst_SampleSchedule::firstStartShowsTheSampleTournament()
{
    QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Schedules/Sample.schedule.xml"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    TTempProgramFolder folder;
    folder.WriteFile(QStringLiteral("Schedules/Sample.schedule.xml"), shipped.readAll());
    TScriptedDialogs dialogs;
    TFolderDriveProvider drives;
    Tessarine::TMainForm form(nullptr, &drives, 0);
    QCOMPARE(form.ui_ManageScheduleScheduleCombo->currentText(), QStringLiteral("Sample"));
    QCOMPARE(Tessarine::gSchedule->GetChurches().GetTotal(), 3);
    QCOMPARE(Tessarine::gSchedule->GetTeams().GetTotal(), 6);
    QCOMPARE(Tessarine::gSchedule->GetQuizzers().GetTotal(), 24);
    QCOMPARE(Tessarine::gSchedule->GetMatches().GetRounds(), 4);
    QCOMPARE(Tessarine::gSchedule->GetMatches().GetRooms(), 2);
    QCOMPARE(Tessarine::gSchedule->GetMatches().GetMatch(1, 2).teams, 3);
    QCOMPARE(dialogs.Requests().size(), 0);

    // The match header is one row high, with no empty band above round 1.
    const QListWidget* header = form.findChild<QListWidget*>(QStringLiteral("ui_EditScheduleMatchHeaderListBox"));
    QCOMPARE(header->count(), 1);
    QCOMPARE(header->height(), header->sizeHintForRow(0) + 2 * header->frameWidth());
}

QTEST_MAIN(tst_SampleSchedule)
#include "tst_SampleSchedule.moc"
