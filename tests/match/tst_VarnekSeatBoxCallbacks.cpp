// What the seat box reports reaches the match window's screens, and the Equipment and Debugging
// pages talk back to it: the driver's callbacks, the owner lines, the buzzer, the test commands
// as bytes on the fake bus, and seat states from the virtual-pads program over its socket.
#include "FakeHid.h"
#include "VarnekWindowRig.h"
#include "match/MatchControl.h"
#include "platform/Dialogs.h"
#include "platform/GlowButton.h"
#include "platform/PopupMessage.h"
#include "platform/VirtualSeatsServer.h"
#include "quiz/Scoresheet.h"
#include "seatbox/JumpseatInterface.h"
#include "seatbox/SeatboxProtocol.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class tst_VarnekSeatBoxCallbacks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void attachAndDetachAreAnnouncedAfterTheFirstChange();
    void detachWithoutAProductName();
    void ownerLinesShowOnlyForBoxesThatHoldThem_data();
    void ownerLinesShowOnlyForBoxesThatHoldThem();
    void saveIsEnabledOnlyWhenALineDiffers();
    void savedOwnerLinesArePrintableAsciiOf18();
    void unsuitableSwitchTypeIsRefused();
    void buzzerVolumeAndBeeps();
    void flashAndMissingFileMessages_data();
    void flashAndMissingFileMessages();
    void debugControlsWriteTheirBytes_data();
    void debugControlsWriteTheirBytes();
    void debugEditsThatAreNoNumbersSendNothing_data();
    void debugEditsThatAreNoNumbersSendNothing();
    void debugRepliesOnlyWhileTheTabShows();
    void displaySizes();
    void virtualPadsMessageIsAJump();

private:
    TMainForm& Form() { return fRig->Form(); }
    QByteArray LastWritten() const { return FakeHid::LastWritten(fRig->Box()); }

    QTemporaryDir fRuntime;
    std::unique_ptr<TVarnekWindowRig> fRig;
};

void tst_VarnekSeatBoxCallbacks::initTestCase()
{
    qputenv("XDG_RUNTIME_DIR", fRuntime.path().toUtf8());
}

void tst_VarnekSeatBoxCallbacks::init()
{
    fRig = std::make_unique<TVarnekWindowRig>();
    fRig->Open();
}

void tst_VarnekSeatBoxCallbacks::cleanup()
{
    fRig.reset();
}

void tst_VarnekSeatBoxCallbacks::attachAndDetachAreAnnouncedAfterTheFirstChange()
{
    const int box = fRig->Attach(PID_CONSOLE);
    const QString product = fRig->Driver().GetProductName();
    QVERIFY(!product.isEmpty());
    QCOMPARE(Form().ui_LabelAttached->text(), product);
    QCOMPARE(fRig->MessageText(), QString()); // the box was there at start-up
    FakeHid::Bus().Unplug(box);
    fRig->Poll();
    QCOMPARE(Form().ui_LabelAttached->text(), QStringLiteral("USB Unattached"));
    QCOMPARE(fRig->MessageText(), product + QStringLiteral(" has been detached."));
    QVERIFY(!Form().ui_equipmentUSBAttachedDeviceGB->isVisibleTo(Form().ui_PageEquipment));
    FakeHid::Bus().Plug(box);
    fRig->Poll();
    QCOMPARE(fRig->MessageText(), product + QStringLiteral(" has been attached."));
}

void tst_VarnekSeatBoxCallbacks::detachWithoutAProductName()
{
    Form().HandleDeviceChange(&fRig->Driver());
    QCOMPARE(fRig->MessageText(), QString());
    Form().HandleDeviceChange(&fRig->Driver());
    QCOMPARE(fRig->MessageText(), QStringLiteral("Pellora device has been detached."));
}

void tst_VarnekSeatBoxCallbacks::ownerLinesShowOnlyForBoxesThatHoldThem_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("ownerLines");
    QTest::newRow("first interface") << int(PID_INTERFACE) << false;
    QTest::newRow("console") << int(PID_CONSOLE) << true;
}

