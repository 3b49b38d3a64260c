#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/PelloraError.h"
#include <QBuffer>
#include <QtTest>
#include <limits>

namespace {
// A device that cannot tell its size, as a pipe: the reader must not trust a count it cannot check.
class TPipe : public QIODevice
{
public:
    explicit TPipe(const QByteArray& data) : fData(data) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, fData.size() - fPos);
        memcpy(data, fData.constData() + fPos, size_t(n));
        fPos += n;
        fMostAsked = std::max(fMostAsked, maxSize);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

public:
    qint64 fMostAsked = 0;

private:
    QByteArray fData;
    qint64 fPos = 0;
};

// A device that can tell its size, as a file, and counts how often it is asked: on a file each
// question is a system call.
class TCountingFile : public QIODevice
{
public:
    explicit TCountingFile(const QByteArray& data) : fData(data) { open(QIODevice::ReadOnly); }
    qint64 size() const override
    {
        ++fSizeAsked;
        return fData.size();
    }
    mutable int fSizeAsked = 0;
    int fReads = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        ++fReads;
        const qint64 n = std::min<qint64>(maxSize, fData.size() - pos());
        memcpy(data, fData.constData() + pos(), size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray fData;
};

// A disk that fills up after a given number of bytes.
class TFullDisk : public QIODevice
{
public:
    explicit TFullDisk(qint64 room) : fRoom(room) { open(QIODevice::WriteOnly); }
    QByteArray fWritten;
    qint64 fRoom;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (fWritten.size() + size > fRoom)
            return -1;
        fWritten.append(data, size);
        return size;
    }
};
} // namespace

class tst_BinaryStream : public QObject
{
    Q_OBJECT
private slots:
    void writesLittleEndianFixedWidths();
    void readsWhatTheTableSays();
    void refusesBadData_data();
    void refusesBadData();
    void pipeWithHugeCountFailsWithoutHugeBuffer();
    void countRange();
    void fileIsReadWholeNotAskedPerField();
    void dataAboveTheCapIsRefused();
    void writerStopsAtFirstFailure();
};

// Bytes spelled out by hand: every value little-endian, no padding, a string as a 32-bit count of
// UTF-16 units followed by the units.
// clang-format off
static const QByteArray kSample = QByteArray::fromHex(
    "ff"               // int8 -1
    "c8"               // uint8 200
    "feff"             // int16 -2
    "cdab"             // uint16 $ABCD
    "85ffffff"         // int32 -123
    "78563412"         // uint32 $12345678
    "0100000000000080" // int64 min + 1
    "01" "00"          // true, false
    "00000000"         // empty string
    "05000000" "4100e900ac2034d81edd"); // "Aé€" and a clef as a surrogate pair (5 units)
// clang-format on

static QString SampleText()
{
    return QStringLiteral("A\u00e9\u20ac") + QString::fromUcs4(U"\U0001D11E");
}

void tst_BinaryStream::writesLittleEndianFixedWidths()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TBinaryWriter out(buffer);
    out.WriteInt8(-1);
    out.WriteUInt8(200);
    out.WriteInt16(-2);
    out.WriteUInt16(0xABCD);
    out.WriteInt32(-123);
    out.WriteUInt32(0x12345678);
    out.WriteInt64(std::numeric_limits<qint64>::min() + 1);
    out.WriteBool(true);
    out.WriteBool(false);
    out.WriteString(QString());
    out.WriteString(SampleText());
    QVERIFY(out.ok());
    QCOMPARE(buffer.data().toHex(), kSample.toHex());
}

void tst_BinaryStream::readsWhatTheTableSays()
{
    QBuffer buffer;
    buffer.setData(kSample);
    buffer.open(QIODevice::ReadOnly);
    TBinaryReader in(buffer);
    QCOMPARE(in.ReadInt8(), qint8(-1));
    QCOMPARE(in.ReadUInt8(), quint8(200));
    QCOMPARE(in.ReadInt16(), qint16(-2));
    QCOMPARE(in.ReadUInt16(), quint16(0xABCD));
    QCOMPARE(in.ReadInt32(), -123);
    QCOMPARE(in.ReadUInt32(), 0x12345678u);
    QCOMPARE(in.ReadInt64(), std::numeric_limits<qint64>::min() + 1);
    QCOMPARE(in.ReadBool(), true);
    QCOMPARE(in.ReadBool(), false);
    QCOMPARE(in.ReadString(), QString());
    QCOMPARE(in.ReadString(), SampleText());
    QVERIFY(in.ok());
    QVERIFY(in.AtEnd());
    QCOMPARE(in.BytesLeft(), 0);
}

enum TReadKind : quint8 { rkInt8, rkInt16, rkInt32, rkInt64, rkString, rkBytes };

