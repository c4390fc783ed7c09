"""What the end-to-end tests and the benchmark of the whole program need around it: waiting for a
condition, the demo audio server, a private session bus, a display of their own, the player's
environment, reading a log being written and closing a window; and PlayerSession, the start, the
media controls and the teardown that every test class of the whole player shares."""
import ctypes
import ctypes.util
import os
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

SERVER = Path(__file__).resolve().parents[2] / "tools/demo-audio-server"


class Timeout(AssertionError):
    """A wait that ran out of time."""


def wait_for(predicate, seconds, what, step=0.1, between=None):
    """Polls `predicate` every `step` seconds until it gives a true value, and returns that value;
    `between`, when given, runs after each miss. Raises Timeout naming `what` after `seconds`; `what`
    may be a function that gives the text, to tell what was seen by then."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        if between is not None:
            between()
        time.sleep(step)
    raise Timeout(f"timed out after {seconds} s waiting for {what() if callable(what) else what}")


def print_ca(data_dir):
    """The demo audio server's CA certificate for `data_dir` (made there if need be), as a path."""
    return subprocess.run([sys.executable, str(SERVER), "--print-ca", "--data-dir", str(data_dir)], check=True,
                          capture_output=True, text=True, timeout=60).stdout.strip()


def start_demo_server(start, data_dir, log, *options, port=81, stop_after=280, wrapper=()):
    """Starts the demo audio server on 127.0.0.1:`port` through the caller's `start` (so that the caller
    stops it), serving from `data_dir`, with its log going to `log` (a file opened for reading and
    writing) and `options` added to its command line; it ends by itself after `stop_after` seconds.
    `wrapper` goes before the command, e.g. ("timeout", "200"). Returns the process once the server
    says it listens."""
    said = len(read(log))
    process = start([*wrapper, sys.executable, str(SERVER), "--port", str(port), "--data-dir", str(data_dir),
                     "--stop-after", str(stop_after), *options], stderr=log)
    wait_for(lambda: f"listening on https://127.0.0.1:{port}/" in read(log)[said:], 20, "the demo server")
    return process


def start_bus():
    """A private session bus: its address and the daemon's process id (the caller stops it)."""
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"], check=True,
                         capture_output=True, text=True, timeout=30).stdout.split()
    return bus[0], int(bus[1])


