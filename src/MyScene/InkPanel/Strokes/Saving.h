#pragma once

#include "Platform/Core/Timer.h"

#include <set>
#include <vector>

namespace MyScene::InkPanel {

class Model;

/// The cells whose ink has changed since it was last written.
class D_BitFlag {
public:
    static constexpr int DELAY = 5000;

    /// `onTimed` runs `DELAY` milliseconds after the last mark.
    explicit D_BitFlag(std::function<void()> onTimed) : onTimed_(std::move(onTimed)) {}

    /// An index that is no cell is ignored.
    void SetBitAt(int index);
    void ClearBitAt(int index) { marked_.erase(index); }
    /// Also stops the countdown.
    void Clear();
    /// In ascending order.
    std::vector<int> GetIndices() const { return {marked_.begin(), marked_.end()}; }

private:
    std::function<void()> onTimed_;
    std::set<int> marked_;
    Platform::Timer countdown_;
};

class A_Exporter {
public:
    explicit A_Exporter(Model& model) : model_(model) {}

    /// Replaces the file of that cell by its live strokes, or deletes it when there are none.
    [[nodiscard]] bool ExportDateAt(int index);

private:
    Model& model_;
};

} // namespace MyScene::InkPanel
