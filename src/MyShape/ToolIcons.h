/*
 * Declares icons that differ in three things: the side of their grid, their pair of colours and
 * their `draw`. The side and the coordinates in `draw` belong together, so changing one alone
 * shifts or rescales the picture. Icons with a direction keep it as text and look it up only when
 * they are drawn. `draw` is private throughout, so drawing goes through the base class.
 */
#pragma once

#include "MyShape/IconShape.h"

#include <QString>

// The icons for moving about and for tools.
namespace MyShape {

class S_BackArrow : public IconShape {
public:
    S_BackArrow() : IconShape(6) {}

private:
    void draw(IconPen& pen) const override;
};

/// On a square hook.
class S_Undo_1 : public IconShape {
public:
    S_Undo_1() : IconShape(6) {}

private:
    void draw(IconPen& pen) const override;
};

// The first undo icon mirrored about x 3, the middle of this grid of 6, so both need the same
// side.
class S_Redo_1 : public IconShape {
public:
    S_Redo_1() : IconShape(6) {}

private:
    void draw(IconPen& pen) const override;
};

/// On a round hook.
class S_Undo_2 : public IconShape {
public:
    S_Undo_2() : IconShape(8) {}

private:
    void draw(IconPen& pen) const override;
};

// Mirrored about x 4, so the side has to stay 8, as for its undo icon.
class S_Redo_2 : public IconShape {
public:
    S_Redo_2() : IconShape(8) {}

private:
    void draw(IconPen& pen) const override;
};

/// Points "up", "down", "left" or "right": an arrow with a shaft or, of type "simple", a pink triangle.
class S_CursorArrow : public IconShape {
public:
    // Neither text is checked: an unknown direction is drawn as "up", and a type other than
    // exactly "simple" gives the arrow with a shaft.
    explicit S_CursorArrow(QString direction = "up", const QString& type = "normal")
        : IconShape(6, White, 0xEC407A), direction_(std::move(direction)), simple_(type == "simple") {}

private:
    void draw(IconPen& pen) const override;

    QString direction_;
    bool simple_;
};

/// Points "up", "down", "left" or "right".
class S_Triangle : public IconShape {
public:
    // Takes the text by value and moves it into place; an unknown one is drawn as "up".
    explicit S_Triangle(QString direction = "up")
        : IconShape(6, White, Brown), direction_(std::move(direction)) {}

private:
    void draw(IconPen& pen) const override;

    QString direction_;
};

class S_MoveCursor : public IconShape {
public:
    S_MoveCursor() : IconShape(10, White, Olive) {}

private:
    void draw(IconPen& pen) const override;
};

class S_Check : public IconShape {
public:
    // `draw` exchanges these two colours before it uses them.
    S_Check() : IconShape(6, White, Brown) {}

private:
    void draw(IconPen& pen) const override;
};

class S_Plus : public IconShape {
public:
    S_Plus() : IconShape(6, 0xFF80C0, 0xFFFFFA) {}

private:
    void draw(IconPen& pen) const override;
};

class S_Trash : public IconShape {
public:
    S_Trash() : IconShape(16, White, Olive) {}

private:
    void draw(IconPen& pen) const override;
};

class S_MagPlus : public IconShape {
public:
    S_MagPlus() : IconShape(9, White, Olive) {}

private:
    void draw(IconPen& pen) const override;
};

class S_MagMinus : public IconShape {
public:
    S_MagMinus() : IconShape(9, White, Olive) {}

private:
    void draw(IconPen& pen) const override;
};

class S_SelectArrow : public IconShape {
public:
    S_SelectArrow() : IconShape(14, White, Olive) {}

private:
    void draw(IconPen& pen) const override;
};

/// A dotted rectangle.
class S_Region : public IconShape {
public:
    // The 14 is repeated as `Side` in `draw`, which sizes the dots by it.
    S_Region() : IconShape(14) {}

private:
    void draw(IconPen& pen) const override;
};

class S_Pencil : public IconShape {
public:
    S_Pencil() : IconShape(8) {}

private:
    void draw(IconPen& pen) const override;
};

class S_Pin : public IconShape {
public:
    S_Pin() : IconShape(9, 0xF48FB1, 0xF8BBD0) {}

private:
    void draw(IconPen& pen) const override;
};

} // namespace MyShape
