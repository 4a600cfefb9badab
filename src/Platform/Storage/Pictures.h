#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Display/BitmapData.h"

#include <future>
#include <vector>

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

/// Picture files by their full path, decoded on threads from the first moment of the process: before a run
/// or Qt's application object exists, by a decoder that needs neither. The files are read now. After
/// `handOver`, `load` takes each once. What that decoder does not read exactly as Qt does, or not at all, is
/// decoded and reported again when it is asked for, as without it.
class EarlyPictures {
public:
    explicit EarlyPictures(const QStringList& paths);
    /// Gives the decodes to the present run.
    void handOver();

private:
    std::vector<std::pair<QString, std::future<QImage>>> decodes_;
};

} // namespace Platform::Pictures
