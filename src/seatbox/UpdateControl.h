#pragma once
#include "seatbox/UpdateListGroup.h"
#include "seatbox/Versions.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;
class TJumpseatInterface;
class TUpdateHistory;
class TWebUpdate;
class TWebUpdateCopy;

// The four history groups, in this order.
enum TUpdateTypes : quint8 { utVarnek, utConsole, utConsoleFM, utInterface };
constexpr int UPDATE_TYPE_COUNT = 4;

enum TUpdateHistoryStatus : quint8 { uhsIdle, uhsLoading, uhsLoaded };

constexpr int WAIT_FOR_WEB_COPY = 30000;

// The controls of the Updates page. The window creates and owns them; the update centre only
// works on them.
struct TUpdateControlControls
{
    QTabWidget* updatePager = nullptr;
    std::array<QWidget*, UPDATE_TYPE_COUNT> pages{}; // program, console, console FM, interface
    QGroupBox* equipGroupBox = nullptr;
    std::array<QListWidget*, UPDATE_TYPE_COUNT> historyLists{};
    std::array<QListWidget*, UPDATE_TYPE_COUNT> detailLists{};
    QLabel* varnekInstalled = nullptr;
    QLabel* varnekAvailable = nullptr;
    QLabel* equipInstalled = nullptr;
    QLabel* equipAvailable = nullptr;
    QPushButton* varnekBtn = nullptr;
    QPushButton* equipBtn = nullptr;
    QWidget* progressGB = nullptr;
    QTimer* webCopyTimer = nullptr;
    TWebUpdateCopy* webCopy = nullptr;
    TWebUpdate* webUpdate = nullptr; // also tells whether the program is connected
};

// The update centre of the match program: the installed and newest versions of the program and
// of the attached kind of seat box, the history of changes, and the two updates.
class TUpdateControl : public QObject
{
    Q_OBJECT
public:
    // jumpseats: the seat-box driver, may be none. The history is asked for at once.
    TUpdateControl(const QString& exeName, const TUpdateControlControls& controls, TJumpseatInterface* jumpseats,
                   QObject* parent = nullptr);

    void GetUpdateHistoryFromWeb();
    bool IsConnectedToInternet() const;
    void OnCopyDoneWebCopy();
    void OnTimerWebCopy();
    void LoadUpdateHistory();
    void ClearDisplayElements();
    void ClearHistoryElements();
    void OnClickHistoryDetail(QListWidget* list);
    static bool NewerVersionAvailable(const TVersions& versions) { return versions.NewerAvailable(); }
    TVersion DeviceFirmwareVersion() const;
    void UpdateDisplayElements(); // also when the attached box changes
    void OnClickUpdateVarnek();
    void OnClickUpdateEquipment();

    TUpdateHistoryStatus HistoryStatus() const { return fUpdateHistoryStatus; }
    QString InstallDir() const { return fInstallDir; }
    const TUpdateListGroup& Group(TUpdateTypes type) const { return fUpdateListGroup[type]; }
    const TVersions& VersionsOf(TUpdateTypes type) const;

private:
    TVersions& VersionsFor(TUpdateTypes type);
    void LinkControls();
    void AcceptDownloadedHistory();
    void RetrieveDetails(const TUpdateHistory& history);
    void ShowEquipment(TUpdateTypes type, const QString& caption);
    void ShowNoEquipment();
    static TUpdateTypes GroupOfUnit(const QString& name);

    QString fInstallDir;
    QPointer<TWebUpdate> fWebUpdate;
    QPointer<TWebUpdateCopy> fWebCopy;
    QPointer<QTimer> fWebCopyTimer;
    TUpdateControlControls fControls;
    QPointer<TJumpseatInterface> fJumpseats;
    std::array<TUpdateListGroup, UPDATE_TYPE_COUNT> fUpdateListGroup;
    TVersions fSoftwareVersions;
    TVersions fConsoleVersions;
    TVersions fConsoleFMVersions;
    TVersions fInterfaceVersions;
    TUpdateHistoryStatus fUpdateHistoryStatus = uhsIdle;
};

extern TUpdateControl* gUpdateControl; // the match program's; created with its main window
