// The entry points of the stand-in libhidapi-hidraw.so.0 (built by fakehid.cmake only), so that
// a whole program can be started against a fake seat box through LD_LIBRARY_PATH. The bus is
// filled from the scenario file named in PELLORA_FAKEHID_SCENARIO at the first call.
#ifdef PELLORA_FAKEHID_LIBRARY
#include "FakeHidBus.h"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace {
TFakeHidBus& Bus()
{
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        const char* file = std::getenv("PELLORA_FAKEHID_SCENARIO");
        if (!file || !*file)
            return;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!TFakeHidBus::Instance().LoadScenario(text.str(), &error))
            std::fprintf(stderr, "fake hidapi: %s: %s\n", file, error.c_str());
    });
    return TFakeHidBus::Instance();
}
} // namespace

extern "C" {
__attribute__((visibility("default"))) int hid_init(void)
{
    Bus();
    return 0;
}
__attribute__((visibility("default"))) int hid_exit(void)
{
    return 0;
}
__attribute__((visibility("default"))) hid_device_info* hid_enumerate(unsigned short vendorId, unsigned short productId)
{
    return Bus().Enumerate(vendorId, productId);
}
__attribute__((visibility("default"))) void hid_free_enumeration(hid_device_info* list)
{
    Bus().FreeEnumeration(list);
}
__attribute__((visibility("default"))) hid_device* hid_open(unsigned short vendorId, unsigned short productId,
                                                            const wchar_t* serial)
{
    return Bus().Open(vendorId, productId, serial);
}
__attribute__((visibility("default"))) int hid_write(hid_device* device, const unsigned char* data, size_t length)
{
    return Bus().Write(device, data, length);
}
__attribute__((visibility("default"))) int hid_read_timeout(hid_device* device, unsigned char* data, size_t length,
                                                            int milliseconds)
{
    return Bus().ReadTimeout(device, data, length, milliseconds);
}
__attribute__((visibility("default"))) int hid_read(hid_device* device, unsigned char* data, size_t length)
{
    return Bus().ReadTimeout(device, data, length, -1);
}
__attribute__((visibility("default"))) void hid_close(hid_device* device)
{
    Bus().Close(device);
}
}
#endif
