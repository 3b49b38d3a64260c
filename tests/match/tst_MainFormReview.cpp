// The match review page of the real window: the undo commands with their questions and
// captions, the summary export, printing the grid, the delayed results save and the resume offer
// after the program stopped mid-match.
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "platform/PopupMessage.h"
#include "quiz/Scoresheet.h"
#include "quiz/Scoresheets.h"
#include <QFile>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class tst_MainFormReview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void undoButtonCaption();
    void undoCommands_data();
    void undoCommands();
    void exportSummaryIntoSchedules();
    void printsTheGridToPdf();
    void delayedResultsSave_data();
    void delayedResultsSave();
    void resumeOffer_data();
    void resumeOffer();

private:
    TMainForm& Form() const { return fRig->Form(); }
    TScriptedDialogs& Dialogs() const { return fRig->Dialogs(); }
    TTempProgramFolder& Folder() const { return fRig->Folder(); }
    void Open();
    void PlayQuestions();
    QStringList Sheet() const;

    QTemporaryDir fRuntime;
    std::unique_ptr<TVarnekWindowRig> fRig;
};

void tst_MainFormReview::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_MainFormReview::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
}

void tst_MainFormReview::cleanup()
{
    fRig.reset();
}

void tst_MainFormReview::Open()
{
    fRig->Open(TVarnekWindowRig::TOptions::AsProgram());
}

// Events as the engine records them: five questions, the second ruled on two quizzers (two rows
// in the list), so rows and events part after it.
void tst_MainFormReview::PlayQuestions()
{
    gSS->AddQuestionEvent(1, 1, 1, 1, asAnswerWasCorrect, naNew);
    gSS->AddQuestionEvent(1, 1, 2, 2, asAnswerWasIncorrect, naNew);
    gSS->AddQuestionEvent(2, 2, 2, 2, asAnswerWasCorrect, naAppend);
    gSS->AddQuestionEvent(2, 2, 1, 1, asAnswerWasCorrect, naNew);
    gSS->AddQuestionEvent(1, 1, 3, 3, asAnswerWasCorrect, naNew);
    gSS->AddQuestionEvent(2, 2, 3, 3, asAnswerWasCorrect, naNew);
}

// type and scores of each event
QStringList tst_MainFormReview::Sheet() const
{
    QStringList lines;
    for (qint32 i = 0; i <= gSS->GetTotalEvents(); ++i) {
        const TScoresheetEvent& e = gSS->GetEvent(i);
        lines << QStringLiteral("%1:%2,%3")
                     .arg(int(e.GetEventType()))
                     .arg(e.GetTeam(1).GetScore())
                     .arg(e.GetTeam(2).GetScore());
    }
    return lines;
}

void tst_MainFormReview::undoButtonCaption()
{
    Open();
    PlayQuestions();
    QCOMPARE(Form().ui_reviewEventsListBox->count(), 7);
    QVERIFY(Form().ui_reviewUndoEventsBTN->isEnabled());
    QVERIFY(Form().ui_reviewExportSummaryBTN->isEnabled());
    QCOMPARE(Form().ui_reviewUndoEventsBTN->text(), "UNDO last event");
    Form().ui_reviewEventsListBox->setCurrentRow(2);
    QCOMPARE(Form().ui_reviewUndoEventsBTN->text(), "UNDO to selected event");
    Form().ui_reviewEventsListBox->clearSelection();
    QCOMPARE(Form().ui_reviewUndoEventsBTN->text(), "UNDO last event");
}

// row: the selected row of the list (-1 none); answer: the operator's to the question asked;
// kept: the events left.
void tst_MainFormReview::undoCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("kept");
    const QString rollBack = "Are you sure you want to roll back the match to the selected event?";
    const QString restart = "Are you sure you want to delete all scores\r and restart the match from the beginning?";
    QTest::newRow("button, nothing selected") << "button" << -1 << int(mrYes) << "" << 4;
    QTest::newRow("button, first row: no question") << "button" << 0 << int(mrYes) << "" << 4;
    QTest::newRow("button, row of event 1") << "button" << 1 << int(mrYes) << rollBack << 1;
    QTest::newRow("button, second row of event 2") << "button" << 3 << int(mrYes) << rollBack << 2;
    QTest::newRow("button, row of event 3, after the two rows") << "button" << 4 << int(mrYes) << rollBack << 3;
    QTest::newRow("button, answered no") << "button" << 1 << int(mrNo) << rollBack << 5;
    QTest::newRow("question menu's undo") << "undo item" << 1 << int(mrYes) << "" << 4;
    QTest::newRow("restart") << "restart item" << -1 << int(mrYes) << restart << 0;
    QTest::newRow("restart answered no") << "restart item" << -1 << int(mrNo) << restart << 5;
    QTest::newRow("no sender") << "call" << 1 << int(mrYes) << "" << 4;
}

