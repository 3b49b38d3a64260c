// The participants page: churches, teams and quizzers, quizzers put on teams by drag and drop,
// and the filters of the quizzer list.
#include "common/PelloraError.h"
#include "platform/Dialogs.h"
#include "seatbox/Sound.h"
#include "tournament/BaseSchedule.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

void Enable(QWidget* control, bool enabled)
{
    if (control)
        control->setEnabled(enabled);
}

void Inform(const QString& text)
{
    TDialogs::MessageDlg(text, mtInformation, mbOK);
}

void PlaySound(TScheduleSound kind)
{
    if (gSound)
        gSound->DoScheduleSound(kind);
}

QString Text(const QLineEdit* edit)
{
    return edit ? edit->text() : QString();
}

QString CurrentText(const QListWidget* list)
{
    const QListWidgetItem* item = list ? list->currentItem() : nullptr;
    return item ? item->text() : QString();
}

bool HasSelection(const QListWidget* list)
{
    return list && list->currentItem() && list->currentItem()->isSelected();
}

const int kIDRole = Qt::UserRole;

QListWidgetItem* AddEntry(QListWidget* list, const QString& text, qint32 id)
{
    auto* item = new QListWidgetItem(text);
    item->setData(kIDRole, id);
    list->addItem(item); // a sorted list puts it in its place
    return item;
}

// Adds an entry and makes it the list's only selected one.
void AddAndSelect(QListWidget* list, const QString& text, qint32 id)
{
    list->setCurrentItem(AddEntry(list, text, id), QItemSelectionModel::ClearAndSelect);
}

void SelectRow(QListWidget* list, int row)
{
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Marks a record being shown, so that the inputs' change handlers leave the flag alone.
class TShowing
{
public:
    explicit TShowing(bool& flag) : fFlag(flag), fWas(flag) { fFlag = true; }
    ~TShowing() { fFlag = fWas; }
    TShowing(const TShowing&) = delete;
    TShowing& operator=(const TShowing&) = delete;

private:
    bool& fFlag;
    bool fWas;
};

const char* const kInputKind = "pelloraParticipantInput";

} // namespace

