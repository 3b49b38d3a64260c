#include "tournament/BaseSchedule.h"
#include "common/PelloraError.h"
#include "common/SafeName.h"
#include "platform/Dialogs.h"
#include "tournament/ResultsReader.h"
#include "tournament/ScheduleFile.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>

namespace {

const QString kScheduleSuffix = QStringLiteral(".schedule.xml");

void Enable(QWidget* control, bool enabled)
{
    if (control)
        control->setEnabled(enabled);
}

void Empty(QLineEdit* edit)
{
    if (edit)
        edit->clear();
}

void Empty(QListWidget* list)
{
    if (list)
        list->clear();
}

void SetValue(QSpinBox* spin, int value)
{
    if (spin)
        spin->setValue(value);
}

QString CellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget* grid, int row, int column, const QString& text)
{
    if (row >= grid->rowCount() || column >= grid->columnCount())
        return;
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

// Resets the flag however the load ends.
class TLoadingFlag
{
public:
    explicit TLoadingFlag(bool& flag) : fFlag(flag) { fFlag = true; }
    ~TLoadingFlag() { fFlag = false; }
    TLoadingFlag(const TLoadingFlag&) = delete;
    TLoadingFlag& operator=(const TLoadingFlag&) = delete;

private:
    bool& fFlag;
};

} // namespace

TBaseSchedule::TBaseSchedule(const QString& appDir, const TScheduleControls& controls)
    : fAppDir(appDir), fCurrentYear(QDate::currentDate().year()), fCtrl(controls)
{
    BindMatchControls();
    BindParticipantControls();
    if (fCtrl.quizzerChurchCombo)
        fCtrl.quizzerChurchCombo->clear();
    FillPlayersCombo(-1, QString());
    fMatchRound = 1;
    fMatchRoom = 1;
    if (fCtrl.matchTimesPanel)
        fCtrl.matchTimesPanel->hide();
    Enable(fCtrl.matchTimesBTN, true);
    ClearSchedule();
}

TBaseSchedule::~TBaseSchedule() = default;

void TBaseSchedule::ClearModel()
{
    fMatches.ClearScheduleMatches();
    fMatches.SetRounds(1);
    fMatches.SetRooms(1);
    fCurrentChurchID = 0;
    fChurches.Clear();
    fCurrentTeamID = 0;
    fTeams.Clear();
    fDivisions.Clear(); // a cleared division is the default one: see TTourneyDivision
    fCurrentQuizzerID = 0;
    fQuizzers.Clear(fCurrentYear);
}

void TBaseSchedule::ClearEditor()
{
    SetValue(fCtrl.roomsSpin, 1);
    SetValue(fCtrl.roundsSpin, 1);
    SetNumberOfRoomTabs(1);
    Empty(fCtrl.assignTeamsListBox);
    Empty(fCtrl.churchNameEdit);
    Empty(fCtrl.churchList);
    for (QWidget* button : {fCtrl.churchNewBtn, fCtrl.churchUpdateBtn, fCtrl.churchDeleteBtn})
        Enable(button, false);
    Empty(fCtrl.teamNameEdit);
    Empty(fCtrl.teamAbbreviationEdit);
    Empty(fCtrl.teamList);
    for (QWidget* button : {fCtrl.teamNewBtn, fCtrl.teamUpdateBtn, fCtrl.teamDeleteBtn})
        Enable(button, false);
    Empty(fCtrl.quizzerList);
    Empty(fCtrl.quizzersOnTeamList);
    for (QWidget* button : {fCtrl.quizzerNewBtn, fCtrl.quizzerUpdateBtn, fCtrl.quizzerDeleteBtn})
        Enable(button, false);
    if (fCtrl.quizzerListOnlyShowNonPlacedQuizzers)
        fCtrl.quizzerListOnlyShowNonPlacedQuizzers->setChecked(false);
    ClearMatchTimesGrid();
}

