"""Network and server faults met by the whole player: under Xvfb, on a private session bus, against the
demo audio server on port 81 of a network namespace of its own (CMake starts the test under `unshare`),
driven through MPRIS with playerctl.

For each fault the player must show one message box, within 5 seconds of the press for a definitive
fault and within 20 for a server that stops sending, write one line with the reason and the address on
stderr, keep answering the media controls within a few seconds all the while, and play the next good chapter
when asked; after a failed first load, a play press loads the chapter again and plays it. A redirect to
plain http is refused without a request to it. Without a session bus the player says so once, plays, and
leaves no bus behind. Every process started here is bounded in time and stopped by the test."""
import os
import random
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

import session

PLAYER = Path(os.environ["SONAVEL_PLAYER"])

# Seconds from the press to the message: a definitive fault (refused, closed early, an HTTP error, a
# refused certificate or redirect), and a server that stops sending. On a quiet machine a definitive
# fault shows after some 1.3 s, of which 1 s is the page's pause before it loads a chapter, and a stop
# after that and the engine's own 10 s of waiting and about as much again; each run prints its times.
DEFINITIVE = 5
STOPS_SENDING = 20
# Seconds the media controls may take to answer. Starting playerctl and making the call takes some
# 20 ms on an idle machine and can take over a second on a loaded one (each run prints its slowest
# answer). A player that stopped answering stays silent far longer: as long as a hung or stalled
# request holds it up (the server holds one for 60 s), or up to the bus's 25 s call timeout; each
# playerctl call is cut off after 10 s.
ANSWER_BOUND = 5.0
CHAPTER = "/Harkwell/german/matthew/{:03d}.mp3"
PLAIN_HTTP_PORT = 8080  # a listener that a redirect points to; it must never be asked
FAILURE_LINE = "sonavel: the audio could not be played: "

# Chapters the server spoils through its hooks (chapter, option, value, what, bound): each fault is
# followed by a good chapter.
SERVER_FAULTS = (
    (2, "--fault", "hang", "a server that never answers", STOPS_SENDING),
    (4, "--fault", "stall", "a stall after the first bytes", STOPS_SENDING),
    (6, "--fault", "500", "a server error (500)", DEFINITIVE),
    (8, "--fault", "truncate", "a connection closed before the end", DEFINITIVE),
    (10, "--fault", "garbage", "bytes that are not audio", DEFINITIVE),
    (12, "--redirect", f"http://127.0.0.1:{PLAIN_HTTP_PORT}{CHAPTER.format(12)}", "a redirect to plain http",
     DEFINITIVE),
)
# The server logs a request once it has answered it: a hang or a stall only after a minute.
ANSWERED_LATE = ("hang", "stall")


class CountingListener:
    """A TCP listener on 127.0.0.1 that counts the connections it is offered and closes each at once."""

    def __init__(self, port):
        self.accepted = 0
        self.socket = socket.create_server(("127.0.0.1", port))
        self.socket.settimeout(0.2)
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._accept, daemon=True)
        self.thread.start()

    def _accept(self):
        while not self.stopping.is_set():
            try:
                connection, _ = self.socket.accept()
            except OSError:
                continue
            self.accepted += 1
            connection.close()

    def close(self):
        self.stopping.set()
        self.thread.join(5)
        self.socket.close()


