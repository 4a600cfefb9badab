#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Storage/Xml.h"

namespace Managers {

/// Reads a table under "Data/Xml/" and answers with its root from the answer queue. The root is null when
/// the file is missing or is not well-formed.
void loadTable(const QString& path, const Platform::Object* owner,
               std::function<void(const Platform::XmlElement* root)> answer);

/// 0 when the attribute is absent or no number.
int numberOf(const Platform::XmlElement& row, QAnyStringView attribute);

} // namespace Managers
