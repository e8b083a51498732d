"""The harness as window manager of a program's first window, through Xlib and XTEST (ctypes).

A program that should start paused cannot be reached with a key press before its window is
there, and once the window is there its frame loop may already run. So the harness takes the
window manager's part until that window is mapped: the program's map request comes to the
harness, which maps the window and presses keys into it while it holds the server. The key
events then wait in the program's queue before any reply to a request the program makes after
its window appeared, so its first read of input finds them: no frame runs unpaused however
slowly either side is scheduled.
"""

import ctypes
import select

_xlib = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")

_Window = ctypes.c_ulong
_display = ctypes.c_void_p

_MAP_REQUEST = 20
_CONFIGURE_REQUEST = 23
_SUBSTRUCTURE_REDIRECT_MASK = 1 << 20
_NO_EVENT_MASK = 0


class _MapRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", _display), ("parent", _Window), ("window", _Window)]


class _ConfigureRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", _display), ("parent", _Window), ("window", _Window),
                ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("above", _Window), ("detail", ctypes.c_int),
                ("value_mask", ctypes.c_ulong)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map_request", _MapRequest),
                ("configure_request", _ConfigureRequest), ("pad", ctypes.c_long * 24)]


class _WindowChanges(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("sibling", _Window), ("stack_mode", ctypes.c_int)]


class _ErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", _display), ("resourceid", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("error_code", ctypes.c_ubyte),
                ("request_code", ctypes.c_ubyte), ("minor_code", ctypes.c_ubyte)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, _display, ctypes.POINTER(_ErrorEvent))


def _declare(library, name, result, *arguments):
    function = getattr(library, name)
    function.restype = result
    function.argtypes = list(arguments)


_declare(_xlib, "XOpenDisplay", _display, ctypes.c_char_p)
_declare(_xlib, "XCloseDisplay", ctypes.c_int, _display)
_declare(_xlib, "XDefaultRootWindow", _Window, _display)
_declare(_xlib, "XConnectionNumber", ctypes.c_int, _display)
_declare(_xlib, "XSelectInput", ctypes.c_int, _display, _Window, ctypes.c_long)
_declare(_xlib, "XSync", ctypes.c_int, _display, ctypes.c_int)
_declare(_xlib, "XPending", ctypes.c_int, _display)
_declare(_xlib, "XNextEvent", ctypes.c_int, _display, ctypes.POINTER(_Event))
_declare(_xlib, "XMapWindow", ctypes.c_int, _display, _Window)
_declare(_xlib, "XConfigureWindow", ctypes.c_int, _display, _Window, ctypes.c_uint,
         ctypes.POINTER(_WindowChanges))
_declare(_xlib, "XGrabServer", ctypes.c_int, _display)
_declare(_xlib, "XUngrabServer", ctypes.c_int, _display)
_declare(_xlib, "XWarpPointer", ctypes.c_int, _display, _Window, _Window, ctypes.c_int, ctypes.c_int,
         ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int)
_declare(_xlib, "XStringToKeysym", ctypes.c_ulong, ctypes.c_char_p)
_declare(_xlib, "XKeysymToKeycode", ctypes.c_ubyte, _display, ctypes.c_ulong)
_declare(_xlib, "XSetErrorHandler", ctypes.c_void_p, _ERROR_HANDLER)
_declare(_xtst, "XTestFakeKeyEvent", ctypes.c_int, _display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong)

# Xlib's default handler ends the process; a request about a window that is already gone
# (the program died) is the program's failure, which the harness reports itself.
_errors = []


@_ERROR_HANDLER
def _record_error(display, event):
    _errors.append((event.contents.error_code, event.contents.request_code))
    return 0


_xlib.XSetErrorHandler(_record_error)


class FirstMap:
    """Holds the first top-level window mapped on a display until the harness maps it.

    Open it before the program starts; serve() then answers the program's configure requests as
    asked and, at its map request, maps the window, presses the keys and gives up the role.
    """

    def __init__(self, display_name):
        self._display = _xlib.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError("cannot open display %s" % display_name)
        self._root = _xlib.XDefaultRootWindow(self._display)
        del _errors[:]
        _xlib.XSelectInput(self._display, self._root, _SUBSTRUCTURE_REDIRECT_MASK)
        _xlib.XSync(self._display, 0)
        if _errors:
            self.close()
            raise RuntimeError("display %s already has a window manager" % display_name)

    def move_pointer(self, x, y):
        """With no window manager the keyboard follows the pointer: put it where the window appears."""
        _xlib.XWarpPointer(self._display, 0, self._root, 0, 0, 0, 0, x, y)
        _xlib.XSync(self._display, 0)

    def serve(self, keys, check):
        """Serves requests until the first map request, then maps that window and presses and
        releases each named key in turn. check() is called between waits and may raise to give up.
        Returns the window."""
        event = _Event()
        connection = _xlib.XConnectionNumber(self._display)
        while True:
            while _xlib.XPending(self._display):
                _xlib.XNextEvent(self._display, ctypes.byref(event))
                if event.type == _CONFIGURE_REQUEST:
                    request = event.configure_request
                    changes = _WindowChanges(request.x, request.y, request.width, request.height,
                                             request.border_width, request.above, request.detail)
                    _xlib.XConfigureWindow(self._display, request.window, request.value_mask & 0x7f,
                                           ctypes.byref(changes))
                elif event.type == _MAP_REQUEST:
                    window = event.map_request.window
                    self._map_and_press(window, keys)
                    return window
            _xlib.XSync(self._display, 0)
            check()
            select.select([connection], [], [], 0.05)

    def _map_and_press(self, window, keys):
        _xlib.XGrabServer(self._display)
        _xlib.XMapWindow(self._display, window)
        for name in keys:
            code = _xlib.XKeysymToKeycode(self._display, _xlib.XStringToKeysym(name.encode()))
            _xtst.XTestFakeKeyEvent(self._display, code, 1, 0)
            _xtst.XTestFakeKeyEvent(self._display, code, 0, 0)
        _xlib.XSelectInput(self._display, self._root, _NO_EVENT_MASK)
        _xlib.XUngrabServer(self._display)
        _xlib.XSync(self._display, 0)

    def close(self):
        if self._display:
            _xlib.XCloseDisplay(self._display)
            self._display = None