void tst_BinaryStream::refusesBadData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    const QString shortRead = "the data ends before the record is complete.";
    QTest::newRow("empty int8") << QByteArray() << int(rkInt8) << shortRead;
    QTest::newRow("short int16") << QByteArray::fromHex("01") << int(rkInt16) << shortRead;
    QTest::newRow("short int32") << QByteArray::fromHex("010203") << int(rkInt32) << shortRead;
    QTest::newRow("short int64") << QByteArray::fromHex("01020304050607") << int(rkInt64) << shortRead;
    QTest::newRow("short count") << QByteArray::fromHex("0100") << int(rkString) << shortRead;
    QTest::newRow("negative count") << QByteArray::fromHex("ffffffff4100") << int(rkString)
                                    << "a text has a negative length.";
    QTest::newRow("most negative count") << QByteArray::fromHex("00000080") << int(rkString)
                                         << "a text has a negative length.";
    QTest::newRow("huge count") << QByteArray::fromHex("ffffff7f41004200") << int(rkString)
                                << "a text is longer than the data that is left.";
    QTest::newRow("one unit too many") << QByteArray::fromHex("0300000041004200") << int(rkString)
                                       << "a text is longer than the data that is left.";
    QTest::newRow("half a unit") << QByteArray::fromHex("020000004100ff") << int(rkString)
                                 << "a text is longer than the data that is left.";
    QTest::newRow("bytes past end") << QByteArray::fromHex("0102") << int(rkBytes) << shortRead;
}

static void ReadOne(TBinaryReader& in, int kind)
{
    switch (kind) {
    case rkInt8: in.ReadInt8(); break;
    case rkInt16: in.ReadInt16(); break;
    case rkInt32: in.ReadInt32(); break;
    case rkInt64: in.ReadInt64(); break;
    case rkString: in.ReadString(); break;
    default: in.ReadBytes(3); break;
    }
}

void tst_BinaryStream::refusesBadData()
{
    QFETCH(QByteArray, data);
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    TBinaryReader in(buffer);
    try {
        ReadOne(in, kind);
        QFAIL("bad data was accepted");
    } catch (const EPelloraError& e) {
        QCOMPARE(e.Message(), "Stream read error: " + reason);
    }
    QVERIFY(!in.ok());
    // Once failed, the reader stays failed even where bytes are left, so a load cannot carry on.
    buffer.seek(0);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, in.ReadInt8());
}

void tst_BinaryStream::pipeWithHugeCountFailsWithoutHugeBuffer()
{
    TPipe pipe(QByteArray::fromHex("ffffff7f") + QByteArray(1000, 'x'));
    TBinaryReader in(pipe);
    QCOMPARE(in.BytesLeft(), -1);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, in.ReadString());
    QVERIFY(pipe.fMostAsked <= 64 * 1024);

    TPipe whole(QByteArray::fromHex("020000004100e900"));
    TBinaryReader in2(whole);
    QCOMPARE(in2.ReadString(), QStringLiteral("A\u00e9"));
}

void tst_BinaryStream::countRange()
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromHex("04000000"
                                       "05000000"));
    buffer.open(QIODevice::ReadOnly);
    TBinaryReader in(buffer);
    QCOMPARE(in.ReadCount(2, 4, "team count"), 4);
    try {
        in.ReadCount(2, 4, "team count");
        QFAIL("a count out of range was accepted");
    } catch (const EPelloraError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Stream read error: team count 5 is outside 2..4."));
    }
}

void tst_BinaryStream::fileIsReadWholeNotAskedPerField()
{
    QByteArray data;
    for (int i = 0; i < 100; ++i)
        data += QByteArray::fromHex("0200000041004200") + char(i);
    TCountingFile file(data);
    TBinaryReader in(file);
    const int askedAtStart = file.fSizeAsked;
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(in.ReadString(), QStringLiteral("AB"));
        QCOMPARE(in.ReadUInt8(), quint8(i));
    }
    QVERIFY(in.AtEnd());
    QCOMPARE(file.fSizeAsked, askedAtStart);
    QVERIFY(file.fReads <= 2);
}

void tst_BinaryStream::dataAboveTheCapIsRefused()
{
    QBuffer buffer;
    buffer.setData(QByteArray(9, '\1'));
    buffer.open(QIODevice::ReadOnly);
    TBinaryReader over(buffer, 8);
    QVERIFY_THROWS_EXCEPTION(EPelloraError, over.ReadInt8());
    QVERIFY(!over.ok());

    buffer.seek(1); // what is left counts, not what came before
    TBinaryReader fits(buffer, 8);
    QCOMPARE(fits.ReadInt64(), qint64(0x0101010101010101));
}

void tst_BinaryStream::writerStopsAtFirstFailure()
{
    TFullDisk disk(5);
    TBinaryWriter out(disk);
    out.WriteInt32(1);
    QVERIFY(out.ok());
    out.WriteString(QStringLiteral("abc")); // does not fit
    QVERIFY(!out.ok());
    disk.fRoom = 1000; // room again, but the record is already broken
    out.WriteUInt8(7);
    QVERIFY(!out.ok());
    QCOMPARE(disk.fWritten.toHex(), QByteArray("01000000"));
}

QTEST_GUILESS_MAIN(tst_BinaryStream)
#include "tst_BinaryStream.moc"
