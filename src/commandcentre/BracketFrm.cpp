#include "commandcentre/BracketFrm.h"
#include "platform/FormParts.h"
#include "tournament/TourneyDivisions.h"
#include "tournament/TourneyTeams.h"
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int MAX_SHARE_CHECKS_KEPT = 9;

QListWidget* NewTeamList(const char* name, int tag)
{
    auto* list = Named(new QListWidget, name);
    list->setProperty("tag", tag);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::CopyAction);
    return list;
}

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

int IndexOfText(const QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return i;
    return -1;
}

// The frame's page sits in a tab widget: its caption there is the tab's text.
void SetPageCaption(QWidget* page, const QString& caption)
{
    if (!page)
        return;
    page->setWindowTitle(caption);
    for (QWidget* parent = page->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            const int index = tabs->indexOf(page);
            if (index >= 0)
                tabs->setTabText(index, caption);
            return;
        }
}

void ShowLines(QPlainTextEdit* memo, const QStringList& lines)
{
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace

TBracketFrm::TBracketFrm(int tag, QWidget* parent)
    : QFrame(parent), fTag(tag), fQuizSchedule(std::make_unique<TQuizSchedule>())
{
    setObjectName(QStringLiteral("TBracketFrm%1").arg(tag));
    CreateControls();
    ConnectControls();
    SetToDefaults();
}

TBracketFrm::~TBracketFrm() = default;

// ---------------------------------------------------------------------------------------------
// Controls

void TBracketFrm::CreateControls()
{
    auto* settings = new QVBoxLayout;
    settings->addWidget(CreateGeneralInfo());
    settings->addWidget(CreateMatchStructure());
    settings->addWidget(CreateRoomUse());
    settings->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(settings);
    top->addWidget(CreateTeamLists(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(CreateMemos(), 1);
}

QWidget* TBracketFrm::CreateGeneralInfo()
{
    auto* box = Named(new QGroupBox(tr("General Info")), "ui_GeneralInfoGroup");
    ui_GeneralInfoBracketNameEdit = Named(new QLineEdit, "ui_GeneralInfoBracketNameEdit");
    auto* teamsInMatch = Named(new QGroupBox(tr("Teams in match")), "ui_GeneralInfoTeamsInMatchGroup");
    ui_GeneralInfoTwoTeamMatchesRB = Named(new QRadioButton(tr("2")), "ui_GeneralInfoTwoTeamMatchesRB");
    ui_GeneralInfoThreeTeamMatchesRB = Named(new QRadioButton(tr("3")), "ui_GeneralInfoThreeTeamMatchesRB");
    ui_GeneralInfoFourTeamMatchesRB = Named(new QRadioButton(tr("4")), "ui_GeneralInfoFourTeamMatchesRB");
    auto* radios = new QHBoxLayout(teamsInMatch);
    radios->addWidget(ui_GeneralInfoTwoTeamMatchesRB);
    radios->addWidget(ui_GeneralInfoThreeTeamMatchesRB);
    radios->addWidget(ui_GeneralInfoFourTeamMatchesRB);

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(tr("Name of Division")));
    layout->addWidget(ui_GeneralInfoBracketNameEdit);
    layout->addWidget(teamsInMatch);
    return box;
}

QWidget* TBracketFrm::CreateMatchStructure()
{
    auto* box = Named(new QGroupBox(tr("Match Structure")), "ui_MatchStructureGroup");
    ui_MatchStructurePerfectRoundRobinRB =
        Named(new QRadioButton(tr("Perfect round-robin")), "ui_MatchStructurePerfectRoundRobinRB");
    ui_MatchStructureFixedMatchesRB =
        Named(new QRadioButton(tr("Fixed # of matches per team")), "ui_MatchStructureFixedMatchesRB");
    ui_MatchStructureFixedMatchesSpin = Named(new QSpinBox, "ui_MatchStructureFixedMatchesSpin");
    ui_MatchStructureFixedMatchesSpin->setRange(2, 99);

    auto* fixed = new QHBoxLayout;
    fixed->addWidget(ui_MatchStructureFixedMatchesRB);
    fixed->addWidget(ui_MatchStructureFixedMatchesSpin);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(ui_MatchStructurePerfectRoundRobinRB);
    layout->addLayout(fixed);
    return box;
}

QWidget* TBracketFrm::CreateRoomUse()
{
    auto* box = Named(new QGroupBox(tr("Room Use")), "ui_RoomUseGroup");
    useAllRooms = Named(new QRadioButton(tr("Use all available rooms")), "useAllRooms");
    shareSubsetOfRooms = Named(new QRadioButton(tr("Share")), "shareSubsetOfRooms");
    shareSubsetOfRoomsSpin = Named(new QSpinBox, "shareSubsetOfRoomsSpin");
    shareSubsetOfRoomsSpin->setRange(1, 99);
    shareSubsetOfRoomsLabel = Named(new QLabel(tr("rooms with . . .")), "shareSubsetOfRoomsLabel");
    shareSubsetOfRoomsList = Named(new QListWidget, "shareSubsetOfRoomsList");
    shareSubsetOfRoomsList->setSelectionMode(QAbstractItemView::NoSelection);
    shareSubsetOfRoomsList->setMaximumHeight(120);

    auto* share = new QHBoxLayout;
    share->addWidget(shareSubsetOfRooms);
    share->addWidget(shareSubsetOfRoomsSpin);
    share->addWidget(shareSubsetOfRoomsLabel);
    share->addStretch();
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(useAllRooms);
    layout->addLayout(share);
    layout->addWidget(shareSubsetOfRoomsList);
    return box;
}

QWidget* TBracketFrm::CreateTeamLists()
{
    teamsListBox = NewTeamList("teamsListBox", TEAMS_LIST_TAG);
    teamsListBoxCaption = Named(new QLabel, "teamsListBoxCaption");
    ui_UnplacedTeamsListBox = NewTeamList("ui_UnplacedTeamsListBox", UNPLACED_LIST_TAG);
    ui_UnplacedTeamsListBoxCaption = Named(new QLabel, "ui_UnplacedTeamsListBoxCaption");
    for (QListWidget* list : {teamsListBox, ui_UnplacedTeamsListBox}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    auto* lists = new QWidget;
    auto* layout = new QGridLayout(lists);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(teamsListBoxCaption, 0, 0);
    layout->addWidget(ui_UnplacedTeamsListBoxCaption, 0, 1);
    layout->addWidget(teamsListBox, 1, 0);
    layout->addWidget(ui_UnplacedTeamsListBox, 1, 1);
    return lists;
}

QWidget* TBracketFrm::CreateMemos()
{
    ui_ResultsPager = Named(new QTabWidget, "ui_ResultsPager");
    ui_ResultsDivisionMatchesMemo = FixedPitchMemo("ui_ResultsDivisionMatchesMemo");
    ui_ResultsDivisionAnalysisMemo = FixedPitchMemo("ui_ResultsDivisionAnalysisMemo");
    ui_ResultsCompleteMatchesMemo = FixedPitchMemo("ui_ResultsCompleteMatchesMemo");
    ui_ResultsCompleteAnalysisMemo = FixedPitchMemo("ui_ResultsCompleteAnalysisMemo");
    ui_ResultsPager->addTab(ui_ResultsDivisionMatchesMemo, tr("DIV - Matches"));
    ui_ResultsPager->addTab(ui_ResultsDivisionAnalysisMemo, tr("DIV - Analysis"));
    ui_ResultsPager->addTab(ui_ResultsCompleteMatchesMemo, tr("COMPLETE - Matches"));
    ui_ResultsPager->addTab(ui_ResultsCompleteAnalysisMemo, tr("COMPLETE - Analysis"));
    return ui_ResultsPager;
}

// Radio buttons report on `clicked`, which only the operator raises; the enabled states follow
// `toggled`, so that they also match the radios when the program sets them.
void TBracketFrm::ConnectControls()
{
    connect(ui_GeneralInfoBracketNameEdit, &QLineEdit::textChanged, this, [this] { NameEditChanged(); });
    for (QRadioButton* radio :
         {ui_GeneralInfoTwoTeamMatchesRB, ui_GeneralInfoThreeTeamMatchesRB, ui_GeneralInfoFourTeamMatchesRB,
          ui_MatchStructurePerfectRoundRobinRB, ui_MatchStructureFixedMatchesRB})
        connect(radio, &QRadioButton::clicked, this, [this] { NotifyBracketChanged(); });
    connect(ui_MatchStructureFixedMatchesSpin, &QSpinBox::valueChanged, this, [this] { NotifyBracketChanged(); });
    connect(ui_MatchStructureFixedMatchesRB, &QRadioButton::toggled, ui_MatchStructureFixedMatchesSpin,
            &QSpinBox::setEnabled);

    connect(useAllRooms, &QRadioButton::clicked, this, [this] { UseAllRoomsClicked(); });
    connect(shareSubsetOfRooms, &QRadioButton::clicked, this, [this] { ShareClicked(); });
    connect(shareSubsetOfRooms, &QRadioButton::toggled, this,
            [this](bool share) { EnableSharedRoomsSelection(share && shareSubsetOfRooms->isEnabledTo(this)); });
    connect(shareSubsetOfRoomsSpin, &QSpinBox::valueChanged, this, [this] { SharingChanged(); });
    // Check marks set by the program are set with the list's signals blocked, so this is the
    // operator's click only.
    connect(shareSubsetOfRoomsList, &QListWidget::itemChanged, this, [this] { SharingChanged(); });
}

// ---------------------------------------------------------------------------------------------
// Set-up and the division model

void TBracketFrm::Initialize(QWidget* owner, QObject* msgHandler)
{
    fNotifyObservers = true;
    owningPage = owner;
    fMessageHandler = msgHandler;
    fQuizSchedule = std::make_unique<TQuizSchedule>();
    SetToDefaults();
}

void TBracketFrm::SetToDefaults()
{
    const bool notify = fNotifyObservers;
    fNotifyObservers = false;
    ui_GeneralInfoBracketNameEdit->setText(QStringLiteral("DIVISION %1").arg(fTag));
    SetTeamsPerMatch(2);
    SetStructure(true);
    ui_MatchStructureFixedMatchesSpin->setValue(99);
    SetUseAllRooms(true);
    EnableRoomSharing(fTag >= 2);
    shareSubsetOfRoomsList->clear();
    shareSubsetOfRoomsSpin->setValue(1);
    ClearTeamLists();
    ClearMemos();
    ClearTeamTables();
    fNotifyObservers = notify;
}

void TBracketFrm::SetInfo(const TTourneyDivisions& divisions)
{
    const bool notify = fNotifyObservers;
    fNotifyObservers = false;
    const TTourneyDivision& division = divisions.GetDivision(fTag);
    ui_GeneralInfoBracketNameEdit->setText(division.fName);
    if (division.fTeamsInMatch >= 2 && division.fTeamsInMatch <= 4)
        SetTeamsPerMatch(division.fTeamsInMatch);
    SetStructure(division.fPerfectRoundRobins);
    ui_MatchStructureFixedMatchesSpin->setValue(division.fFixedMatches);
    SetUseAllRooms(division.fUseAllRooms);
    EnableRoomSharing(divisions.GetTotal() > 1);
    shareSubsetOfRoomsSpin->setValue(division.fShareRooms);

    QStringList names;
    for (int other = 1; other <= divisions.GetTotal(); ++other)
        if (other != fTag)
            names << divisions.GetDivision(other).fName;
    RebuildShareList(names);
    for (int entry = 1; entry <= division.GetTotalSharing(); ++entry) {
        const int position = SharePositionOf(division.GetDivisionToShare(entry));
        if (position >= 1)
            SetShareCheck(position, true);
    }
    ClearMemos();
    fNotifyObservers = notify;
}

void TBracketFrm::GetInfo(TTourneyDivision& myDiv) const
{
    myDiv.fName = GetName();
    myDiv.fTeamsInMatch = teamsPerMatch();
    myDiv.fPerfectRoundRobins = ui_MatchStructurePerfectRoundRobinRB->isChecked();
    myDiv.fFixedMatches = ui_MatchStructureFixedMatchesSpin->value();
    myDiv.fUseAllRooms = useAllRooms->isChecked();
    myDiv.fShareRooms = shareSubsetOfRoomsSpin->value();
    myDiv.ClearDivisionsToShare();
    int entry = 0;
    for (int position = 1; position <= ShareListCount(); ++position)
        if (ShareChecked(position))
            myDiv.SetDivisionToShare(++entry, position < fTag ? position : position + 1);
}

QString TBracketFrm::GetName() const
{
    return ui_GeneralInfoBracketNameEdit->text();
}

void TBracketFrm::SetTeamsPerMatch(qint32 teams)
{
    QRadioButton* radio = teams == 3   ? ui_GeneralInfoThreeTeamMatchesRB
                          : teams == 4 ? ui_GeneralInfoFourTeamMatchesRB
                                       : ui_GeneralInfoTwoTeamMatchesRB;
    radio->setChecked(true);
}

void TBracketFrm::SetStructure(bool perfect)
{
    (perfect ? ui_MatchStructurePerfectRoundRobinRB : ui_MatchStructureFixedMatchesRB)->setChecked(true);
    ui_MatchStructureFixedMatchesSpin->setEnabled(!perfect);
}

void TBracketFrm::SetUseAllRooms(bool useAll)
{
    (useAll ? useAllRooms : shareSubsetOfRooms)->setChecked(true);
    EnableSharedRoomsSelection(!useAll && shareSubsetOfRooms->isEnabledTo(this));
}

int TBracketFrm::totalTeams() const
{
    return teamsListBox->count();
}

qint32 TBracketFrm::teamsPerMatch() const
{
    if (ui_GeneralInfoThreeTeamMatchesRB->isChecked())
        return 3;
    if (ui_GeneralInfoFourTeamMatchesRB->isChecked())
        return 4;
    return 2;
}

bool TBracketFrm::FixedMatchesSelected() const
{
    return ui_MatchStructureFixedMatchesRB->isChecked();
}

qint32 TBracketFrm::FixedMatches() const
{
    return ui_MatchStructureFixedMatchesSpin->value();
}

// ---------------------------------------------------------------------------------------------
// Team identities of one generation

void TBracketFrm::ClearTeamTables()
{
    fTeamID.fill(0);
    fTeamAbbreviation.fill(QString());
}

qint32 TBracketFrm::GetTeamID(int index) const
{
    return index >= 1 && index <= TEAM_ENTRIES ? fTeamID[std::size_t(index)] : -1;
}

void TBracketFrm::SetTeamID(int index, qint32 teamID)
{
    if (index >= 1 && index <= TEAM_ENTRIES)
        fTeamID[std::size_t(index)] = teamID;
}

QString TBracketFrm::GetTeamAbbreviation(int index) const
{
    return index >= 1 && index <= TEAM_ENTRIES ? fTeamAbbreviation[std::size_t(index)] : QString();
}

void TBracketFrm::SetTeamAbbreviation(int index, const QString& teamAbbreviation)
{
    if (index >= 1 && index <= TEAM_ENTRIES)
        fTeamAbbreviation[std::size_t(index)] = teamAbbreviation;
}

// ---------------------------------------------------------------------------------------------
// Team lists

void TBracketFrm::AddTeam(const QString& team)
{
    ui_UnplacedTeamsListBox->addItem(team);
    UpdateAvailableTeamsCount();
}

void TBracketFrm::UpdateTeam(const QString& oldName, const QString& newName)
{
    for (QListWidget* list : {ui_UnplacedTeamsListBox, teamsListBox}) {
        const int index = IndexOfText(list, oldName);
        if (index >= 0)
            list->item(index)->setText(newName);
    }
}

void TBracketFrm::DeleteTeam(const QString& team)
{
    for (QListWidget* list : {ui_UnplacedTeamsListBox, teamsListBox}) {
        const int index = IndexOfText(list, team);
        if (index >= 0)
            delete list->takeItem(index);
    }
    UpdateAvailableTeamsCount();
}

void TBracketFrm::ClearTeamLists()
{
    teamsListBox->clear();
    ui_UnplacedTeamsListBox->clear();
    UpdateTeamsInBracketCount();
    UpdateAvailableTeamsCount();
}

QStringList TBracketFrm::UnplacedTeams() const
{
    return Texts(ui_UnplacedTeamsListBox);
}

QStringList TBracketFrm::BracketTeams() const
{
    return Texts(teamsListBox);
}

void TBracketFrm::SetUnplacedTeams(const QStringList& teams)
{
    ui_UnplacedTeamsListBox->clear();
    ui_UnplacedTeamsListBox->addItems(teams);
    UpdateAvailableTeamsCount();
}

void TBracketFrm::AppendBracketTeam(const QString& team)
{
    teamsListBox->addItem(team);
}

void TBracketFrm::UpdateAvailableTeamsCount()
{
    const int count = ui_UnplacedTeamsListBox->count();
    ui_UnplacedTeamsListBoxCaption->setText(count > 0 ? QStringLiteral("Unassigned Teams (%1)").arg(count)
                                                      : QStringLiteral("Unassigned Teams"));
}

void TBracketFrm::UpdateTeamsInBracketCount()
{
    const int count = teamsListBox->count();
    teamsListBoxCaption->setText(count > 0 ? QStringLiteral("Teams in Division (%1)").arg(count)
                                           : QStringLiteral("Teams in Division"));
}

// Moves the selected teams, the last in the list first, so that they arrive in reverse order.
void TBracketFrm::MoveSelectedTeams(QListWidget* from, QListWidget* to, qint32 division)
{
    for (int i = from->count() - 1; i >= 0; --i) {
        if (!from->item(i)->isSelected())
            continue;
        const QString team = from->item(i)->text();
        to->addItem(team);
        delete from->takeItem(i);
        if (fTournamentTeams)
            fTournamentTeams->SetDivisionFromName(division, team);
    }
    UpdateTeamsInBracketCount();
    UpdateAvailableTeamsCount();
}

bool TBracketFrm::teamsListBoxDragOver(const QObject* source) const
{
    return source == ui_UnplacedTeamsListBox && source->property("tag").toInt() == UNPLACED_LIST_TAG;
}

void TBracketFrm::teamsListBoxDragDrop(const QObject* source)
{
    if (!teamsListBoxDragOver(source))
        return;
    MoveSelectedTeams(ui_UnplacedTeamsListBox, teamsListBox, fTag);
    SendCountChanged();
    NotifyBracketChanged();
}

bool TBracketFrm::ui_UnplacedTeamsListBoxDragOver(const QObject* source) const
{
    return source == teamsListBox && source->property("tag").toInt() == TEAMS_LIST_TAG;
}

void TBracketFrm::ui_UnplacedTeamsListBoxDragDrop(const QObject* source)
{
    if (!ui_UnplacedTeamsListBoxDragOver(source))
        return;
    MoveSelectedTeams(teamsListBox, ui_UnplacedTeamsListBox, -1);
    SendCountChanged();
    NotifyBracketChanged();
}

// A drop of teams always tells the window, also while notifications are off: the other pages'
// unplaced lists must follow it.
void TBracketFrm::SendCountChanged()
{
    if (fMessageHandler)
        emit BracketCountChange(fTag);
}

bool TBracketFrm::DragEvent(QListWidget* list, QEvent* event)
{
    auto* drag = static_cast<QDropEvent*>(event);
    const bool toTeams = list == teamsListBox;
    const bool accepted =
        toTeams ? teamsListBoxDragOver(drag->source()) : ui_UnplacedTeamsListBoxDragOver(drag->source());
    if (!accepted) {
        drag->ignore();
        return true;
    }
    // The teams are moved here; a copy action keeps the source list from removing them again.
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (event->type() == QEvent::Drop) {
        if (toTeams)
            teamsListBoxDragDrop(drag->source());
        else
            ui_UnplacedTeamsListBoxDragDrop(drag->source());
    }
    return true;
}

bool TBracketFrm::eventFilter(QObject* watched, QEvent* event)
{
    for (QListWidget* list : {teamsListBox, ui_UnplacedTeamsListBox}) {
        if (watched == list->viewport() &&
            (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop))
            return DragEvent(list, event);
        if (watched == list && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier)) {
                list->selectAll();
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Room sharing

void TBracketFrm::ClearMemos()
{
    for (QPlainTextEdit* memo : {ui_ResultsDivisionMatchesMemo, ui_ResultsDivisionAnalysisMemo,
                                 ui_ResultsCompleteMatchesMemo, ui_ResultsCompleteAnalysisMemo})
        memo->clear();
}

void TBracketFrm::EnableRoomSharing(bool on)
{
    shareSubsetOfRooms->setEnabled(on);
    shareSubsetOfRoomsLabel->setEnabled(on);
    EnableSharedRoomsSelection(on && shareSubsetOfRooms->isChecked());
}

void TBracketFrm::EnableSharedRoomsSelection(bool on)
{
    shareSubsetOfRoomsSpin->setEnabled(on);
    shareSubsetOfRoomsList->setEnabled(on);
}

int TBracketFrm::ShareListCount() const
{
    return shareSubsetOfRoomsList->count();
}

bool TBracketFrm::ShareChecked(int position) const
{
    const QListWidgetItem* item = shareSubsetOfRoomsList->item(position - 1);
    return item && item->checkState() == Qt::Checked;
}

void TBracketFrm::SetShareCheck(int position, bool checked)
{
    QListWidgetItem* item = shareSubsetOfRoomsList->item(position - 1);
    if (!item)
        return;
    const QSignalBlocker quiet(shareSubsetOfRoomsList);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TBracketFrm::AddShareEntry(const QString& divisionName)
{
    auto* item = new QListWidgetItem(divisionName);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    const QSignalBlocker quiet(shareSubsetOfRoomsList);
    shareSubsetOfRoomsList->addItem(item);
}

void TBracketFrm::RebuildShareList(const QStringList& names)
{
    shareSubsetOfRoomsList->clear();
    for (const QString& name : names)
        AddShareEntry(name);
}

void TBracketFrm::UncheckLastShareEntry()
{
    SetShareCheck(ShareListCount(), false);
}

void TBracketFrm::DeleteLastShareEntry()
{
    if (ShareListCount() > 0)
        delete shareSubsetOfRoomsList->takeItem(ShareListCount() - 1);
}

// The list skips this division: the entries of the divisions below it come first, at their own
// numbers, and those above it sit one place lower.
int TBracketFrm::SharePositionOf(int division) const
{
    if (division < 1 || division == fTag)
        return -1;
    return division < fTag ? division : division - 1;
}

bool TBracketFrm::IsRoomSharedWithBracket(int bracketToTest) const
{
    if (ShareListCount() == 0)
        return false;
    const int position = SharePositionOf(bracketToTest);
    return position >= 1 && ShareChecked(position);
}

bool TBracketFrm::SharesSubsetOfRooms() const
{
    return shareSubsetOfRooms->isChecked();
}

bool TBracketFrm::SharingOK() const
{
    if (useAllRooms->isChecked())
        return true;
    for (int position = 1; position <= ShareListCount(); ++position)
        if (ShareChecked(position))
            return true;
    return false;
}

QStringList TBracketFrm::CheckedShareNames() const
{
    QStringList names;
    for (int position = 1; position <= ShareListCount(); ++position)
        if (ShareChecked(position))
            names << shareSubsetOfRoomsList->item(position - 1)->text();
    return names;
}

qint32 TBracketFrm::GetSharedRooms() const
{
    return shareSubsetOfRoomsSpin->value();
}

void TBracketFrm::SetSharedRooms(qint32 rooms)
{
    shareSubsetOfRoomsSpin->setValue(rooms);
}

void TBracketFrm::SetSharedRoomsMaximum(qint32 rooms)
{
    shareSubsetOfRoomsSpin->setMaximum(std::max<qint32>(rooms, 1));
}

void TBracketFrm::UpdateRoomSharing(int totalBrackets, qint32 totalRooms, const QStringList& bracketNames)
{
    const bool notify = fNotifyObservers;
    fNotifyObservers = false;
    if (totalBrackets <= 1)
        SetUseAllRooms(true);
    EnableRoomSharing(totalBrackets > 1);
    SetSharedRooms(std::min(GetSharedRooms(), totalRooms));
    SetSharedRoomsMaximum(totalRooms);

    std::array<bool, MAX_SHARE_CHECKS_KEPT + 1> kept{};
    for (int position = 1; position <= MAX_SHARE_CHECKS_KEPT; ++position)
        kept[std::size_t(position)] = ShareChecked(position);
    QStringList names;
    for (int bracket = 1; bracket <= std::min<int>(totalBrackets, int(bracketNames.size())); ++bracket)
        if (bracket != fTag)
            names << bracketNames[bracket - 1];
    RebuildShareList(names);
    for (int position = 1; position <= std::min(MAX_SHARE_CHECKS_KEPT, ShareListCount()); ++position)
        SetShareCheck(position, kept[std::size_t(position)]);
    fNotifyObservers = notify;
}

void TBracketFrm::UpdateRoomSharingChecks(const QStringList& shares, bool shared)
{
    bool anyShared = false;
    for (int position = 1; position <= ShareListCount(); ++position) {
        const bool named = shares.contains(shareSubsetOfRoomsList->item(position - 1)->text());
        SetShareCheck(position, named && shared);
        anyShared = anyShared || (named && shared);
    }
    SetUseAllRooms(!anyShared);
}

// ---------------------------------------------------------------------------------------------
// Generation

void TBracketFrm::FillTeamsFromTournament(const TTourneyTeams& teams)
{
    for (int n = 1; n <= std::min(totalTeams(), TEAM_ENTRIES); ++n) {
        const QString name = teamsListBox->item(n - 1)->text();
        SetTeamID(n, teams.GetIDFromName(name));
        SetTeamAbbreviation(n, teams.GetAbbreviationFromName(name));
    }
}

bool TBracketFrm::CreatePerfectRoundRobin()
{
    TQuizSchedule& schedule = *fQuizSchedule;
    schedule.Initialize(teamsPerMatch(), totalTeams());
    const bool generated = schedule.GeneratePerfectRoundRobins();
    for (qint32 round = 1; round <= schedule.Rounds(); ++round)
        for (qint32 room = 1; room <= schedule.Rooms(); ++room) {
            TMatch match = schedule.GetMatch(round, room);
            for (int position = 1; position <= std::min(teamsPerMatch(), MAX_TEAMS_IN_MATCH); ++position) {
                const qint32 n = match.t[std::size_t(position)];
                if (n > 0) {
                    match.ta[std::size_t(position)] = GetTeamAbbreviation(n);
                    match.g[std::size_t(position)] = GetTeamID(n);
                }
            }
            schedule.SetMatch(round, room, match);
        }
    return generated;
}

void TBracketFrm::MultipleRoundRobins(qint32 mult)
{
    fQuizSchedule->MultipleRoundRobins(mult);
}

void TBracketFrm::RemoveExtraMatchesForMatchLimiting()
{
    if (FixedMatchesSelected())
        fQuizSchedule->EnforceMatchLimiting(FixedMatches());
}

// With abbreviations the matches are followed by a legend of the division's teams.
void TBracketFrm::ShowDivisionSchedule(bool useNameAbbreviation)
{
    QStringList lines;
    fQuizSchedule->DisplayMatches(lines, useNameAbbreviation);
    if (useNameAbbreviation) {
        lines << QString() << GetName();
        for (int n = 1; n <= totalTeams(); ++n)
            lines << GetTeamAbbreviation(n) + QStringLiteral(" - ") + teamsListBox->item(n - 1)->text();
    }
    ShowLines(ui_ResultsDivisionMatchesMemo, lines);
    QStringList analysis;
    fQuizSchedule->DisplayAnalysis(analysis);
    ShowLines(ui_ResultsDivisionAnalysisMemo, analysis);
}

void TBracketFrm::ShowCompleteSchedule(TQuizSchedule& complete, bool useNameAbbreviation)
{
    QStringList lines;
    complete.DisplayMatches(lines, useNameAbbreviation);
    ShowLines(ui_ResultsCompleteMatchesMemo, lines);
    QStringList analysis;
    complete.DisplayAnalysis(analysis);
    ShowLines(ui_ResultsCompleteAnalysisMemo, analysis);
}

// ---------------------------------------------------------------------------------------------
// Messages to the main window

void TBracketFrm::NotifyBracketChanged()
{
    if (CanNotify())
        emit BracketChange(fTag);
}

void TBracketFrm::NotifyBracketCountChanged()
{
    if (CanNotify())
        emit BracketCountChange(fTag);
    NotifyBracketChanged();
}

void TBracketFrm::NotifyRoomSharingChanged()
{
    if (CanNotify())
        emit RoomSharingChange(fTag);
    NotifyBracketChanged();
}

void TBracketFrm::NameEditChanged()
{
    if (!fNotifyObservers)
        return;
    SetPageCaption(owningPage, GetName());
    if (fMessageHandler)
        emit BracketNameChange(fTag);
    NotifyBracketChanged();
}

void TBracketFrm::UseAllRoomsClicked()
{
    EnableSharedRoomsSelection(false);
    for (int position = 1; position <= ShareListCount(); ++position)
        SetShareCheck(position, false);
    NotifyBracketChanged();
}

void TBracketFrm::ShareClicked()
{
    EnableSharedRoomsSelection(true);
    NotifyBracketChanged();
}

void TBracketFrm::SharingChanged()
{
    NotifyRoomSharingChanged();
}
