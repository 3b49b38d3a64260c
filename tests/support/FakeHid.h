#pragma once
#include "FakeHidBus.h"
#include "seatbox/HidApi.h"
#include <QByteArray>
#include <QList>

// The driver's function table onto the process's fake bus, and Qt-side helpers for tests.
const THidFunctions* FakeHidFunctions();

namespace FakeHid {
TFakeHidBus& Bus();
void Queue(int device, const QByteArray& report);
QList<QByteArray> Written(int device);     // each write as sent, report id first
QByteArray LastWritten(int device);        // empty when nothing was written
QList<quint8> WrittenCommands(int device); // byte 1 of each write
} // namespace FakeHid
