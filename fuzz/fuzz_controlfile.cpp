// Feeds arbitrary bytes to the reader of a drive's control file "pl_control.ini". Invariants: a
// refused file gives no name at all and says why, an accepted one only safe names; the schedule
// name of an accepted file, written to a control file, reads back the same.
#include "FuzzSupport.h"
#include "common/SafeName.h"
#include "tournament/ControlFile.h"
#include <cstddef>
#include <cstdint>

using FuzzSupport::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::WriteSeed("[CONTROL]\r\nActiveDirectory=District 3 finals\r\nActiveSchedule=District 3 finals\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = FuzzSupport::Scratch(QStringLiteral("pl_control.ini"));
    FuzzSupport::WriteFileBytes(input, FuzzSupport::Bytes(data, size));
    TControlFile control;
    if (!control.Read(input)) {
        Check(control.ActiveDirectory().isEmpty() && control.ActiveSchedule().isEmpty() &&
                  !control.RefusedMessage().isEmpty(),
              "a refused file gives no name");
        return 0;
    }
    for (const QString& name : {control.ActiveDirectory(), control.ActiveSchedule()})
        Check(name.isEmpty() || IsSafeFileName(name), "an accepted file gives only safe names");
    const QString schedule = control.ActiveSchedule();
    if (schedule.isEmpty())
        return 0;
    const QString output = FuzzSupport::Scratch(QStringLiteral("written.ini"));
    Check(TControlFile::Write(output, schedule), "a safe name is written");
    TControlFile back;
    Check(back.Read(output) && back.ActiveSchedule() == schedule && back.ActiveDirectory() == schedule,
          "a written name reads back the same");
    return 0;
}
