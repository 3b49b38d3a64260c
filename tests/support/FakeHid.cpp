#include "FakeHid.h"

namespace {
int FakeInit()
{
    return 0;
}
hid_device_info* FakeEnumerate(unsigned short vendorId, unsigned short productId)
{
    return TFakeHidBus::Instance().Enumerate(vendorId, productId);
}
void FakeFreeEnumeration(hid_device_info* list)
{
    TFakeHidBus::Instance().FreeEnumeration(list);
}
hid_device* FakeOpen(unsigned short vendorId, unsigned short productId, const wchar_t* serial)
{
    return TFakeHidBus::Instance().Open(vendorId, productId, serial);
}
int FakeWrite(hid_device* device, const unsigned char* data, size_t length)
{
    return TFakeHidBus::Instance().Write(device, data, length);
}
int FakeReadTimeout(hid_device* device, unsigned char* data, size_t length, int milliseconds)
{
    return TFakeHidBus::Instance().ReadTimeout(device, data, length, milliseconds);
}
void FakeClose(hid_device* device)
{
    TFakeHidBus::Instance().Close(device);
}

const THidFunctions gFakeTable = [] {
    THidFunctions table;
    table.init = FakeInit;
    table.enumerate = FakeEnumerate;
    table.free_enumeration = FakeFreeEnumeration;
    table.open = FakeOpen;
    table.write = FakeWrite;
    table.read_timeout = FakeReadTimeout;
    table.close = FakeClose;
    return table;
}();
} // namespace

const THidFunctions* FakeHidFunctions()
{
    return &gFakeTable;
}

namespace FakeHid {

TFakeHidBus& Bus()
{
    return TFakeHidBus::Instance();
}

void Queue(int device, const QByteArray& report)
{
    Bus().QueueInput(device, TFakeReport(report.begin(), report.end()));
}

QList<QByteArray> Written(int device)
{
    QList<QByteArray> written;
    for (const TFakeReport& r : Bus().Written(device))
        written.append(QByteArray(reinterpret_cast<const char*>(r.data()), qsizetype(r.size())));
    return written;
}

QByteArray LastWritten(int device)
{
    const QList<QByteArray> written = Written(device);
    return written.isEmpty() ? QByteArray() : written.last();
}

QList<quint8> WrittenCommands(int device)
{
    QList<quint8> commands;
    for (const TFakeReport& r : Bus().Written(device))
        commands.append(r.size() > 1 ? r[1] : 0);
    return commands;
}

} // namespace FakeHid
