// The pure packing rules of the seat-box reports, against bytes written out by hand.
#include "seatbox/SeatboxProtocol.h"
#include <QtTest>

namespace {
// "10100" style: character i is entry/switch i+1.
TSeatRow Row(const char* flags)
{
    TSeatRow row{};
    for (int i = 0; flags[i] && i < MAX_SEATS_PER_TEAM; ++i)
        row[i + 1] = flags[i] == '1';
    return row;
}
QString Text(const TSeatRow& row)
{
    QString s;
    for (int i = 1; i <= MAX_SEATS_PER_TEAM; ++i)
        s += row[i] ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}
} // namespace

class tst_SeatboxProtocol : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void hardwareOptions_data();
    void hardwareOptions();
    void ownerLineGroups();
    void programPacket();
    void bootQuery();
    void firmwareDigits();
};

void tst_SeatboxProtocol::decode_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("ltr switches 1 and 3") << 0x05 << "00000" << true << "01111"
                                          << "10100";
    QTest::newRow("ltr all") << 0x1F << "00000" << true << "00000"
                             << "11111";
    QTest::newRow("ltr bits 5-7 unused") << 0xE0 << "00000" << true << "11111"
                                         << "00000";
    // Switch 2 bad: switch 3 serves entry 2, entry 5 has no switch and keeps its value.
    QTest::newRow("ltr bad 2, switch 3") << 0x04 << "01000" << true << "00001"
                                         << "01001";
    QTest::newRow("ltr bad 2, switch 5") << 0x10 << "01000" << true << "00000"
                                         << "00010";
    // No bad switch: a right-to-left team's switch k is entry k.
    QTest::newRow("rtl switch 2") << 0x02 << "00000" << false << "00000"
                                  << "01000";
    QTest::newRow("rtl switch 5") << 0x10 << "00000" << false << "00000"
                                  << "00001";
    // Switch 4 bad on a right-to-left team: 5->5, 3->4, 2->3, 1->2; entry 1 has no switch.
    QTest::newRow("rtl bad 4, switch 3") << 0x04 << "00010" << false << "10000"
                                         << "10010";
    QTest::newRow("rtl bad 4, switch 1") << 0x01 << "00010" << false << "00000"
                                         << "01000";
    QTest::newRow("all bad") << 0x1F << "11111" << true << "10101"
                             << "10101";
}

void tst_SeatboxProtocol::decode()
{
    QFETCH(int, bits);
    QFETCH(QString, bad);
    QFETCH(bool, leftToRight);
    QFETCH(QString, before);
    QFETCH(QString, after);
    TSeatRow entries = Row(before.toLatin1().constData());
    SeatboxProtocol::DecodeTeamSeats(quint8(bits), Row(bad.toLatin1().constData()), leftToRight, entries);
    QCOMPARE(Text(entries), after);
}

void tst_SeatboxProtocol::encode_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<int>("mask");
    QTest::newRow("ltr all") << "11111"
                             << "00000" << true << 0x1F;
    QTest::newRow("rtl all") << "11111"
                             << "00000" << false << 0x1F;
    QTest::newRow("ltr entries 1 and 4") << "10010"
                                         << "00000" << true << 0x09;
    // Bad switch 2, left to right: entries 1-4 on switches 1, 3, 4, 5; entry 5 has none.
    QTest::newRow("ltr bad 2") << "11111"
                               << "01000" << true << 0x1D;
    QTest::newRow("ltr bad 2 entry 2") << "01000"
                                       << "01000" << true << 0x04;
    // Bad switch 2, right to left: entries 5, 4, 3, 2 on switches 5, 4, 3, 1; entry 1 has none.
    QTest::newRow("rtl bad 2") << "11110"
                               << "01000" << false << 0x0D;
    QTest::newRow("rtl bad 2 entry 1 only") << "10000"
                                            << "01000" << false << 0x00;
    QTest::newRow("rtl bad 2 entry 2") << "01000"
                                       << "01000" << false << 0x01;
}

void tst_SeatboxProtocol::encode()
{
    QFETCH(QString, entries);
    QFETCH(QString, bad);
    QFETCH(bool, leftToRight);
    QFETCH(int, mask);
    QCOMPARE(int(SeatboxProtocol::EncodeTeamMask(Row(entries.toLatin1().constData()), Row(bad.toLatin1().constData()),
                                                 leftToRight)),
             mask);
}

void tst_SeatboxProtocol::hardwareOptions_data()
{
    QTest::addColumn<int>("jumps");
    QTest::addColumn<bool>("openOnJump");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<bool>("pullups");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("testOptions");
    QTest::newRow("1 jump") << 1 << false << false << false << 0x01 << 0x81;
    QTest::newRow("open on jump") << 1 << true << false << false << 0x11 << 0x91;
    QTest::newRow("lock") << 3 << false << true << false << 0x23 << 0xA3;
    QTest::newRow("pull-ups") << 4 << false << false << true << 0x84 << 0x04;
    QTest::newRow("all") << 15 << true << true << true << 0xBF << 0x3F;
    // The count shares the byte with the flags: above 15 it would set them.
    QTest::newRow("16 jumps") << 16 << false << false << false << 0x0F << 0x8F;
    QTest::newRow("0 jumps") << 0 << false << false << false << 0x01 << 0x81;
}

