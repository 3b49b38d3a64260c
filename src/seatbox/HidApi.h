#pragma once
#include <QList>
#include <QString>
#include <hidapi/hidapi.h>

// The few hidapi entry points the seat-box driver uses, as a table of function pointers. The
// system's table is filled at run time from the shared library, so the programs start (and
// simply see no box) on a machine without hidapi; tests put a fake bus behind their own table.
struct THidFunctions
{
    int (*init)() = nullptr;
    hid_device_info* (*enumerate)(unsigned short vendorId, unsigned short productId) = nullptr;
    void (*free_enumeration)(hid_device_info* devices) = nullptr;
    hid_device* (*open)(unsigned short vendorId, unsigned short productId, const wchar_t* serial) = nullptr;
    int (*write)(hid_device* device, const unsigned char* data, size_t length) = nullptr;
    int (*read_timeout)(hid_device* device, unsigned char* data, size_t length, int milliseconds) = nullptr;
    void (*close)(hid_device* device) = nullptr;

    bool Complete() const;
};

// An enumeration record, copied out of hidapi's list.
struct THidDeviceRecord
{
    QString path;
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString serialNumber;
    quint16 releaseNumber = 0;
    QString manufacturer;
    QString product;
    quint16 usagePage = 0;
    quint16 usage = 0;
};

class THidApi
{
public:
    // Without a table the system's library is used (loaded once per process).
    explicit THidApi(const THidFunctions* functions = nullptr);

    bool Available() const { return fFunctions != nullptr; }
    const THidFunctions* Functions() const { return fFunctions; }

    QList<THidDeviceRecord> Enumerate(quint16 vendorId) const;
    hid_device* Open(quint16 vendorId, quint16 productId, const QString& serial) const;
    int Write(hid_device* device, const quint8* data, int length) const;
    int ReadTimeout(hid_device* device, quint8* data, int length, int milliseconds) const;
    void Close(hid_device* device) const;

    // The library tried in order: the hidraw backend, then the libusb one.
    static const THidFunctions* SystemLibrary();
    // Loads a library by name or path and fills the table from it; false when it cannot be
    // loaded or lacks an entry point. The library stays loaded.
    static bool BindLibrary(const char* nameOrPath, THidFunctions& table);
    static QString LoadedLibraryName();

private:
    const THidFunctions* fFunctions = nullptr;
};
