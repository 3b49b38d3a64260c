#pragma once
#include "common/Constants.h"
#include <QComboBox>

namespace LiteFM {

// A list of the standard colours with a swatch each; a stored colour that is none of them is
// added as "Custom" so that a settings file's value survives a round trip.
class TLiteFMColorBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TLiteFMColorBox(const QString& name, QWidget* parent = nullptr);
    TColor Selected() const;
    void SetSelected(TColor colour);
};

} // namespace LiteFM
