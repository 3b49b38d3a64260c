#include "match/RulingActionTable.h"
#include "common/PelloraError.h"
#include "quiz/RulesConstants.h"
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

TRulingActionTable* RulingActionTable = nullptr;

namespace {

constexpr int QUESTION_PLUS_LIMIT = 9999;

// Keeps the usual top of the range unless the row below already forces a higher start.
void SetSpinMinimum(QSpinBox* spin, int minimum)
{
    spin->setRange(minimum, std::max(QUESTION_PLUS_LIMIT, minimum));
}

} // namespace

TRulingActionTable::TRulingActionTable(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool)
{
    setObjectName("RulingActionTable");
    setWindowTitle("Ruling Action Table");
    CreateControls();
    setFixedSize(264, 170);
}

void TRulingActionTable::CreateControls()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    grid->addWidget(new QLabel("Question", this), 0, 0, 1, 2);
    grid->addWidget(new QLabel("Action", this), 0, 2);
    for (qint32 row = 1; row <= TABLE_QUESTION_ACTION_ROWS; ++row) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QString("rulingActionTable_Spin%1").arg(row));
        // Row 1 is where the table starts, so it never moves; each later row starts one above
        // the row before it until the operator moves it.
        spin->setRange(row, row == 1 ? 1 : QUESTION_PLUS_LIMIT);
        spin->setValue(row);
        // Only the arrows change a step, never typing: the spin box's own edit is read-only, while
        // the spin box itself stays steppable.
        spin->findChild<QLineEdit*>()->setReadOnly(true);
        connect(spin, &QSpinBox::valueChanged, this, &TRulingActionTable::rulingActionTable_SpinChange);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString("rulingActionTable_combo%1").arg(row));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
        // Only the operator's choice marks the table changed, not the lists being filled.
        connect(combo, &QComboBox::activated, this, &TRulingActionTable::rulingActionTable_combo1Change);
        grid->addWidget(new QLabel("+", this), row, 0);
        grid->addWidget(spin, row, 1);
        grid->addWidget(combo, row, 2);
        fSpins[static_cast<size_t>(row - 1)] = spin;
        fCombos[static_cast<size_t>(row - 1)] = combo;
    }
    fLastSteps = StepsAsShown();
    grid->setColumnStretch(2, 1);
}

void TRulingActionTable::SetQuestionTypeNames(const QStringList& names)
{
    QStringList items;
    for (const QString& name : names)
        for (const char* option : QUESTION_RULING_ACTIONS)
            items << QString(option).replace("%s", name);
    for (QComboBox* combo : fCombos) {
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(-1);
        // The lists are narrower than their longest texts; the open list shows them whole.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 8);
    }
}

void TRulingActionTable::SetActionRow(qint32 row, qint32 questionPlus, qint32 actionIndex)
{
    if (row >= 1 && row <= TABLE_QUESTION_ACTION_ROWS) {
        Spin(row)->setValue(questionPlus);
        // A hand-edited file may name an action beyond the lists; it shows as no action.
        QComboBox* combo = Combo(row);
        combo->setCurrentIndex(actionIndex >= 0 && actionIndex < combo->count() ? actionIndex : -1);
    }
    fDirtyBit = false;
}

TQuestionActionTableRow TRulingActionTable::ActionRow(qint32 row) const
{
    if (row < 1 || row > TABLE_QUESTION_ACTION_ROWS)
        throw EPelloraError("Error accessing ruling action table. Index of row out of bounds.");
    return {Spin(row)->value(), Combo(row)->currentIndex()};
}

std::array<qint32, TABLE_QUESTION_ACTION_ROWS> TRulingActionTable::StepsAsShown() const
{
    std::array<qint32, TABLE_QUESTION_ACTION_ROWS> steps{};
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i] = fSpins[i]->value();
    return steps;
}

void TRulingActionTable::rulingActionTable_combo1Change()
{
    fDirtyBit = true;
}

// Keeps the steps strictly increasing from 1: every row starts above the one before it, and
// moving a row up pushes the later rows up with it.
void TRulingActionTable::rulingActionTable_SpinChange()
{
    // The spin box also reports its value when Enter is pressed on it unchanged; only a real step
    // counts as a change.
    if (fInSpinChange || StepsAsShown() == fLastSteps)
        return;
    fInSpinChange = true;
    Spin(2)->setValue(std::max(Spin(2)->value(), Spin(1)->value() + 1));
    for (qint32 k = 2; k <= 4; ++k) {
        SetSpinMinimum(Spin(k), Spin(k - 1)->value() + 1);
        Spin(k + 1)->setValue(std::max(Spin(k + 1)->value(), Spin(k)->value() + 1));
    }
    SetSpinMinimum(Spin(5), Spin(4)->value() + 1);
    fLastSteps = StepsAsShown();
    fInSpinChange = false;
    fDirtyBit = true;
}

void TRulingActionTable::FormClose()
{
    for (qint32 row = 1; row <= TABLE_QUESTION_ACTION_ROWS; ++row) {
        const TQuestionActionTableRow shown = ActionRow(row);
        emit ActionRowClosed(fTag, row, shown.QuestionPlus, shown.ActionIndex);
    }
    if (fDirtyBit)
        emit RulesChanged();
}

void TRulingActionTable::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept(); // the window hides; it is never destroyed by closing
}

void TRulingActionTable::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CentreOnMainWindow();
}

void TRulingActionTable::CentreOnMainWindow()
{
    const QWidget* mainWindow = parentWidget() ? parentWidget()->window() : nullptr;
    if (mainWindow == nullptr)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(mainWindow->frameGeometry().center());
    move(frame.topLeft());
}