class FaultsTest(session.PlayerSession):
    prefix = "sonavel-e2e-faults-"
    serve = None  # each test starts its servers, some with faults
    display_wrapper = ("timeout", "290")
    step = 0.2

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.slowest = 0.0
        cls.server = None
        # Beside the player's own CA, a second one that nothing trusts (a server restarted on its data).
        session.print_ca(cls.work / "stranger")

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        print(f"faults: the slowest answer of the media controls took {cls.slowest:.2f} s", file=sys.stderr)

    def setUp(self):
        # The server's log is the class's: this test's requests are those logged after this point.
        self.log_start = len(self.read(self.server_log))

    def tearDown(self):
        player = getattr(self, "player", None)
        if player is not None:
            self.stop(player)
        if "player_log" in vars(self):
            self.player_log.close()
        self.stop_server()

    # ---- the server on port 81

    def start_server(self, data_dir, faults=()):
        self.stop_server()
        options = ["--fault-seconds", "60"]
        for number, option, value, *_ in faults:
            options += [option, f"{CHAPTER.format(number)}={value}"]
        self.server = session.start_demo_server(self.start, data_dir, self.server_log, *options, stop_after=190,
                                                wrapper=("timeout", "200"))

    def stop_server(self):
        if self.server is not None:
            self.stop(self.server)
        self.server = None

    def requested(self):
        """The chapters asked for in this test, in order."""
        return re.findall(r"GET (/Harkwell/\S+) ", self.read(self.server_log)[self.log_start:])

    # ---- the player, seen from outside

    def start_player(self, host="localhost", env=None, stdout=None):
        # Settings and a log of this test alone, in the environment given too: it starts on the first chapter
        # of the guessed edition.
        self.env["XDG_CONFIG_HOME"] = str(self.work / ("config-" + self._testMethodName))
        env = dict(env or self.env, XDG_CONFIG_HOME=self.env["XDG_CONFIG_HOME"])
        self.player_log = open(self.work / f"player-{self._testMethodName}.log", "w+")
        return super().start_player(host, wrapper=("timeout", "280"), stdout=stdout, env=env)

    def failure_lines(self, number):
        """The player's stderr lines that report a failure of chapter `number`."""
        return [line for line in self.read(self.player_log).splitlines()
                if line.startswith(FAILURE_LINE) and CHAPTER.format(number) in line]

    def playerctl(self, *arguments):
        try:
            result = subprocess.run(["playerctl", "-p", "sonavel", *arguments], env=self.env, capture_output=True,
                                    text=True, timeout=10)
        except subprocess.TimeoutExpired:
            self.fail(f"the player gave no answer to {' '.join(arguments)} within 10 s")
        return result.stdout.strip() if result.returncode == 0 else None

    def answered(self, *arguments, required=True):
        """playerctl's answer; fails the test when the player took longer than ANSWER_BOUND to give it,
        or, when `required`, gave none (a title is absent while no chapter is loaded)."""
        began = time.monotonic()
        answer = self.playerctl(*arguments)
        took = time.monotonic() - began
        type(self).slowest = max(type(self).slowest, took)
        self.assertLess(took, ANSWER_BOUND, f"the player took {took:.1f} s to answer {' '.join(arguments)}")
        if required:
            self.assertIsNotNone(answer, f"the player gave no answer to {' '.join(arguments)}")
        return answer

    def message_boxes(self):
        """The player's message boxes on the screen: its shown windows that stand over the main window."""
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=self.env, capture_output=True, text=True,
                              timeout=10).stdout
        boxes = 0
        for window in re.findall(r"^\s+(0x[0-9a-f]+) \"Sonavel\"", tree, re.MULTILINE):
            shown = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True, text=True,
                                   timeout=10).stdout
            owner = subprocess.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], env=self.env, capture_output=True,
                                   text=True, timeout=10).stdout
            boxes += "IsViewable" in shown and "window id #" in owner
        return boxes

    def wait_for(self, predicate, seconds, what, responsive=False):
        """Polls `predicate` until it holds; with `responsive`, the media controls must keep answering."""
        def still_answering():
            self.answered("metadata", "xesam:title", required=False)
            self.answered("status")
        return session.wait_for(predicate, seconds, what, step=self.step,
                                between=still_answering if responsive else None)

    def next_chapter(self, number):
        self.answered("next")
        self.wait_for(lambda: self.answered("metadata", "xesam:title", required=False) == f"Matthäus {number}", 10,
                      f"chapter {number} to be chosen", responsive=True)

    def fault_shows_one_box(self, number, what, bound, requested=True):
        boxes = self.message_boxes()
        began = time.monotonic()
        self.next_chapter(number)
        if requested:
            self.wait_for(lambda: CHAPTER.format(number) in self.requested(), bound, f"the request of {what}",
                          responsive=True)
        self.wait_for(lambda: self.message_boxes() > boxes, bound - (time.monotonic() - began),
                      f"the message of {what} within {bound} s", responsive=True)
        print(f"faults: {what} shown after {time.monotonic() - began:.1f} s", file=sys.stderr, flush=True)
        # Once: no second box follows for the same fault.
        settle = time.monotonic() + 3
        while time.monotonic() < settle:
            self.assertEqual(self.message_boxes(), boxes + 1, f"{what} showed more than one message")
            self.answered("status")
            time.sleep(0.3)
        self.assertIsNone(self.player.poll(), f"the player ended after {what}")
        # The reason reaches a person too: one line on stderr naming the address.
        lines = self.failure_lines(number)
        self.assertEqual(len(lines), 1, f"{what}: the failure lines on stderr: {lines}")

    def good_chapter_plays(self, number):
        requests = self.requested().count(CHAPTER.format(number))
        self.next_chapter(number)
        self.wait_for(lambda: self.requested().count(CHAPTER.format(number)) > requests, 15,
                      f"the request of the good chapter {number}", responsive=True)
        self.wait_for(lambda: self.answered("status") == "Playing", 20, f"the good chapter {number} to play",
                      responsive=True)

    # ---- the faults

    def test_each_fault_shows_one_message_and_the_next_good_chapter_plays(self):
        plain_http = CountingListener(PLAIN_HTTP_PORT)
        self.addCleanup(plain_http.close)
        self.start_server(self.work / "server", SERVER_FAULTS)
        self.player = self.start_player()
        self.wait_for(lambda: CHAPTER.format(1) in self.requested(), 30, "the first chapter's request")
        number = 1
        for chapter, _, value, what, bound in SERVER_FAULTS:
            with self.subTest(fault=what):
                while number + 1 < chapter:
                    number += 1
                    self.good_chapter_plays(number)
                number = chapter
                self.fault_shows_one_box(number, what, bound, requested=value not in ANSWERED_LATE)
                if value == "hang":
                    self.screenshot("sonavel-fault.png", check=False)
                number += 1
                self.good_chapter_plays(number)
        self.assertEqual(plain_http.accepted, 0, "a redirect led the player to plain http")

        with self.subTest(fault="refused connection"):
            self.stop_server()
            number += 1
            self.fault_shows_one_box(number, "a refused connection", DEFINITIVE, requested=False)
            self.start_server(self.work / "server")
            number += 1
            self.good_chapter_plays(number)

        with self.subTest(fault="a certificate of an unknown CA"):
            self.start_server(self.work / "stranger")
            number += 1
            self.fault_shows_one_box(number, "a certificate of an unknown CA", DEFINITIVE, requested=False)
            self.start_server(self.work / "server")
            number += 1
            self.good_chapter_plays(number)
        self.stop(self.player)
        self.stop_server()

    def test_a_play_press_after_a_failed_first_load_loads_the_chapter_and_plays(self):
        # The server is down as the player starts: the first chapter's load fails.
        self.stop_server()
        self.player = self.start_player()
        self.wait_for(lambda: self.message_boxes() == 1, 20, "the message of the failed load")
        self.assertIsNone(self.player.poll(), "the player ended")
        self.start_server(self.work / "server")
        requests = self.requested().count(CHAPTER.format(1))
        # As the page's own play button does, the media controls' play loads the chosen chapter again.
        self.answered("play")
        self.wait_for(lambda: self.requested().count(CHAPTER.format(1)) > requests, 15,
                      "the request of the chapter after the play press", responsive=True)
        self.wait_for(lambda: self.answered("status") == "Playing", 20, "the chapter to play", responsive=True)
        self.stop(self.player)

    def test_a_name_that_does_not_resolve_shows_one_message(self):
        # A name under .invalid (RFC 6761) in a network namespace with no way out: the lookup fails at once.
        self.player = self.start_player(host="sonavel-audio.invalid")
        self.wait_for(lambda: self.playerctl("status") is not None, 20, "the media controls")
        self.wait_for(lambda: self.message_boxes() == 1, DEFINITIVE, "the message", responsive=True)
        settle = time.monotonic() + 3
        while time.monotonic() < settle:
            self.assertEqual(self.message_boxes(), 1, "the fault showed more than one message")
            self.answered("status")
            time.sleep(0.3)
        # Asked again, it tries again and says so once more, and stays up.
        self.answered("next")
        self.wait_for(lambda: self.message_boxes() == 2, DEFINITIVE, "the second message", responsive=True)
        self.assertIsNone(self.player.poll(), "the player ended")
        self.assertEqual([len(self.failure_lines(number)) for number in (1, 2)], [1, 1])
        # A quit signal ends it as closing its window does, message boxes shown or not (`timeout` passes the
        # signal on and ends with the player's status).
        self.player.terminate()
        self.assertEqual(self.player.wait(10), 0, "the player did not end as asked with its message boxes shown")

    def test_an_absolute_host_name_plays(self):
        self.start_server(self.work / "server")
        self.player = self.start_player(host="localhost.")
        self.wait_for(lambda: CHAPTER.format(1) in self.requested(), 30, "the first chapter's request")
        self.good_chapter_plays(2)
        self.assertEqual(self.message_boxes(), 0)
        self.assertEqual(self.read(self.player_log), "")
        self.stop(self.player)

    def test_without_a_session_bus_it_says_so_once_plays_and_starts_no_bus(self):
        self.start_server(self.work / "server")
        runtime = self.work / "runtime-without-bus"
        runtime.mkdir(mode=0o700)
        marker = f"sonavel-e2e-{os.getpid()}-{time.monotonic_ns()}"
        # The sink dumps each decoded buffer on standard output: the chapter is loaded and ready to play
        # (without the media controls nothing here can press play).
        env = dict(self.env, XDG_RUNTIME_DIR=str(runtime), SONAVEL_E2E_MARKER=marker,
                   SONAVEL_AUDIO_SINK="identity dump=true ! fakesink sync=true")
        del env["DBUS_SESSION_BUS_ADDRESS"]
        decoded = open(self.work / "decoded.log", "w+")
        self.addCleanup(decoded.close)
        self.player = self.start_player(env=env, stdout=decoded)
        self.wait_for(lambda: CHAPTER.format(1) in self.requested(), 30, "the first chapter's request")
        self.wait_for(lambda: self.read(decoded).startswith("00000000"), 10, "decoded audio at the sink")
        time.sleep(2)
        self.assertEqual(self.message_boxes(), 0)
        self.assertEqual(self.bus_processes(marker), [], "a bus was started for the player")
        self.stop(self.player)
        lines = self.read(self.player_log).splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("media controls are not available", lines[0])
        self.assertEqual(self.bus_processes(marker), [], "a bus outlived the player")

    @staticmethod
    def bus_processes(marker):
        """The dbus-launch and dbus-daemon processes that carry `marker` in their environment."""
        found = []
        for entry in Path("/proc").iterdir():
            if not entry.name.isdigit():
                continue
            try:
                command = (entry / "cmdline").read_bytes().split(b"\0")[0]
                environment = (entry / "environ").read_bytes().split(b"\0")
            except OSError:
                continue
            if Path(os.fsdecode(command)).name in ("dbus-launch", "dbus-daemon") and \
                    f"SONAVEL_E2E_MARKER={marker}".encode() in environment:
                found.append(int(entry.name))
        return found


