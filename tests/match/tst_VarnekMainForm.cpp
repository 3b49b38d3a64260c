// The match program's main window, created as the program creates it, over the fake seat-box
// bus, a folder of drives, fake sound and recording devices, scripted dialogs and a temporary
// program folder: the single-instance refusal, the start-up order and the bindings, the
// settings file, the placement, closing and the crash bundle.
#include "ThrowingObject.h"
#include "VarnekWindowRig.h"
#include "ZipEntries.h"
#include "common/AnsiText.h"
#include "common/PelloraError.h"
#include "match/RulesPage.h"
#include "platform/GlowButton.h"
#include "platform/PelloraApplication.h"
#include "platform/WindowRegistry.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatImages.h"
#include "seatbox/Sound.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A settings file in the writer's order, every value away from its default.
QByteArray FullIniFile()
{
    QString text = QStringLiteral("[Splash]\r\nLastStartTime=42\r\n"
                                  "[WindowSizeAndPosition]\r\nTop=50\r\nLeft=100\r\nWidth=900\r\nHeight=700\r\n"
                                  "[MatchStatus]\r\nStatus=1\r\nIsTournament=1\r\nTournamentName=Spring\r\n"
                                  "TournamentRoom=3\r\nTournamentRound=12\r\n"
                                  "[Appearance]\r\nStyle=Glass\r\nColorTeam1=16711680\r\nColorTeam2=65280\r\n"
                                  "ColorTeam3=255\r\nColorTeam4=8421504\r\n"
                                  "[Single Match Configuration]\r\nTeamsInMatch=3\r\nActiveQuizzers=5\r\n"
                                  "[Single Match Quizzers]\r\n");
    for (int t = 1; t <= 4; ++t) {
        text += QStringLiteral("Team%1=Team \u00e9 %1\r\n").arg(t);
        for (int q = 1; q <= 5; ++q) {
            const bool female = (t + q) % 2 == 0;
            text += QStringLiteral("QuizzerT%1Q%2=Zo\u00eb %1-%2\r\nQuizzerT%1Q%2M=%3\r\nQuizzerT%1Q%2F=%4\r\n")
                        .arg(t)
                        .arg(q)
                        .arg(female ? 0 : 1)
                        .arg(female ? 1 : 0);
        }
    }
    text += QStringLiteral("[Configuration]\r\nShowNextMatchReminder=0\r\nPadOrientation1=0\r\nPadOrientation2=1\r\n"
                           "PadOrientation3=0\r\nPadOrientation4=1\r\nPadArrangement=5\r\nBeepFromBox=0\r\n"
                           "BeepFromBoxVolume=7\r\n"
                           "[Rules]\r\nLastRuleSet=Practice\r\n"
                           "[Sounds]\r\nSoundTheme=Quiet\r\n"
                           "[Preferences]\r\nAutoAnswerClock=3\r\nRecordAnswers=1\r\n"
                           "[Tweaks]\r\nPullups=2\r\n");
    return AnsiText::Encode1252(text);
}

QString IniValue(const QByteArray& bytes, const QString& key)
{
    for (const QString& line : QString::fromLatin1(bytes).split(QStringLiteral("\r\n")))
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return QStringLiteral("<missing>");
}

} // namespace

class tst_VarnekMainForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondInstanceCreatesNothing_data();
    void secondInstanceCreatesNothing();
    void startUpRunsInOrderAndBindsTheCallbacks();
    void missingIniGivesDefaultsCentred_data();
    void missingIniGivesDefaultsCentred();
    void iniRoundTripsByteForByte();
    void valuesOutOfRangeAreKeptToTheirRange_data();
    void valuesOutOfRangeAreKeptToTheirRange();
    void closeWaitsForThePendingResultsSave();
    void cornerPanelOpensTheNetworkingPage_data();
    void cornerPanelOpensTheNetworkingPage();
    void crashFromAHandlerLeavesTheBundle();
    void everyPageIsThere();

private:
    TMainForm& Form() const { return fRig->Form(); }
    TScriptedDialogs& Dialogs() const { return fRig->Dialogs(); }
    TTempProgramFolder& Folder() const { return fRig->Folder(); }
    void Open(const QRect& screen = QRect(0, 0, 1920, 1080), bool writeLog = false);
    QByteArray CloseAndReadIni();

    QTemporaryDir fRuntime;
    std::unique_ptr<TVarnekWindowRig> fRig;
    QStringList fTrace;
};

