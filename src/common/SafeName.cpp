#include "common/SafeName.h"

namespace {
// C0, DEL and the C1 controls U+0080..U+009F: a Windows-1252 byte 0x81 read from a drive
// decodes to one of the latter.
bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}
} // namespace

bool IsSafeFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (IsControl(c) || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c == QLatin1Char('*') || c == QLatin1Char('?'))
            return false;
    return true;
}

QString UnsafeFileNameMessage(const QString& name)
{
    return QStringLiteral("\"%1\" cannot be used as a file name. Use a name without slashes, colons, "
                          "wildcards, \"..\" or a leading dot.")
        .arg(name);
}

bool HasWildcard(const QString& name)
{
    for (QChar c : name)
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return true;
    return false;
}
