#pragma once
#include "tournament/BaseSchedule.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

// The schedule and participants pages of a window, every control present, with the ranges and
// list settings of the programs.
struct TSchedulePage
{
    QWidget window;
    TScheduleControls ctrl;

    TSchedulePage()
    {
        ctrl.scheduleXMLCombo = Named(new QComboBox(&window), "scheduleXMLCombo");
        ctrl.scheduleXMLCombo->setEditable(true);
        ctrl.scheduleXMLCombo->setInsertPolicy(QComboBox::NoInsert);
        ctrl.scheduleXMLSaveBtn = Button("scheduleXMLSaveBtn");
        ctrl.scheduleXMLSaveBtn->setEnabled(false); // as the windows start
        ctrl.scheduleXMLDeleteBtn = Button("scheduleXMLDeleteBtn");
        ctrl.roomsSpin = Spin("roomsSpin", 1, 250);
        ctrl.roundsSpin = Spin("roundsSpin", 1, 500);
        ctrl.teamsPerMatchSpin = Spin("teamsPerMatchSpin", 2, 4);
        ctrl.roomTabSet = Named(new QTabBar(&window), "roomTabSet");
        ctrl.matchHeaderListBox = List("matchHeaderListBox", false);
        ctrl.matchListBox = List("matchListBox", false);
        ctrl.assignTeamsGB = Named(new QGroupBox(&window), "assignTeamsGB");
        ctrl.assignTeamsListBox = List("assignTeamsListBox", false);
        ctrl.churchesGroupBox = Named(new QGroupBox(&window), "churchesGroupBox");
        ctrl.teamsGroupBox = Named(new QGroupBox(&window), "teamsGroupBox");
        ctrl.quizzersGroupBox = Named(new QGroupBox(&window), "quizzersGroupBox");
        ctrl.churchNameEdit = Named(new QLineEdit(&window), "churchNameEdit");
        ctrl.churchNewBtn = Button("churchNewBtn");
        ctrl.churchUpdateBtn = Button("churchUpdateBtn");
        ctrl.churchDeleteBtn = Button("churchDeleteBtn");
        ctrl.churchList = List("churchList", true);
        ctrl.teamNameEdit = Named(new QLineEdit(&window), "teamNameEdit");
        ctrl.teamAbbreviationEdit = Named(new QLineEdit(&window), "teamAbbreviationEdit");
        ctrl.teamNewBtn = Button("teamNewBtn");
        ctrl.teamUpdateBtn = Button("teamUpdateBtn");
        ctrl.teamDeleteBtn = Button("teamDeleteBtn");
        ctrl.teamList = List("teamList", true);
        ctrl.quizzersOnTeamList = List("quizzersOnTeamList", true, true);
        ctrl.quizzerFirstName = Named(new QLineEdit(&window), "quizzerFirstName");
        ctrl.quizzerLastName = Named(new QLineEdit(&window), "quizzerLastName");
        ctrl.quizzerMaleRadio = Named(new QRadioButton(&window), "quizzerMaleRadio");
        ctrl.quizzerFemaleRadio = Named(new QRadioButton(&window), "quizzerFemaleRadio");
        ctrl.quizzerRookieYearSpin = Spin("quizzerRookieYearSpin", 2000, 2999);
        ctrl.quizzerChurchCombo = Named(new QComboBox(&window), "quizzerChurchCombo");
        ctrl.quizzerNewBtn = Button("quizzerNewBtn");
        ctrl.quizzerUpdateBtn = Button("quizzerUpdateBtn");
        ctrl.quizzerDeleteBtn = Button("quizzerDeleteBtn");
        ctrl.quizzerList = List("quizzerList", true, true);
        ctrl.quizzerListOnlyShowNonPlacedQuizzers =
            Named(new QCheckBox(&window), "quizzerListOnlyShowNonPlacedQuizzers");
        ctrl.quizzerListFilterOnChurch = Named(new QCheckBox(&window), "quizzerListFilterOnChurch");
        ctrl.matchTimesPanel = Named(new QWidget(&window), "matchTimesPanel");
        ctrl.matchTimesGrid = Named(new QTableWidget(MATCHTIMES_ROWS, 3, &window), "matchTimesGrid");
        ctrl.matchTimesBTN = Button("matchTimesBTN");
        ctrl.matchTimesClearBTN = Button("matchTimesClearBTN");
        ctrl.matchTimesDoneBTN = Button("matchTimesDoneBTN");
    }

    template <typename T> T* Named(T* control, const char* name)
    {
        control->setObjectName(QString::fromLatin1(name));
        return control;
    }
    QPushButton* Button(const char* name) { return Named(new QPushButton(&window), name); }
    QSpinBox* Spin(const char* name, int low, int high)
    {
        auto* spin = Named(new QSpinBox(&window), name);
        spin->setRange(low, high);
        return spin;
    }
    QListWidget* List(const char* name, bool sorted, bool multi = false)
    {
        auto* list = Named(new QListWidget(&window), name);
        list->setSortingEnabled(sorted);
        if (multi)
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return list;
    }

    static QStringList Texts(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }
    QString Cell(int row, int column) const
    {
        const QTableWidgetItem* item = ctrl.matchTimesGrid->item(row, column);
        return item ? item->text() : QString();
    }
};

// A program's schedule that records the hooks it is given.
class TRecordingSchedule : public TBaseSchedule
{
public:
    TRecordingSchedule(const QString& appDir, TSchedulePage& page) : TBaseSchedule(appDir, page.ctrl) {}

    void EnableMatchButtons() override { ++fEnableMatchButtons; }
    void AddTeamToBrackets(const QString& teamName) override { fHooks << "add " + teamName; }
    void UpdateTeamInBrackets(const QString& oldName, const QString& newName) override
    {
        fHooks << "update " + oldName + " > " + newName;
    }
    void DeleteTeamFromBrackets(const QString& teamName) override { fHooks << "delete " + teamName; }
    QString MatchStatusColumn(int round, int room) const override
    {
        return fStatus ? QStringLiteral("S%1.%2").arg(round).arg(room) : QString();
    }

    int fEnableMatchButtons = 0;
    QStringList fHooks;
    bool fStatus = false;
};