// A runtime folder of the test's own: the window lists itself there, and other tests running
// at the same time must not see it.
void tst_VarnekMainForm::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_VarnekMainForm::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
    fTrace.clear();
}

void tst_VarnekMainForm::cleanup()
{
    fRig.reset();
}

void tst_VarnekMainForm::Open(const QRect& screen, bool writeLog)
{
    auto options = TVarnekWindowRig::TOptions::AsProgram();
    options.screen = screen;
    options.writeDebugLog = writeLog;
    options.trace = [this](const QString& line) { fTrace << line; };
    fRig->Open(options);
}

QByteArray tst_VarnekMainForm::CloseAndReadIni()
{
    Form().close();
    return Folder().ReadFile(TVarnekWindowRig::IniName());
}

void tst_VarnekMainForm::secondInstanceCreatesNothing_data()
{
    QTest::addColumn<int>("running");
    QTest::addColumn<QString>("named");
    // The lite programs' titles contain the match program's, so the first row already matches.
    QTest::newRow("match program") << int(WINDOW_VARNEK) << "Pellora Varnek";
    QTest::newRow("lite") << int(WINDOW_VARNEK_LITE) << "Pellora Varnek";
    QTest::newRow("lite FM") << int(WINDOW_VARNEK_LITE_FM) << "Pellora Varnek";
    QTest::newRow("configuration tool") << int(WINDOW_CONFIGURATION) << "Pellora Configuration Tool";
    QTest::newRow("command centre: starts") << int(WINDOW_TESSARINE) << "";
    QTest::newRow("virtual pads: starts") << int(WINDOW_VIRTUAL_SEATS) << "";
}

void tst_VarnekMainForm::secondInstanceCreatesNothing()
{
    QFETCH(int, running);
    QFETCH(QString, named);
    Folder().WriteFile(QStringLiteral("debug.txt"), "the log of the running program\r\n");
    TWindowRegistry other(QString::fromLatin1(WindowTitles[running]));
    Open(QRect(0, 0, 1920, 1080), true);
    if (named.isEmpty()) {
        QVERIFY(Form().Started());
        QVERIFY(Form().Driver());
        QVERIFY(Dialogs().Requests().isEmpty());
        return;
    }
    QCOMPARE(Dialogs().Requests().size(), 1);
    const TDialogRequest& warning = Dialogs().Requests().first();
    QCOMPARE(warning.caption, "Warning");
    QCOMPARE(warning.type, mtWarning);
    QCOMPARE(warning.text, "Only one Pellora program may run at a time. Please close " + named + " and try again.");
    QVERIFY(!Form().Started());
    QVERIFY(!Form().Driver());
    QCOMPARE(fTrace, QStringList({"TMainForm.FormCreate step 1", "TMainForm.FormCreate step 2"}));
    QCOMPARE(TWindowRegistry::OpenTitles(), QStringList{QString::fromLatin1(WindowTitles[running])});
    // Closing the refused window writes nothing either.
    Form().SaveINIFile();
    Form().close();
    QVERIFY(!QFileInfo::exists(Folder().File(TVarnekWindowRig::IniName())));
    QCOMPARE(Folder().ReadFile(QStringLiteral("debug.txt")), QByteArray("the log of the running program\r\n"));
}

