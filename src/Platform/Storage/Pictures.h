#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Display/BitmapData.h"

namespace Platform::Pictures {

/// A picture of the application folder, such as "Images/096/label.png"; null (so transparent) when it is
/// missing or damaged. Decoded pictures are kept in a bounded cache; drawing into the result leaves the
/// cached one as it is.
BitmapData builtIn(const QString& relativePath);
/// The same, answered from the answer queue.
void loadBuiltIn(const QString& relativePath, const Object* owner, std::function<void(BitmapData)> answer);

/// Any picture file by its full path, uncached, answered from the answer queue.
void load(const QString& path, const Object* owner, std::function<void(BitmapData)> answer);

/// Starts decoding pictures of the application folder on threads of their own, so that the first request
/// for each finds it decoded, or waits only for the rest. A failure is reported when the picture is asked
/// for, as without it.
void decodeAhead(const QStringList& relativePaths);
/// The same for picture files by their full path, which `load` then takes once. The file is read now.
void decodeFilesAhead(const QStringList& paths);

} // namespace Platform::Pictures
