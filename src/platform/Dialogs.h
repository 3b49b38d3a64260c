#pragma once
#include <QFlags>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

enum TMsgDlgType : quint8 { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : quint16 {
    mbYes = 0x0001,
    mbNo = 0x0002,
    mbOK = 0x0004,
    mbCancel = 0x0008,
    mbAbort = 0x0010,
    mbRetry = 0x0020,
    mbIgnore = 0x0040,
    mbAll = 0x0080,
    mbNoToAll = 0x0100,
    mbYesToAll = 0x0200,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

enum TModalResult : qint32 {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

enum TDialogKind : quint8 { dkMessage, dkInput, dkOpenFile, dkSaveFile, dkFolder, dkOpenFiles };

// One modal question as the program asked it.
struct TDialogRequest
{
    TDialogKind kind = dkMessage;
    QString caption;
    QString text;
    TMsgDlgType type = mtInformation;
    TMsgDlgButtons buttons = mbOK;
    QString defaultText; // input boxes and file dialogs: the proposed value, or the filter
};

// The answer a scripted answerer gives: a modal result and, for input and file dialogs, the text
// (for a choice of several files, their names one to a line).
struct TDialogAnswer
{
    qint32 result = mrOk;
    QString text;
};

// Every modal question and message of the programs goes through here, so that tests can answer
// them: with an answerer installed nothing is shown and the answerer decides.
class TDialogs
{
public:
    using TAnswerer = std::function<TDialogAnswer(const TDialogRequest&)>;
    static void SetAnswerer(TAnswerer answerer);
    static bool HasAnswerer();

    static qint32 MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                             const QString& caption = QString());
    static void ShowMessage(const QString& text, const QString& caption = QString());
    static void Warning(const QString& caption, const QString& text);
    // False when the operator cancelled; value holds the text typed.
    static bool InputQuery(const QString& caption, const QString& prompt, QString& value);
    // An empty string when the operator cancelled.
    static QString GetOpenFileName(const QString& caption, const QString& folder, const QString& filter);
    // Several files at once, in the order the dialog gives them; none when cancelled.
    static QStringList GetOpenFileNames(const QString& caption, const QString& folder, const QString& filter);
    static QString GetSaveFileName(const QString& caption, const QString& proposed, const QString& filter);
    static QString GetExistingDirectory(const QString& caption, const QString& folder);

    static void SetParent(QWidget* parent); // the window dialogs are centred on

private:
    static TDialogAnswer Ask(const TDialogRequest& request);
};
