#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A program of the family run as a user runs it, offscreen, from a program folder of its own
// (so that its debug log and its single-instance registration meet no other test's), against
// the stand-in hidapi library scripted by a scenario file, with a runtime folder of its own.
class TStandInProgram
{
public:
    explicit TStandInProgram(const QString& name); // copies the built program into the folder
    ~TStandInProgram();

    static QString BuildBin();                            // the folder of the built programs, with a trailing '/'
    static QByteArray BuiltFile(const QString& relative); // a file beside the built programs; none unread
    // Lines of a file, CR kept; none for a file that cannot be read.
    static QStringList Lines(const QString& fileName);

    bool Ready() const { return fReady; } // the program and the stand-in library were built
    QString File(const QString& relative) const { return fFolder.filePath(relative); }
    QString RuntimePath() const { return fRuntime.path(); }
    bool CopyAssets(const QString& folder) const; // a folder beside the built programs, e.g. "Rules"
    bool WriteFile(const QString& relative, const QByteArray& bytes) const;
    bool Start(const QString& scenario); // the scenario text of the stand-in library
    QProcess& Process() { return fProcess; }

private:
    QString fName;
    QTemporaryDir fFolder;
    QTemporaryDir fRuntime;
    QProcess fProcess;
    bool fReady = false;
};
