"""Network and server faults met by the whole player: under Xvfb, on a private session bus, against the
demo audio server on port 81 of a network namespace of its own (CMake starts the test under `unshare`),
driven through MPRIS with playerctl.

For each fault the player must show one message box within 30 seconds, keep answering the media
controls within a few seconds all the while, and play the next good chapter when asked. Every process
started here is bounded in time and stopped by the test."""
import os
import random
import re
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import session

PLAYER = Path(os.environ["SONAVEL_PLAYER"])
ARTEFACTS = Path(os.environ.get("SONAVEL_ARTEFACTS", tempfile.gettempdir()))

REPORT_BOUND = 30  # seconds the user may wait for the message of a fault
# Seconds the media controls may take to answer. Starting playerctl and making the call takes some
# 20 ms on an idle machine and can take over a second on a loaded one (each run prints its slowest
# answer). A player that stopped answering stays silent far longer: as long as a hung or stalled
# request holds it up (the server holds one for 60 s), or up to the bus's 25 s call timeout; each
# playerctl call is cut off after 10 s.
ANSWER_BOUND = 5.0
CHAPTER = "/Harkwell/german/matthew/{:03d}.mp3"

# Chapters the server spoils: each fault is followed by a good chapter.
SERVER_FAULTS = {2: "hang", 4: "stall", 6: "500", 8: "truncate", 10: "garbage"}


class FaultsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="sonavel-e2e-faults-"))
        os.chmod(cls.work, 0o700)
        cls.processes = []
        cls.slowest = 0.0
        cls.server = None
        cls.server_log = open(cls.work / "server.log", "w+")
        # The player's own CA, and a second one that nothing trusts (a server restarted on its data).
        cls.ca = session.print_ca(cls.work / "server")
        session.print_ca(cls.work / "stranger")
        cls.bus_address, cls.bus_pid = session.start_bus()
        cls.display = session.start_display(cls.start, ("timeout", "290"))
        cls.env = session.player_environment(cls.work, cls.display, cls.bus_address)

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            cls.stop(process)
        os.kill(cls.bus_pid, signal.SIGTERM)
        print(f"faults: the slowest answer of the media controls took {cls.slowest:.2f} s", file=sys.stderr)

    @staticmethod
    def stop(process):
        """Ends a process started through `timeout`: SIGTERM, which it passes on to the command it runs
        (SIGKILL would end `timeout` alone and leave the command running), then SIGKILL if need be."""
        if process.poll() is not None:
            return
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(10)

    def tearDown(self):
        player = getattr(self, "player", None)
        if player is not None:
            self.stop(player)
        if getattr(self, "player_log", None) is not None:
            self.player_log.close()
        self.stop_server()

    @classmethod
    def start(cls, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        cls.processes.append(process)
        return process

    read = staticmethod(session.read)

    # ---- the server on port 81

    def start_server(self, data_dir, faults=()):
        self.stop_server()
        options = ["--fault-seconds", "60"]
        for number, kind in faults:
            options += ["--fault", f"{CHAPTER.format(number)}={kind}"]
        self.server = session.start_demo_server(self.start, data_dir, self.server_log, *options, stop_after=190,
                                                wrapper=("timeout", "200"))

    def stop_server(self):
        if self.server is not None:
            self.stop(self.server)
        self.server = None

    def requested(self):
        return re.findall(r"GET (/Harkwell/\S+) ", self.read(self.server_log))

    # ---- the player, seen from outside

    def start_player(self, host="localhost"):
        # Settings of this test alone: it starts on the first chapter of the guessed edition.
        self.env["XDG_CONFIG_HOME"] = str(self.work / ("config-" + self._testMethodName))
        self.player_log = open(self.work / "player.log", "a+")
        return self.start(["timeout", "280", str(PLAYER), "--audio-host", host, "--audio-ca-file", self.ca],
                          env=self.env, stdout=self.player_log, stderr=self.player_log)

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
        return session.wait_for(predicate, seconds, what, step=0.2, between=still_answering if responsive else None)

    def next_chapter(self, number):
        self.answered("next")
        self.wait_for(lambda: self.answered("metadata", "xesam:title", required=False) == f"Matthäus {number}", 10,
                      f"chapter {number} to be chosen", responsive=True)

    def fault_shows_one_box(self, number, what, requested=True):
        boxes = self.message_boxes()
        began = time.monotonic()
        self.next_chapter(number)
        if requested:
            self.wait_for(lambda: CHAPTER.format(number) in self.requested(), 15, f"the request of {what}",
                          responsive=True)
        self.wait_for(lambda: self.message_boxes() > boxes, REPORT_BOUND - (time.monotonic() - began),
                      f"the message of {what}", responsive=True)
        # Once: no second box follows for the same fault.
        settle = time.monotonic() + 3
        while time.monotonic() < settle:
            self.assertEqual(self.message_boxes(), boxes + 1, f"{what} showed more than one message")
            self.answered("status")
            time.sleep(0.3)
        self.assertIsNone(self.player.poll(), f"the player ended after {what}")

    def good_chapter_plays(self, number):
        requests = self.requested().count(CHAPTER.format(number))
        self.next_chapter(number)
        self.wait_for(lambda: self.requested().count(CHAPTER.format(number)) > requests, 15,
                      f"the request of the good chapter {number}", responsive=True)
        self.wait_for(lambda: self.answered("status") == "Playing", 20, f"the good chapter {number} to play",
                      responsive=True)

    # ---- the faults

    def test_each_fault_shows_one_message_and_the_next_good_chapter_plays(self):
        self.start_server(self.work / "server", SERVER_FAULTS.items())
        self.player = self.start_player()
        self.wait_for(lambda: CHAPTER.format(1) in self.requested(), 30, "the first chapter's request")
        number = 1
        for chapter, kind in SERVER_FAULTS.items():
            with self.subTest(fault=kind):
                while number + 1 < chapter:
                    number += 1
                    self.good_chapter_plays(number)
                number = chapter
                # The server logs a request once it has answered it: a hang or a stall only after a minute.
                self.fault_shows_one_box(number, f"the server's fault '{kind}'", requested=kind not in ("hang", "stall"))
                if kind == "hang":
                    subprocess.run(["import", "-display", self.display, "-window", "root",
                                    str(ARTEFACTS / "sonavel-fault.png")], check=False, timeout=30)
                number += 1
                self.good_chapter_plays(number)

        with self.subTest(fault="refused connection"):
            self.stop_server()
            number += 1
            self.fault_shows_one_box(number, "a refused connection", requested=False)
            self.start_server(self.work / "server")
            number += 1
            self.good_chapter_plays(number)

        with self.subTest(fault="a certificate of an unknown CA"):
            self.start_server(self.work / "stranger")
            number += 1
            self.fault_shows_one_box(number, "a certificate of an unknown CA", requested=False)
            self.start_server(self.work / "server")
            number += 1
            self.good_chapter_plays(number)
        self.stop(self.player)
        self.stop_server()

    def test_a_name_that_does_not_resolve_shows_one_message(self):
        # A name under .invalid (RFC 6761) in a network namespace with no way out: the lookup fails at once.
        self.player = self.start_player(host="sonavel-audio.invalid")
        self.wait_for(lambda: self.playerctl("status") is not None, 20, "the media controls")
        self.wait_for(lambda: self.message_boxes() == 1, REPORT_BOUND, "the message", responsive=True)
        settle = time.monotonic() + 3
        while time.monotonic() < settle:
            self.assertEqual(self.message_boxes(), 1, "the fault showed more than one message")
            self.answered("status")
            time.sleep(0.3)
        # Asked again, it tries again and says so once more, and stays up.
        self.answered("next")
        self.wait_for(lambda: self.message_boxes() == 2, REPORT_BOUND, "the second message", responsive=True)
        self.assertIsNone(self.player.poll(), "the player ended")
        self.stop(self.player)


def shown(value):
    """`value` as the player quotes it in a refusal: line breaks, tabs, quotes and backslashes escaped."""
    escapes = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t"}
    return '"' + "".join(escapes.get(c, c) for c in value) + '"'


class CommandLineTest(unittest.TestCase):
    """Options the player refuses at start, and --help: answered without a display. The player runs with no
    display to connect to, so had it gone as far as opening a window, Qt would have aborted instead."""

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

    def test_help_lists_the_options_and_the_audio_sink_without_a_display(self):
        result = self.run_player("--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        for named in ("--audio-host", "--audio-ca-file", "--device-family", "SONAVEL_AUDIO_SINK"):
            self.assertIn(named, result.stdout)


if __name__ == "__main__":
    unittest.main()
