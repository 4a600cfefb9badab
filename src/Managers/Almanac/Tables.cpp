/*
 * Reads one table file from the application folder, parses it and hands the caller its root
 * element.
 */
#include "Managers/Almanac/Tables.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Storage/Files.h"

using namespace Platform;

namespace Managers {

void loadTable(const QString& path, const Object* owner, std::function<void(const XmlElement*)> answer) {
    Files::load(Files::applicationPath("Data/Xml/" + path), owner,
                [answer = std::move(answer)](const Files::Content& content) {
                    const auto root = content.ok() ? parseXml(content.bytes) : std::nullopt;
                    // The tree lives only inside this callback, so the pointer dies when `answer`
                    // returns. Copy whatever is needed later.
                    answer(root ? &*root : nullptr);
                });
}

int numberOf(const XmlElement& row, QAnyStringView attribute) {
    return toInt(row.attribute(attribute));
}

} // namespace Managers
