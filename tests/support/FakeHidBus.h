#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <hidapi/hidapi.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// A scripted USB bus of seat boxes behind the hidapi entry points. Tests drive it directly
// (FakeHid.h gives the driver a function table onto it); the stand-in libhidapi-hidraw.so.0
// exports the same entry points and fills the bus from a scenario file.
//
// Each device has an identity, a queue of input reports (padded to its report length: 8 bytes,
// 65 for a bootloader product id 60-62), a log of every report written to it, and scripted
// replies. Unplugging makes every handle to it fail; plugging it in again needs a new open.
using TFakeReport = std::vector<unsigned char>;

class TFakeHidBus
{
public:
    struct TDeviceSpec
    {
        unsigned short vendorId = 0x04D8;
        unsigned short productId = 0;
        std::wstring serial;
        std::wstring manufacturer = L"Orvalis";
        std::wstring product = L"Pellora";
        std::string path;
        unsigned short releaseNumber = 0x0100;
        unsigned short usagePage = 0xFF00;
        unsigned short usage = 1;
    };
    // Runs after each write (outside the bus's lock, on the writing thread).
    using TCommandHandler = std::function<void(TFakeHidBus& bus, int device, const TFakeReport& written)>;

    static TFakeHidBus& Instance();

    void Reset();                           // no devices, no handles
    int AddDevice(const TDeviceSpec& spec); // plugged in; returns its number
    int AddBox(unsigned short productId, const std::wstring& serial);
    void Unplug(int device);
    void Plug(int device);
    void SetOpenFails(int device, bool fails);
    void QueueInput(int device, TFakeReport report);
    std::vector<TFakeReport> Written(int device) const;
    void ClearWritten(int device);
    int OpenHandles(int device) const;
    int OpenCalls(int device) const;

    // Scripted replies: a report queued each time a command (output byte 1) is written.
    void ScriptReply(int device, unsigned char command, TFakeReport reply);
    // CMD_GETVERSION answers CMD_VERSION with these four digits.
    void ScriptVersion(int device, const std::string& digits);
    // The box's owner lines: CMD_GETPROPERTY g answers group g, CMD_SETPROPERTY stores the group
    // and acknowledges it.
    void ScriptOwnerLines(int device, const std::string& line1, const std::string& line2);
    std::string OwnerLine(int device, int line) const;
    void SetCommandHandler(int device, TCommandHandler handler);
    // The firmware-update round trip: CMD_REBOOT_TO_BOOTLOADER makes the box drop off the bus
    // and come back as a bootloader (product id bootProductId, its own serial); the bootloader's
    // CMD_BOOT_RESET_DEVICE brings the run-mode box back. Returns the bootloader's number.
    int ScriptReboot(int device, unsigned short bootProductId, const std::wstring& bootSerial);

    // Scenario text for the stand-in library, one entry a line, fields split by '|':
    //   device|SERIAL|PID[|MANUFACTURER|PRODUCT[|VID in hex]]
    //   version|SERIAL|0123          owner|SERIAL|LINE 1|LINE 2
    //   input|SERIAL|81 01 00 00     reply|SERIAL|0A|84 30 31 32 33
    //   openfails|SERIAL             writelog|FILE (every write as "SERIAL: hex bytes")
    //   reboot|SERIAL|60|BOOTSERIAL  (ScriptReboot; later lines may script BOOTSERIAL)
    //   feed|FILE                    a live box: lines appended to FILE while the program runs,
    //                                each "SERIAL|hex bytes", are queued as input reports as they
    //                                arrive (FILE may not exist yet; a bad line is reported on
    //                                stderr and skipped)
    // Blank lines and lines starting with '#' are skipped. Returns false on a bad line.
    bool LoadScenario(const std::string& text, std::string* error = nullptr);

    // The hidapi entry points.
    hid_device_info* Enumerate(unsigned short vendorId, unsigned short productId);
    void FreeEnumeration(hid_device_info* list);
    hid_device* Open(unsigned short vendorId, unsigned short productId, const wchar_t* serial);
    int Write(hid_device* handle, const unsigned char* data, size_t length);
    int ReadTimeout(hid_device* handle, unsigned char* data, size_t length, int milliseconds);
    void Close(hid_device* handle);

private:
    struct TDevice
    {
        TDeviceSpec spec;
        bool plugged = true;
        int connection = 0; // raised at every unplug, so old handles fail
        bool openFails = false;
        int openHandles = 0;
        int openCalls = 0;
        std::deque<TFakeReport> input;
        std::vector<TFakeReport> written;
        std::multimap<unsigned char, TFakeReport> replies;
        bool ownerLines = false;
        std::string lines[2];
        TCommandHandler handler;
    };

    TDevice* Find(int device);
    const TDevice* Find(int device) const;
    TDevice* DeviceOf(hid_device* handle);
    std::vector<TFakeReport> RepliesTo(TDevice& device, const TFakeReport& written);
    void Enqueue(TDevice& device, TFakeReport report);
    int FindBySerial(const std::wstring& serial) const;
    int FindBySerialLocked(const std::wstring& serial) const;
    void PollFeedLocked(); // queues the feed's complete new lines
    bool WaitForInput(std::unique_lock<std::mutex>& lock, hid_device* handle, int milliseconds);

    mutable std::mutex fMutex;
    std::condition_variable fInputArrived;
    std::vector<TDevice> fDevices;
    std::string fWriteLog;
    std::string fFeed;
    long long fFeedRead = 0;  // bytes of the feed taken so far
    std::string fFeedPartial; // a line still being written
};
