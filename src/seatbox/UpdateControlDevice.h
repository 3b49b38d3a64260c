#pragma once
#include "seatbox/SeatboxProtocol.h"

// What the update centre needs of the seat-box driver: the kind of the open box, the firmware
// installed in it and the reboot into its bootloader, after which the driver flashes the box.
// The match program hands in its driver through this; tests hand in a fake.
class TUpdateControlDevice
{
public:
    virtual ~TUpdateControlDevice() = default;
    virtual TAttachType AttachType() const = 0;
    virtual TFirmwareLevel FirmwareInstalled() const = 0;
    virtual void RebootToBootloader() = 0;
};
