#pragma once
// What the fuzz targets share: the Qt application object some units need, a scratch folder,
// a stop for a broken invariant, and the writing of a target's seed input.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace FuzzSupport {

// A broken invariant is a finding like a crash: abort, so libFuzzer keeps the input.
inline void Check(bool holds, const char* invariant)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// Offscreen and with a private runtime folder, as the tests run.
inline QCoreApplication& App()
{
    static std::unique_ptr<QCoreApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QCoreApplication>(argc, argv);
    }();
    return *app;
}

// A folder that lives as long as the run; files in it are rewritten by each input.
inline QString Scratch(const QString& file)
{
    static QTemporaryDir dir;
    return dir.filePath(file);
}

inline void WriteFileBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
          "scratch file written");
}

inline QByteArray ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// scripts/fuzz asks each target for a seed made by its own writer (PELLORA_FUZZ_SEED=<file>),
// for formats whose fixtures are built by code rather than kept as files.
inline void WriteSeed(const QByteArray& bytes)
{
    const QByteArray target = qgetenv("PELLORA_FUZZ_SEED");
    if (!target.isEmpty())
        WriteFileBytes(QString::fromLocal8Bit(target), bytes);
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace FuzzSupport
