#pragma once
#include <QGroupBox>

class QLineEdit;

// "Console is the property of": the two owner lines the box shows, each at most 18 capitals.
class TPropertyOfGroup : public QGroupBox
{
    Q_OBJECT
public:
    // The edits are named prefix + "PropertyOf1" and prefix + "PropertyOf2".
    explicit TPropertyOfGroup(const QString& prefix, QWidget* parent = nullptr);

    QLineEdit* Line1Edit() const { return fLine1; }
    QLineEdit* Line2Edit() const { return fLine2; }
    QString Line1() const;
    QString Line2() const;
    void SetLines(const QString& line1, const QString& line2); // line 1 first; not an edit

signals:
    void Edited(); // the operator changed either line

private:
    QLineEdit* fLine1 = nullptr;
    QLineEdit* fLine2 = nullptr;
};