void tst_MainFormReview::undoCommands()
{
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(int, kept);
    Open();
    PlayQuestions();
    const QStringList before = Sheet();
    if (row >= 0)
        Form().ui_reviewEventsListBox->setCurrentRow(row);
    Dialogs().Clear();
    Dialogs().Answer(answer);
    if (command == "button")
        Form().ui_reviewUndoEventsBTN->click();
    else if (command == "undo item") {
        QAction* item = Form().Engine()->GetDeleteLastEventMenu();
        item->setEnabled(true);
        item->trigger();
    } else if (command == "restart item") {
        QAction* item = Form().Engine()->GetRestartMatchMenu();
        item->setEnabled(true);
        item->trigger();
    } else
        Form().ui_reviewUndoEventsBTNClick();
    QCOMPARE(Dialogs().Texts(), question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(gSS->GetTotalEvents(), kept);
    QCOMPARE(Sheet(), before.mid(0, kept + 1));
    QCOMPARE(Form().ui_reviewUndoEventsBTN->isEnabled(), kept > 0);
    QVERIFY(!Form().Engine()->GetUndoOperation());
}

void tst_MainFormReview::exportSummaryIntoSchedules()
{
    Open();
    PlayQuestions();
    const QString file = Folder().File("Schedules/match_results.txt");
    Dialogs().Answer(mrOk, file);
    Form().ui_reviewExportSummaryBTN->click();
    QCOMPARE(Dialogs().Requests().size(), 1);
    const TDialogRequest& save = Dialogs().Requests().first();
    QCOMPARE(save.kind, dkSaveFile);
    QCOMPARE(save.caption, "Save Event Summary");
    QCOMPARE(save.text, file);
    QVERIFY(save.defaultText.contains("*.txt"));
    const QStringList lines = QString::fromLatin1(Folder().ReadFile("Schedules/match_results.txt")).split("\r\n");
    QCOMPARE(lines.size(), 1 + 7 + 1); // the header, the seven rows, the empty text after the last line end
    QVERIFY(lines[0].startsWith("\tNUM\tEVENT\tRESULT\tTEAM\tQUIZZER\t"));
    QVERIFY(lines[1].contains("\tMatch Start\t"));
    QVERIFY(!lines.join("").contains('<'));
    // Cancelled: no file.
    QFile::remove(file);
    Dialogs().Answer(mrCancel);
    Form().ui_reviewExportSummaryBTN->click();
    QVERIFY(!QFile::exists(file));
}

void tst_MainFormReview::printsTheGridToPdf()
{
    Open();
    QTableWidget* grid = Form().ui_reviewScoresheetGrid;
    grid->setItem(0, 0, new QTableWidgetItem("Lions"));
    grid->setItem(1, 0, new QTableWidgetItem("Eagles"));
    const QString pdf = Folder().File("data/grid.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    Form().PrintScoresheetGrid(&printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.contains("/Type /Page"));
    QVERIFY(bytes.size() > 2000);
    if (!qEnvironmentVariableIsEmpty("PELLORA_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("PELLORA_KEEP_PDF"));
}

void tst_MainFormReview::delayedResultsSave_data()
{
    QTest::addColumn<bool>("saveFile");
    QTest::newRow("saved") << true;
    QTest::newRow("no save file: not said to be saved") << false;
}

void tst_MainFormReview::delayedResultsSave()
{
    QFETCH(bool, saveFile);
    Open();
    Form().show();
    if (saveFile)
        QVERIFY(gSSs->LoadOrCreate(Folder().File("Schedules/Spring.results")));
    Form().StartDelayedResultsSave();
    QVERIFY(Form().nv_TimerDelaySSsWrite->isActive());
    QCOMPARE(Form().nv_TimerDelaySSsWrite->interval(), 3000);
    Form().close(); // refused while the save is pending
    QVERIFY(Form().isVisible());
    QVERIFY(Form().nv_TimerDelaySSsWrite->isActive());
    QVERIFY(QMetaObject::invokeMethod(Form().nv_TimerDelaySSsWrite, "timeout"));
    QVERIFY(!Form().nv_TimerDelaySSsWrite->isActive());
    QCOMPARE(Form().findChild<TPopupMessage*>("ui_AlertMessageBox")->text() == "Results have been saved.", saveFile);
    QCOMPARE(Dialogs().Requests().isEmpty(), saveFile);
    Form().close();
    QVERIFY(!Form().isVisible());
}

void tst_MainFormReview::resumeOffer_data()
{
    QTest::addColumn<bool>("resumeFile");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes: the match goes on") << true << int(mrYes);
    QTest::newRow("no: a fresh match") << true << int(mrNo);
    QTest::newRow("no resume file: no question") << false << int(mrYes);
}

// The program is closed mid-match (or killed after its last save of the resume file) and
// started again.
void tst_MainFormReview::resumeOffer()
{
    QFETCH(bool, resumeFile);
    QFETCH(int, answer);
    Open();
    Form().nv_TimerAfterCreateTimer();
    PlayQuestions();
    const QStringList played = Sheet();
    const qint32 question = gSS->LastEvent().GetNxtQ().number;
    Form().show();
    Form().close();
    fRig->Close();
    QVERIFY(QFile::exists(Folder().File("Varnek.resume")));
    if (!resumeFile)
        QFile::remove(Folder().File("Varnek.resume"));
    Dialogs().Clear();
    Dialogs().Answer(answer);
    Open();
    Form().nv_TimerAfterCreateTimer();
    const QString offer = "Data for a match in progress exists. Would you like to resume that match?";
    QCOMPARE(Dialogs().Texts(), resumeFile ? QStringList{offer} : QStringList());
    if (resumeFile) {
        QCOMPARE(Dialogs().Requests().first().caption, "Resume match?");
        QCOMPARE(Dialogs().Requests().first().buttons, TMsgDlgButtons(mbYes | mbNo));
    }
    const bool resumed = resumeFile && answer == mrYes;
    QCOMPARE(Sheet(), resumed ? played : played.mid(0, 1));
    if (resumed) {
        QCOMPARE(gSS->LastEvent().GetNxtQ().number, question);
        QCOMPARE(Form().Engine()->GetOperatingState(), osUnArmed);
    }
    QCOMPARE(Form().Engine()->GetMatchStatus(), msInProgress);
}

QTEST_MAIN(tst_MainFormReview)
#include "tst_MainFormReview.moc"