void tst_VarnekMainForm::startUpRunsInOrderAndBindsTheCallbacks()
{
    Open(QRect(0, 0, 1920, 1080), true);
    QStringList expected;
    for (int step = 1; step <= 27; ++step)
        expected << QStringLiteral("TMainForm.FormCreate step %1").arg(step);
    const QList<std::pair<QString, int>> bindings = {{"HandleDeviceChange", 0},
                                                     {"HandleMissingInterfaceHexFile", 3},
                                                     {"HandleMissingConsoleHexFile", 4},
                                                     {"HandleMissingConsoleFMHexFile", 5},
                                                     {"HandleFlashStart", 1},
                                                     {"HandleFlashDone", 2},
                                                     {"HandleJump", 6},
                                                     {"HandleSeatInfo", 7},
                                                     {"HandlePropertyOfAvailable", 9},
                                                     {"HandleFirmwareLevelUpdate", 8},
                                                     {"HandleDebugInfo", 30},
                                                     {"HandleBeepSupport", 10},
                                                     {"HandleConsoleButtonPressed", 28},
                                                     {"HandleConsoleButtonReleased", 29}};
    for (const auto& [name, slot] : bindings)
        expected << QStringLiteral("TMainForm.DoCreate SetCallBack %1 %2").arg(name).arg(slot);
    QCOMPARE(fTrace, expected);
    QVERIFY(Form().Initialized());
    QCOMPARE(Form().windowTitle(), "Pellora Varnek (Nazarene)");
    QCOMPARE(TWindowRegistry::OpenTitles(), QStringList{"Pellora Varnek"});

    // Each slot reaches the handler of its name; slots 11 to 27 keep the driver's own.
    for (const auto& [name, slot] : bindings) {
        fTrace.clear();
        Form().Driver()->DoCallBack(TCallBacks(slot));
        QCOMPARE(fTrace, QStringList{"TMainForm." + name});
    }
    for (int slot = 11; slot <= 27; ++slot) {
        fTrace.clear();
        Form().Driver()->DoCallBack(TCallBacks(slot));
        QVERIFY2(fTrace.isEmpty(), qPrintable(fTrace.join(',')));
    }

    // The debug log of the run holds the window's steps from its creation on, the driver's lines
    // among them, and the bindings after the last step.
    const QStringList log = QString::fromLatin1(Folder().ReadFile(QStringLiteral("debug.txt"))).split("\r\n");
    auto at = [&log](const QString& text) {
        for (int i = 0; i < log.size(); ++i)
            if (log[i].endsWith(": " + text))
                return i;
        return -1;
    };
    QVERIFY(at("TMainForm.FormCreate step 5") < 0); // the log is made in step 5
    QVERIFY(at("TMainForm.FormCreate step 6") >= 0);
    QVERIFY(at("TMainForm.FormCreate step 6") < at("TJumpseatInterface.Create"));
    QVERIFY(at("TMainForm.FormCreate step 27") < at("TMainForm.DoCreate SetCallBack HandleDeviceChange 0"));
    QVERIFY(at("TMainForm.DoCreate SetCallBack HandleConsoleButtonPressed 28") <
            at("TMainForm.DoCreate SetCallBack HandleConsoleButtonReleased 29"));
}

void tst_VarnekMainForm::missingIniGivesDefaultsCentred_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QRect(448, 156, 1024, 768);
    QTest::newRow("800 x 600 filled") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    // A monitor left of the first has a negative origin: the window is centred on it.
    QTest::newRow("monitor left of the first") << QRect(-1920, 0, 1920, 1080) << QRect(-1472, 156, 1024, 768);
    QTest::newRow("monitor below") << QRect(0, 1080, 1280, 1024) << QRect(128, 1208, 1024, 768);
}

void tst_VarnekMainForm::missingIniGivesDefaultsCentred()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    Open(screen);
    QCOMPARE(QRect(Form().pos(), Form().size()), window);
    QCOMPARE(Form().minimumSize(), QSize(800, 576));
    QVERIFY(!QFileInfo::exists(Folder().File(TVarnekWindowRig::IniName()))); // written first at close

    QCOMPARE(Form().ui_singleTeamsInMatch->value(), 2);
    QCOMPARE(Form().ui_singleActiveQuizzers->value(), 4);
    QVERIFY(Form().ui_tournamentShowNextMatchReminder->isChecked());
    QCOMPARE(Form().ui_equipmentAttachedSwitches->currentText(), "Orvalis Quiz Tarnwick");
    QCOMPARE(Form().ui_equipmentBeepFromBoxVolumeLabel->text(), "50%");
    QVERIFY(Form().ui_equipmentBeepFromBoxVolume->isEnabled());
    QCOMPARE(Form().Driver()->GetSpeakerVolume(), 0); // the buzzer group shows only for a box that beeps
    QCOMPARE(gSeatImages->Get3DStyle(), "Chrome");
    QCOMPARE(Form().ui_PagerMatchControl->currentWidget(), Form().ui_PageSingleMatch);
    QCOMPARE(Form().ui_PagerMain->currentWidget(), Form().ui_PageScoreboard);
    QVERIFY(!Form().ui_PagerMatchControl->isTabVisible(Form().ui_PagerMatchControl->indexOf(Form().ui_PageDebug)));
    QVERIFY(!Form().ui_ButtonArm->isEnabled());
    for (int team = 1; team <= 4; ++team)
        QCOMPARE(Form().TeamColor(team), (std::array<TColor, 4>{255, 65535, 32768, 8421376}[size_t(team - 1)]));

    const QByteArray ini = CloseAndReadIni();
    QVERIFY(ini.startsWith("[Splash]\r\nLastStartTime=50\r\n[WindowSizeAndPosition]\r\n"));
    QCOMPARE(IniValue(ini, "Left"), QString::number(window.x()));
    QCOMPARE(IniValue(ini, "Top"), QString::number(window.y()));
    QCOMPARE(IniValue(ini, "PadArrangement"), "12");
    QCOMPARE(IniValue(ini, "LastRuleSet"), "Nazarene");
    QCOMPARE(IniValue(ini, "TournamentName"), "Sample");
    QCOMPARE(IniValue(ini, "QuizzerT4Q5M"), "1");
    QCOMPARE(IniValue(ini, "QuizzerT4Q5F"), "0");
}