void tst_VarnekSeatBoxCallbacks::ownerLinesShowOnlyForBoxesThatHoldThem()
{
    QFETCH(int, product);
    QFETCH(bool, ownerLines);
    fRig->Attach(quint16(product));
    QWidget* page = Form().ui_PageEquipment;
    QVERIFY(Form().ui_equipmentUSBAttachedDeviceGB->isVisibleTo(page));
    QCOMPARE(Form().ui_equipmentUSBAttachedDevice->text(), fRig->Driver().GetProductName());
    QCOMPARE(Form().ui_equipmentPropertyOfGB->isVisibleTo(page), ownerLines);
    QVERIFY(!Form().ui_equipmentBeepFromBoxGB->isVisibleTo(page)); // until the box says it can beep
    QVERIFY(FakeHid::WrittenCommands(fRig->Box()).contains(CMD_GETVERSION));
    QVERIFY(FakeHid::WrittenCommands(fRig->Box()).contains(CMD_SUPPORTBEEP));
}

void tst_VarnekSeatBoxCallbacks::saveIsEnabledOnlyWhenALineDiffers()
{
    fRig->Attach(PID_CONSOLE);
    fRig->Deliver(QByteArray(1, char(CMD_PROP_ACK)) + QByteArray(1, 1) + QByteArray("FIRST CHURCH      "));
    QPushButton* save = Form().ui_equipmentPropertyOfSaveBTN;
    Form().HandlePropertyOfAvailable(&fRig->Driver());
    const QString line2 = Form().ui_equipmentPropertyOf2->text();
    QVERIFY(!save->isEnabled()); // filled from the box
    Form().ui_equipmentPropertyOf2->setText(line2 + QLatin1Char('X'));
    QVERIFY(save->isEnabled());
    Form().ui_equipmentPropertyOf2->setText(line2);
    QVERIFY(!save->isEnabled());
    Form().ui_equipmentPropertyOf1->setText(QStringLiteral("ELSEWHERE"));
    QVERIFY(save->isEnabled());
    save->click();
    QVERIFY(!save->isEnabled());
    QCOMPARE(fRig->Driver().GetPropertyLine1(), QStringLiteral("ELSEWHERE"));
}

// What the box could not show never reaches it: the edits cap their length as the operator types,
// but a line set otherwise may be longer or hold other characters.
void tst_VarnekSeatBoxCallbacks::savedOwnerLinesArePrintableAsciiOf18()
{
    fRig->Attach(PID_CONSOLE);
    Form().ui_equipmentPropertyOf1->setMaxLength(100);
    Form().ui_equipmentPropertyOf1->setText(QStringLiteral("GR\u00dcNE KIRCHE\tAM SEE UND WALD"));
    Form().ui_equipmentPropertyOf2->setText(QStringLiteral("LINE TWO"));
    Form().ui_equipmentPropertyOfSaveBTN->click();
    QCOMPARE(fRig->Driver().GetPropertyLine1(), QStringLiteral("GRNE KIRCHEAM SEE "));
    QCOMPARE(Form().ui_equipmentPropertyOf1->text(), QStringLiteral("GRNE KIRCHEAM SEE "));
    QCOMPARE(fRig->Driver().GetPropertyLine2(), QStringLiteral("LINE TWO"));
    QVERIFY(!Form().ui_equipmentPropertyOfSaveBTN->isEnabled());
    const QByteArray written = FakeHid::Written(fRig->Box()).last();
    QCOMPARE(quint8(written[1]), CMD_SETPROPERTY);
    for (int i = 3; i < written.size(); ++i)
        QVERIFY2(written[i] == 0 || (written[i] >= 0x20 && written[i] < 0x7F), qPrintable(written.toHex()));
}

