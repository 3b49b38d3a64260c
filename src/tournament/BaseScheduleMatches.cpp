// The schedule page: saving and deleting schedule files, the match list with its room tabs,
// the rooms, rounds and teams-per-match controls, placing teams and the round-times grid.
#include "common/SafeName.h"
#include "platform/Dialogs.h"
#include "tournament/BaseSchedule.h"
#include "tournament/ScheduleFile.h"
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QTime>
#include <QTimeEdit>
#include <algorithm>

namespace {

const QString kDateFormat = QStringLiteral("MM/dd/yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm AP");

QString CellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid ? grid->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget* grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

// The times operators type and the grid holds: 12-hour with AM/PM, or 24-hour.
QTime ParseTime(const QString& text)
{
    for (const char* format : {"hh:mm AP", "h:mm AP", "hh:mm:ss AP", "h:mm:ss AP", "hh:mm", "h:mm", "hh:mm:ss"}) {
        const QTime time = QTime::fromString(text.trimmed().toUpper(), QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return QTime();
}

QDate ParseDate(const QString& text)
{
    for (const char* format : {"MM/dd/yyyy", "M/d/yyyy"}) {
        const QDate date = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return QDate();
}

// The day letters of Sunday to Saturday, by Qt's day of the week (1 Monday .. 7 Sunday).
QString DayLetter(const QDate& date)
{
    static const QString letters = QStringLiteral("MTWHFSS");
    return date.isValid() ? QString(letters[date.dayOfWeek() - 1]) : QString();
}

QString Column(int position, const QString& text)
{
    const QString x = position == 0 ? QStringLiteral("000") : QString::number(position);
    return QStringLiteral("<IND x=\"") + x + QStringLiteral("\">") + text;
}

// Round dates are edited with a date editor, times with a time editor; what the editor holds
// goes back into the cell as text, and the schedule then carries it on down the rounds.
class TMatchTimesDelegate : public QStyledItemDelegate
{
public:
    TMatchTimesDelegate(TBaseSchedule* schedule, QObject* parent) : QStyledItemDelegate(parent), fSchedule(schedule) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        if (index.row() == 0 || index.column() == MATCHTIMES_COLUMN_RND)
            return nullptr; // captions and round numbers are fixed
        if (index.column() == MATCHTIMES_COLUMN_DATE) {
            auto* editor = new QDateEdit(parent);
            editor->setDisplayFormat(kDateFormat);
            return editor;
        }
        auto* editor = new QTimeEdit(parent);
        editor->setDisplayFormat(kTimeFormat);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        if (auto* dateEdit = qobject_cast<QDateEdit*>(editor)) {
            const QDate date = ParseDate(text);
            dateEdit->setDate(date.isValid() ? date : QDate::currentDate());
        } else if (auto* timeEdit = qobject_cast<QTimeEdit*>(editor)) {
            const QTime time = ParseTime(text);
            timeEdit->setTime(time.isValid() ? time : QTime(9, 0));
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* dateEdit = qobject_cast<QDateEdit*>(editor))
            model->setData(index, dateEdit->date().toString(kDateFormat));
        else if (auto* timeEdit = qobject_cast<QTimeEdit*>(editor))
            model->setData(index, timeEdit->time().toString(kTimeFormat));
        fSchedule->MatchTimesGridCellValidate(index.column(), index.row());
    }

private:
    TBaseSchedule* fSchedule;
};

} // namespace

void TBaseSchedule::BindMatchControls()
{
    if (fCtrl.scheduleXMLCombo)
        connect(fCtrl.scheduleXMLCombo, &QComboBox::currentTextChanged, this, [this] { XMLComboOnChange(); });
    if (fCtrl.scheduleXMLSaveBtn)
        connect(fCtrl.scheduleXMLSaveBtn, &QPushButton::clicked, this, [this] { XMLSaveOnClick(); });
    if (fCtrl.scheduleXMLDeleteBtn)
        connect(fCtrl.scheduleXMLDeleteBtn, &QPushButton::clicked, this, [this] { XMLDeleteOnClick(); });
    if (fCtrl.roomsSpin)
        connect(fCtrl.roomsSpin, &QSpinBox::valueChanged, this, [this] { RoomsSpinChange(); });
    if (fCtrl.roundsSpin)
        connect(fCtrl.roundsSpin, &QSpinBox::valueChanged, this, [this] { RoundsSpinChange(); });
    if (fCtrl.teamsPerMatchSpin)
        connect(fCtrl.teamsPerMatchSpin, &QSpinBox::valueChanged, this, [this] { TeamsPerMatchSpinChange(); });
    if (fCtrl.roomTabSet)
        connect(fCtrl.roomTabSet, &QTabBar::currentChanged, this, [this] { RoomTabSetChange(); });
    if (fCtrl.matchListBox)
        connect(fCtrl.matchListBox, &QListWidget::itemClicked, this, [this] { MatchesListClick(); });
    if (fCtrl.matchTimesGrid)
        fCtrl.matchTimesGrid->setItemDelegate(new TMatchTimesDelegate(this, fCtrl.matchTimesGrid));
    if (fCtrl.matchTimesBTN)
        connect(fCtrl.matchTimesBTN, &QPushButton::clicked, this, [this] { OnClickMatchTimesBtn(); });
    if (fCtrl.matchTimesClearBTN)
        connect(fCtrl.matchTimesClearBTN, &QPushButton::clicked, this, [this] { OnClickMatchTimesClearBtn(); });
    if (fCtrl.matchTimesDoneBTN)
        connect(fCtrl.matchTimesDoneBTN, &QPushButton::clicked, this, [this] { OnClickMatchTimesDoneBtn(); });
}

void TBaseSchedule::XMLSaveOnClick()
{
    const QString name = fCtrl.scheduleXMLCombo ? fCtrl.scheduleXMLCombo->currentText() : QString();
    if (!IsSafeFileName(name)) {
        TDialogs::ShowMessage(UnsafeFileNameMessage(name));
        return;
    }
    if (fCtrl.roomsSpin)
        fMatches.SetRooms(fCtrl.roomsSpin->value());
    SaveToXML(name, fCtrl.matchTimesGrid);
    FillPlayersCombo(-1, name);
    SetDirtyBit(false);
}

void TBaseSchedule::XMLDeleteOnClick()
{
    const QString name = fCtrl.scheduleXMLCombo ? fCtrl.scheduleXMLCombo->currentText() : QString();
    if (!IsSafeFileName(name)) {
        TDialogs::ShowMessage(UnsafeFileNameMessage(name));
        return;
    }
    const QString fileName = TScheduleFile::FileName(fAppDir, name);
    if (!QFile::exists(fileName))
        return;
    const QString question = QStringLiteral("You are about to delete the ") + name +
                             QStringLiteral(" schedule. Are you sure you want to do this?");
    if (TDialogs::MessageDlg(question, mtConfirmation, mbYes | mbNo, QStringLiteral("Please confirm.")) != mrYes)
        return;
    QFile::remove(fileName);
    SetDirtyBit(false);
    FillPlayersCombo(-1, QString());
}

QString TBaseSchedule::FormattedHeader() const
{
    const int teams = fCtrl.teamsPerMatchSpin ? fCtrl.teamsPerMatchSpin->value() : 2;
    const int width = std::min(TEAM_WIDTH / std::max(teams, 1), 175);
    QString text = QStringLiteral("<BODY bgcolor=\"clGray\">") + Column(0, QStringLiteral("<B>ROUND</B>"));
    for (int k = 1; k <= std::clamp(teams, 2, MAX_TEAMS_IN_SCHEDULE_MATCH); ++k)
        text += Column(width * (k - 1) + TEAM_START, QStringLiteral("<B>TEAM %1</B>").arg(k));
    return text + Column(TAB_STATUS, QStringLiteral("<B>STATUS</B>")) + QStringLiteral("</BODY>");
}

QString TBaseSchedule::FormattedRound(int round) const
{
    const int teams = fCtrl.teamsPerMatchSpin ? fCtrl.teamsPerMatchSpin->value() : 2;
    const int width = std::min(TEAM_WIDTH / std::max(teams, 1), 175);
    const int room = fCtrl.roomTabSet ? fCtrl.roomTabSet->currentIndex() + 1 : 1;
    QString text = round % 2 ? QStringLiteral("<BODY bgcolor=\"clInactiveCaption\">")
                             : QStringLiteral("<BODY bgcolor=\"clInactiveBorder\">");
    const bool timed =
        round <= MAX_TIMED_ROUNDS && !CellText(fCtrl.matchTimesGrid, round, MATCHTIMES_COLUMN_TIME).isEmpty();
    text += Column(0, timed ? FormattedRoundTime(round, fMatches.GetRounds())
                            : QString::number(round).rightJustified(3, QLatin1Char(' ')));
    if (room >= 1 && room <= MAX_SCHEDULE_ROOMS && round >= 1 && round <= MAX_SCHEDULE_ROUNDS) {
        const TScheduleMatch& match = std::as_const(fMatches).GetMatch(round, room);
        for (int position = 1; position <= MAX_TEAMS_IN_SCHEDULE_MATCH; ++position)
            if (match.teamID[position] > 0)
                text += Column(width * (position - 1) + TEAM_START, fTeams.GetNameFromID(match.teamID[position]));
    }
    const QString status = MatchStatusColumn(round, room);
    if (!status.isNull())
        text += Column(TAB_STATUS, status);
    return text + QStringLiteral("</BODY>");
}

QString TBaseSchedule::FormattedRoundTime(int round, int totalRounds) const
{
    const QTableWidget* grid = fCtrl.matchTimesGrid;
    bool sameDate = true;
    for (int r = 2; r <= std::min(totalRounds, MAX_TIMED_ROUNDS); ++r)
        if (CellText(grid, r, MATCHTIMES_COLUMN_DATE) != CellText(grid, r - 1, MATCHTIMES_COLUMN_DATE))
            sameDate = false;
    QString text;
    const QString date = CellText(grid, round, MATCHTIMES_COLUMN_DATE);
    if (!sameDate && !date.isEmpty()) {
        const QString letter = DayLetter(ParseDate(date));
        if (!letter.isEmpty())
            text = letter + QLatin1Char(' ');
    }
    return text + CellText(grid, round, MATCHTIMES_COLUMN_TIME).left(5);
}

QTime TBaseSchedule::ParseGridTime(const QString& text)
{
    return ParseTime(text);
}

void TBaseSchedule::ShowRoundsForRoom()
{
    if (fCtrl.matchHeaderListBox) {
        fCtrl.matchHeaderListBox->clear();
        fCtrl.matchHeaderListBox->addItem(FormattedHeader());
    }
    if (QListWidget* list = fCtrl.matchListBox) {
        const int remembered = std::max(list->currentRow(), 0);
        list->clear();
        const int rounds = fCtrl.roundsSpin ? fCtrl.roundsSpin->value() : fMatches.GetRounds();
        for (int round = 1; round <= rounds; ++round)
            list->addItem(FormattedRound(round));
        if (list->count() > 0)
            list->setCurrentRow(remembered < list->count() ? remembered : 0);
    }
    EnableMatchButtons();
}

// Every identifier counts: identifiers grow past 255 in a long-kept schedule.
bool TBaseSchedule::TeamInRound(qint32 teamID, int round) const
{
    if (teamID < 0 || round < 1 || round > MAX_SCHEDULE_ROUNDS)
        return false;
    for (int room = 1; room <= std::min(fMatches.GetRooms(), qint32(MAX_SCHEDULE_ROOMS)); ++room) {
        const TScheduleMatch& match = fMatches.GetMatch(round, room);
        for (int k = 1; k <= MAX_TEAMS_IN_SCHEDULE_MATCH; ++k)
            if (match.teamID[k] == teamID)
                return true;
    }
    return false;
}

int TBaseSchedule::GetTeamNumFromID(qint32 id) const
{
    for (int i = 1; i <= fTeams.GetTotal(); ++i)
        if (fTeams.GetTeam(i).fID == id)
            return i;
    return -1;
}

void TBaseSchedule::RoomsSpinChange()
{
    QSpinBox* spin = fCtrl.roomsSpin;
    if (!spin)
        return;
    if (spin->value() > MAX_SCHEDULE_ROOMS) {
        spin->setValue(MAX_SCHEDULE_ROOMS); // the match table holds 100 rooms; this runs again
        return;
    }
    const qint32 m = fMatches.MinimumRooms();
    if (spin->value() < m) {
        spin->setValue(m);
        TDialogs::MessageDlg(QStringLiteral("You have at least one match scheduled in room %1.\rThis room needs to "
                                            "remain scheduled.")
                                 .arg(m),
                             mtInformation, mbOK);
    } else {
        SetNumberOfRoomTabs(spin->value());
        fMatches.SetRooms(spin->value());
    }
    RoomsChanged(spin->value());
    SetDirtyBit(true);
}

void TBaseSchedule::RoundsSpinChange()
{
    QSpinBox* spin = fCtrl.roundsSpin;
    if (!spin)
        return;
    const qint32 m = fMatches.MinimumRounds();
    if (spin->value() < m) {
        spin->setValue(m);
        TDialogs::MessageDlg(QStringLiteral("You have at least one match scheduled in round %1.\rThis round needs "
                                            "to remain scheduled.")
                                 .arg(m),
                             mtInformation, mbOK);
    }
    fMatches.SetRounds(spin->value());
    ShowRoundsForRoom();
    RoundsChanged(spin->value());
    SetDirtyBit(true);
}

void TBaseSchedule::TeamsPerMatchSpinChange()
{
    QSpinBox* spin = fCtrl.teamsPerMatchSpin;
    if (!spin)
        return;
    const qint32 m = fMatches.GetMaxTeamsPerMatch();
    if (spin->value() < m) {
        spin->setValue(m);
        TDialogs::MessageDlg(QStringLiteral("You have at least one match with %1 teams.").arg(m), mtInformation, mbOK);
    }
    ShowRoundsForRoom();
    SetDirtyBit(true);
}

void TBaseSchedule::MatchesListDragDrop(QObject* source)
{
    QListWidget* list = fCtrl.matchListBox;
    if (!list || !source || source != fCtrl.assignTeamsListBox || list->currentRow() < 0)
        return;
    const QListWidgetItem* dragged = fCtrl.assignTeamsListBox->currentItem();
    const int slot = dragged ? GetTeamNumFromID(dragged->text()) : -1;
    const int round = list->currentRow() + 1;
    const int room = fCtrl.roomTabSet ? fCtrl.roomTabSet->currentIndex() + 1 : 1;
    if (slot < 0 || room < 1 || room > MAX_SCHEDULE_ROOMS || round > MAX_SCHEDULE_ROUNDS)
        return; // no such team, or a cell outside the table
    const int perMatch = fCtrl.teamsPerMatchSpin ? fCtrl.teamsPerMatchSpin->value() : 2;
    TScheduleMatch& match = fMatches.GetMatch(round, room);
    if (match.teams >= std::min(perMatch, MAX_TEAMS_IN_SCHEDULE_MATCH)) {
        TDialogs::MessageDlg(QStringLiteral("Match already has enough teams."), mtInformation, mbOK);
        return;
    }
    // The assign list offers the teams free in the row it was filled for, and a drop may land
    // on another row: a team cannot play against itself.
    const qint32 id = fTeams.GetTeam(slot).fID;
    if (std::find(match.teamID.begin(), match.teamID.end(), id) != match.teamID.end()) {
        TDialogs::MessageDlg(QStringLiteral("Team \"%1\" is already in this match.").arg(fTeams.GetTeam(slot).fName),
                             mtInformation, mbOK);
        return;
    }
    ++match.teams;
    match.teamID[match.teams] = id;
    const bool full = match.teams >= perMatch;
    const int rounds = fCtrl.roundsSpin ? fCtrl.roundsSpin->value() : fMatches.GetRounds();
    ShowRoundsForRoom();
    list->setCurrentRow(full && round < rounds ? round : round - 1);
    EnableMatchButtons();
    SetDirtyBit(true);
}

void TBaseSchedule::AssignTeamsListDragDrop(QObject* source)
{
    QListWidget* list = fCtrl.matchListBox;
    if (!list || !source || source != list || list->currentRow() < 0)
        return;
    const int round = list->currentRow() + 1;
    const int room = fCtrl.roomTabSet ? fCtrl.roomTabSet->currentIndex() + 1 : 1;
    if (room < 1 || room > MAX_SCHEDULE_ROOMS || round > MAX_SCHEDULE_ROUNDS)
        return;
    TScheduleMatch& match = fMatches.GetMatch(round, room);
    match.teams = 0;
    match.teamID = TSlotArray<qint32, MAX_TEAMS_IN_SCHEDULE_MATCH>::Filled(-1);
    ShowRoundsForRoom();
    SetDirtyBit(true);
}

void TBaseSchedule::OnClickMatchTimesBtn()
{
    if (fCtrl.matchTimesBTN)
        fCtrl.matchTimesBTN->setEnabled(false);
    if (fCtrl.matchTimesPanel)
        fCtrl.matchTimesPanel->show();
    if (fCtrl.assignTeamsGB)
        fCtrl.assignTeamsGB->hide();
}

void TBaseSchedule::OnClickMatchTimesDoneBtn()
{
    if (fCtrl.matchTimesPanel)
        fCtrl.matchTimesPanel->hide();
    if (fCtrl.matchTimesBTN)
        fCtrl.matchTimesBTN->setEnabled(true);
    if (fCtrl.assignTeamsGB)
        fCtrl.assignTeamsGB->show();
}

void TBaseSchedule::OnClickMatchTimesClearBtn()
{
    ClearMatchTimesGrid();
    ShowRoundsForRoom();
    SetDirtyBit(true);
}

// A date carries on to every later round; a time carries on at the interval to the round above.
void TBaseSchedule::MatchTimesGridCellValidate(int column, int row)
{
    QTableWidget* grid = fCtrl.matchTimesGrid;
    const int lastRow = grid ? std::min(grid->rowCount() - 1, MAX_TIMED_ROUNDS) : 0;
    if (grid && row > 1 && row <= lastRow && !CellText(grid, row, column).isEmpty() &&
        !CellText(grid, row - 1, column).isEmpty()) {
        if (column == MATCHTIMES_COLUMN_DATE) {
            for (int r = row + 1; r <= lastRow; ++r)
                SetCellText(grid, r, column, CellText(grid, r - 1, column));
        } else if (column == MATCHTIMES_COLUMN_TIME) {
            const QTime t0 = ParseTime(CellText(grid, row - 1, column));
            const QTime t1 = ParseTime(CellText(grid, row, column));
            if (t0.isValid() && t1.isValid()) { // a time that cannot be read is not carried on
                const int d = t0.secsTo(t1);
                for (int r = row + 1; r <= lastRow; ++r)
                    SetCellText(grid, r, column, t1.addSecs(d * (r - row)).toString(kTimeFormat));
            }
        }
    }
    ShowRoundsForRoom();
    SetDirtyBit(true);
}

void TBaseSchedule::FillOutMatchTimesGrid()
{
    QTableWidget* grid = fCtrl.matchTimesGrid;
    if (!grid)
        return;
    const int lastRow = std::min(grid->rowCount() - 1, MAX_TIMED_ROUNDS);
    for (int column : {MATCHTIMES_COLUMN_DATE, MATCHTIMES_COLUMN_TIME})
        for (int row = 2; row <= lastRow; ++row)
            if (CellText(grid, row, column).isEmpty()) {
                MatchTimesGridCellValidate(column, row - 1);
                break;
            }
}
