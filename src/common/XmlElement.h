#pragma once
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>
#include <vector>

// One element of a parsed XML file, with its attributes, the text directly inside it and its
// child elements in document order. Lookups of what is missing answer empty, as the family's
// files were always read.
struct TXmlElement
{
    QString fName;
    QXmlStreamAttributes fAttributes;
    QString fText; // the character data directly inside the element, concatenated
    std::vector<TXmlElement> fChildren;

    bool HasAttribute(const QString& name) const { return fAttributes.hasAttribute(name); }
    QString Attribute(const QString& name) const { return fAttributes.value(name).toString(); } // "" when missing
    const TXmlElement* FirstChild(QStringView name) const;                                      // nullptr when none
    QString ChildText(QStringView name) const; // text of the first child of that name, "" when none
    // Index in fChildren of the first child of that name, fChildren.size() when none.
    std::size_t IndexOfFirst(QStringView name) const;
};