void tst_VarnekSeatBoxCallbacks::unsuitableSwitchTypeIsRefused()
{
    TJumpseatInterface& driver = fRig->Driver();
    QComboBox* switches = Form().ui_equipmentAttachedSwitches;
    const int before = switches->currentIndex();
    const int threePads = switches->findText(QStringLiteral("Orvalis Quiz 3-pad string"));
    QVERIFY(threePads >= 0 && threePads != before);
    driver.SetSeatsPerTeam(5);
    switches->setCurrentIndex(threePads);
    Form().ui_equipmentAttachedSwitchesChange();
    QCOMPARE(fRig->Dialogs().Requests().size(), 1);
    QCOMPARE(fRig->Dialogs().Requests().first().caption, QStringLiteral("Invalid selection"));
    QCOMPARE(switches->currentIndex(), before);
    QCOMPARE(int(driver.GetSwitchInfoIndex()), before);

    driver.SetSeatsPerTeam(3); // now it fits, and the orientations follow the new row
    switches->setCurrentIndex(threePads);
    Form().ui_equipmentAttachedSwitchesChange();
    QCOMPARE(fRig->Dialogs().Requests().size(), 1);
    QCOMPARE(int(driver.GetSwitchInfoIndex()), threePads);
    for (int team = 1; team <= 4; ++team)
        QCOMPARE(driver.GetSeatsOrderedLtoR(team), driver.GetSeatsOrderedLtoRDEFAULT(team));
}

void tst_VarnekSeatBoxCallbacks::buzzerVolumeAndBeeps()
{
    fRig->Attach(PID_CONSOLE);
    fRig->Deliver(QByteArray::fromHex("8601"));
    QVERIFY(Form().ui_equipmentBeepFromBoxGB->isVisibleTo(Form().ui_PageEquipment));
    QSlider* volume = Form().ui_equipmentBeepFromBoxVolume;
    QCheckBox* on = Form().ui_equipmentBeepFromBox;
    on->setChecked(true);
    volume->setValue(10);
    QCOMPARE(Form().ui_equipmentBeepFromBoxVolumeLabel->text(), QStringLiteral("100%"));
    fRig->ClearWritten();
    volume->setValue(5);
    QCOMPARE(Form().ui_equipmentBeepFromBoxVolumeLabel->text(), QStringLiteral("50%"));
    QCOMPARE(fRig->Driver().GetSpeakerVolume(), quint8(5));
    QCOMPARE(LastWritten().mid(1, 3), QByteArray::fromHex("100005")); // one beep at 5
    fRig->ClearWritten();
    on->click(); // off
    QVERIFY(!volume->isEnabled());
    QCOMPARE(fRig->Driver().GetSpeakerVolume(), quint8(0));
    QVERIFY(FakeHid::Written(fRig->Box()).isEmpty());
    on->click(); // on again
    QCOMPARE(FakeHid::WrittenCommands(fRig->Box()), QList<quint8>{CMD_BEEPDEVICE});

    fRig->Deliver(QByteArray::fromHex("8600")); // a box that cannot beep
    QVERIFY(!Form().ui_equipmentBeepFromBoxGB->isVisibleTo(Form().ui_PageEquipment));
}

void tst_VarnekSeatBoxCallbacks::flashAndMissingFileMessages_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << int(cbFlashStart) << "Updating firmware ...";
    QTest::newRow("done") << int(cbFlashDone) << "... update complete.";
    QTest::newRow("interface") << int(cbFlashMissingInterfaceHex)
                               << "INTERFACE.HEX update file missing. Update failed. Rebooting...";
    QTest::newRow("console") << int(cbFlashMissingConsoleHex)
                             << "CONSOLE.HEX update file missing. Update failed. Rebooting...";
    QTest::newRow("console FM") << int(cbFlashMissingConsoleFMHex)
                                << "CONSOLEFM.HEX update file missing. Update failed. Rebooting...";
}

void tst_VarnekSeatBoxCallbacks::flashAndMissingFileMessages()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    fRig->Driver().DoCallBack(TCallBacks(slot));
    QCOMPARE(fRig->MessageText(), text);
}

