#include "FakeHidBus.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <sstream>

// hidapi leaves its device handle opaque; the fake's handle names a device and the connection
// it was opened on.
struct hid_device_
{
    int device = 0;
    int connection = 0;
};

namespace {
constexpr unsigned char GETVERSION = 10, GETPROPERTY = 13, SETPROPERTY = 14;
constexpr unsigned char VERSION = 0x84, PROP_ACK = 0x85;
// The feed is looked at on every read and again at this interval while a read waits; one look
// takes at most this much of the file, so a huge append cannot stall the reader.
constexpr auto FEED_POLL = std::chrono::milliseconds(20);
constexpr size_t FEED_CHUNK = 64 * 1024;

size_t ReportLength(unsigned short productId)
{
    return productId >= 60 && productId <= 62 ? 65 : 8;
}

std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

bool ParseHexBytes(const std::string& text, TFakeReport& bytes)
{
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(token.c_str(), &end, 16);
        if (*end != '\0' || value > 255)
            return false;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

wchar_t* CopyWide(const std::wstring& text)
{
    auto* copy = static_cast<wchar_t*>(std::malloc((text.size() + 1) * sizeof(wchar_t)));
    std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}
} // namespace

TFakeHidBus& TFakeHidBus::Instance()
{
    static TFakeHidBus bus;
    return bus;
}

void TFakeHidBus::Reset()
{
    std::lock_guard lock(fMutex);
    fDevices.clear();
    fWriteLog.clear();
    fFeed.clear();
    fFeedRead = 0;
    fFeedPartial.clear();
}

int TFakeHidBus::AddDevice(const TDeviceSpec& spec)
{
    std::lock_guard lock(fMutex);
    TDevice device;
    device.spec = spec;
    if (device.spec.path.empty())
        device.spec.path = "/dev/hidraw" + std::to_string(fDevices.size());
    fDevices.push_back(std::move(device));
    return static_cast<int>(fDevices.size()) - 1;
}

int TFakeHidBus::AddBox(unsigned short productId, const std::wstring& serial)
{
    TDeviceSpec spec;
    spec.productId = productId;
    spec.serial = serial;
    return AddDevice(spec);
}

TFakeHidBus::TDevice* TFakeHidBus::Find(int device)
{
    return device >= 0 && device < static_cast<int>(fDevices.size()) ? &fDevices[device] : nullptr;
}

const TFakeHidBus::TDevice* TFakeHidBus::Find(int device) const
{
    return device >= 0 && device < static_cast<int>(fDevices.size()) ? &fDevices[device] : nullptr;
}

TFakeHidBus::TDevice* TFakeHidBus::DeviceOf(hid_device* handle)
{
    TDevice* device = handle ? Find(handle->device) : nullptr;
    if (!device || !device->plugged || device->connection != handle->connection)
        return nullptr;
    return device;
}

void TFakeHidBus::Unplug(int device)
{
    {
        std::lock_guard lock(fMutex);
        if (TDevice* d = Find(device)) {
            d->plugged = false;
            d->input.clear(); // what the box had not yet sent goes with it
            ++d->connection;
        }
    }
    fInputArrived.notify_all();
}

void TFakeHidBus::Plug(int device)
{
    std::lock_guard lock(fMutex);
    if (TDevice* d = Find(device))
        d->plugged = true;
}

void TFakeHidBus::SetOpenFails(int device, bool fails)
{
    std::lock_guard lock(fMutex);
    if (TDevice* d = Find(device))
        d->openFails = fails;
}

void TFakeHidBus::Enqueue(TDevice& device, TFakeReport report)
{
    report.resize(ReportLength(device.spec.productId), 0);
    device.input.push_back(std::move(report));
}

void TFakeHidBus::QueueInput(int device, TFakeReport report)
{
    {
        std::lock_guard lock(fMutex);
        if (TDevice* d = Find(device))
            Enqueue(*d, std::move(report));
    }
    fInputArrived.notify_all();
}

std::vector<TFakeReport> TFakeHidBus::Written(int device) const
{
    std::lock_guard lock(fMutex);
    const TDevice* d = Find(device);
    return d ? d->written : std::vector<TFakeReport>();
}

void TFakeHidBus::ClearWritten(int device)
{
    std::lock_guard lock(fMutex);
    if (TDevice* d = Find(device))
        d->written.clear();
}

int TFakeHidBus::OpenHandles(int device) const
{
    std::lock_guard lock(fMutex);
    const TDevice* d = Find(device);
    return d ? d->openHandles : 0;
}

int TFakeHidBus::OpenCalls(int device) const
{
    std::lock_guard lock(fMutex);
    const TDevice* d = Find(device);
    return d ? d->openCalls : 0;
}

void TFakeHidBus::ScriptReply(int device, unsigned char command, TFakeReport reply)
{
    std::lock_guard lock(fMutex);
    if (TDevice* d = Find(device))
        d->replies.emplace(command, std::move(reply));
}

void TFakeHidBus::ScriptVersion(int device, const std::string& digits)
{
    TFakeReport reply{VERSION};
    for (size_t i = 0; i < 4; ++i)
        reply.push_back(i < digits.size() ? static_cast<unsigned char>(digits[i]) : '0');
    ScriptReply(device, GETVERSION, reply);
}

void TFakeHidBus::ScriptOwnerLines(int device, const std::string& line1, const std::string& line2)
{
    std::lock_guard lock(fMutex);
    if (TDevice* d = Find(device)) {
        d->ownerLines = true;
        d->lines[0] = line1.substr(0, 18);
        d->lines[1] = line2.substr(0, 18);
    }
}

std::string TFakeHidBus::OwnerLine(int device, int line) const
{
    std::lock_guard lock(fMutex);
    const TDevice* d = Find(device);
    return d && (line == 1 || line == 2) ? d->lines[line - 1] : std::string();
}

void TFakeHidBus::SetCommandHandler(int device, TCommandHandler handler)
{
    std::lock_guard lock(fMutex);
    if (TDevice* d = Find(device))
        d->handler = std::move(handler);
}

int TFakeHidBus::ScriptReboot(int device, unsigned short bootProductId, const std::wstring& bootSerial)
{
    TDeviceSpec spec;
    {
        std::lock_guard lock(fMutex);
        const TDevice* d = Find(device);
        if (!d)
            return -1;
        spec = d->spec;
    }
    spec.productId = bootProductId;
    spec.serial = bootSerial;
    spec.path += "-boot";
    const int boot = AddDevice(spec);
    {
        std::lock_guard lock(fMutex);
        Find(boot)->plugged = false;
    }
    constexpr unsigned char REBOOT = 11, BOOT_RESET = 8;
    SetCommandHandler(device, [boot](TFakeHidBus& bus, int self, const TFakeReport& w) {
        if (w.size() > 1 && w[1] == REBOOT) {
            bus.Unplug(self);
            bus.Plug(boot);
        }
    });
    SetCommandHandler(boot, [device](TFakeHidBus& bus, int self, const TFakeReport& w) {
        if (w.size() > 1 && w[1] == BOOT_RESET) {
            bus.Unplug(self);
            bus.Plug(device);
        }
    });
    return boot;
}

std::vector<TFakeReport> TFakeHidBus::RepliesTo(TDevice& device, const TFakeReport& written)
{
    std::vector<TFakeReport> replies;
    if (written.size() < 2)
        return replies;
    const unsigned char command = written[1];
    const auto [from, to] = device.replies.equal_range(command);
    for (auto it = from; it != to; ++it)
        replies.push_back(it->second);
    const int group = written.size() > 2 ? written[2] : 0;
    if (device.ownerLines && group >= 1 && group <= 8 && (command == GETPROPERTY || command == SETPROPERTY)) {
        std::string& line = device.lines[group <= 4 ? 0 : 1];
        const size_t first = static_cast<size_t>((group - 1) % 4) * 5;
        const size_t count = (group == 4 || group == 8) ? 3 : 5;
        TFakeReport reply{PROP_ACK, static_cast<unsigned char>(group)};
        if (command == GETPROPERTY) {
            for (size_t i = 0; i < count; ++i)
                reply.push_back(first + i < line.size() ? static_cast<unsigned char>(line[first + i]) : 0);
        } else {
            if (line.size() < first + count)
                line.resize(first + count, '\0');
            for (size_t i = 0; i < count; ++i)
                line[first + i] = written.size() > 3 + i ? static_cast<char>(written[3 + i]) : '\0';
            line = line.substr(0, line.find('\0'));
        }
        replies.push_back(reply);
    }
    return replies;
}

bool TFakeHidBus::LoadScenario(const std::string& text, std::string* error)
{
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = Split(line, '|');
        const std::string& kind = f[0];
        if (kind == "writelog" && f.size() == 2) {
            std::lock_guard lock(fMutex);
            fWriteLog = f[1];
            continue;
        }
        if (kind == "feed" && f.size() == 2) {
            std::lock_guard lock(fMutex);
            fFeed = f[1];
            fFeedRead = 0;
            fFeedPartial.clear();
            continue;
        }
        if (kind == "device" && f.size() >= 3) {
            TDeviceSpec spec;
            spec.serial = Widen(f[1]);
            spec.productId = static_cast<unsigned short>(std::strtoul(f[2].c_str(), nullptr, 10));
            if (f.size() >= 5) {
                spec.manufacturer = Widen(f[3]);
                spec.product = Widen(f[4]);
            }
            if (f.size() >= 6)
                spec.vendorId = static_cast<unsigned short>(std::strtoul(f[5].c_str(), nullptr, 16));
            AddDevice(spec);
            continue;
        }
        const int device = f.size() >= 2 ? FindBySerial(Widen(f[1])) : -1;
        if (device < 0)
            return fail("unknown device");
        TFakeReport bytes;
        if (kind == "version" && f.size() == 3)
            ScriptVersion(device, f[2]);
        else if (kind == "owner" && f.size() >= 3)
            ScriptOwnerLines(device, f[2], f.size() >= 4 ? f[3] : std::string());
        else if (kind == "input" && f.size() == 3 && ParseHexBytes(f[2], bytes))
            QueueInput(device, bytes);
        else if (kind == "reply" && f.size() == 4 && ParseHexBytes(f[3], bytes))
            ScriptReply(device, static_cast<unsigned char>(std::strtoul(f[2].c_str(), nullptr, 16)), bytes);
        else if (kind == "openfails" && f.size() == 2)
            SetOpenFails(device, true);
        else if (kind == "reboot" && f.size() == 4)
            ScriptReboot(device, static_cast<unsigned short>(std::strtoul(f[2].c_str(), nullptr, 10)), Widen(f[3]));
        else
            return fail("cannot read \"" + line + "\"");
    }
    return true;
}

