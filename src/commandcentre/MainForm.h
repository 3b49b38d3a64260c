#pragma once
#include <QMainWindow>

namespace Tessarine {

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};

} // namespace Tessarine