void TBaseSchedule::BindParticipantControls()
{
    auto bindClick = [this](QPushButton* button, void (TBaseSchedule::*handler)()) {
        if (button)
            connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    auto bindEdit = [this](QLineEdit* edit, void (TBaseSchedule::*handler)(), int kind) {
        if (!edit)
            return;
        connect(edit, &QLineEdit::textChanged, this, [this, handler] { (this->*handler)(); });
        edit->setProperty(kInputKind, kind);
        edit->installEventFilter(this);
    };
    auto bindKeys = [this](QWidget* control, int kind) {
        if (!control)
            return;
        control->setProperty(kInputKind, kind);
        control->installEventFilter(this);
    };
    bindEdit(fCtrl.churchNameEdit, &TBaseSchedule::ChurchNameOnChange, dnChurch);
    bindClick(fCtrl.churchNewBtn, &TBaseSchedule::NewChurchClick);
    bindClick(fCtrl.churchUpdateBtn, &TBaseSchedule::UpdateChurchClick);
    bindClick(fCtrl.churchDeleteBtn, &TBaseSchedule::DeleteChurchClick);
    if (fCtrl.churchList)
        connect(fCtrl.churchList, &QListWidget::itemClicked, this, [this] { ChurchListOnClick(); });
    bindEdit(fCtrl.teamNameEdit, &TBaseSchedule::TeamNameOnChange, dnTeam);
    bindEdit(fCtrl.teamAbbreviationEdit, &TBaseSchedule::TeamNameOnChange, dnTeam);
    bindClick(fCtrl.teamNewBtn, &TBaseSchedule::NewTeamClick);
    bindClick(fCtrl.teamUpdateBtn, &TBaseSchedule::UpdateTeamClick);
    bindClick(fCtrl.teamDeleteBtn, &TBaseSchedule::DeleteTeamClick);
    if (fCtrl.teamList)
        connect(fCtrl.teamList, &QListWidget::itemClicked, this, [this] { TeamListOnClick(); });
    bindEdit(fCtrl.quizzerFirstName, &TBaseSchedule::QuizzerOnChange, dnQuizzer);
    bindEdit(fCtrl.quizzerLastName, &TBaseSchedule::QuizzerOnChange, dnQuizzer);
    for (QRadioButton* radio : {fCtrl.quizzerMaleRadio, fCtrl.quizzerFemaleRadio})
        if (radio) {
            connect(radio, &QRadioButton::clicked, this, [this] { QuizzerOnChange(); });
            bindKeys(radio, dnQuizzer);
        }
    if (fCtrl.quizzerChurchCombo) {
        connect(fCtrl.quizzerChurchCombo, &QComboBox::currentTextChanged, this, [this] { QuizzerChurchOnChange(); });
        bindKeys(fCtrl.quizzerChurchCombo, dnQuizzer);
    }
    bindClick(fCtrl.quizzerNewBtn, &TBaseSchedule::NewQuizzerClick);
    bindClick(fCtrl.quizzerUpdateBtn, &TBaseSchedule::UpdateQuizzerClick);
    bindClick(fCtrl.quizzerDeleteBtn, &TBaseSchedule::DeleteQuizzerClick);
    if (fCtrl.quizzerList)
        connect(fCtrl.quizzerList, &QListWidget::itemClicked, this, [this] { QuizzerListOnClick(); });
    if (fCtrl.quizzerListOnlyShowNonPlacedQuizzers)
        connect(fCtrl.quizzerListOnlyShowNonPlacedQuizzers, &QCheckBox::clicked, this,
                [this] { QuizzerListNonPlacedOnClick(); });
    if (fCtrl.quizzerListFilterOnChurch)
        connect(fCtrl.quizzerListFilterOnChurch, &QCheckBox::clicked, this,
                [this] { QuizzerListFilterOnChurchOnClick(); });
}

bool TBaseSchedule::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const QVariant kind = watched->property(kInputKind);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (kind.isValid() && IsEnter(key)) {
            switch (kind.toInt()) {
            case dnChurch: ChurchKeyDown(key); break;
            case dnTeam: TeamKeyDown(key); break;
            default: QuizzerKeyDown(key); break;
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- lookups ----

QString TBaseSchedule::StripAbbreviationAndCountFromName(const QString& entry)
{
    qsizetype cut = entry.indexOf(QLatin1Char('['));
    if (cut < 0)
        cut = entry.indexOf(QLatin1Char('('));
    return cut < 0 ? entry : entry.left(std::max<qsizetype>(cut - 1, 0));
}

int TBaseSchedule::GetIndexOfChurch(const QString& name) const
{
    for (int i = 1; i <= fChurches.GetTotal(); ++i)
        if (fChurches.GetChurch(i).fName == name)
            return i;
    return -1;
}

QString TBaseSchedule::GetChurchName(qint32 id) const
{
    return fChurches.GetNameFromID(id);
}

int TBaseSchedule::GetTeamNumFromID(const QString& name) const
{
    for (int i = 1; i <= fTeams.GetTotal(); ++i)
        if (fTeams.GetTeam(i).fName == name)
            return i;
    return -1;
}

int TBaseSchedule::GetIndexOfQuizzer(const QString& text) const
{
    for (int i = 1; i <= fQuizzers.GetTotal(); ++i)
        if (GetFormattedQuizzerName(i) == text)
            return i;
    return -1;
}

QString TBaseSchedule::GetFormattedQuizzerName(int slot) const
{
    return TTourneyQuizzers::NameOf(fQuizzers.GetQuizzer(slot));
}

int TBaseSchedule::ChurchSlotOfEntry(const QListWidgetItem* entry) const
{
    if (!entry)
        return -1;
    const QVariant id = entry->data(kIDRole);
    if (!id.isValid())
        return GetIndexOfChurch(StripAbbreviationAndCountFromName(entry->text()));
    for (int i = 1; i <= fChurches.GetTotal(); ++i)
        if (fChurches.GetChurch(i).fID == id.toInt())
            return i;
    return -1;
}

int TBaseSchedule::QuizzerSlotOfEntry(const QListWidgetItem* entry) const
{
    if (!entry)
        return -1;
    const QVariant id = entry->data(kIDRole);
    if (!id.isValid())
        return GetIndexOfQuizzer(entry->text());
    for (int i = 1; i <= fQuizzers.GetTotal(); ++i)
        if (fQuizzers.GetQuizzer(i).fID == id.toInt())
            return i;
    return -1;
}

// Generation and the division pages know teams by name, so two teams of one name would
// become one; the abbreviation stands for the team in the printed schedule.
bool TBaseSchedule::TeamIsUnique(const QString& name, const QString& abbreviation, int ownSlot) const
{
    for (int i = 1; i <= fTeams.GetTotal(); ++i)
        if (i != ownSlot && fTeams.GetTeam(i).fName == name) {
            Inform(QStringLiteral("Team \"%1\" already exists.").arg(name));
            return false;
        }
    for (int i = 1; i <= fTeams.GetTotal(); ++i)
        if (i != ownSlot && fTeams.GetTeam(i).fTeamAbbreviation == abbreviation) {
            Inform(QStringLiteral("Team abbreviation \"%1\" already exists.").arg(abbreviation));
            return false;
        }
    return true;
}

bool TBaseSchedule::QuizzerIsUnique(const QString& first, const QString& last, int ownSlot) const
{
    const QString listText = last + QStringLiteral(", ") + first;
    for (int i = 1; i <= fQuizzers.GetTotal(); ++i)
        if (i != ownSlot && GetFormattedQuizzerName(i) == listText) {
            Inform(QStringLiteral("Quizzer \"%1 %2\" already exists.").arg(first, last));
            return false;
        }
    return true;
}

int TBaseSchedule::TeamSlotOfEntry(const QListWidgetItem* entry) const
{
    if (!entry)
        return -1;
    const QVariant id = entry->data(kIDRole);
    return id.isValid() ? GetTeamNumFromID(qint32(id.toInt()))
                        : GetTeamNumFromID(StripAbbreviationAndCountFromName(entry->text()));
}

// The entries of a freshly read list are matched to the records in slot order.
void TBaseSchedule::TagEntries(QListWidget* list, bool teams)
{
    if (!list)
        return;
    const int total = teams ? fTeams.GetTotal() : fChurches.GetTotal();
    for (int i = 1; i <= total; ++i) {
        const QString name = teams ? fTeams.GetTeam(i).fName : fChurches.GetChurch(i).fName;
        const qint32 id = teams ? fTeams.GetTeam(i).fID : fChurches.GetChurch(i).fID;
        for (QListWidgetItem* item : list->findItems(name, Qt::MatchExactly))
            if (!item->data(kIDRole).isValid()) {
                item->setData(kIDRole, id);
                break;
            }
    }
}

TTourneyChurch& TBaseSchedule::GetSelectedChurch()
{
    const int slot = fCtrl.churchList ? ChurchSlotOfEntry(fCtrl.churchList->currentItem()) : -1;
    if (slot < 0)
        throw EPelloraError("Invalid \"Selected Church\" index.");
    return *fChurches.GetChurchPtr(slot);
}

TTourneyTeam& TBaseSchedule::GetSelectedTeam()
{
    const int slot = fCtrl.teamList ? TeamSlotOfEntry(fCtrl.teamList->currentItem()) : -1;
    if (slot < 0)
        throw EPelloraError("Invalid \"Selected Team\" index.");
    return *fTeams.GetTeamPtr(slot);
}

TTourneyQuizzer& TBaseSchedule::GetSelectedQuizzer()
{
    const int slot = fCtrl.quizzerList ? QuizzerSlotOfEntry(fCtrl.quizzerList->currentItem()) : -1;
    if (slot < 0)
        throw EPelloraError("Invalid \"Selected Quizzer\" index.");
    return *fQuizzers.GetQuizzerPtr(slot);
}

qint32 TBaseSchedule::TotalQuizzersOnTeam(qint32 teamID) const
{
    qint32 count = 0;
    for (int i = 1; i <= fQuizzers.GetTotal(); ++i)
        count += fQuizzers.GetQuizzer(i).fTeamID == teamID;
    return count;
}

bool TBaseSchedule::AnyQuizzersFromChurch(const QString& entry) const
{
    const int slot = GetIndexOfChurch(StripAbbreviationAndCountFromName(entry));
    if (slot < 0)
        return false;
    const qint32 id = fChurches.GetChurch(slot).fID;
    for (int i = 1; i <= fQuizzers.GetTotal(); ++i)
        if (fQuizzers.GetQuizzer(i).fChurchID == id)
            return true;
    return false;
}

void TBaseSchedule::SetDefaultKey(TDefaultNew kind)
{
    for (QPushButton* button : {fCtrl.churchNewBtn, fCtrl.teamNewBtn, fCtrl.quizzerNewBtn})
        if (button)
            button->setDefault(false);
    QPushButton* chosen = kind == dnChurch ? fCtrl.churchNewBtn
                          : kind == dnTeam ? fCtrl.teamNewBtn
                                           : fCtrl.quizzerNewBtn;
    if (chosen) {
        chosen->setEnabled(true);
        chosen->setDefault(true);
    }
}

void TBaseSchedule::UpdateListHeaders()
{
    auto caption = [](QGroupBox* box, const char* title, const QListWidget* list) {
        if (box)
            box->setTitle(QString::fromLatin1(title) + QStringLiteral(" (") +
                          QString::number(list ? list->count() : 0) + QStringLiteral(")"));
    };
    caption(fCtrl.churchesGroupBox, "Churches", fCtrl.churchList);
    caption(fCtrl.teamsGroupBox, "Teams", fCtrl.teamList);
    caption(fCtrl.quizzersGroupBox, "Quizzers", fCtrl.quizzerList);
}

// After a load: the first church, team and quizzer are selected and shown.
void TBaseSchedule::ShowLoadedParticipants()
{
    TagEntries(fCtrl.churchList, false);
    TagEntries(fCtrl.teamList, true);
    if (QListWidget* list = fCtrl.churchList) {
        if (list->count() == 0)
            ShowSelectedChurch(QString());
        else {
            SelectRow(list, 0);
            ShowSelectedChurch(fChurches.GetChurch(ChurchSlotOfEntry(list->currentItem())).fName);
        }
    }
    UpdateChurchDropDown();
    UpdateChurchCounts();
    if (QListWidget* list = fCtrl.teamList) {
        SelectRow(list, 0);
        ShowSelectedTeam(CurrentText(list));
    }
    if (fCtrl.assignTeamsListBox)
        SelectRow(fCtrl.assignTeamsListBox, 0);
    UpdateTeamCounts();
    if (QListWidget* list = fCtrl.quizzerList) {
        SelectRow(list, 0);
        ShowSelectedQuizzer(CurrentText(list));
    }
}

// ---- churches ----

void TBaseSchedule::ChurchNameOnChange()
{
    if (!Text(fCtrl.churchNameEdit).isEmpty()) {
        SetDefaultKey(dnChurch);
        Enable(fCtrl.churchUpdateBtn, HasSelection(fCtrl.churchList));
    } else {
        Enable(fCtrl.churchNewBtn, false);
        Enable(fCtrl.churchUpdateBtn, false);
    }
    if (!fShowing)
        SetDirtyBit(true);
}

void TBaseSchedule::ChurchKeyDown(int key)
{
    if (IsEnter(key) && fCtrl.churchNewBtn && fCtrl.churchNewBtn->isEnabled())
        NewChurchClick();
}

void TBaseSchedule::ChurchListOnClick()
{
    if (!HasSelection(fCtrl.churchList))
        return;
    const int slot = ChurchSlotOfEntry(fCtrl.churchList->currentItem());
    ShowSelectedChurch(slot < 0 ? StripAbbreviationAndCountFromName(CurrentText(fCtrl.churchList))
                                : fChurches.GetChurch(slot).fName);
    Enable(fCtrl.churchDeleteBtn, true);
    if (fCtrl.quizzerListFilterOnChurch && fCtrl.quizzerListFilterOnChurch->isChecked())
        UpdateQuizzerList();
}

void TBaseSchedule::ShowSelectedChurch(const QString& name)
{
    const TShowing showing(fShowing);
    if (fCtrl.churchNameEdit)
        fCtrl.churchNameEdit->setText(name);
    Enable(fCtrl.churchDeleteBtn, !name.isEmpty());
}

void TBaseSchedule::NewChurchClick()
{
    const QString name = Text(fCtrl.churchNameEdit);
    if (GetIndexOfChurch(name) >= 0) {
        Inform(QStringLiteral("Church \"%1\" already exists.").arg(name));
        return;
    }
    if (fChurches.IsFull()) {
        Inform(QStringLiteral("A schedule holds at most %1 churches; no more can be added.").arg(MAX_TOURNEY_CHURCHES));
        return;
    }
    TTourneyChurch& church = fChurches.Add();
    church.fID = ++fCurrentChurchID;
    church.fName = name;
    if (fCtrl.churchList)
        AddAndSelect(fCtrl.churchList, name, church.fID);
    Enable(fCtrl.churchUpdateBtn, true);
    Enable(fCtrl.churchDeleteBtn, true);
    if (fCtrl.churchNameEdit)
        fCtrl.churchNameEdit->selectAll();
    UpdateChurchDropDown();
    PlaySound(ssNew);
    SetDirtyBit(true);
    UpdateListHeaders();
}

void TBaseSchedule::UpdateChurchClick()
{
    if (!HasSelection(fCtrl.churchList))
        return;
    const QString name = Text(fCtrl.churchNameEdit);
    if (GetIndexOfChurch(name) >= 0) {
        Inform(QStringLiteral("Church \"%1\" already exists.").arg(name));
        return;
    }
    GetSelectedChurch().fName = name;
    fCtrl.churchList->currentItem()->setText(name);
    UpdateChurchDropDown();
    PlaySound(ssUpdate);
    SetDirtyBit(true);
    UpdateChurchCounts();
}

void TBaseSchedule::DeleteChurchClick()
{
    QListWidget* list = fCtrl.churchList;
    if (!HasSelection(list))
        return;
    const int slot = ChurchSlotOfEntry(list->currentItem());
    const QString name =
        slot < 0 ? StripAbbreviationAndCountFromName(CurrentText(list)) : fChurches.GetChurch(slot).fName;
    bool hasQuizzers = false;
    for (int i = 1; slot >= 0 && i <= fQuizzers.GetTotal(); ++i)
        hasQuizzers = hasQuizzers || fQuizzers.GetQuizzer(i).fChurchID == fChurches.GetChurch(slot).fID;
    if (hasQuizzers) {
        Inform(QStringLiteral("You may not delete %1 because it has quizzers from it.\rAssign those quizzers to "
                              "another church first, and then you may delete the church.")
                   .arg(name));
        return;
    }
    if (slot >= 0)
        fChurches.Delete(slot);
    delete list->takeItem(list->currentRow());
    SelectRow(list, 0);
    Enable(fCtrl.churchDeleteBtn, list->count() > 0);
    UpdateListHeaders();
    const int shown = ChurchSlotOfEntry(list->currentItem());
    ShowSelectedChurch(shown < 0 ? QString() : fChurches.GetChurch(shown).fName);
    UpdateChurchDropDown();
    PlaySound(ssDelete);
    SetDirtyBit(true);
}

void TBaseSchedule::UpdateChurchDropDown()
{
    if (QComboBox* combo = fCtrl.quizzerChurchCombo) {
        const QSignalBlocker quiet(combo); // refilling the choices is no change of the quizzer
        combo->clear();
        for (int i = 1; i <= fChurches.GetTotal(); ++i)
            combo->addItem(fChurches.GetChurch(i).fName);
        combo->setCurrentIndex(-1);
    }
    if (HasSelection(fCtrl.quizzerList))
        ShowSelectedQuizzer(CurrentText(fCtrl.quizzerList));
}

void TBaseSchedule::UpdateChurchCounts()
{
    QListWidget* list = fCtrl.churchList;
    if (!list)
        return;
    for (int row = 0; row < list->count(); ++row) {
        const int slot = ChurchSlotOfEntry(list->item(row));
        const QString name =
            slot < 0 ? StripAbbreviationAndCountFromName(list->item(row)->text()) : fChurches.GetChurch(slot).fName;
        qint32 count = 0;
        if (slot >= 0)
            for (int i = 1; i <= fQuizzers.GetTotal(); ++i)
                count += fQuizzers.GetQuizzer(i).fChurchID == fChurches.GetChurch(slot).fID;
        list->item(row)->setText(count > 0 ? name + QStringLiteral(" (%1)").arg(count) : name);
    }
}

// ---- teams ----

void TBaseSchedule::TeamNameOnChange()
{
    if (!Text(fCtrl.teamNameEdit).isEmpty()) {
        SetDefaultKey(dnTeam);
        Enable(fCtrl.teamUpdateBtn, HasSelection(fCtrl.teamList));
        if (!fShowing)
            SetDirtyBit(true);
    } else {
        Enable(fCtrl.teamNewBtn, false);
        Enable(fCtrl.teamUpdateBtn, false);
    }
}

void TBaseSchedule::TeamKeyDown(int key)
{
    if (IsEnter(key) && fCtrl.teamNewBtn && fCtrl.teamNewBtn->isEnabled())
        NewTeamClick();
}

void TBaseSchedule::TeamListOnClick()
{
    if (!HasSelection(fCtrl.teamList))
        return;
    ShowSelectedTeam(CurrentText(fCtrl.teamList));
    Enable(fCtrl.teamDeleteBtn, true);
}

void TBaseSchedule::ShowSelectedTeam(const QString& entry)
{
    const TShowing showing(fShowing);
    const QListWidgetItem* item =
        fCtrl.teamList && !entry.isEmpty() ? fCtrl.teamList->findItems(entry, Qt::MatchExactly).value(0) : nullptr;
    const int slot = item ? TeamSlotOfEntry(item) : GetTeamNumFromID(StripAbbreviationAndCountFromName(entry));
    const TTourneyTeam* team = slot < 0 ? nullptr : &fTeams.GetTeam(slot);
    if (fCtrl.teamNameEdit)
        fCtrl.teamNameEdit->setText(team ? team->fName : StripAbbreviationAndCountFromName(entry));
    if (entry.isEmpty()) {
        Enable(fCtrl.teamDeleteBtn, false);
        return;
    }
    if (fCtrl.teamAbbreviationEdit)
        fCtrl.teamAbbreviationEdit->setText(team ? team->fTeamAbbreviation : QString());
    if (QListWidget* members = fCtrl.quizzersOnTeamList) {
        members->clear();
        if (team)
            for (int i = 1; i <= fQuizzers.GetTotal(); ++i)
                if (fQuizzers.GetQuizzer(i).fTeamID == team->fID)
                    AddEntry(members, GetFormattedQuizzerName(i), fQuizzers.GetQuizzer(i).fID);
    }
    Enable(fCtrl.teamDeleteBtn, true);
}

void TBaseSchedule::NewTeamClick()
{
    const QString name = Text(fCtrl.teamNameEdit);
    const QString abbreviation = Text(fCtrl.teamAbbreviationEdit);
    if (!TeamIsUnique(name, abbreviation, -1))
        return;
    if (fTeams.IsFull()) {
        Inform(QStringLiteral("A schedule holds at most %1 teams; no more can be added.").arg(MAX_TOURNEY_TEAMS));
        return;
    }
    TTourneyTeam& team = fTeams.Add();
    team.fID = ++fCurrentTeamID;
    team.fName = name;
    team.fTeamAbbreviation = abbreviation;
    team.fDivisionID = -1;
    if (fCtrl.teamList)
        AddAndSelect(fCtrl.teamList, name, team.fID);
    AddTeamToBrackets(name);
    EnableMatchButtons();
    Enable(fCtrl.teamUpdateBtn, true);
    Enable(fCtrl.teamDeleteBtn, true);
    if (fCtrl.teamNameEdit) {
        fCtrl.teamNameEdit->setFocus();
        fCtrl.teamNameEdit->selectAll();
    }
    PlaySound(ssNew);
    SetDirtyBit(true);
    UpdateListHeaders();
    ShowSelectedTeam(CurrentText(fCtrl.teamList));
    UpdateTeamCounts();
}

void TBaseSchedule::UpdateTeamClick()
{
    if (!HasSelection(fCtrl.teamList))
        return;
    TTourneyTeam& team = GetSelectedTeam();
    const QString name = Text(fCtrl.teamNameEdit);
    const QString abbreviation = Text(fCtrl.teamAbbreviationEdit);
    if (!TeamIsUnique(name, abbreviation, TeamSlotOfEntry(fCtrl.teamList->currentItem())))
        return;
    UpdateTeamInBrackets(team.fName, name);
    team.fName = name;
    team.fTeamAbbreviation = abbreviation;
    fCtrl.teamList->currentItem()->setText(name);
    PlaySound(ssUpdate);
    SetDirtyBit(true);
    UpdateTeamCounts();
    ShowRoundsForRoom();
}

void TBaseSchedule::DeleteTeamClick()
{
    QListWidget* list = fCtrl.teamList;
    if (!HasSelection(list))
        return;
    const int slot = TeamSlotOfEntry(list->currentItem());
    const QString name = slot < 0 ? StripAbbreviationAndCountFromName(CurrentText(list)) : fTeams.GetTeam(slot).fName;
    DeleteTeamFromBrackets(name);
    const qint32 id = slot < 0 ? -1 : fTeams.GetTeam(slot).fID;
    if (slot >= 0)
        fTeams.Delete(slot);
    delete list->takeItem(list->currentRow());
    if (QListWidget* assign = fCtrl.assignTeamsListBox) {
        for (QListWidgetItem* item : assign->findItems(name, Qt::MatchExactly))
            delete assign->takeItem(assign->row(item));
        SelectRow(assign, 0);
    }
    SelectRow(list, 0);
    Enable(fCtrl.teamDeleteBtn, list->count() > 0);
    UpdateListHeaders();
    if (id != -1)
        for (int i = 1; i <= fQuizzers.GetTotal(); ++i)
            if (fQuizzers.GetQuizzer(i).fTeamID == id)
                fQuizzers.GetQuizzerPtr(i)->fTeamID = -1;
    ShowSelectedTeam(CurrentText(list));
    PlaySound(ssDelete);
    SetDirtyBit(true);
    UpdateQuizzerList();
}

void TBaseSchedule::UpdateTeamCounts()
{
    QListWidget* list = fCtrl.teamList;
    if (!list)
        return;
    for (int row = 0; row < list->count(); ++row) {
        const int slot = TeamSlotOfEntry(list->item(row));
        const QString name =
            slot < 0 ? StripAbbreviationAndCountFromName(list->item(row)->text()) : fTeams.GetTeam(slot).fName;
        const QString abbreviation = slot < 0 ? QString() : fTeams.GetTeam(slot).fTeamAbbreviation;
        const qint32 count = slot < 0 ? 0 : TotalQuizzersOnTeam(fTeams.GetTeam(slot).fID);
        list->item(row)->setText(QStringLiteral("%1 [%2/%3]").arg(name, abbreviation).arg(count));
    }
}

// ---- quizzers ----

void TBaseSchedule::QuizzerOnChange()
{
    SetQuizzerButtonEnables();
    if (!fShowing)
        SetDirtyBit(true);
}

void TBaseSchedule::QuizzerKeyDown(int key)
{
    if (IsEnter(key) && fCtrl.quizzerNewBtn && fCtrl.quizzerNewBtn->isEnabled())
        NewQuizzerClick();
}

void TBaseSchedule::SetQuizzerButtonEnables()
{
    const bool churchChosen = fCtrl.quizzerChurchCombo && fCtrl.quizzerChurchCombo->currentIndex() >= 0;
    const bool canAdd =
        !Text(fCtrl.quizzerFirstName).isEmpty() && !Text(fCtrl.quizzerLastName).isEmpty() && churchChosen;
    const bool selected = HasSelection(fCtrl.quizzerList);
    Enable(fCtrl.quizzerUpdateBtn, canAdd && selected);
    Enable(fCtrl.quizzerDeleteBtn, selected);
    SetDefaultKey(dnQuizzer);
    Enable(fCtrl.quizzerNewBtn, canAdd);
}

void TBaseSchedule::QuizzerListOnClick()
{
    if (!HasSelection(fCtrl.quizzerList))
        return;
    ShowSelectedQuizzer(CurrentText(fCtrl.quizzerList));
    Enable(fCtrl.quizzerDeleteBtn, true);
}

void TBaseSchedule::ShowSelectedQuizzer(const QString& text)
{
    const TShowing showing(fShowing);
    const QListWidgetItem* current = fCtrl.quizzerList ? fCtrl.quizzerList->currentItem() : nullptr;
    const int slot = text.isEmpty()                       ? -1
                     : current && current->text() == text ? QuizzerSlotOfEntry(current)
                                                          : GetIndexOfQuizzer(text);
    const TTourneyQuizzer* quizzer = slot < 0 ? nullptr : &fQuizzers.GetQuizzer(slot);
    if (fCtrl.quizzerFirstName)
        fCtrl.quizzerFirstName->setText(quizzer ? quizzer->fFN : QString());
    if (fCtrl.quizzerLastName)
        fCtrl.quizzerLastName->setText(quizzer ? quizzer->fLN : QString());
    const bool male = !quizzer || quizzer->fMale;
    if (fCtrl.quizzerMaleRadio)
        fCtrl.quizzerMaleRadio->setChecked(male);
    if (fCtrl.quizzerFemaleRadio)
        fCtrl.quizzerFemaleRadio->setChecked(!male);
    if (fCtrl.quizzerRookieYearSpin)
        fCtrl.quizzerRookieYearSpin->setValue(quizzer ? quizzer->fRookieYear : fCurrentYear);
    if (QComboBox* combo = fCtrl.quizzerChurchCombo) {
        const QString church = quizzer ? GetChurchName(quizzer->fChurchID) : QString();
        combo->setCurrentIndex(church.isEmpty() ? -1 : combo->findText(church));
        if (combo->isEditable())
            combo->setCurrentText(church);
    }
    SetQuizzerButtonEnables(); // once more, with every input showing the quizzer
}

void TBaseSchedule::NewQuizzerClick()
{
    const QString first = Text(fCtrl.quizzerFirstName);
    const QString last = Text(fCtrl.quizzerLastName);
    const QString listText = last + QStringLiteral(", ") + first;
    if (!QuizzerIsUnique(first, last, -1))
        return;
    if (fQuizzers.IsFull()) {
        Inform(QStringLiteral("A schedule holds at most %1 quizzers; no more can be added.").arg(MAX_TOURNEY_QUIZZERS));
        return;
    }
    const QString church = fCtrl.quizzerChurchCombo ? fCtrl.quizzerChurchCombo->currentText() : QString();
    const int churchSlot = GetIndexOfChurch(church);
    TTourneyQuizzer& quizzer = fQuizzers.Add();
    quizzer.fID = ++fCurrentQuizzerID;
    quizzer.fTeamID = -1;
    quizzer.fChurchID = churchSlot < 0 ? -1 : fChurches.GetChurch(churchSlot).fID;
    quizzer.fFN = first;
    quizzer.fLN = last;
    quizzer.fMale = fCtrl.quizzerMaleRadio ? fCtrl.quizzerMaleRadio->isChecked() : true;
    quizzer.fRookieYear = fCtrl.quizzerRookieYearSpin ? fCtrl.quizzerRookieYearSpin->value() : fCurrentYear;
    if (QComboBox* combo = fCtrl.quizzerChurchCombo; combo && combo->findText(church) < 0) {
        const QSignalBlocker quiet(combo);
        combo->addItem(church);
    }
    if (fCtrl.quizzerList)
        AddAndSelect(fCtrl.quizzerList, listText, quizzer.fID);
    Enable(fCtrl.quizzerDeleteBtn, true);
    if (fCtrl.quizzerFirstName) {
        fCtrl.quizzerFirstName->setFocus();
        fCtrl.quizzerFirstName->selectAll();
    }
    UpdateListHeaders();
    UpdateTeamCounts();
    UpdateChurchCounts();
    PlaySound(ssNew);
    SetDirtyBit(true);
}

void TBaseSchedule::UpdateQuizzerClick()
{
    if (!HasSelection(fCtrl.quizzerList))
        return;
    TTourneyQuizzer& quizzer = GetSelectedQuizzer();
    if (!QuizzerIsUnique(Text(fCtrl.quizzerFirstName), Text(fCtrl.quizzerLastName),
                         QuizzerSlotOfEntry(fCtrl.quizzerList->currentItem())))
        return;
    quizzer.fFN = Text(fCtrl.quizzerFirstName);
    quizzer.fLN = Text(fCtrl.quizzerLastName);
    quizzer.fMale = fCtrl.quizzerMaleRadio ? fCtrl.quizzerMaleRadio->isChecked() : quizzer.fMale;
    if (fCtrl.quizzerRookieYearSpin)
        quizzer.fRookieYear = fCtrl.quizzerRookieYearSpin->value();
    const int churchSlot =
        GetIndexOfChurch(fCtrl.quizzerChurchCombo ? fCtrl.quizzerChurchCombo->currentText() : QString());
    quizzer.fChurchID = churchSlot < 0 ? -1 : fChurches.GetChurch(churchSlot).fID;
    fCtrl.quizzerList->currentItem()->setText(TTourneyQuizzers::NameOf(quizzer));
    PlaySound(ssUpdate);
    SetDirtyBit(true);
}

void TBaseSchedule::DeleteQuizzerClick()
{
    QListWidget* list = fCtrl.quizzerList;
    if (!HasSelection(list))
        return;
    const int slot = QuizzerSlotOfEntry(list->currentItem());
    if (slot >= 0)
        fQuizzers.Delete(slot);
    delete list->takeItem(list->currentRow());
    SelectRow(list, 0);
    Enable(fCtrl.quizzerDeleteBtn, list->count() > 0);
    ShowSelectedQuizzer(list->count() > 0 ? CurrentText(list) : QString());
    UpdateListHeaders();
    UpdateTeamCounts();
    UpdateChurchCounts();
    PlaySound(ssDelete);
    SetDirtyBit(true);
}

void TBaseSchedule::UpdateQuizzerList()
{
    QListWidget* list = fCtrl.quizzerList;
    if (!list)
        return;
    const bool onlyNonPlaced =
        fCtrl.quizzerListOnlyShowNonPlacedQuizzers && fCtrl.quizzerListOnlyShowNonPlacedQuizzers->isChecked();
    qint32 churchID = -1;
    bool byChurch = false;
    if (fCtrl.quizzerListFilterOnChurch && fCtrl.quizzerListFilterOnChurch->isChecked() &&
        HasSelection(fCtrl.churchList)) {
        const int slot = ChurchSlotOfEntry(fCtrl.churchList->currentItem());
        byChurch = slot >= 0;
        churchID = byChurch ? fChurches.GetChurch(slot).fID : -1;
    }
    const int remembered = list->currentRow();
    list->clear();
    for (int i = 1; i <= fQuizzers.GetTotal(); ++i) {
        const TTourneyQuizzer& quizzer = fQuizzers.GetQuizzer(i);
        if ((onlyNonPlaced && quizzer.fTeamID != -1) || (byChurch && quizzer.fChurchID != churchID))
            continue;
        AddEntry(list, GetFormattedQuizzerName(i), quizzer.fID);
    }
    SelectRow(list, remembered >= 0 && remembered < list->count() ? remembered : 0);
    UpdateListHeaders();
}

bool TBaseSchedule::QuizzerListMouseDown() const
{
    if (!HasSelection(fCtrl.quizzerList))
        return false;
    const int slot = QuizzerSlotOfEntry(fCtrl.quizzerList->currentItem());
    return slot >= 0 && fQuizzers.GetQuizzer(slot).fTeamID == -1;
}

bool TBaseSchedule::QuizzersOnTeamListMouseDown() const
{
    return fCtrl.quizzersOnTeamList && fCtrl.quizzersOnTeamList->count() > 0 && HasSelection(fCtrl.quizzersOnTeamList);
}

// The two quizzer lists are the window's lists tagged 100..199.
bool TBaseSchedule::QuizzerListDragOver(QObject* source) const
{
    return source && (source == fCtrl.quizzerList || source == fCtrl.quizzersOnTeamList);
}

bool TBaseSchedule::QuizzersOnTeamListDragOver(QObject* source) const
{
    return QuizzerListDragOver(source) && HasSelection(fCtrl.teamList);
}

void TBaseSchedule::QuizzersOnTeamListDragDrop(QObject* source)
{
    if (!source || source != fCtrl.quizzerList || !fCtrl.quizzersOnTeamList || !HasSelection(fCtrl.teamList))
        return;
    const qint32 teamID = GetSelectedTeam().fID;
    for (int row = 0; row < fCtrl.quizzerList->count(); ++row) {
        const QListWidgetItem* item = fCtrl.quizzerList->item(row);
        const int slot = item->isSelected() ? QuizzerSlotOfEntry(item) : -1;
        if (slot < 0)
            continue;
        AddEntry(fCtrl.quizzersOnTeamList, item->text(), fQuizzers.GetQuizzer(slot).fID);
        fQuizzers.GetQuizzerPtr(slot)->fTeamID = teamID;
    }
    UpdateQuizzerList();
    SetDirtyBit(true);
    UpdateTeamCounts();
}

void TBaseSchedule::QuizzerListDragDrop(QObject* source)
{
    QListWidget* members = fCtrl.quizzersOnTeamList;
    if (!source || source != members)
        return;
    for (int row = members->count() - 1; row >= 0; --row) {
        if (!members->item(row)->isSelected())
            continue;
        const int slot = QuizzerSlotOfEntry(members->item(row));
        if (slot >= 0)
            fQuizzers.GetQuizzerPtr(slot)->fTeamID = -1;
        delete members->takeItem(row);
    }
    UpdateQuizzerList();
    UpdateTeamCounts();
    SetDirtyBit(true);
}
