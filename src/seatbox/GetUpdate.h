#pragma once
#include "platform/WebUpdate.h"
#include <QPointer>
#include <QString>
#include <QThread>
#include <QUrl>

class QWidget;

// Each program's update control file on the update server.
inline constexpr char UPDATE_CONTROL_VARNEK[] = "/updates/pl_varnek.inf";
inline constexpr char UPDATE_CONTROL_VARNEK_LITE_FM[] = "/updates/pl_varnek_lite_fm.inf";
inline constexpr char UPDATE_CONTROL_VARNEK_LITE[] = "/updates/pl_varnek_lite.inf";
inline constexpr char UPDATE_CONTROL_CALVERIN[] = "/updates/pl_calverin.inf";

// Asks the update server whether a newer version of the program exists and offers to fetch it.
// The worker thread only asks the server; the question, the progress panel and the download are
// handled on the user-interface thread once the answer is in. The object belongs to the web
// update and frees itself when it is done.
class TGetUpdate : public QThread
{
    Q_OBJECT
public:
    // Stores them and starts the thread at once. progressPanel may be none.
    static TGetUpdate* Create(TWebUpdate* webUpdate, const QString& programName, QWidget* progressPanel);
    ~TGetUpdate() override; // waits for the check to end

signals:
    void Done(); // after the operator's answer and any download; the object is then freed

protected:
    void run() override; // Execute

private:
    TGetUpdate(TWebUpdate* webUpdate, const QString& programName, QWidget* progressPanel);
    void OfferUpdate();
    void OnUpdateProgress(qint64 received, qint64 total);
    void OnUpdateDone(TWebUpdateResult result, const QString& detail);
    void Finish();

    QPointer<TWebUpdate> myWebUpdate;
    QString myProgToUpdate;
    QPointer<QWidget> myProgressGroupBox;
    // What the worker reads, taken on the user-interface thread at creation.
    bool fConnected = false;
    QUrl fControlUrl;
    int fTimeout = TWebUpdate::DEFAULT_TIMEOUT;
    std::array<quint16, 4> fInstalled{};
    // What the worker found; read on the user-interface thread after the thread has finished.
    TWebUpdateCheckResult fResult;
};