void tst_SeatboxProtocol::hardwareOptions()
{
    QFETCH(int, jumps);
    QFETCH(bool, openOnJump);
    QFETCH(bool, lock);
    QFETCH(bool, pullups);
    QFETCH(int, options);
    QFETCH(int, testOptions);
    const quint8 b = SeatboxProtocol::HardwareOptions(jumps, openOnJump, lock, pullups);
    QCOMPARE(int(b), options);
    QCOMPARE(int(SeatboxProtocol::TestSeatsOptions(b)), testOptions);
}

void tst_SeatboxProtocol::ownerLineGroups()
{
    const QString line1 = QStringLiteral("ABCDEFG");
    const QString line2 = QStringLiteral("0123456789abcdefghXYZ");
    const QList<QByteArray> expected = {
        QByteArray::fromHex("4142434445"), QByteArray::fromHex("4647000000"), QByteArray::fromHex("0000000000"),
        QByteArray::fromHex("000000"),     QByteArray::fromHex("3031323334"), QByteArray::fromHex("3536373839"),
        QByteArray::fromHex("6162636465"), QByteArray::fromHex("666768"),
    };
    for (int group = 1; group <= 8; ++group)
        QCOMPARE(SeatboxProtocol::PropertyGroupBytes(line1, line2, group), expected[group - 1]);

    QString read1, read2;
    const quint8 g1[] = {'H', 'I', 0, 'J', 0};
    const quint8 g8[] = {'x', 'y', 'z', 'W', 'W'}; // group 8 carries three characters
    SeatboxProtocol::AppendPropertyGroup(g1, 1, read1, read2);
    SeatboxProtocol::AppendPropertyGroup(g8, 8, read1, read2);
    QCOMPARE(read1, QStringLiteral("HIJ"));
    QCOMPARE(read2, QStringLiteral("xyz"));
}

void tst_SeatboxProtocol::programPacket()
{
    // Last packet of a region, 3 bytes of 58: right-justified into report bytes 62-64.
    const auto last = SeatboxProtocol::ProgramPacket(0x00012345, QByteArray::fromHex("a1b2c3"), 58);
    QByteArray expected = QByteArray::fromHex("05"
                                              "45230100"
                                              "03") +
                          QByteArray(55, '\0') + QByteArray::fromHex("a1b2c3");
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(last.data()), 64), expected);

    // A full packet starts at the data field's first byte (report byte 7).
    QByteArray data(58, '\0');
    for (int i = 0; i < 58; ++i)
        data[i] = char(i + 1);
    const auto full = SeatboxProtocol::ProgramPacket(0x1000, data, 58);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(full.data()), 64), QByteArray::fromHex("05"
                                                                                             "00100000"
                                                                                             "3a") +
                                                                             data);
}

void tst_SeatboxProtocol::bootQuery()
{
    TUSBReport rd{};
    const QByteArray reply = QByteArray::fromHex("02"
                                                 "3a"
                                                 "01" // query, 58 bytes per packet, family
                                                 "01"
                                                 "00100000"
                                                 "00300000" // program memory $1000, $3000 bytes
                                                 "03"
                                                 "00003000"
                                                 "0e000000" // configuration $300000, 14 bytes
                                                 "ff"
                                                 "00000000"
                                                 "00000000" // end of list
                                                 "01"
                                                 "00000100"
                                                 "00010000"); // after the end: not counted
    std::copy(reply.begin(), reply.end(), rd.begin() + 1);
    TBootloaderQueryResults results;
    QCOMPARE(SeatboxProtocol::ParseBootQuery(rd, results), 2);
    QCOMPARE(results.bytesPerPacket, quint8(58));
    QCOMPARE(results.memoryRegions[0].regionType, FLASH_REGION_PROGRAM_MEM);
    QCOMPARE(results.memoryRegions[0].address, quint32(0x1000));
    QCOMPARE(results.memoryRegions[0].size, quint32(0x3000));
    QCOMPARE(results.memoryRegions[1].regionType, FLASH_REGION_CONFIG);
    QCOMPARE(results.memoryRegions[1].address, quint32(0x300000));
    QCOMPARE(results.memoryRegions[1].size, quint32(14));
    QCOMPARE(results.raw[0], quint8(2));

    // Six regions and no end marker: at most six are counted.
    TUSBReport full{};
    full[1] = 2;
    for (int r = 0; r < MC_MAX_DATA_REGIONS; ++r)
        full[4 + r * 9] = FLASH_REGION_PROGRAM_MEM;
    QCOMPARE(SeatboxProtocol::ParseBootQuery(full, results), 6);
}

void tst_SeatboxProtocol::firmwareDigits()
{
    QCOMPARE(SeatboxProtocol::LevelFromDigits({'1', '2', '3', '4'}).Key(), 1234);
    QCOMPARE(SeatboxProtocol::LevelFromDigits({0, ' ', '0', '9'}), (TFirmwareLevel{0, 0, 0, 9}));
}

QTEST_MAIN(tst_SeatboxProtocol)
#include "tst_SeatboxProtocol.moc"