def shown(value):
    """`value` as the player quotes it in a refusal: line breaks, tabs, quotes and backslashes escaped."""
    escapes = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    return '"' + "".join(escapes.get(c, c) for c in value) + '"'


class CommandLineTest(unittest.TestCase):
    """Options the player refuses at start, and --help: answered without a display. The player runs with no
    display to connect to, so had it gone as far as opening a window, it would have ended with status 1
    for the missing display instead."""

    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="sonavel-e2e-options-"))
        (cls.work / "empty.pem").write_bytes(b"")
        (cls.work / "words.pem").write_text("These are not the certificates you are looking for.\n")
        (cls.work / "random.bin").write_bytes(random.Random(7).randbytes(4096))
        (cls.work / "folder").mkdir()
        cls.env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        cls.env.update(QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=str(cls.work / "config"), XDG_RUNTIME_DIR=str(cls.work))

    def run_player(self, *arguments):
        return subprocess.run([str(PLAYER), *arguments], cwd=self.work, env=self.env, capture_output=True, text=True,
                              timeout=30)

    def test_refused_options_end_the_start_with_one_line_naming_option_and_value(self):
        refused = [
            ("--audio-host", "local host"),
            ("--audio-host", "https://x"),
            ("--audio-host", "a/b"),
            ("--audio-host", ""),
            ("--audio-host", "audio\r\nHost: example.org"),
            ("--audio-host", "localhost\n"),
            ("--audio-host", "localhost:8080"),
            ("--audio-host", "host/path?x="),
            ("--audio-ca-file", "missing.pem"),
            ("--audio-ca-file", "empty.pem"),
            ("--audio-ca-file", "words.pem"),
            ("--audio-ca-file", "random.bin"),
            ("--audio-ca-file", "folder"),
        ]
        for option, value in refused:
            with self.subTest(option=option, value=value):
                result = self.run_player(option, value)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertTrue(result.stderr.startswith(f"sonavel: {option} {shown(value)}: "), result.stderr)
                self.assertEqual(result.stdout, "")

    def test_a_refusal_of_a_huge_value_is_one_short_line(self):
        value = "x" * 100000 + "\x1b[2J\n"
        result = self.run_player("--audio-host", value)
        self.assertEqual(result.returncode, 2, result.stderr[:300])
        self.assertEqual(result.stderr, f"sonavel: --audio-host \"{'x' * 80}\u2026\": not a host name or an IP "
                                        "address\n")

    def test_without_a_display_it_says_so_in_one_line_and_touches_no_settings(self):
        cases = (("no DISPLAY", {}, "cannot open an X display: DISPLAY is not set"),
                 ("a DISPLAY naming no X server", {"DISPLAY": ":987"}, 'cannot open the X display ":987"'))
        for what, display, line in cases:
            with self.subTest(what):
                # Settings a run left: the player must not even open them (a file it cannot read it would
                # move aside and replace).
                folder = self.work / f"config-{len(display)}" / "sonavel"
                folder.mkdir(parents=True)
                store = folder / "settings.sqlite3"
                store.write_bytes(b"the choices of an earlier run")
                before = store.stat().st_mtime_ns
                env = dict(self.env, XDG_CONFIG_HOME=str(folder.parent), **display)
                result = subprocess.run([str(PLAYER), "--audio-host", "localhost"], cwd=self.work, env=env,
                                        capture_output=True, text=True, timeout=30)
                self.assertEqual((result.returncode, result.stderr, result.stdout), (1, f"sonavel: {line}\n", ""))
                self.assertEqual(sorted(path.name for path in folder.iterdir()), ["settings.sqlite3"])
                self.assertEqual(store.read_bytes(), b"the choices of an earlier run")
                self.assertEqual(store.stat().st_mtime_ns, before)

    def test_help_lists_the_options_and_the_audio_sink_without_a_display(self):
        result = self.run_player("--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        for named in ("--audio-host", "--audio-ca-file", "--device-family", "SONAVEL_AUDIO_SINK"):
            self.assertIn(named, result.stdout)


if __name__ == "__main__":
    unittest.main()
