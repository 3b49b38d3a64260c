// Feeds arbitrary bytes to the INI reader. Invariants: what the writer makes of a file reads
// back as the same sections, keys and values and is written again byte for byte; and every
// value that reads as an integer is written and read back as that integer.
#include "FuzzSupport.h"
#include "common/IniFile.h"
#include <cstddef>
#include <cstdint>

using FuzzSupport::Check;

namespace {
QStringList Everything(const TIniFile& ini)
{
    QStringList all;
    for (const QString& section : ini.ReadSections())
        all << QLatin1Char('[') + section + QLatin1Char(']') << ini.ReadSectionValues(section);
    return all;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TIniFile ini;
    ini.LoadFromBytes(FuzzSupport::Bytes(data, size));
    const QByteArray written = ini.ToBytes();
    TIniFile back;
    back.LoadFromBytes(written);
    Check(back.ToBytes() == written, "what is written is written again unchanged");
    Check(Everything(back) == Everything(ini), "what is written reads back the same");

    for (const QString& section : ini.ReadSections())
        for (const QString& key : ini.ReadSection(section)) {
            qint32 value = 0;
            if (!TIniFile::ParseInteger(ini.ReadString(section, key, QString()), value))
                continue;
            TIniFile numbers;
            numbers.WriteInteger(QStringLiteral("S"), QStringLiteral("K"), value);
            Check(numbers.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), value ^ 1) == value,
                  "an integer reads back as written");
        }
    return 0;
}
