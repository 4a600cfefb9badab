// Names each key and pointer button that the display in DISPLAY holds down, one a line, and fails when there
// is any: held-input. A driver that ends between a press and its release leaves its key so. The display then
// repeats that key into whichever window takes the keyboard next, and drops the next press of it.

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace {

int printHeldKeys(Display* display) {
    char keys[32] = {};
    XQueryKeymap(display, keys);
    int held = 0;
    for (int code = 0; code < 256; ++code) {
        if ((keys[code / 8] & (1 << (code % 8))) == 0)
            continue;
        const char* name = XKeysymToString(XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, 0));
        std::printf("key %d (%s)\n", code, name ? name : "no symbol");
        ++held;
    }
    return held;
}

int printHeldButtons(Display* display) {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    int held = 0;
    for (int button = 1; button <= 5; ++button) {
        if ((mask & (Button1Mask << (button - 1))) != 0) {
            std::printf("button %d\n", button);
            ++held;
        }
    }
    return held;
}

} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "held-input: cannot open the display\n");
        return 2;
    }
    const int held = printHeldKeys(display) + printHeldButtons(display);
    XCloseDisplay(display);
    return held == 0 ? 0 : 1;
}