void TBaseSchedule::ClearSchedule()
{
    ClearModel();
    fScheduleName.clear();
    SetDirtyBit(false);
    fMatchRound = 1;
    fMatchRoom = 1;
    ClearEditor();
}

void TBaseSchedule::CheckName(const QString& name) const
{
    if (!IsSafeFileName(name))
        throw EPelloraError(UnsafeFileNameMessage(name));
}

void TBaseSchedule::Load(const QString& name)
{
    if (!IsSafeFileName(name)) {
        TDialogs::ShowMessage(UnsafeFileNameMessage(name));
        return;
    }
    if (!QFile::exists(TScheduleFile::FileName(fAppDir, name)))
        return;
    TLoadingFlag loading(fLoading);
    if (fCtrl.scheduleXMLCombo) {
        const QSignalBlocker quiet(fCtrl.scheduleXMLCombo); // the change is run once, below
        fCtrl.scheduleXMLCombo->setCurrentIndex(fCtrl.scheduleXMLCombo->findText(name));
        fCtrl.scheduleXMLCombo->setCurrentText(name);
    }
    XMLComboOnChange();
}

void TBaseSchedule::XMLComboOnChange()
{
    QComboBox* combo = fCtrl.scheduleXMLCombo;
    if (!combo || combo->currentText().isEmpty()) {
        SetDirtyBit(fDirtyBit); // without a name neither Save nor Export
        return;
    }
    const QString name = combo->currentText();
    const bool listed = combo->currentIndex() >= 0 && combo->itemText(combo->currentIndex()) == name;
    if (!listed)
        SetDirtyBit(true); // a name being typed: nothing is read
    else
        LoadListedSchedule(name);
    UpdateListHeaders();
    AfterScheduleListChange(listed, name);
    ShowRoundsForRoom();
}

void TBaseSchedule::LoadListedSchedule(const QString& name)
{
    CheckName(name);
    const QString fileName = TScheduleFile::FileName(fAppDir, name);
    if (!QFile::exists(fileName))
        throw EPelloraError(QStringLiteral("Can't open ") + TScheduleFile::RelativeName(name));
    const TScheduleFileContent content = TScheduleFile::Read(fileName, fCurrentYear);
    BeforeListedScheduleLoads(name);
    ClearSchedule();
    ReadIntoModel(content, fCtrl.matchTimesGrid);
    fScheduleName = name;
    FillOutMatchTimesGrid();
    {
        // The file's rounds are taken as they stand: a load never asks, and a spin shorter than
        // the table must not cut the rounds back.
        const QSignalBlocker quiet(fCtrl.roundsSpin);
        SetValue(fCtrl.roundsSpin, fMatches.GetRounds());
    }
    SetValue(fCtrl.roomsSpin, std::max(fMatches.GetRooms(), qint32(1)));
    SetValue(fCtrl.teamsPerMatchSpin, fMatches.GetMaxTeamsPerMatch());
    FillParticipantLists();
    ShowLoadedParticipants();
    SetupBracketsFromLoadedSchedule();
    SetDirtyBit(false);
}

void TBaseSchedule::FillParticipantLists()
{
    if (fCtrl.churchList)
        for (int i = 1; i <= fChurches.GetTotal(); ++i)
            fCtrl.churchList->addItem(fChurches.GetChurch(i).fName);
    if (fCtrl.teamList)
        for (int i = 1; i <= fTeams.GetTotal(); ++i)
            fCtrl.teamList->addItem(fTeams.GetTeam(i).fName);
    if (fCtrl.quizzerList)
        for (int i = 1; i <= fQuizzers.GetTotal(); ++i) {
            const TTourneyQuizzer& quizzer = fQuizzers.GetQuizzer(i);
            auto* item = new QListWidgetItem(TTourneyQuizzers::NameOf(quizzer));
            item->setData(Qt::UserRole, quizzer.fID); // the participants page finds its record by it
            fCtrl.quizzerList->addItem(item);
        }
}