int TFakeHidBus::FindBySerial(const std::wstring& serial) const
{
    std::lock_guard lock(fMutex);
    return FindBySerialLocked(serial);
}

int TFakeHidBus::FindBySerialLocked(const std::wstring& serial) const
{
    for (size_t i = 0; i < fDevices.size(); ++i)
        if (fDevices[i].spec.serial == serial)
            return static_cast<int>(i);
    return -1;
}

hid_device_info* TFakeHidBus::Enumerate(unsigned short vendorId, unsigned short productId)
{
    std::lock_guard lock(fMutex);
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    for (const TDevice& d : fDevices) {
        if (!d.plugged || (vendorId && d.spec.vendorId != vendorId) || (productId && d.spec.productId != productId))
            continue;
        auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        info->path = strdup(d.spec.path.c_str());
        info->vendor_id = d.spec.vendorId;
        info->product_id = d.spec.productId;
        info->serial_number = CopyWide(d.spec.serial);
        info->release_number = d.spec.releaseNumber;
        info->manufacturer_string = CopyWide(d.spec.manufacturer);
        info->product_string = CopyWide(d.spec.product);
        info->usage_page = d.spec.usagePage;
        info->usage = d.spec.usage;
        *tail = info;
        tail = &info->next;
    }
    return head;
}

