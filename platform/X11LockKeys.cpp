#include "platform/X11LockKeys.h"

#include <QGuiApplication>

// X11 headers define macros (None, Bool...) that clash with Qt names: keep them in this file.
#ifdef ZENFO_HAVE_X11
#include <X11/XKBlib.h>
#endif

Platform::LockKeys readX11LockKeys()
{
    Platform::LockKeys keys;
#ifdef ZENFO_HAVE_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return keys;
    Display* display = x11->display();
    auto indicator = [display](const char* name) {
        Bool on = False;
        const Atom atom = XInternAtom(display, name, False);
        XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr);
        return on == True;
    };
    keys.caps = indicator("Caps Lock");
    keys.num = indicator("Num Lock");
    keys.scroll = indicator("Scroll Lock");
#endif
    return keys;
}
