#pragma once
#include <QMainWindow>

namespace BoxSetup {

class TPelloraForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TPelloraForm(QWidget* parent = nullptr);
};

} // namespace BoxSetup
