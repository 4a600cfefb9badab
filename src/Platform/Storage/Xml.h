#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Platform {

struct XmlElement {
    QString name;
    /// Its own text, trimmed.
    QString text;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<XmlElement> children;

    /// Empty when absent.
    QString attribute(QAnyStringView attributeName) const;
    bool hasAttribute(QAnyStringView attributeName) const;
    /// The first child of that name, or null.
    const XmlElement* child(QAnyStringView childName) const;
    QString childText(QAnyStringView childName) const;
    std::vector<const XmlElement*> childrenNamed(QAnyStringView childName) const;
};

/// The root element; none when the document is not well-formed.
std::optional<XmlElement> parseXml(const QByteArray& document);

} // namespace Platform