void TFakeHidBus::FreeEnumeration(hid_device_info* list)
{
    while (list) {
        hid_device_info* next = list->next;
        std::free(list->path);
        std::free(list->serial_number);
        std::free(list->manufacturer_string);
        std::free(list->product_string);
        std::free(list);
        list = next;
    }
}

hid_device* TFakeHidBus::Open(unsigned short vendorId, unsigned short productId, const wchar_t* serial)
{
    std::lock_guard lock(fMutex);
    for (size_t i = 0; i < fDevices.size(); ++i) {
        TDevice& d = fDevices[i];
        if (!d.plugged || d.spec.vendorId != vendorId || d.spec.productId != productId)
            continue;
        if (serial && d.spec.serial != serial)
            continue;
        ++d.openCalls;
        if (d.openFails)
            return nullptr;
        ++d.openHandles;
        return new hid_device_{static_cast<int>(i), d.connection};
    }
    return nullptr;
}

int TFakeHidBus::Write(hid_device* handle, const unsigned char* data, size_t length)
{
    TFakeReport written(data, data + length);
    TCommandHandler handler;
    int device = -1;
    {
        std::lock_guard lock(fMutex);
        TDevice* d = DeviceOf(handle);
        if (!d)
            return -1;
        device = handle->device;
        d->written.push_back(written);
        for (TFakeReport& reply : RepliesTo(*d, written))
            Enqueue(*d, std::move(reply));
        handler = d->handler;
        if (!fWriteLog.empty()) {
            if (FILE* log = std::fopen(fWriteLog.c_str(), "a")) {
                std::fprintf(log, "%ls:", d->spec.serial.c_str());
                for (unsigned char b : written)
                    std::fprintf(log, " %02X", b);
                std::fprintf(log, "\n");
                std::fclose(log);
            }
        }
    }
    fInputArrived.notify_all();
    if (handler)
        handler(*this, device, written);
    return static_cast<int>(length);
}