// Bytes 1 on of the report written for each control: command, then bytes 2, 3, ...
void tst_VarnekSeatBoxCallbacks::debugControlsWriteTheirBytes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value"); // typed into the control's edit, or its position
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("play song 300") << "ui_debugConsoleTest1"
                                   << "300" << QByteArray::fromHex("502c00");
    QTest::newRow("write EEPROM") << "ui_debugConsoleTest2"
                                  << "7" << QByteArray::fromHex("5107ff");
    QTest::newRow("read EEPROM") << "ui_debugConsoleTest3"
                                 << "7" << QByteArray::fromHex("520700");
    QTest::newRow("LCD backlight 9") << "ui_debugConsoleLCDBacklightSpin"
                                     << "9" << QByteArray::fromHex("530900");
    QTest::newRow("LEDs") << "ui_debugConsoleTest7"
                          << "" << QByteArray::fromHex("11ff000000");
    QTest::newRow("LED brightness 7") << "ui_debugConsoleLEDBrightness"
                                      << "7" << QByteArray::fromHex("58e700");
    QTest::newRow("test all") << "ui_debugConsoleTestAll"
                              << "" << QByteArray::fromHex("560100");
    QTest::newRow("read switches") << "ui_debugConsoleTest10"
                                   << "" << QByteArray::fromHex("590000");
    QTest::newRow("battery test") << "ui_debugConsoleTest98"
                                  << "" << QByteArray::fromHex("5a0000");
    QTest::newRow("flash firmware") << "ui_debugConsoleTest99"
                                    << "" << QByteArray::fromHex("0b");
    QTest::newRow("LCD initialize") << "ui_debugConsoleTest150"
                                    << "" << QByteArray::fromHex("559600");
    QTest::newRow("LCD icons clear") << "ui_debugConsoleTest162"
                                     << "" << QByteArray::fromHex("55a200");
    QTest::newRow("speaker 1000 Hz") << "ui_debugSpeakerFrequency"
                                     << "1000" << QByteArray::fromHex("1203e8");
    QTest::newRow("variable Obsrvd") << "ui_debugGetVariableBTN"
                                     << "3" << QByteArray::fromHex("7f04");
    QTest::newRow("all variables") << "ui_debugGetAllVariablesBTN"
                                   << "" << QByteArray::fromHex("7e");
}

void tst_VarnekSeatBoxCallbacks::debugControlsWriteTheirBytes()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    fRig->Attach(PID_CONSOLE);
    fRig->ClearWritten();
    QObject* target = Form().ui_PageDebug->findChild<QObject*>(control);
    QVERIFY2(target, qPrintable(control));
    if (control == QLatin1String("ui_debugConsoleTest1"))
        Form().ui_debugConsoleBuzzerEdit->setText(value);
    else if (control == QLatin1String("ui_debugConsoleTest2") || control == QLatin1String("ui_debugConsoleTest3"))
        Form().ui_debugConsoleWriteEEPROMAddressEdit->setText(value);
    else if (control == QLatin1String("ui_debugGetVariableBTN"))
        Form().ui_debugVariables->findChildren<QAbstractButton*>().at(value.toInt())->setChecked(true);
    if (auto* spin = qobject_cast<QSpinBox*>(target))
        spin->setValue(value.toInt());
    else if (auto* slider = qobject_cast<QSlider*>(target))
        slider->setValue(value.toInt());
    else
        qobject_cast<QAbstractButton*>(target)->click();
    QCOMPARE(FakeHid::Written(fRig->Box()).size(), 1);
    QCOMPARE(LastWritten().mid(1, bytes.size()).toHex(), bytes.toHex());
}

void tst_VarnekSeatBoxCallbacks::debugEditsThatAreNoNumbersSendNothing_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("song") << "ui_debugConsoleBuzzerEdit"
                          << "ui_debugConsoleTest1"
                          << "loud";
    QTest::newRow("EEPROM value") << "ui_debugConsoleWriteEEPROMEdit"
                                  << "ui_debugConsoleTest2"
                                  << "0x10";
    QTest::newRow("EEPROM address") << "ui_debugConsoleWriteEEPROMAddressEdit"
                                    << "ui_debugConsoleTest3"
                                    << "";
    QTest::newRow("LED 3") << "ui_debugConsoleLEDsEdit3"
                           << "ui_debugConsoleTest7"
                           << "1.5";
}

