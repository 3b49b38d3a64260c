#pragma once
#include <QWidget>
#include <functional>

class QLabel;
class QSlider;

// A setting slider with its caption and a label that shows the setting's value, which follows
// the slider however it is moved (by the operator or by a report from the box).
class TSettingSlider : public QWidget
{
    Q_OBJECT
public:
    using TFormat = std::function<QString(int position)>;

    // name: the slider's object name; its value label is name + "Label".
    TSettingSlider(const QString& name, const QString& caption, int minimum, int maximum, TFormat format,
                   QWidget* parent = nullptr);

    QSlider* Slider() const { return fSlider; }
    QLabel* ValueLabel() const { return fValue; }
    int Position() const;
    void SetPosition(int position); // kept within the slider's range

    static QString Hertz(int position);   // "%d Hz"
    static QString Percent(int position); // "%d%%" of ten times the position

signals:
    void Changed(int position);

private:
    void ShowValue(int position);

    QSlider* fSlider = nullptr;
    QLabel* fValue = nullptr;
    TFormat fFormat;
};
