#include "common/SaveFile.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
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

QTEST_GUILESS_MAIN(tst_SaveFile)
#include "tst_SaveFile.moc"