void TBaseSchedule::SaveToXML(const QString& name, const QTableWidget* grid)
{
    CheckName(name);
    const TRoundTimes times = RoundTimesOfGrid(grid);
    const TScheduleFileSource source{fChurches,
                                     fTeams,
                                     fCtrlBracketsTotalSpin ? &fDivisions : nullptr,
                                     fCtrlBracketsTotalSpin ? fCtrlBracketsTotalSpin->value() : 0,
                                     fCtrlBracketsRoomsSpin ? fCtrlBracketsRoomsSpin->value() : 0,
                                     fQuizzers,
                                     fMatches,
                                     times};
    QDir(fAppDir).mkpath(QStringLiteral("Schedules"));
    if (!TScheduleFile::Write(TScheduleFile::FileName(fAppDir, name), source))
        throw EPelloraError(QStringLiteral("Can't save ") + TScheduleFile::RelativeName(name));
    fScheduleName = name;
}

void TBaseSchedule::LoadFromXML(const QString& name, QTableWidget* grid)
{
    CheckName(name);
    const QString fileName = TScheduleFile::FileName(fAppDir, name);
    if (!QFile::exists(fileName))
        throw EPelloraError(QStringLiteral("Can't open ") + TScheduleFile::RelativeName(name));
    const TScheduleFileContent content = TScheduleFile::Read(fileName, fCurrentYear);
    ClearModel();
    if (grid == fCtrl.matchTimesGrid)
        ClearMatchTimesGrid();
    else if (grid)
        for (int round = 1; round <= MAX_TIMED_ROUNDS; ++round)
            SetGridRoundTime(grid, round, TRoundTime());
    ReadIntoModel(content, grid);
    fScheduleName = name;
}

void TBaseSchedule::ReadIntoModel(const TScheduleFileContent& content, QTableWidget* grid)
{
    for (const TTourneyChurch& church : content.fChurches) {
        fChurches.Add() = church;
        fCurrentChurchID = std::max(fCurrentChurchID, church.fID);
    }
    for (const TTourneyTeam& team : content.fTeams) {
        fTeams.Add() = team;
        fCurrentTeamID = std::max(fCurrentTeamID, team.fID);
    }
    ReadDivisions(content);
    for (const TTourneyQuizzer& quizzer : content.fQuizzers) {
        fQuizzers.Add() = quizzer;
        fCurrentQuizzerID = std::max(fCurrentQuizzerID, quizzer.fID);
    }
    ReadRounds(content, grid);
}

void TBaseSchedule::ReadDivisions(const TScheduleFileContent& content)
{
    fDivisions.SetTotal(0);
    if (!content.fHasDivisions)
        return;
    for (const TTourneyDivision& division : content.fDivisions.fDivisions)
        fDivisions.Add() = division;
    SetupBracketsGUI();
    SetValue(fCtrlBracketsTotalSpin, content.fDivisions.fTotal);
    SetValue(fCtrlBracketsRoomsSpin, content.fDivisions.fRooms);
}

void TBaseSchedule::ReadRounds(const TScheduleFileContent& content, QTableWidget* grid)
{
    fMatches.ClearScheduleMatches();
    qint32 rooms = 0;
    int round = 0;
    for (const TScheduleFileRound& fileRound : content.fRounds) {
        ++round;
        if (grid && round <= MAX_TIMED_ROUNDS)
            SetGridRoundTime(grid, round, fileRound.fTime);
        for (const TScheduleFileMatch& match : fileRound.fMatches) {
            rooms = std::max(rooms, match.fRoom);
            TScheduleMatch& cell = fMatches.GetMatch(round, match.fRoom);
            cell.teamID = match.fTeamID;
            cell.teams = match.fTeams;
        }
    }
    fMatches.SetRounds(std::max(round, 1)); // a file without rounds gives one round
    fMatches.SetRooms(rooms);               // none read: 0, and the editor shows at least one
}