void tst_VarnekSeatBoxCallbacks::debugEditsThatAreNoNumbersSendNothing()
{
    QFETCH(QString, edit);
    QFETCH(QString, button);
    QFETCH(QString, text);
    fRig->Attach(PID_CONSOLE);
    fRig->ClearWritten();
    Form().ui_PageDebug->findChild<QLineEdit*>(edit)->setText(text);
    Form().ui_PageDebug->findChild<QPushButton*>(button)->click();
    QVERIFY(FakeHid::Written(fRig->Box()).isEmpty());
    QCOMPARE(fRig->MessageText(), QStringLiteral("'%1' is not a valid integer value").arg(text));
}

void tst_VarnekSeatBoxCallbacks::debugRepliesOnlyWhileTheTabShows()
{
    fRig->Attach(PID_CONSOLE);
    const QByteArray reply = QByteArray::fromHex("ff0105");
    fRig->Deliver(reply);
    QCOMPARE(Form().ui_debugVariablesMemo->toPlainText(), QString());
    QTabWidget* pager = Form().ui_PagerMatchControl;
    pager->setTabVisible(pager->indexOf(Form().ui_PageDebug), true);
    fRig->Deliver(reply);
    QCOMPARE(Form().ui_debugVariablesMemo->toPlainText(), fRig->Driver().DebugInfoString());
    Form().findChild<QPushButton*>(QStringLiteral("ui_debugClearVariableListBTN"))->click();
    QCOMPARE(Form().ui_debugVariablesMemo->toPlainText(), QString());
}

void tst_VarnekSeatBoxCallbacks::displaySizes()
{
    Form().ui_debugDisplaySize->setCurrentRow(Form().ui_debugDisplaySize->count() - 1);
    QCOMPARE(Form().size(), QSize(2560, 1440));
    Form().ui_debugDisplaySize->setCurrentRow(2);
    QCOMPARE(Form().size(), QSize(1280, 720));
}

// The virtual-pads program's message is a jump of the seats it names and is answered with 1;
// a message of another size is dropped with its connection; one after the engine went is
// still answered.
void tst_VarnekSeatBoxCallbacks::virtualPadsMessageIsAJump()
{
    fRig->Attach(PID_CONSOLE);
    fRig->SeatSingleMatch();
    Form().Engine()->SetArmedState(asArmed);
    QVERIFY(Form().VirtualSeats()->Listening());
    QLocalSocket client;
    client.connectToServer(Form().VirtualSeats()->FullServerName());
    QVERIFY(client.waitForConnected(2000));
    client.write(QByteArray::fromHex("00020000")); // team 2, seat 2
    QVERIFY(QTest::qWaitFor([&] { return client.bytesAvailable() > 0; }, 3000));
    QCOMPARE(client.readAll(), QByteArray::fromHex("01"));
    QCOMPARE(Form().Engine()->GetOperatingState(), osJumped);
    QCOMPARE(Form().Engine()->GetJumpTeam(), 2);
    QCOMPARE(Form().Engine()->GetJumpSeat(), 2);

    QLocalSocket other;
    other.connectToServer(Form().VirtualSeats()->FullServerName());
    QVERIFY(other.waitForConnected(2000));
    const qint32 events = gSS->GetTotalEvents();
    other.write(QByteArray::fromHex("0100000000"));
    QVERIFY(QTest::qWaitFor([&] { return other.state() == QLocalSocket::UnconnectedState; }, 3000));
    QCOMPARE(gSS->GetTotalEvents(), events);

    Form().close(); // the engine goes; the socket stays until the window does
    client.write(QByteArray::fromHex("01000000"));
    QVERIFY(QTest::qWaitFor([&] { return client.bytesAvailable() > 0; }, 3000));
    QCOMPARE(client.readAll(), QByteArray::fromHex("01"));
}

QTEST_MAIN(tst_VarnekSeatBoxCallbacks)
#include "tst_VarnekSeatBoxCallbacks.moc"
