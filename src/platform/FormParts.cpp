#include "platform/FormParts.h"
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QWidget>

QWidget* Row(std::initializer_list<QWidget*> widgets, bool stretch)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    if (stretch)
        layout->addStretch();
    return row;
}

QPlainTextEdit* FixedPitchMemo(const QString& name)
{
    auto* memo = Named(new QPlainTextEdit, name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return memo;
}
