#pragma once
#include "quiz/QuestionActionTableRow.h"
#include <QStringList>
#include <QWidget>
#include <array>

class QComboBox;
class QSpinBox;

// The small tool window that edits one of a question type's six action tables: five rows, each
// "from question N on, do this". The rules page fills it when the operator presses a "+" button
// and takes the rows back when it closes. It is created once and only shown and hidden, so the
// rules page can keep one pointer to it for the whole run.
class TRulingActionTable : public QWidget
{
    Q_OBJECT
public:
    explicit TRulingActionTable(QWidget* mainWindow = nullptr);

    // Fills the five action lists with every question type's six options, in action-value order,
    // so that an item's index is its action value; nothing is selected afterwards.
    void SetQuestionTypeNames(const QStringList& names);

    // Rows 1 to 5. A row number outside them changes nothing; either way the rows count as
    // unchanged afterwards. An action that is not in the lists shows as no action.
    void SetActionRow(qint32 row, qint32 questionPlus, qint32 actionIndex);
    // What the operator sees in a row now; raises EPelloraError for a row outside 1 to 5.
    TQuestionActionTableRow ActionRow(qint32 row) const;

    // The tag of the "+" button that opened the dialog: which of the type's tables is shown.
    void SetTag(qint32 tag) { fTag = tag; }
    qint32 Tag() const { return fTag; }
    bool DirtyBit() const { return fDirtyBit; }

signals:
    // Sent on every close, once per row in row order, whether the rows were edited or not.
    void ActionRowClosed(qint32 tag, qint32 row, qint32 questionPlus, qint32 actionIndex);
    // Sent after the rows when the operator changed any of them since they were last set.
    void RulesChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void rulingActionTable_combo1Change();
    void rulingActionTable_SpinChange();
    std::array<qint32, TABLE_QUESTION_ACTION_ROWS> StepsAsShown() const;
    void FormClose();
    void CentreOnMainWindow();
    QSpinBox* Spin(qint32 row) const { return fSpins[static_cast<size_t>(row - 1)]; }
    QComboBox* Combo(qint32 row) const { return fCombos[static_cast<size_t>(row - 1)]; }

    std::array<QSpinBox*, TABLE_QUESTION_ACTION_ROWS> fSpins{};
    std::array<QComboBox*, TABLE_QUESTION_ACTION_ROWS> fCombos{};
    qint32 fTag = 0;
    bool fDirtyBit = false;
    std::array<qint32, TABLE_QUESTION_ACTION_ROWS> fLastSteps{}; // the steps after the last spin change
    bool fInSpinChange = false; // the pass below moves other spins, whose changes must not restart it
};

extern TRulingActionTable* RulingActionTable; // created by the program at start-up