void tst_VarnekMainForm::iniRoundTripsByteForByte()
{
    Folder().WriteFile(QStringLiteral("sounds/Quiet.theme"), "[Theme]\r\n");
    Folder().WriteFile(QStringLiteral("sounds/Competition.theme"), "[Theme]\r\n");
    // The page keeps the file's three teams only under a rule set that allows them.
    QByteArray practice = Folder().ReadFile(QStringLiteral("Rules/Practice.rules"));
    practice.replace("MaxTeamsInMatch=2", "MaxTeamsInMatch=4");
    practice.replace("FirstQuestion3Teams=-1", "FirstQuestion3Teams=0");
    practice.replace("FirstQuestion4Teams=-1", "FirstQuestion4Teams=0");
    Folder().WriteFile(QStringLiteral("Rules/Practice.rules"), practice);
    const QByteArray file = FullIniFile();
    Folder().WriteFile(TVarnekWindowRig::IniName(), file);
    Open();
    QVERIFY(Form().IniWasRead());
    QCOMPARE(QRect(Form().pos(), Form().size()), QRect(100, 50, 900, 700));
    QCOMPARE(Form().IniSchedule(), "Spring");
    QCOMPARE(Form().ui_PagerMatchControl->currentWidget(), Form().ui_PageTournament);
    QCOMPARE(Form().windowTitle(), "Pellora Varnek (Practice)");
    QCOMPARE(Form().ui_preferencesSoundTheme->currentText(), "Quiet");
    QCOMPARE(Form().Driver()->GetPullupTweak(), 2);
    QVERIFY(!Form().Driver()->GetSeatsOrderedLtoR(1));
    QVERIFY(Form().Driver()->GetSeatsOrderedLtoR(2));
    QVERIFY(!Form().ui_equipmentBeepFromBoxVolume->isEnabled());
    QVERIFY(Form().findChild<QGroupBox*>("ui_singleT4Panel")->isHidden());
    QVERIFY(!Form().findChild<QGroupBox*>("ui_singleT3Panel")->isHidden());
    QCOMPARE(Form().EngineMatchStatus().tournamentRound, 12);
    QCOMPARE(CloseAndReadIni(), file);
}

