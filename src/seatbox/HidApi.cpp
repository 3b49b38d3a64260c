#include "seatbox/HidApi.h"
#include <dlfcn.h>
#include <mutex>

bool THidFunctions::Complete() const
{
    return init && enumerate && free_enumeration && open && write && read_timeout && close;
}

namespace {
THidFunctions gSystemTable;
const THidFunctions* gSystemLibrary = nullptr;
QString gLoadedName;
std::once_flag gLoadOnce;

template <typename F> void Bind(void* library, const char* name, F& slot)
{
    slot = reinterpret_cast<F>(dlsym(library, name));
}

void LoadSystemLibrary()
{
    for (const char* name : {"libhidapi-hidraw.so.0", "libhidapi-libusb.so.0"}) {
        THidFunctions table;
        if (!THidApi::BindLibrary(name, table))
            continue;
        gSystemTable = table;
        gSystemLibrary = &gSystemTable;
        gLoadedName = QString::fromLatin1(name);
        return;
    }
}

QString FromWide(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}
} // namespace

bool THidApi::BindLibrary(const char* nameOrPath, THidFunctions& table)
{
    void* library = dlopen(nameOrPath, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    Bind(library, "hid_init", table.init);
    Bind(library, "hid_enumerate", table.enumerate);
    Bind(library, "hid_free_enumeration", table.free_enumeration);
    Bind(library, "hid_open", table.open);
    Bind(library, "hid_write", table.write);
    Bind(library, "hid_read_timeout", table.read_timeout);
    Bind(library, "hid_close", table.close);
    if (!table.Complete()) {
        dlclose(library);
        table = THidFunctions();
        return false;
    }
    table.init(); // the library stays loaded for the life of the process
    return true;
}

THidApi::THidApi(const THidFunctions* functions) : fFunctions(functions ? functions : SystemLibrary())
{
    if (fFunctions && !fFunctions->Complete())
        fFunctions = nullptr;
}

const THidFunctions* THidApi::SystemLibrary()
{
    std::call_once(gLoadOnce, LoadSystemLibrary);
    return gSystemLibrary;
}

QString THidApi::LoadedLibraryName()
{
    SystemLibrary();
    return gLoadedName;
}

QList<THidDeviceRecord> THidApi::Enumerate(quint16 vendorId) const
{
    QList<THidDeviceRecord> records;
    if (!fFunctions)
        return records;
    hid_device_info* list = fFunctions->enumerate(vendorId, 0);
    for (const hid_device_info* d = list; d; d = d->next) {
        THidDeviceRecord r;
        r.path = QString::fromLocal8Bit(d->path ? d->path : "");
        r.vendorId = d->vendor_id;
        r.productId = d->product_id;
        r.serialNumber = FromWide(d->serial_number);
        r.releaseNumber = d->release_number;
        r.manufacturer = FromWide(d->manufacturer_string);
        r.product = FromWide(d->product_string);
        r.usagePage = d->usage_page;
        r.usage = d->usage;
        records.append(r);
    }
    if (list)
        fFunctions->free_enumeration(list);
    return records;
}

hid_device* THidApi::Open(quint16 vendorId, quint16 productId, const QString& serial) const
{
    if (!fFunctions)
        return nullptr;
    const std::wstring wide = serial.toStdWString();
    return fFunctions->open(vendorId, productId, serial.isEmpty() ? nullptr : wide.c_str());
}

int THidApi::Write(hid_device* device, const quint8* data, int length) const
{
    return fFunctions && device ? fFunctions->write(device, data, size_t(length)) : -1;
}

int THidApi::ReadTimeout(hid_device* device, quint8* data, int length, int milliseconds) const
{
    return fFunctions && device ? fFunctions->read_timeout(device, data, size_t(length), milliseconds) : -1;
}

void THidApi::Close(hid_device* device) const
{
    if (fFunctions && device)
        fFunctions->close(device);
}
