#include "seatbox/GetUpdate.h"
#include "common/DebugLog.h"
#include "platform/Dialogs.h"
#include "seatbox/Versions.h"
#include <QDir>
#include <QProgressBar>
#include <QWidget>

namespace {
TVersion ToVersion(const std::array<quint16, 4>& v)
{
    return TVersion{v[0], v[1], v[2], v[3]};
}
} // namespace

TGetUpdate* TGetUpdate::Create(TWebUpdate* webUpdate, const QString& programName, QWidget* progressPanel)
{
    auto* update = new TGetUpdate(webUpdate, programName, progressPanel);
    update->start();
    return update;
}

TGetUpdate::TGetUpdate(TWebUpdate* webUpdate, const QString& programName, QWidget* progressPanel)
    : QThread(webUpdate), myWebUpdate(webUpdate), myProgToUpdate(programName), myProgressGroupBox(progressPanel)
{
    if (webUpdate) {
        fConnected = webUpdate->IsConnected();
        fControlUrl = webUpdate->UrlOf(webUpdate->UpdateControlFile());
        fTimeout = webUpdate->Timeout();
        fInstalled = webUpdate->InstalledVersion();
    }
    // finished is sent from the worker; this object lives on the user-interface thread.
    connect(this, &QThread::finished, this, &TGetUpdate::OfferUpdate);
}

TGetUpdate::~TGetUpdate()
{
    // Closing the program must not wait for a slow server: the check gives up when asked.
    requestInterruption();
    wait();
}

void TGetUpdate::run()
{
    if (fConnected)
        fResult = TWebUpdate::FetchControlFile(fControlUrl, fTimeout);
    setPriority(QThread::LowestPriority);
}

void TGetUpdate::OfferUpdate()
{
    if (fResult.check == wcInvalid && dbg)
        dbg->Add(QStringLiteral("TGetUpdate: the update control file is not valid"));
    const TVersions versions{ToVersion(fInstalled), ToVersion(fResult.info.version)};
    // A download already under way (an earlier offer) is not offered again.
    if (fResult.check != wcChecked || !versions.NewerAvailable() || !myWebUpdate || myWebUpdate->UpdateRunning()) {
        Finish();
        return;
    }
    const QString question = QStringLiteral("A new version of ") + myProgToUpdate + QStringLiteral(" is available.") +
                             QLatin1Char('\n') + QStringLiteral("Would you like to update it now?");
    // The question runs its own event loop: the web update, and this object with it, may be
    // freed before the operator answers.
    const QPointer<TGetUpdate> alive(this);
    const qint32 answer =
        TDialogs::MessageDlg(question, mtConfirmation, mbYes | mbNo, QStringLiteral("New version available"));
    if (!alive)
        return;
    if (answer != mrYes || !myWebUpdate) {
        Finish();
        return;
    }
    if (myProgressGroupBox)
        myProgressGroupBox->show();
    connect(myWebUpdate, &TWebUpdate::UpdateProgress, this, &TGetUpdate::OnUpdateProgress);
    connect(myWebUpdate, &TWebUpdate::UpdateDone, this, &TGetUpdate::OnUpdateDone);
    myWebUpdate->StartThreadedUpdate(fResult.info);
}

void TGetUpdate::OnUpdateProgress(qint64 received, qint64 total)
{
    QProgressBar* bar = myProgressGroupBox ? myProgressGroupBox->findChild<QProgressBar*>() : nullptr;
    if (!bar || total <= 0)
        return;
    bar->setRange(0, 1000);
    bar->setValue(int(received * 1000 / total));
}

void TGetUpdate::OnUpdateDone(TWebUpdateResult result, const QString& detail)
{
    if (myProgressGroupBox)
        myProgressGroupBox->hide();
    // The package is only kept; installing it is left to the operator, outside the program.
    switch (result) {
    case wrSaved:
        TDialogs::ShowMessage(QStringLiteral("The new version of ") + myProgToUpdate +
                              QStringLiteral(" has been downloaded to") + QLatin1Char('\n') +
                              QDir::toNativeSeparators(detail) + QLatin1Char('\n') +
                              QStringLiteral("Close the program and install it from there."));
        break;
    case wrDigestMismatch:
        TDialogs::ShowMessage(QStringLiteral("The new version of ") + myProgToUpdate +
                              QStringLiteral(" was damaged on its way and cannot be used.") + QLatin1Char('\n') +
                              detail);
        break;
    case wrFailed:
        TDialogs::ShowMessage(QStringLiteral("The new version of ") + myProgToUpdate +
                              QStringLiteral(" could not be downloaded.") + QLatin1Char('\n') + detail);
        break;
    }
    Finish();
}

void TGetUpdate::Finish()
{
    if (myWebUpdate)
        disconnect(myWebUpdate, nullptr, this, nullptr);
    emit Done();
    deleteLater();
}
