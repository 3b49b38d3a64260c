#include "seatbox/WaveData.h"
#include <QtTest>

class tst_WaveData : public QObject
{
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void skipsOtherChunksAndPadding();
    void refused_data();
    void refused();
    void truncatedDataIsCutToWholeFrames();
};

namespace {
// "fmt " chunk of 16 bytes: tag, channels, rate, byte rate, block align, bits.
QByteArray Fmt(const char* hex)
{
    return QByteArray("fmt ") + QByteArray::fromHex("10000000") + QByteArray::fromHex(hex);
}
QByteArray Riff(const QByteArray& chunks)
{
    QByteArray size(4, 0);
    qToLittleEndian<quint32>(quint32(chunks.size() + 4), size.data());
    return "RIFF" + size + "WAVE" + chunks;
}
} // namespace

void tst_WaveData::formats_data()
{
    QTest::addColumn<QByteArray>("fmt");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    // PCM, mono, 22050 Hz (0x5622), byte rate 44100 (0xAC44), block 2, 16 bits
    QTest::newRow("16-bit mono") << Fmt("0100"
                                        "0100"
                                        "22560000"
                                        "44ac0000"
                                        "0200"
                                        "1000")
                                 << int(QAudioFormat::Int16) << 1 << 22050;
    // PCM, stereo, 8000 Hz (0x1F40), byte rate 16000, block 2, 8 bits
    QTest::newRow("8-bit stereo") << Fmt("0100"
                                         "0200"
                                         "401f0000"
                                         "803e0000"
                                         "0200"
                                         "0800")
                                  << int(QAudioFormat::UInt8) << 2 << 8000;
    // IEEE float, mono, 48000 Hz (0xBB80), byte rate 192000, block 4, 32 bits
    QTest::newRow("float") << Fmt("0300"
                                  "0100"
                                  "80bb0000"
                                  "00ee0200"
                                  "0400"
                                  "2000")
                           << int(QAudioFormat::Float) << 1 << 48000;
}

void tst_WaveData::formats()
{
    QFETCH(QByteArray, fmt);
    QFETCH(int, sampleFormat);
    QFETCH(int, channels);
    QFETCH(int, rate);
    const QByteArray samples = QByteArray::fromHex("0102030405060708");
    TAudioStream stream;
    QVERIFY(TWaveData::Parse(Riff(fmt + "data" + QByteArray::fromHex("08000000") + samples), stream));
    QCOMPARE(int(stream.format.sampleFormat()), sampleFormat);
    QCOMPARE(stream.format.channelCount(), channels);
    QCOMPARE(stream.format.sampleRate(), rate);
    QCOMPARE(stream.data, samples);
}

void tst_WaveData::skipsOtherChunksAndPadding()
{
    // A LIST chunk of odd length 3 is followed by one pad byte.
    const QByteArray image = Riff(QByteArray("LIST") +
                                  QByteArray::fromHex("03000000"
                                                      "616263"
                                                      "00") +
                                  Fmt("0100"
                                      "0100"
                                      "22560000"
                                      "44ac0000"
                                      "0200"
                                      "1000") +
                                  "data" +
                                  QByteArray::fromHex("04000000"
                                                      "ff7f0080"));
    TAudioStream stream;
    QVERIFY(TWaveData::Parse(image, stream));
    QCOMPARE(stream.data, QByteArray::fromHex("ff7f0080"));
    QCOMPARE(stream.LengthMs(), 0); // two frames at 22050 Hz
}

void tst_WaveData::refused_data()
{
    const QByteArray pcm16 = Fmt("0100"
                                 "0100"
                                 "22560000"
                                 "44ac0000"
                                 "0200"
                                 "1000");
    const QByteArray data = "data" + QByteArray::fromHex("02000000"
                                                         "0000");
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX") + Riff(pcm16 + data).mid(4);
    QTest::newRow("not WAVE") << Riff(pcm16 + data).replace("WAVE", "AVI ");
    QTest::newRow("data before fmt") << Riff(data + pcm16);
    QTest::newRow("no data") << Riff(pcm16);
    QTest::newRow("compressed") << Riff(Fmt("0200"
                                            "0100"
                                            "22560000"
                                            "44ac0000"
                                            "0200"
                                            "0400") +
                                        data);
    QTest::newRow("24-bit") << Riff(Fmt("0100"
                                        "0100"
                                        "22560000"
                                        "66020100"
                                        "0300"
                                        "1800") +
                                    data);
    QTest::newRow("no channels") << Riff(Fmt("0100"
                                             "0000"
                                             "22560000"
                                             "44ac0000"
                                             "0200"
                                             "1000") +
                                         data);
    QTest::newRow("fmt cut short") << Riff(QByteArray("fmt ") + QByteArray::fromHex("10000000"
                                                                                    "0100"));
    QTest::newRow("chunk length past the end") << Riff(QByteArray("LIST") + QByteArray::fromHex("ffffff7f"
                                                                                                "00"));
}

void tst_WaveData::refused()
{
    QFETCH(QByteArray, image);
    TAudioStream stream;
    QVERIFY(!TWaveData::Parse(image, stream));
}

void tst_WaveData::truncatedDataIsCutToWholeFrames()
{
    // The data chunk claims 100 bytes, 5 are there: two whole 16-bit frames are kept.
    const QByteArray image = Riff(Fmt("0100"
                                      "0100"
                                      "22560000"
                                      "44ac0000"
                                      "0200"
                                      "1000") +
                                  "data" +
                                  QByteArray::fromHex("64000000"
                                                      "0102030405"));
    TAudioStream stream;
    QVERIFY(TWaveData::Parse(image, stream));
    QCOMPARE(stream.data, QByteArray::fromHex("01020304"));
}

QTEST_GUILESS_MAIN(tst_WaveData)
#include "tst_WaveData.moc"
