#include "common/PelloraError.h"
#include "match/RulingActionTable.h"
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(TQuestionActionTableRow)
using TRows = QList<TQuestionActionTableRow>;

class tst_RulingActionTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndControls();
    void actionListsFollowTheQuestionTypes();
    void rowsReadBackAsSet();
    void handEditedRowsShownSafely_data();
    void handEditedRowsShownSafely();
    void rowNumberOutsideTheTable();
    void typingDoesNotChangeAStep();
    void raisingARowPushesTheLaterRows();
    void operatorChoosesActionsWithTheKeyboard();
    void closeWithoutChangeWritesRowsBackOnly();
    void closeAfterEditMarksTheRulesChanged();
    void centredOnTheMainWindow();

private:
    QSpinBox* Spin(int row) const;
    QComboBox* Combo(int row) const;
    void Fill(const TRows& rows, qint32 tag);
    TRows Shown() const;
    void KeyClicks(QWidget* widget, Qt::Key key, int times);

    std::unique_ptr<QWidget> fMainWindow;
    TRulingActionTable* fTable = nullptr; // owned by the main window, as in the program
    QStringList fLog;                     // what the dialog sent on close, in order
};

namespace {

const QStringList TWO_TYPES = {"Toss Up", "Bonus"};

TRows Rows(std::initializer_list<std::pair<int, int>> rows)
{
    TRows list;
    for (auto [questionPlus, action] : rows)
        list.append({questionPlus, action});
    return list;
}

QString RowText(qint32 tag, qint32 row, qint32 questionPlus, qint32 action)
{
    return QString("row %1/%2: +%3 action %4").arg(tag).arg(row).arg(questionPlus).arg(action);
}

} // namespace

void tst_RulingActionTable::init()
{
    fMainWindow = std::make_unique<QWidget>();
    fMainWindow->setGeometry(100, 80, 800, 600);
    fMainWindow->show();
    fTable = new TRulingActionTable(fMainWindow.get());
    RulingActionTable = fTable;
    fLog.clear();
    connect(fTable, &TRulingActionTable::ActionRowClosed, this,
            [this](qint32 tag, qint32 row, qint32 plus, qint32 action) { fLog << RowText(tag, row, plus, action); });
    connect(fTable, &TRulingActionTable::RulesChanged, this, [this] { fLog << "rules changed"; });
}

void tst_RulingActionTable::cleanup()
{
    RulingActionTable = nullptr;
    fMainWindow.reset();
}

QSpinBox* tst_RulingActionTable::Spin(int row) const
{
    return fTable->findChild<QSpinBox*>(QString("rulingActionTable_Spin%1").arg(row));
}

QComboBox* tst_RulingActionTable::Combo(int row) const
{
    return fTable->findChild<QComboBox*>(QString("rulingActionTable_combo%1").arg(row));
}

// What the rules page does for a "+" button: lists, rows, tag, show.
void tst_RulingActionTable::Fill(const TRows& rows, qint32 tag)
{
    fTable->SetQuestionTypeNames(TWO_TYPES);
    for (int row = 1; row <= rows.size(); ++row)
        fTable->SetActionRow(row, rows[row - 1].QuestionPlus, rows[row - 1].ActionIndex);
    fTable->SetTag(tag);
    fTable->show();
}

TRows tst_RulingActionTable::Shown() const
{
    TRows rows;
    for (int row = 1; row <= TABLE_QUESTION_ACTION_ROWS; ++row)
        rows.append(fTable->ActionRow(row));
    return rows;
}

void tst_RulingActionTable::KeyClicks(QWidget* widget, Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(widget, key);
}