void tst_VarnekMainForm::valuesOutOfRangeAreKeptToTheirRange_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("kept");
    QTest::newRow("wider than the screen") << "WindowSizeAndPosition"
                                           << "Width"
                                           << "100000"
                                           << "1920";
    QTest::newRow("below the minimum height") << "WindowSizeAndPosition"
                                              << "Height"
                                              << "10"
                                              << "576";
    QTest::newRow("far left") << "WindowSizeAndPosition"
                              << "Left"
                              << "-5000"
                              << "0";
    QTest::newRow("far below") << "WindowSizeAndPosition"
                               << "Top"
                               << "90000"
                               << "312";
    QTest::newRow("status") << "MatchStatus"
                            << "Status"
                            << "7"
                            << "2";
    QTest::newRow("room 0") << "MatchStatus"
                            << "TournamentRoom"
                            << "0"
                            << "1";
    QTest::newRow("room too high") << "MatchStatus"
                                   << "TournamentRoom"
                                   << "100000"
                                   << "100";
    QTest::newRow("negative round") << "MatchStatus"
                                    << "TournamentRound"
                                    << "-4"
                                    << "1";
    QTest::newRow("negative colour") << "Appearance"
                                     << "ColorTeam1"
                                     << "-1"
                                     << "0";
    QTest::newRow("colour above 24 bits") << "Appearance"
                                          << "ColorTeam2"
                                          << "16777216"
                                          << "16777215";
    // The first rule set listed (Nazarene) allows three teams; the page follows it.
    QTest::newRow("teams") << "Single Match Configuration"
                           << "TeamsInMatch"
                           << "9"
                           << "3";
    QTest::newRow("seated") << "Single Match Configuration"
                            << "ActiveQuizzers"
                            << "0"
                            << "1";
    QTest::newRow("orientation") << "Configuration"
                                 << "PadOrientation3"
                                 << "5"
                                 << "1";
    QTest::newRow("switch identifier") << "Configuration"
                                       << "PadArrangement"
                                       << "-3"
                                       << "0";
    QTest::newRow("volume") << "Configuration"
                            << "BeepFromBoxVolume"
                            << "99"
                            << "10";
    QTest::newRow("auto answer clock") << "Preferences"
                                       << "AutoAnswerClock"
                                       << "15"
                                       << "9";
    QTest::newRow("pull-ups") << "Tweaks"
                              << "Pullups"
                              << "7"
                              << "2";
}

void tst_VarnekMainForm::valuesOutOfRangeAreKeptToTheirRange()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, kept);
    Folder().WriteFile(TVarnekWindowRig::IniName(),
                       QStringLiteral("[%1]\r\n%2=%3\r\n").arg(section, key, value).toLatin1());
    Open();
    QCOMPARE(IniValue(CloseAndReadIni(), key), kept);
}

void tst_VarnekMainForm::closeWaitsForThePendingResultsSave()
{
    Open();
    Form().show();
    Form().nv_TimerDelaySSsWrite->start();
    Form().close();
    QVERIFY(Form().isVisible());
    QVERIFY(Form().Driver());
    QVERIFY(!QFileInfo::exists(Folder().File(TVarnekWindowRig::IniName())));
    Form().nv_TimerDelaySSsWrite->stop();
    Form().close();
    QVERIFY(!Form().isVisible());
    QVERIFY(!Form().Driver());
    QVERIFY(QFileInfo::exists(Folder().File(TVarnekWindowRig::IniName())));
}

void tst_VarnekMainForm::cornerPanelOpensTheNetworkingPage_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("staysVisible");
    QTest::newRow("message") << "M" << false;
    QTest::newRow("help request of room 3") << "3" << true;
}

void tst_VarnekMainForm::cornerPanelOpensTheNetworkingPage()
{
    QFETCH(QString, caption);
    QFETCH(bool, staysVisible);
    Open();
    Form().show();
    Form().ui_HelpOrMsgLabel->setText(caption);
    Form().ui_HelpOrMsgLabel->show();
    QTest::mouseClick(Form().ui_HelpOrMsgLabel, Qt::LeftButton);
    QCOMPARE(Form().ui_HelpOrMsgLabel->isVisible(), staysVisible);
    QCOMPARE(Form().ui_PagerMain->currentWidget(), Form().ui_PageMatchControl);
    QCOMPARE(Form().ui_PagerMatchControl->currentWidget(), Form().ui_PageTournament);
    QCOMPARE(Form().ui_tournamentPager->currentWidget(), Form().ui_tournamentPageNetworking);
    QVERIFY(!Form().ui_ButtonArm->isVisible()); // only the scoreboard shows the ARM button
}

