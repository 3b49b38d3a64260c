#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// A zip file read back with libzip itself, entries in their stored order, so that a bundle the
// program wrote is checked by another reader than its writer.
using TZipEntries = QList<std::pair<QString, QByteArray>>;

TZipEntries ReadZip(const QString& fileName); // none when the file is no archive
QStringList ZipNames(const TZipEntries& entries);
QByteArray ZipEntry(const TZipEntries& entries, const QString& name); // empty when missing