def start_display(start, wrapper=()):
    """Xvfb on a free display, started through the caller's `start` (so that the caller stops it);
    `wrapper` goes before the command, e.g. ("timeout", "290").

    With -noreset: by default Xvfb resets itself whenever its last client goes, as each killed player
    here is, and a reset re-creates its socket in /tmp/.X11-unix when that file was replaced (by an X
    server of another network namespace on the same display number); the next client accepted then
    lands on a descriptor Xvfb no longer polls, and hangs in its connection for good."""
    read_fd, write_fd = os.pipe()
    start([*wrapper, "Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           "-noreset"], pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as display:
        return ":" + display.readline().strip()


def player_environment(work: Path, display, bus_address):
    """The player's environment: its display, bus and settings folder under `work`, the German locale
    that the first start guesses from, and a sink that plays in real time without a sound card."""
    return dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus_address,
                XDG_CONFIG_HOME=str(work / "config"), XDG_RUNTIME_DIR=str(work),
                LANG="de_DE.UTF-8", LANGUAGE="", LC_ALL="", LC_MESSAGES="",
                SONAVEL_AUDIO_SINK="fakesink sync=true", QT_QPA_PLATFORM="xcb")


def read(log):
    """All that a log file opened for reading and writing holds so far."""
    log.flush()
    log.seek(0)
    return log.read()


def close_window(display, title):
    """Asks the top-level windows named `title` on `display` to close, as a window manager's close button
    does (a WM_DELETE_WINDOW client message, ICCCM 4.2.8.1); the number of windows asked."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    tree = subprocess.run(["xwininfo", "-display", display, "-root", "-children"], capture_output=True, text=True,
                          timeout=10).stdout
    windows = [int(found, 16) for found in re.findall(r"^\s+(0x[0-9a-f]+) \"" + re.escape(title) + "\"", tree,
                                                      re.MULTILINE)]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError(f"cannot open the display {display}")
    try:
        protocols = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        delete = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        for window in windows:
            event = Event()
            event.message.type = 33  # ClientMessage
            event.message.window = window
            event.message.message_type = protocols
            event.message.format = 32
            event.message.data[0] = delete
            event.message.data[1] = 0  # CurrentTime
            x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
        x11.XFlush(connection)
    finally:
        x11.XCloseDisplay(connection)
    return len(windows)


class PlayerSession(unittest.TestCase):
    """A test class of the whole player as a user runs it: in a folder of its own (`work`), with a private
    session bus, a display of its own, the player's environment (`env`) and, unless `serve` is None, the
    demo audio server on port 81 with `serve` added to its command line. The player asks for its chapters
    on port 81, so the tests run in a network namespace of their own (CMake starts them under `unshare`),
    where that port is free and needs no privileges. Every process started through `start` is stopped
    after the class's tests.

    The player is the program SONAVEL_PLAYER names; it writes to `player_log`, the server to
    `server_log`."""

    prefix = "sonavel-e2e-"  # of the folder
    serve = ()  # the demo server's options; None: the class starts its servers itself
    server_seconds = 280  # after which the demo server ends by itself
    display_wrapper = ()  # goes before the display's command, e.g. ("timeout", "290")
    step = 0.1  # seconds between the polls of a wait

    @classmethod
    def setUpClass(cls):
        cls.player_program = Path(os.environ["SONAVEL_PLAYER"])
        cls.artefacts = Path(os.environ.get("SONAVEL_ARTEFACTS", tempfile.gettempdir()))
        cls.work = Path(tempfile.mkdtemp(prefix=cls.prefix))
        os.chmod(cls.work, 0o700)
        cls.processes = []
        cls.bus_pid = None
        cls.server_log = open(cls.work / "server.log", "w+")
        cls.player_log = open(cls.work / "player.log", "a+")
        try:
            if cls.serve is not None:
                start_demo_server(cls.start, cls.work / "server", cls.server_log, *cls.serve,
                                  stop_after=cls.server_seconds)
            cls.ca = print_ca(cls.work / "server")
            cls.bus_address, cls.bus_pid = start_bus()
            cls.display = start_display(cls.start, cls.display_wrapper)
        except BaseException:
            cls.tearDownClass()
            raise
        cls.env = player_environment(cls.work, cls.display, cls.bus_address)

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            cls.stop(process)
        if cls.bus_pid:
            os.kill(cls.bus_pid, signal.SIGTERM)
        cls.server_log.close()
        cls.player_log.close()

    @classmethod
    def start(cls, command, **options):
        """Starts `command` with no input; it is stopped after the class's tests."""
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        cls.processes.append(process)
        return process

    @staticmethod
    def stop(process):
        """Ends a process: SIGTERM, which `timeout` passes on to the command it runs (SIGKILL would end
        `timeout` alone and leave the command running), then SIGKILL if need be."""
        if process.poll() is not None:
            return
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(10)

    read = staticmethod(read)

    def start_player(self, host="localhost", ca=None, wrapper=(), stdout=None, **options):
        """Starts the player against the audio server on `host`, trusting the CA file `ca` (the demo
        server's by default); its output goes to `player_log`, or its standard output to `stdout`."""
        options.setdefault("env", self.env)
        return self.start([*wrapper, str(self.player_program), "--audio-host", host, "--audio-ca-file",
                           ca or self.ca], stdout=stdout or self.player_log, stderr=self.player_log, **options)

    def wait_for(self, predicate, seconds, what):
        return wait_for(predicate, seconds, what, step=self.step)

    def playerctl(self, *arguments):
        """playerctl's answer for the player, or None when it gives none (or none within 10 s)."""
        try:
            result = subprocess.run(["playerctl", "-p", "sonavel", *arguments], env=self.env, capture_output=True,
                                    text=True, timeout=10)
        except subprocess.TimeoutExpired:
            return None
        return result.stdout.strip() if result.returncode == 0 else None

    def player_property(self, name):
        """A property of the MPRIS player as the bus gives it, e.g. "double 1.2", or None."""
        try:
            result = subprocess.run(["dbus-send", "--session", "--print-reply",
                                     "--dest=org.mpris.MediaPlayer2.sonavel", "/org/mpris/MediaPlayer2",
                                     "org.freedesktop.DBus.Properties.Get", "string:org.mpris.MediaPlayer2.Player",
                                     f"string:{name}"], env=self.env, capture_output=True, text=True, timeout=10)
        except subprocess.TimeoutExpired:
            return None
        return " ".join(result.stdout.split()[-2:]) if result.returncode == 0 else None

    def requested(self):
        """The chapters asked of the demo server so far, in order."""
        return re.findall(r"GET (/Harkwell/\S+) ", self.read(self.server_log))

    @property
    def store(self):
        """The player's settings store under the configuration folder of `env`."""
        return Path(self.env["XDG_CONFIG_HOME"]) / "sonavel/settings.sqlite3"

    def stored(self):
        """The settings in the store, each value as text."""
        database = sqlite3.connect(self.store, timeout=5)
        try:
            return {key: str(value) for key, value in database.execute("SELECT key, value FROM settings")}
        finally:
            database.close()

    def screenshot(self, name, check=True):
        """The whole display, as `name` in the folder SONAVEL_ARTEFACTS names."""
        subprocess.run(["import", "-display", self.display, "-window", "root", str(self.artefacts / name)],
                       check=check, timeout=30)