void TBaseSchedule::LoadResults(const QString& name, bool fullPath)
{
    if (!fullPath)
        CheckName(name);
    TResultsReader::Read(fullPath ? name : fAppDir + TResultsReader::RelativeName(name), fMatches);
}

// The buttons follow the name as well as the flag, so they are set again on every call: a name
// typed after the old one was cleared must offer Save although the flag stayed set. Export
// copies the saved file, so it is offered only for a named schedule without unsaved changes.
void TBaseSchedule::SetDirtyBit(bool value)
{
    fDirtyBit = value;
    const bool named = fCtrl.scheduleXMLCombo && !fCtrl.scheduleXMLCombo->currentText().isEmpty();
    Enable(fCtrl.scheduleXMLSaveBtn, value && named);
    Enable(fCtrl.scheduleXMLExportBtn, !value && named);
}

void TBaseSchedule::FillPlayersCombo(int index, const QString& name)
{
    QComboBox* combo = fCtrl.scheduleXMLCombo;
    if (combo) {
        const QSignalBlocker quiet(combo); // filling the list loads nothing
        combo->clear();
        const QDir folder(fAppDir + QStringLiteral("Schedules"));
        for (const QString& entry : folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (entry.contains(kScheduleSuffix))
                combo->addItem(entry.left(entry.indexOf(kScheduleSuffix)));
        int selected = name.isEmpty() ? index : combo->findText(name);
        if (selected < 0 || selected >= combo->count())
            selected = combo->count() > 0 ? 0 : -1;
        combo->setCurrentIndex(selected);
        Enable(fCtrl.scheduleXMLDeleteBtn, selected >= 0);
    }
    SetDirtyBit(false);
}

void TBaseSchedule::SetNumberOfRoomTabs(int n)
{
    QTabBar* tabs = fCtrl.roomTabSet;
    if (!tabs)
        return;
    while (tabs->count() < n)
        tabs->addTab(QStringLiteral("Room ") + QString::number(tabs->count() + 1));
    while (tabs->count() > std::max(n, 0))
        tabs->removeTab(tabs->count() - 1);
}

void TBaseSchedule::ClearMatchTimesGrid()
{
    QTableWidget* grid = fCtrl.matchTimesGrid;
    if (!grid)
        return;
    grid->clearContents();
    if (grid->rowCount() > 0 && grid->columnCount() > 0)
        grid->setCurrentCell(0, 0);
    SetCellText(grid, 0, MATCHTIMES_COLUMN_RND, QStringLiteral("#"));
    SetCellText(grid, 0, MATCHTIMES_COLUMN_DATE, QStringLiteral("DATE"));
    SetCellText(grid, 0, MATCHTIMES_COLUMN_TIME, QStringLiteral("TIME"));
    for (int row = 1; row < MATCHTIMES_ROWS; ++row)
        SetCellText(grid, row, MATCHTIMES_COLUMN_RND, QString::number(row));
}

TRoundTimes TBaseSchedule::RoundTimesOfGrid(const QTableWidget* grid)
{
    TRoundTimes times;
    if (!grid)
        return times;
    const int rows = std::min(grid->rowCount() - 1, MAX_TIMED_ROUNDS);
    for (int round = 1; round <= rows; ++round)
        times[round] = {CellText(grid, round, MATCHTIMES_COLUMN_DATE), CellText(grid, round, MATCHTIMES_COLUMN_TIME)};
    return times;
}

void TBaseSchedule::SetGridRoundTime(QTableWidget* grid, int round, const TRoundTime& time)
{
    if (!grid || round < 1 || round > MAX_TIMED_ROUNDS)
        return;
    SetCellText(grid, round, MATCHTIMES_COLUMN_DATE, time.fDate);
    SetCellText(grid, round, MATCHTIMES_COLUMN_TIME, time.fTime);
}