// An error escaping a handler reaches the application, which hands it to the crash report: the
// bundle holds what exists of the match's files, the settings and resume file just written.
void tst_VarnekMainForm::crashFromAHandlerLeavesTheBundle()
{
    Open();
    Form().show();
    Form().ui_tournamentSchedule->setEditText(QStringLiteral("Spring"));
    Folder().WriteFile(QStringLiteral("Schedules/Spring.schedule.xml"), "<schedule/>");
    Folder().WriteFile(QStringLiteral("Schedules/Spring.results"), "stored");
    TThrowingObject handler("ERROR in a handler of the window", &Form());
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&handler, &event);

    const QStringList copies = QDir(Folder().File("data")).entryList({QStringLiteral("bug_*.zip")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(ZipNames(ReadZip(Folder().File("data/" + copies.first()))),
             QStringList({"bugreport.txt", "screenshot.png", TVarnekWindowRig::IniName(), "Varnek.resume",
                          "Rules/Nazarene.rules", "Schedules/Spring.schedule.xml", "Schedules/Spring.results"}));
    QVERIFY(Dialogs().Texts().contains("ERROR in a handler of the window"));
    QVERIFY(QFileInfo::exists(Folder().File(TVarnekWindowRig::IniName())));
    QVERIFY(QFileInfo::exists(Folder().File("Varnek.resume")));
    QVERIFY(!QFileInfo::exists(Folder().File("bugreport.txt")));
}

// The pages of the two pagers, in their order. Set PELLORA_PAGE_SCREENSHOTS to a folder to keep a
// picture of each page.
void tst_VarnekMainForm::everyPageIsThere()
{
    Open();
    Form().show();
    auto captions = [](const QTabWidget* pager) {
        QStringList texts;
        for (int i = 0; i < pager->count(); ++i)
            texts << pager->tabText(i);
        return texts;
    };
    QCOMPARE(captions(Form().ui_PagerMain), QStringList({"Scoreboard", "Match Control", "Match Review"}));
    QCOMPARE(captions(Form().ui_PagerMatchControl),
             QStringList({"Single Match", "Tournament", "Rules", "Preferences", "Equipment", "Updates", "Debugging"}));
    QCOMPARE(captions(Form().ui_tournamentPager), QStringList({"Schedule", "Participants", "Networking"}));
    QCOMPARE(Form().findChildren<TGlowButton*>(QRegularExpression("^ui_equipmentBadT[1-4]S[1-5]$")).size(), 20);
    QCOMPARE(Form().ui_equipmentBad[4][5]->GetTag(), 45);
    QCOMPARE(Form().ui_equipmentAttachedSwitches->count(), 13);
    QCOMPARE(Form().ui_preferencesAutoAnswerClockCB->itemText(9), "9 sec delay");
    for (const char* timer : {"nv_TimerAfterCreate", "nv_TimerSeconds", "nv_TimerPeriod", "nv_TimerMatchOver",
                              "nv_TimerNextMatch", "nv_TimerSpacebarLockout", "nv_TimerAutoAnswerClock",
                              "nv_TimerClockStart", "nv_TimerDelaySSsWrite", "nv_TimerFlashDrive"})
        QVERIFY2(!Form().findChild<QTimer*>(timer)->isActive() || QByteArray(timer) == "nv_TimerAfterCreate", timer);
    QVERIFY(Form().nv_TimerWaitForWebCopy->isActive()); // the update centre's, started by it
    QCOMPARE(Form().ui_ButtonArm->y() + Form().ui_ButtonArm->height() + 2, Form().centralWidget()->height());

    const QString folder = qEnvironmentVariable("PELLORA_PAGE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    Form().ui_PagerMatchControl->setTabVisible(Form().ui_PagerMatchControl->indexOf(Form().ui_PageDebug), true);
    auto grab = [&](const QString& name) { Form().grab().save(folder + "/" + name + ".png"); };
    for (int i = 0; i < Form().ui_PagerMain->count(); ++i) {
        Form().ui_PagerMain->setCurrentIndex(i);
        if (Form().ui_PagerMain->currentWidget() != Form().ui_PageMatchControl) {
            grab(QStringLiteral("main-%1").arg(i));
            continue;
        }
        for (int j = 0; j < Form().ui_PagerMatchControl->count(); ++j) {
            Form().ui_PagerMatchControl->setCurrentIndex(j);
            if (Form().ui_PagerMatchControl->currentWidget() != Form().ui_PageTournament) {
                grab(QStringLiteral("control-%1").arg(j));
                continue;
            }
            for (int k = 0; k < Form().ui_tournamentPager->count(); ++k) {
                Form().ui_tournamentPager->setCurrentIndex(k);
                grab(QStringLiteral("tournament-%1").arg(k));
            }
        }
    }
}

int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    tst_VarnekMainForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_VarnekMainForm.moc"
