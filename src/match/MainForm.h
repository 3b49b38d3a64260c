#pragma once
#include <QMainWindow>
#include <memory>

class TCrashReport;

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

private:
    std::unique_ptr<TCrashReport> fCrashReport;
};
