#pragma once
#include <QMainWindow>

namespace Lite {

class TPelloraForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TPelloraForm(QWidget* parent = nullptr);
};

} // namespace Lite
