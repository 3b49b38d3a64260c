#include "common/XmlElement.h"

std::size_t TXmlElement::IndexOfFirst(QStringView name) const
{
    for (std::size_t i = 0; i < fChildren.size(); ++i)
        if (fChildren[i].fName == name)
            return i;
    return fChildren.size();
}

const TXmlElement* TXmlElement::FirstChild(QStringView name) const
{
    const std::size_t i = IndexOfFirst(name);
    return i < fChildren.size() ? &fChildren[i] : nullptr;
}

QString TXmlElement::ChildText(QStringView name) const
{
    const TXmlElement* child = FirstChild(name);
    return child ? child->fText : QString();
}
