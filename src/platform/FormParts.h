#pragma once
#include <QString>
#include <initializer_list>

class QPlainTextEdit;
class QWidget;

// Small builders for the programs' hand-made pages. Controls are found again by their object
// names, in the programs and in their tests, so every control is made with its name.
template <typename T> T* Named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// The controls side by side without margins; the stretch keeps them at the left.
QWidget* Row(std::initializer_list<QWidget*> widgets, bool stretch = true);

// A read-only text list in a fixed-pitch font without word wrap, for tables written as text.
QPlainTextEdit* FixedPitchMemo(const QString& name);
