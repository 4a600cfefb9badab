/*
 * Reads an XML document into a tree of elements and looks up attributes and children by name.
 * `parseXml` gives the whole tree or nothing; the lookups only read it. Pointers from `child` and
 * `childrenNamed` point into the tree, so they must not outlive it or a change to its children.
 */
#include "Platform/Storage/Xml.h"

#include <QXmlStreamReader>

namespace Platform {

// A missing attribute and an empty one both read as empty; `hasAttribute` tells them apart.
QString XmlElement::attribute(QAnyStringView attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName)
            return value;
    }
    return {};
}

bool XmlElement::hasAttribute(QAnyStringView attributeName) const {
    return std::any_of(attributes.begin(), attributes.end(),
                       [&](const auto& entry) { return entry.first == attributeName; });
}

const XmlElement* XmlElement::child(QAnyStringView childName) const {
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const XmlElement& element) { return element.name == childName; });
    return found == children.end() ? nullptr : &*found;
}

QString XmlElement::childText(QAnyStringView childName) const {
    const XmlElement* element = child(childName);
    return element ? element->text : QString();
}

std::vector<const XmlElement*> XmlElement::childrenNamed(QAnyStringView childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children) {
        if (element.name == childName)
            found.push_back(&element);
    }
    return found;
}

std::optional<XmlElement> parseXml(const QByteArray& document) {
    QXmlStreamReader reader(document);
    XmlElement holder;
    // The path from `holder` to the innermost open element. The pointers hold because a list of
    // children grows only while its parent is innermost, when none of those children is open any
    // more.
    std::vector<XmlElement*> open{&holder};
    while (!reader.atEnd()) {
        reader.readNext();
        XmlElement& current = *open.back();
        if (reader.isStartElement()) {
            XmlElement& element = current.children.emplace_back();
            element.name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
            open.push_back(&element);
        } else if (reader.isEndElement()) {
            current.text = current.text.trimmed();
            open.pop_back();
        } else if (reader.isCharacters()) {
            // Text belongs to the innermost element: `<a>x<b>y</b>z</a>` gives "xz" for a and "y"
            // for b. Trimming waits for the end tag, so spaces between pieces stay.
            current.text += reader.text();
        }
    }
    if (reader.hasError() || holder.children.empty())
        return std::nullopt;
    return std::move(holder.children.front());
}

} // namespace Platform
