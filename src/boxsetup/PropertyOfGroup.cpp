#include "boxsetup/PropertyOfGroup.h"
#include "seatbox/SeatboxProtocol.h"
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

namespace {
// The box shows capitals only, so what is typed is upper-cased as it is typed.
class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QLineEdit* MakeLineEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaxLength(SeatboxProtocol::OWNER_LINE_LENGTH);
    edit->setValidator(new TUpperCaseValidator(edit));
    return edit;
}
} // namespace

TPropertyOfGroup::TPropertyOfGroup(const QString& prefix, QWidget* parent)
    : QGroupBox(QStringLiteral("Console is the property of"), parent),
      fLine1(MakeLineEdit(prefix + QStringLiteral("PropertyOf1"), this)),
      fLine2(MakeLineEdit(prefix + QStringLiteral("PropertyOf2"), this))
{
    setObjectName(prefix + QStringLiteral("PropertyOfGroup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fLine1);
    layout->addWidget(fLine2);
    // textEdited comes only from the operator's typing, never from SetLines.
    connect(fLine1, &QLineEdit::textEdited, this, &TPropertyOfGroup::Edited);
    connect(fLine2, &QLineEdit::textEdited, this, &TPropertyOfGroup::Edited);
}

QString TPropertyOfGroup::Line1() const
{
    return fLine1->text();
}

QString TPropertyOfGroup::Line2() const
{
    return fLine2->text();
}

void TPropertyOfGroup::SetLines(const QString& line1, const QString& line2)
{
    fLine1->setText(line1);
    fLine2->setText(line2);
}
