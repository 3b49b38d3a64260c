#pragma once
#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test, with the family's subfolders; it becomes the program
// folder and the current directory while the object lives.
class TTempProgramFolder
{
public:
    TTempProgramFolder();
    ~TTempProgramFolder();
    TTempProgramFolder(const TTempProgramFolder&) = delete;
    TTempProgramFolder& operator=(const TTempProgramFolder&) = delete;

    QString Path() const; // with a trailing '/'
    QString File(const QString& relative) const { return Path() + relative; }
    void WriteFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& relative) const;

private:
    QTemporaryDir fDir;
    QString fPreviousCurrent;
    QString fPreviousAppDir;
};
