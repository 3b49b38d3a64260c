#include "seatbox/Versions.h"

QString TVersion::ToDisplayString() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(release);
}
