#include "platform/Dialogs.h"
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <array>
#include <utility>

namespace {
TDialogs::TAnswerer gAnswerer;
QPointer<QWidget> gParent;

struct TButtonMap
{
    TMsgDlgBtn ours;
    QMessageBox::StandardButton qt;
    TModalResult result;
};
constexpr std::array<TButtonMap, 10> kButtons = {{
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
    {mbAll, QMessageBox::SaveAll, mrAll},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
    {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
}};

QString DefaultCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirm");
    case mtCustom: break;
    }
    return QApplication::applicationDisplayName();
}

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

TDialogAnswer ShowMessageBox(const TDialogRequest& r)
{
    QMessageBox box(IconOf(r.type), r.caption, r.text, QMessageBox::NoButton, gParent);
    for (const TButtonMap& b : kButtons)
        if (r.buttons.testFlag(b.ours))
            box.addButton(b.qt);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const TButtonMap& b : kButtons)
        if (b.qt == clicked && r.buttons.testFlag(b.ours))
            return {b.result, QString()};
    return {r.buttons.testFlag(mbCancel) ? mrCancel : mrNone, QString()};
}

TDialogAnswer ShowInteractive(const TDialogRequest& r)
{
    switch (r.kind) {
    case dkMessage: return ShowMessageBox(r);
    case dkInput: {
        bool ok = false;
        const QString text = QInputDialog::getText(gParent, r.caption, r.text, QLineEdit::Normal, r.defaultText, &ok);
        return {ok ? mrOk : mrCancel, text};
    }
    case dkOpenFile: {
        const QString f = QFileDialog::getOpenFileName(gParent, r.caption, r.text, r.defaultText);
        return {f.isEmpty() ? mrCancel : mrOk, f};
    }
    case dkOpenFiles: {
        const QStringList f = QFileDialog::getOpenFileNames(gParent, r.caption, r.text, r.defaultText);
        return {f.isEmpty() ? mrCancel : mrOk, f.join(QLatin1Char('\n'))};
    }
    case dkSaveFile: {
        const QString f = QFileDialog::getSaveFileName(gParent, r.caption, r.text, r.defaultText);
        return {f.isEmpty() ? mrCancel : mrOk, f};
    }
    case dkFolder: {
        const QString f = QFileDialog::getExistingDirectory(gParent, r.caption, r.text);
        return {f.isEmpty() ? mrCancel : mrOk, f};
    }
    }
    return {mrCancel, QString()};
}
} // namespace

void TDialogs::SetAnswerer(TAnswerer answerer)
{
    gAnswerer = std::move(answerer);
}

bool TDialogs::HasAnswerer()
{
    return bool(gAnswerer);
}

void TDialogs::SetParent(QWidget* parent)
{
    gParent = parent;
}

TDialogAnswer TDialogs::Ask(const TDialogRequest& request)
{
    return gAnswerer ? gAnswerer(request) : ShowInteractive(request);
}

qint32 TDialogs::MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, const QString& caption)
{
    return Ask({dkMessage, caption.isEmpty() ? DefaultCaption(type) : caption, text, type, buttons, QString()}).result;
}

void TDialogs::ShowMessage(const QString& text, const QString& caption)
{
    Ask({dkMessage, caption.isEmpty() ? QApplication::applicationDisplayName() : caption, text, mtCustom, mbOK,
         QString()});
}

void TDialogs::Warning(const QString& caption, const QString& text)
{
    Ask({dkMessage, caption, text, mtWarning, mbOK, QString()});
}

bool TDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    const TDialogAnswer a = Ask({dkInput, caption, prompt, mtCustom, mbOK | mbCancel, value});
    if (a.result != mrOk)
        return false;
    value = a.text;
    return true;
}

QString TDialogs::GetOpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    const TDialogAnswer a = Ask({dkOpenFile, caption, folder, mtCustom, mbOK | mbCancel, filter});
    return a.result == mrOk ? a.text : QString();
}

QStringList TDialogs::GetOpenFileNames(const QString& caption, const QString& folder, const QString& filter)
{
    const TDialogAnswer a = Ask({dkOpenFiles, caption, folder, mtCustom, mbOK | mbCancel, filter});
    return a.result == mrOk ? a.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

QString TDialogs::GetSaveFileName(const QString& caption, const QString& proposed, const QString& filter)
{
    const TDialogAnswer a = Ask({dkSaveFile, caption, proposed, mtCustom, mbOK | mbCancel, filter});
    return a.result == mrOk ? a.text : QString();
}

QString TDialogs::GetExistingDirectory(const QString& caption, const QString& folder)
{
    const TDialogAnswer a = Ask({dkFolder, caption, folder, mtCustom, mbOK | mbCancel, QString()});
    return a.result == mrOk ? a.text : QString();
}