void tst_RulingActionTable::windowAndControls()
{
    QCOMPARE(fTable->windowTitle(), QString("Ruling Action Table"));
    QVERIFY(fTable->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(fTable->size(), QSize(264, 170));
    QVERIFY(!fTable->isVisible());
    QStringList labels;
    for (const QLabel* label : fTable->findChildren<QLabel*>())
        labels << label->text();
    QCOMPARE(labels, QStringList({"Question", "Action", "+", "+", "+", "+", "+"}));
    for (int row = 1; row <= 5; ++row) {
        QVERIFY(Spin(row) && Combo(row));
        QCOMPARE(Spin(row)->value(), row);
        QCOMPARE(Spin(row)->minimum(), row);
        QCOMPARE(Spin(row)->maximum(), row == 1 ? 1 : 9999);
        QCOMPARE(Combo(row)->currentIndex(), -1);
    }
}

void tst_RulingActionTable::actionListsFollowTheQuestionTypes()
{
    fTable->SetQuestionTypeNames(TWO_TYPES);
    for (int row = 1; row <= 5; ++row) {
        QCOMPARE(Combo(row)->count(), 12); // no "Table of actions ..." item in the dialog
        QCOMPARE(Combo(row)->currentIndex(), -1);
    }
    QCOMPARE(Combo(1)->itemText(0), QString("Toss Up to all"));
    QCOMPARE(Combo(2)->itemText(7), QString("Bonus to opposing quizzer(s)"));
    QCOMPARE(Combo(5)->itemText(11), QString("Bonus on prejump miss"));

    // A refill replaces the lists; a name that looks like a format is taken as it stands.
    fTable->SetActionRow(1, 1, 7);
    fTable->SetQuestionTypeNames({"50%s %1"});
    QCOMPARE(Combo(1)->count(), 6);
    QCOMPARE(Combo(1)->currentIndex(), -1);
    QCOMPARE(Combo(1)->itemText(2), QString("50%s %1 to opposing team(s)"));
    QVERIFY(!fTable->DirtyBit());
}

void tst_RulingActionTable::rowsReadBackAsSet()
{
    const TRows rows = Rows({{1, 0}, {4, 7}, {9, -1}, {12, 3}, {20, 11}});
    Fill(rows, 21);
    QCOMPARE(Shown(), rows);
    QCOMPARE(fTable->Tag(), 21);
    QVERIFY(!fTable->DirtyBit());

    // Filling a lower table after a higher one: each row may go back down to its own start.
    const TRows lower = Rows({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    Fill(lower, 22);
    QCOMPARE(Shown(), lower);
}

void tst_RulingActionTable::handEditedRowsShownSafely_data()
{
    QTest::addColumn<TRows>("stored");
    QTest::addColumn<TRows>("shown");
    QTest::newRow("defaults of a new type, every step 1")
        << Rows({{1, -1}, {1, -1}, {1, -1}, {1, -1}, {1, -1}}) << Rows({{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}});
    QTest::newRow("actions outside the lists")
        << Rows({{1, 12}, {2, -5}, {3, 1000}, {4, 11}, {5, 0}}) << Rows({{1, -1}, {2, -1}, {3, -1}, {4, 11}, {5, 0}});
    QTest::newRow("first step other than 1")
        << Rows({{5, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4}}) << Rows({{1, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4}});
    QTest::newRow("steps out of order") << Rows({{1, 0}, {5, 1}, {3, 2}, {4, 3}, {2, 4}})
                                        << Rows({{1, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 4}});
    QTest::newRow("negative steps") << Rows({{-3, 0}, {-1, 1}, {0, 2}, {-9, 3}, {-2, 4}})
                                    << Rows({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}});
    QTest::newRow("step beyond the limit") << Rows({{1, 0}, {50000, 1}, {3, 2}, {4, 3}, {5, 4}})
                                           << Rows({{1, 0}, {9999, 1}, {10000, 2}, {10001, 3}, {10002, 4}});
}

void tst_RulingActionTable::handEditedRowsShownSafely()
{
    QFETCH(TRows, stored);
    QFETCH(TRows, shown);
    Fill(stored, 41);
    QCOMPARE(Shown(), shown);
    QVERIFY(!fTable->DirtyBit());
    fTable->close();
    QCOMPARE(fLog.size(), 5);
    QCOMPARE(fLog[3], RowText(41, 4, shown[3].QuestionPlus, shown[3].ActionIndex));
}

void tst_RulingActionTable::rowNumberOutsideTheTable()
{
    const TRows rows = Rows({{1, 0}, {3, 1}, {5, 2}, {7, 3}, {9, 4}});
    Fill(rows, 31);
    QTest::keyClick(Combo(1), Qt::Key_Down);
    QVERIFY(fTable->DirtyBit());
    fTable->SetActionRow(0, 4, 4);
    fTable->SetActionRow(6, 4, 4);
    QVERIFY(!fTable->DirtyBit());
    QCOMPARE(Shown(), Rows({{1, 1}, {3, 1}, {5, 2}, {7, 3}, {9, 4}}));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fTable->ActionRow(0));
    QVERIFY_THROWS_EXCEPTION(EPelloraError, fTable->ActionRow(6));
}

void tst_RulingActionTable::typingDoesNotChangeAStep()
{
    Fill(Rows({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}), 21);
    QTest::keyClicks(Spin(3), "7");
    QTest::keyClick(Spin(3), Qt::Key_Backspace);
    QTest::keyClicks(Spin(3), "40");
    QTest::keyClick(Spin(3), Qt::Key_Enter);
    QCOMPARE(Spin(3)->value(), 3);
    QVERIFY(!fTable->DirtyBit());
    KeyClicks(Spin(1), Qt::Key_Up, 2); // the first step is fixed
    QCOMPARE(Spin(1)->value(), 1);
}

void tst_RulingActionTable::raisingARowPushesTheLaterRows()
{
    Fill(Rows({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}), 21);
    KeyClicks(Spin(2), Qt::Key_Up, 4);
    QCOMPARE(Shown(), Rows({{1, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4}}));
    QVERIFY(fTable->DirtyBit());

    // Lowering row 2 lowers where row 3 may start, and so on down the table.
    KeyClicks(Spin(2), Qt::Key_Down, 9);
    QCOMPARE(Spin(2)->value(), 2);
    KeyClicks(Spin(3), Qt::Key_Down, 9);
    QCOMPARE(Spin(3)->value(), 3);
    KeyClicks(Spin(4), Qt::Key_Down, 9);
    QCOMPARE(Spin(4)->value(), 4);
    KeyClicks(Spin(5), Qt::Key_Down, 9);
    QCOMPARE(Shown(), Rows({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}));

    // A later row can go up alone, without moving the rows before it.
    QTest::keyClick(Spin(4), Qt::Key_PageUp);
    QCOMPARE(Shown(), Rows({{1, 0}, {2, 1}, {3, 2}, {14, 3}, {15, 4}}));
}

void tst_RulingActionTable::operatorChoosesActionsWithTheKeyboard()
{
    Fill(Rows({{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}}), 42);
    QTest::keyClick(Combo(1), Qt::Key_Down);
    QVERIFY(fTable->DirtyBit());
    QTest::keyClick(Combo(3), Qt::Key_End);
    KeyClicks(Combo(4), Qt::Key_Down, 8);
    QCOMPARE(Shown(), Rows({{1, 0}, {2, -1}, {3, 11}, {4, 7}, {5, -1}}));
    QCOMPARE(Combo(4)->currentText(), QString("Bonus to opposing quizzer(s)"));
}

void tst_RulingActionTable::closeWithoutChangeWritesRowsBackOnly()
{
    Fill(Rows({{1, 6}, {4, -1}, {9, 2}, {10, -1}, {30, 5}}), 32);
    fTable->close();
    QCOMPARE(fLog, QStringList({RowText(32, 1, 1, 6), RowText(32, 2, 4, -1), RowText(32, 3, 9, 2),
                                RowText(32, 4, 10, -1), RowText(32, 5, 30, 5)}));
    QVERIFY(!fTable->isVisible());

    // Hidden, not gone: the next "+" button shows the same dialog again.
    fLog.clear();
    Fill(Rows({{1, 1}}), 22);
    QVERIFY(fTable->isVisible());
    fTable->close();
    QCOMPARE(fLog.first(), RowText(22, 1, 1, 1));
    QCOMPARE(fLog.size(), 5);
}

void tst_RulingActionTable::closeAfterEditMarksTheRulesChanged()
{
    Fill(Rows({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}), 41);
    QTest::keyClick(Combo(5), Qt::Key_Up);
    fTable->close();
    QCOMPARE(fLog, QStringList({RowText(41, 1, 1, 0), RowText(41, 2, 2, 1), RowText(41, 3, 3, 2), RowText(41, 4, 4, 3),
                                RowText(41, 5, 5, 3), "rules changed"}));

    // The change belongs to that showing: filled again and closed untouched, nothing is marked.
    fLog.clear();
    Fill(Rows({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}), 41);
    fTable->close();
    QCOMPARE(fLog.size(), 5);
    QVERIFY(!fLog.contains("rules changed"));

    // A step moved by the operator counts as well.
    fLog.clear();
    Fill(Rows({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}), 41);
    QTest::keyClick(Spin(5), Qt::Key_Up);
    fTable->close();
    QCOMPARE(fLog.last(), QString("rules changed"));
    QCOMPARE(fLog[4], RowText(41, 5, 6, 4));
}

void tst_RulingActionTable::centredOnTheMainWindow()
{
    Fill(Rows({{1, 0}}), 21);
    QVERIFY(QTest::qWaitForWindowExposed(fTable));
    const QPoint offset = fTable->frameGeometry().center() - fMainWindow->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(tst_RulingActionTable)
#include "tst_RulingActionTable.moc"
