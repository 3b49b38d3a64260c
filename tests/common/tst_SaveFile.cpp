#include "common/SaveFile.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

// A write cut short by a file-size limit stands for a disk that fills up part-way.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &fOld);
        fOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, fOld.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &fOld);
        std::signal(SIGXFSZ, fOldHandler);
    }

private:
    rlimit fOld{};
    void (*fOldHandler)(int) = nullptr;
};

class tst_SaveFile : public QObject
{
    Q_OBJECT
private slots:
    void writesWholeFile();
    void cutShortWriteKeepsOldFile_data();
    void cutShortWriteKeepsOldFile();
    void failedSaveNamesTheCause_data();
    void failedSaveNamesTheCause();
    void leftoversOfKilledSavesAreRemoved();

private:
    QTemporaryDir fDir;
};

void tst_SaveFile::writesWholeFile()
{
    const QString name = fDir.filePath("whole.bin");
    QVERIFY(WriteFileWhole(name, QByteArray(5000, 'a')));
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(5000, 'a'));
    QVERIFY(!WriteFileWhole(fDir.filePath("no/folder/x.bin"), "x"));
}

void tst_SaveFile::cutShortWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("larger than the buffer") << 100000; // the write itself comes up short
    QTest::newRow("held in the buffer") << 12000;      // only the flush fails
}

void tst_SaveFile::cutShortWriteKeepsOldFile()
{
    QFETCH(int, size);
    const QString name = fDir.filePath(QStringLiteral("old%1.bin").arg(size));
    QVERIFY(WriteFileWhole(name, "the previous file"));
    bool written = true;
    {
        TFileSizeLimit limit(10000);
        written = WriteFileWhole(name, QByteArray(size, 'n'));
    }
    QVERIFY(!written);
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("the previous file"));
    QCOMPARE(QDir(fDir.path()).entryList(QDir::Files).filter(QStringLiteral("old%1").arg(size)).size(), 1);

    QSaveFile streamed(name); // the same through CommitSaveFile, as stream writers use it
    QVERIFY(streamed.open(QIODevice::WriteOnly));
    {
        TFileSizeLimit limit(10000);
        const QByteArray bytes(size, 's');
        written = streamed.write(bytes) == bytes.size() && CommitSaveFile(streamed); // as the stream writer checks
    }
    QVERIFY(!written);
    QVERIFY(f.seek(0));
    QCOMPARE(f.readAll(), QByteArray("the previous file"));
}

void tst_SaveFile::failedSaveNamesTheCause_data()
{
    cutShortWriteKeepsOldFile_data();
}

// The operator is told why the save failed, not that it was cancelled.
void tst_SaveFile::failedSaveNamesTheCause()
{
    QFETCH(int, size);
    QString error;
    {
        TFileSizeLimit limit(10000);
        QVERIFY(!WriteFileWhole(fDir.filePath(QStringLiteral("cause%1.bin").arg(size)), QByteArray(size, 'c'), &error));
    }
    QCOMPARE(error, QString::fromLocal8Bit(strerror(EFBIG)));
}

// A kill between the two steps of a commit leaves the new file under a temporary name. The next
// save of that file removes such leftovers, but not a save still under way, nor a name that only
// looks like one.
void tst_SaveFile::leftoversOfKilledSavesAreRemoved()
{
    const QString name = fDir.filePath("Varnek.resume");
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (const char* suffix : {".Ab12Cd", ".backup", ".Xy34Zw", ".Q1w2E3r"}) {
        QFile file(name + suffix);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("left");
        file.flush(); // before the time is set, or closing would set it again
        if (QByteArray(suffix) != ".Xy34Zw")
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QVERIFY(WriteFileWhole(name, "new"));
    QCOMPARE(QDir(fDir.path()).entryList({"Varnek.resume*"}, QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"Varnek.resume", "Varnek.resume.Q1w2E3r", "Varnek.resume.Xy34Zw", "Varnek.resume.backup"}));
}

QTEST_GUILESS_MAIN(tst_SaveFile)
#include "tst_SaveFile.moc"
