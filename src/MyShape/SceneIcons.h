#pragma once

#include "MyShape/IconShape.h"

// The icons that stand for scenes, labels and charts.
namespace MyShape {

class S_Info : public IconShape {
public:
    S_Info() : IconShape(8) {}

private:
    void draw(IconPen& pen) const override;
};

class S_Graph : public IconShape {
public:
    S_Graph() : IconShape(16) {}

private:
    void draw(IconPen& pen) const override;
};

/// Running totals. The axes reach a twelfth of the size beyond the square, left and below.
class S_Graph_AccOn : public IconShape {
public:
    S_Graph_AccOn() : IconShape(16) {}

private:
    void draw(IconPen& pen) const override;
};

/// Counts per period, on the same axes.
class S_Graph_AccOff : public IconShape {
public:
    S_Graph_AccOff() : IconShape(16) {}

private:
    void draw(IconPen& pen) const override;
};

class S_Calendar : public IconShape {
public:
    S_Calendar() : IconShape(28) {}

private:
    void draw(IconPen& pen) const override;
};

class S_DotMenu : public IconShape {
public:
    S_DotMenu() : S_DotMenu(White) {}

protected:
    explicit S_DotMenu(Platform::Rgb dots) : IconShape(24, dots) {}

private:
    void draw(IconPen& pen) const override;
};

class S_DotMenuColor : public S_DotMenu {
public:
    S_DotMenuColor() : S_DotMenu(0xFF0000) {}
};

class S_DeleteLabel : public IconShape {
public:
    S_DeleteLabel() : IconShape(24) {}

private:
    void draw(IconPen& pen) const override;
};

class S_LabelName : public IconShape {
public:
    S_LabelName() : IconShape(24) {}

private:
    void draw(IconPen& pen) const override;
};

// The four input modes: line art in the second colour, on a plate or in a halo of the first.

class S_Memo : public IconShape {
public:
    S_Memo() : IconShape(8) {}

private:
    void draw(IconPen& pen) const override;
};

class S_InkDraw : public IconShape {
public:
    S_InkDraw() : IconShape(10) {}

private:
    void draw(IconPen& pen) const override;
};

class S_Smily : public IconShape {
public:
    S_Smily() : IconShape(8) {}

private:
    void draw(IconPen& pen) const override;
};

class S_TextLabel : public IconShape {
public:
    S_TextLabel() : IconShape(28) {}

private:
    void draw(IconPen& pen) const override;
};

/// A swatch; the colours given to `DrawOn` do not change it.
class S_Color : public IconShape {
public:
    explicit S_Color(Platform::Rgb color) : IconShape(8), color_(color) {}

private:
    void draw(IconPen& pen) const override;

    Platform::Rgb color_;
};

/// A red star, centred on the origin of the drawing whatever point is given.
class S_Star : public IconShape {
public:
    S_Star() : IconShape(1) {}

private:
    void draw(IconPen& pen) const override;
};

} // namespace MyShape