// Only complete lines count: the writer may be in the middle of one.
void TFakeHidBus::PollFeedLocked()
{
    if (fFeed.empty())
        return;
    FILE* file = std::fopen(fFeed.c_str(), "rb");
    if (!file)
        return; // not written yet
    std::string chunk(FEED_CHUNK, '\0');
    size_t count = 0;
    if (std::fseek(file, static_cast<long>(fFeedRead), SEEK_SET) == 0)
        count = std::fread(chunk.data(), 1, chunk.size(), file);
    std::fclose(file);
    fFeedRead += static_cast<long long>(count);
    fFeedPartial.append(chunk, 0, count);
    size_t end = 0;
    while ((end = fFeedPartial.find('\n')) != std::string::npos) {
        std::string line = fFeedPartial.substr(0, end);
        fFeedPartial.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = Split(line, '|');
        const int device = f.size() == 2 ? FindBySerialLocked(Widen(f[0])) : -1;
        TFakeReport bytes;
        if (device < 0 || !ParseHexBytes(f[1], bytes) || bytes.empty()) {
            std::fprintf(stderr, "fake hidapi: %s: cannot read \"%s\"\n", fFeed.c_str(), line.c_str());
            continue;
        }
        Enqueue(fDevices[static_cast<size_t>(device)], std::move(bytes));
    }
}

// True when a report waits or the handle has gone bad. Without a feed the wait is the plain one;
// with a feed the reader looks at the file every FEED_POLL until its own time is up.
bool TFakeHidBus::WaitForInput(std::unique_lock<std::mutex>& lock, hid_device* handle, int milliseconds)
{
    auto ready = [&] {
        TDevice* d = DeviceOf(handle);
        return !d || !d->input.empty();
    };
    if (fFeed.empty()) {
        if (milliseconds < 0)
            fInputArrived.wait(lock, ready);
        else
            fInputArrived.wait_for(lock, std::chrono::milliseconds(milliseconds), ready);
        return ready();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        PollFeedLocked();
        if (ready())
            return true;
        auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(FEED_POLL);
        if (milliseconds >= 0) {
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero())
                return false;
            step = std::min(step, left);
        }
        if (fInputArrived.wait_for(lock, step, ready))
            return true;
    }
}

int TFakeHidBus::ReadTimeout(hid_device* handle, unsigned char* data, size_t length, int milliseconds)
{
    std::unique_lock lock(fMutex);
    WaitForInput(lock, handle, milliseconds);
    TDevice* d = DeviceOf(handle);
    if (!d)
        return -1;
    if (d->input.empty())
        return 0;
    TFakeReport report = std::move(d->input.front());
    d->input.pop_front();
    const size_t count = report.size() < length ? report.size() : length;
    std::memcpy(data, report.data(), count);
    return static_cast<int>(count);
}

void TFakeHidBus::Close(hid_device* handle)
{
    if (!handle)
        return;
    {
        std::lock_guard lock(fMutex);
        if (TDevice* d = Find(handle->device))
            --d->openHandles;
    }
    delete handle;
}
