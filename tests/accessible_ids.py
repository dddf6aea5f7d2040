#!/usr/bin/python3
"""Reads every control's name off the game's accessible objects through the
accessibility bus, as UI automation does: each object is asked once.

Qt 6.8 and later send the name as the object's AccessibleId; with Qt 6.4
the game adds it to the object's attributes as "id". Also checks that an
object path that is not well formed, and the objects of a window that was
closed, get no id.
Usage: accessible_ids.py QT_VERSION
"""
import ctypes
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

QT = tuple(int(part) for part in sys.argv[1].split(".")[:2])
BY_ACCESSIBLE_ID = QT >= (6, 8)
OBJECT_PATHS = "/org/a11y/atspi/accessible/"

# The controls automation must find by name in the main window, the balls
# aside, and in the About window.
MAIN_WINDOW = ["Form1", "lblcur", "lblscore", "Label1", "Label2", "Label3", "Menu(0)", "Menu(1)", "Menu(2)",
               "Menu(3)", "Menu(4)", "popmenu", "lblreclame(0)", "lblreclame(1)", "picfield", "picReclame",
               "Label6", "Label7", "Picture1", "Picture3", "Label4", "Command2(0)", "pichiscore", "Label5(0)",
               "Text1", "pcbom", "List1", "Line1"]
BALLS = [f"pcred({n})" for n in range(0, 133)]
ABOUT_WINDOW = ["Form2", "Label1", "Label2(0)", "Label2(1)", "Label3", "Label4", "Label6", "Label7", "Picture1(1)",
                "Label5(1)"]


def fail(message):
    print(f"accessible_ids: FAILED: {message}")
    sys.exit(1)


def game_app(seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and (app.name or "").lower().startswith("zorbatrix"):
                return app
        time.sleep(0.2)
    fail("the game never showed on the accessibility bus")


def id_of(node):
    """The one request for an object's id."""
    if BY_ACCESSIBLE_ID:
        return node.get_accessible_id() or ""
    return dict(a.split(":", 1) for a in node.getAttributes()).get("id", "")


def read_window(window):
    """{id: object} for a window and everything in it, and the count of
    objects asked."""
    found, asked, todo = {}, 0, [window]
    while todo:
        node = todo.pop()
        asked += 1
        ident = id_of(node)
        if ident:
            if ident in found:
                fail(f"two objects answer {ident!r}")
            found[ident] = node
        todo.extend(child for child in node if child is not None)
    return found, asked


def window_named(app, name, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        for window in app:
            if window is not None and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        time.sleep(0.2)
    fail(f"no window {name!r}")


def deal(window):
    """Presses "New game", as F2 would, and waits for the balls."""
    items = pyatspi.findAllDescendants(window, lambda n: n.getRoleName() == "menu item" and n.name == "New game")
    if not items:
        fail("no menu item \"New game\"")
    items[0].queryAction().doAction(0)
    end = time.time() + 15
    while time.time() < end:
        balls = pyatspi.findAllDescendants(window, lambda n: " ball, column " in (n.name or ""))
        if len(balls) >= len(BALLS) - 1:
            return
        time.sleep(0.3)
    fail("the deal never showed")


def check_all(found, asked, names, where):
    missing = [n for n in names if n not in found]
    print(f"accessible_ids: {where}: {asked} objects asked, {len(found)} ids found, "
          f"{len(names) - len(missing)} of {len(names)} named controls")
    if missing:
        fail(f"{where}: no id for {', '.join(missing)}")


def raw_attributes(bus, app, path):
    """What the game answers to GetAttributes for any path: its attributes,
    or None for an error."""
    try:
        reply = bus.call_sync(app.app.bus_name, path, "org.a11y.atspi.Accessible", "GetAttributes", None,
                              GLib.VariantType.new("(a{ss})"), Gio.DBusCallFlags.NONE, 5000, None)
    except GLib.Error:
        return None
    return reply.unpack()[0]


def close_through_frame(title):
    """What a window manager does when its close button is clicked."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XInternAtom.restype = ctypes.c_ulong
    display = x11.XOpenDisplay(None)
    if not display:
        fail("no display to close the window on")
    window = find_x11_window(x11, display, x11.XDefaultRootWindow(ctypes.c_void_p(display)), title.encode())
    if not window:
        fail(f"no X window {title!r}")

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

    protocols = x11.XInternAtom(ctypes.c_void_p(display), b"WM_PROTOCOLS", 0)
    delete = x11.XInternAtom(ctypes.c_void_p(display), b"WM_DELETE_WINDOW", 0)
    event = ClientMessage(type=33, window=window, message_type=protocols, format=32)
    event.data[0], event.data[1] = delete, 0
    x11.XSendEvent(ctypes.c_void_p(display), ctypes.c_ulong(window), 0, 0, ctypes.byref(event))
    x11.XCloseDisplay(ctypes.c_void_p(display))


def find_x11_window(x11, display, window, title):
    name = ctypes.c_char_p()
    if x11.XFetchName(ctypes.c_void_p(display), ctypes.c_ulong(window), ctypes.byref(name)) and name.value == title:
        return window
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x11.XQueryTree(ctypes.c_void_p(display), ctypes.c_ulong(window), ctypes.byref(root), ctypes.byref(parent),
                   ctypes.byref(children), ctypes.byref(count))
    for i in range(count.value):
        found = find_x11_window(x11, display, children[i], title)
        if found:
            return found
    return 0


def main():
    app = game_app()
    main_window = window_named(app, next(w.name for w in app if w is not None and w.name.startswith("Zorbatrix v")))
    deal(main_window)
    found, asked = read_window(main_window)
    check_all(found, asked, MAIN_WINDOW + BALLS, "the main window")

    bus = Gio.DBusConnection.new_for_address_sync(
        Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, GLib.VariantType.new("(s)"),
            Gio.DBusCallFlags.NONE, 5000, None).unpack()[0],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    score = found["lblscore"].path
    if "id" not in (raw_attributes(bus, app, score) or {}) and not BY_ACCESSIBLE_ID:
        fail("lblscore has no id when asked directly")
    for bad in (score + "abc", score + "/1", OBJECT_PATHS + "4294967296" + score[-1]):
        if "id" in (raw_attributes(bus, app, bad) or {}):
            fail(f"the malformed path {bad} is answered with an id")

    # The About window, then the same objects once it is closed through its frame.
    found["Menu(2)"].queryAction().doAction(0)
    about = window_named(app, "About...")
    about_found, about_asked = read_window(about)
    check_all(about_found, about_asked, ABOUT_WINDOW, "the About window")
    paths = [node.path for node in about_found.values()]
    close_through_frame("About...")
    end = time.time() + 10
    while time.time() < end and raw_attributes(bus, app, paths[0]) is not None:
        time.sleep(0.2)
    answered = [p for p in paths if "id" in (raw_attributes(bus, app, p) or {})]
    if answered:
        fail(f"{len(answered)} objects of the closed About window still answer with an id")
    print("accessible_ids: ok")


main()
