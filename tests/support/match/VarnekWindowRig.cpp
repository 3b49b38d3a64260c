#include "VarnekWindowRig.h"
#include "FakeHid.h"
#include "match/MatchControl.h"
#include "platform/PopupMessage.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include "seatbox/JumpseatInterface.h"
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

TVarnekWindowRig::TVarnekWindowRig()
{
    FakeHid::Bus().Reset();
    fFolder = std::make_unique<TTempProgramFolder>();
    WriteStandInSounds(*fFolder);
    const QDir assets(QCoreApplication::applicationDirPath() + QStringLiteral("/Rules"));
    for (const QString& name : assets.entryList({QStringLiteral("*.rules")}, QDir::Files))
        QFile::copy(assets.filePath(name), fFolder->File(QStringLiteral("Rules/") + name));
    fDialogs = std::make_unique<TScriptedDialogs>();
    fDrives = std::make_unique<TFolderDriveProvider>();
    fAudio = std::make_unique<TFakeAudioOutput>();
    fRecorder = std::make_unique<TFakeRecorderBackend>();
}

TVarnekWindowRig::~TVarnekWindowRig()
{
    fForm.reset();
    FakeHid::Bus().Reset();
}

void TVarnekWindowRig::Open()
{
    Open(TOptions());
}

void TVarnekWindowRig::Open(const TOptions& options)
{
    TMainFormSetup setup;
    setup.hid = FakeHidFunctions();
    setup.drives = fDrives.get();
    setup.audio = fAudio.get();
    setup.recorder = fRecorder.get();
    setup.screen = options.screen;
    setup.splash = false;
    setup.writeDebugLog = options.writeDebugLog;
    setup.trace = options.trace;
    fForm = std::make_unique<TMainForm>(setup);
    if (options.manualDriver) {
        Driver().SetActive(false);
        Driver().SetWaiter([](int) {});
        Driver().SetReadWait(5);
    }
    if (options.show)
        fForm->show();
}

TJumpseatInterface& TVarnekWindowRig::Driver()
{
    return *fForm->Driver();
}

int TVarnekWindowRig::Attach(unsigned short productId)
{
    fBox = FakeHid::Bus().AddBox(productId, L"RIG1");
    Poll();
    return fBox;
}

void TVarnekWindowRig::Poll()
{
    Driver().CheckAttachDetach();
}

void TVarnekWindowRig::Deliver(const QByteArray& report)
{
    const int before = Driver().ReportsReceived();
    FakeHid::Queue(fBox, report);
    QVERIFY(QTest::qWaitFor([&] { return Driver().ReportsReceived() == before + 1; }, 5000));
}

QList<QByteArray> TVarnekWindowRig::Written() const
{
    return FakeHid::Written(fBox);
}

void TVarnekWindowRig::ClearWritten()
{
    FakeHid::Bus().ClearWritten(fBox);
}

// Every seated team gets the quizzer in seat 1 as captain, as the quizmaster would from the
// quizzer menu.
void TVarnekWindowRig::SeatSingleMatch(qint32 teams)
{
    TMatchControl& engine = *fForm->Engine();
    fForm->ui_singleTeamsInMatch->setValue(teams);
    fForm->ui_singleActiveQuizzers->setValue(4);
    fForm->ui_singleSeatQuizzers->setChecked(true);
    for (qint32 t = 1; t <= teams; ++t)
        for (qint32 q = 1; q <= 4; ++q)
            fForm->findChild<QLineEdit*>(QStringLiteral("ui_singleT%1Q%2").arg(t).arg(q))
                ->setText(QStringLiteral("Quizzer %1-%2").arg(t).arg(q));
    engine.StartSingleMatch();
    for (qint32 t = 1; t <= gSS->GetTotalTeams(); ++t) {
        engine.SetMousedOverTeamNum(t);
        engine.SetMousedOverSeat(1);
        fForm->ui_menuQuizzerCaptainClick();
    }
}

// The window's drag data, written out here: object name, a line break, the tag.
bool TVarnekWindowRig::Drop(QWidget* target, const QWidget* source)
{
    QWidget* receiver = qobject_cast<QTreeWidget*>(target) ? static_cast<QTreeWidget*>(target)->viewport() : target;
    QMimeData data;
    data.setData(TMainForm::SEATING_DRAG_FORMAT,
                 source->objectName().toUtf8() + '\n' + QByteArray::number(source->property("tag").toInt()));
    const QPoint at = receiver->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &drop);
    return drop.isAccepted();
}

QString TVarnekWindowRig::MessageText() const
{
    return fForm->ui_SmartMessageBox->isVisible() ? fForm->ui_SmartMessageBox->text() : QString();
}
