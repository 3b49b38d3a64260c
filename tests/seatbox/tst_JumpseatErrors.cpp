// The driver's errors on their way to the program's handler of unhandled errors, under the
// programs' own application object.
#include "FakeHid.h"
#include "common/PelloraError.h"
#include "platform/PelloraApplication.h"
#include "seatbox/JumpseatInterface.h"
#include <QtTest>
#include <memory>

class TThrowingOwner : public QObject
{
    Q_OBJECT
public:
    int jumps = 0;
    Q_INVOKABLE void HandleJump(TJumpseatInterface* sender)
    {
        ++jumps;
        if (jumps == 1)
            sender->GetSeatStatus(7, 1); // a handler's own mistake
    }
};

class tst_JumpseatErrors : public QObject
{
    Q_OBJECT
public:
    QStringList handled;
private slots:
    void init();
    void tooManyBoxesReachesTheProgram();
    void throwingHandlerKeepsTheBoxRead();
};

void tst_JumpseatErrors::init()
{
    handled.clear();
    FakeHid::Bus().Reset();
}

void tst_JumpseatErrors::tooManyBoxesReachesTheProgram()
{
    FakeHid::Bus().AddBox(PID_INTERFACE, L"A");
    FakeHid::Bus().AddBox(PID_CONSOLE, L"B");
    TJumpseatInterface js(QStringLiteral("/nonexistent/"), dfFull, FakeHidFunctions());
    js.SetAttachInterval(5);
    js.SetActive(true);
    QTRY_COMPARE(handled.size(), 1);
    js.SetActive(false);
    for (int poll = 0; poll < 3; ++poll) // the warning is not repeated
        js.CheckAttachDetach();
    QCoreApplication::processEvents();
    QCOMPARE(handled,
             QStringList{"Only one Orvalis Pellora device may be attached at a time. Please unplug extra devices."});
    QVERIFY(js.Polling());
}

void tst_JumpseatErrors::throwingHandlerKeepsTheBoxRead()
{
    const int box = FakeHid::Bus().AddBox(PID_INTERFACE, L"A");
    TJumpseatInterface js(QStringLiteral("/nonexistent/"), dfFull, FakeHidFunctions());
    js.SetReadWait(5);
    TThrowingOwner owner;
    js.SetCallBack(&owner, "HandleJump", cbJumpOccured);
    js.CheckAttachDetach();
    FakeHid::Queue(box, QByteArray::fromHex("8101"));
    QTRY_COMPARE(handled, QStringList{"Error accessing seat. Index of team out of bounds."});
    FakeHid::Queue(box, QByteArray::fromHex("8102"));
    QTRY_COMPARE(owner.jumps, 2);
}

int main(int argc, char** argv)
{
    TPelloraApplication app(argc, argv);
    tst_JumpseatErrors test;
    app.SetUnhandledErrorHandler([&test](const QString& message) { test.handled << message; });
    return QTest::qExec(&test, argc, argv);
}

#include "tst_JumpseatErrors.moc"
