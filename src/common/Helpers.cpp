#include "common/Helpers.h"
#include "common/PelloraError.h"
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <array>

// The version stamp every program carries. The marker is found again by GetFileVer; the pattern
// it searches for is assembled at run time so that the search text itself is never mistaken for a stamp.
#define PELLORA_STR2(x) #x
#define PELLORA_STR(x) PELLORA_STR2(x)
extern const char kPelloraVersionStamp[];
[[gnu::used]] const char kPelloraVersionStamp[] =
    "PELLORA_FILE_VERSION=" PELLORA_STR(PELLORA_VERSION_MAJOR) "." PELLORA_STR(PELLORA_VERSION_MINOR) "." PELLORA_STR(
        PELLORA_VERSION_RELEASE) "." PELLORA_STR(PELLORA_VERSION_BUILD) ";";

QString NumberSuffix(int n)
{
    if (n >= 1 && n < 100 && (n < 10 || n > 20)) {
        switch (n % 10) {
        case 1: return QStringLiteral("st");
        case 2: return QStringLiteral("nd");
        case 3: return QStringLiteral("rd");
        default: break;
        }
    }
    return QStringLiteral("th");
}

QString ProgramVersionString()
{
    return QString::fromLatin1(kPelloraVersionStamp).section(QLatin1Char('='), 1).chopped(1);
}

bool GetFileVer(const QString& fileName, quint16& major, quint16& minor, quint16& release, quint16& build)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const QByteArray marker = QByteArray("PELLORA_FILE_") + QByteArray("VERSION=");
    static const QRegularExpression stamp(QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5});"));
    for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        const QString tail = QString::fromLatin1(bytes.mid(at + marker.size(), 32));
        const auto m = stamp.match(tail);
        if (!m.hasMatch())
            continue;
        std::array<uint, 4> v{};
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            v[i] = m.captured(i + 1).toUInt();
            ok = ok && v[i] <= 0xFFFF;
        }
        if (!ok)
            continue;
        major = quint16(v[0]);
        minor = quint16(v[1]);
        release = quint16(v[2]);
        build = quint16(v[3]);
        return true;
    }
    return false;
}

QString ValidateXML(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EPelloraError(QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString()));
    // QXmlStreamReader reads the internal subset only; entities declared with SYSTEM or PUBLIC
    // are left unresolved, so no other file is ever opened.
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return QStringLiteral("Invalid XML: ") + reader.errorString();
    return QString();
}
