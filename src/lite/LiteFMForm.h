#pragma once
#include <QMainWindow>

namespace LiteFM {

class TPelloraForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TPelloraForm(QWidget* parent = nullptr);
};

} // namespace LiteFM
