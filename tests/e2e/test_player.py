"""The whole player as a user runs it: under Xvfb, on a private session bus, against the demo audio
server, driven by playerctl. Every process started here is stopped by the test.

The player asks for its chapters on port 81, so the test runs in a network namespace of its own
(CMake starts it under `unshare`), where that port is free and needs no privileges."""
import os
import re
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import session

PLAYER = Path(os.environ["SONAVEL_PLAYER"])
ARTEFACTS = Path(os.environ.get("SONAVEL_ARTEFACTS", tempfile.gettempdir()))

wait_for = session.wait_for


class PlayerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="sonavel-e2e-"))
        cls.processes = []
        # The demo audio server on port 81 of the test's own network.
        cls.server_log = open(cls.work / "server.log", "w+")
        # Chapters of 20 s: long enough to watch the position move at every speed.
        session.start_demo_server(cls.start, cls.work / "server", cls.server_log, "--chapter-seconds", "20")
        cls.ca = session.print_ca(cls.work / "server")
        # A private session bus and a display of our own.
        cls.bus_address, cls.bus_pid = session.start_bus()
        cls.display = session.start_display(cls.start)
        cls.env = session.player_environment(cls.work, cls.display, cls.bus_address)
        os.chmod(cls.work, 0o700)

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            if process.poll() is None:
                process.kill()
                process.wait(10)
        os.kill(cls.bus_pid, signal.SIGTERM)

    @classmethod
    def start(cls, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        cls.processes.append(process)
        return process

    read = staticmethod(session.read)

    def start_player(self):
        self.player_log = open(self.work / "player.log", "a+")
        # The CA file as a user names it: relative to the folder the player starts in.
        ca = Path(self.ca)
        return self.start([str(PLAYER), "--audio-host", "localhost", "--audio-ca-file", ca.name], cwd=ca.parent,
                          env=self.env, stdout=self.player_log, stderr=self.player_log)

    def playerctl(self, *arguments):
        result = subprocess.run(["playerctl", "-p", "sonavel", *arguments], env=self.env, capture_output=True,
                                text=True, timeout=10)
        return result.stdout.strip() if result.returncode == 0 else None

    def player_property(self, name):
        """A property of the MPRIS player as the bus gives it, e.g. "double 1.2"."""
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.mpris.MediaPlayer2.sonavel",
                                 "/org/mpris/MediaPlayer2", "org.freedesktop.DBus.Properties.Get",
                                 "string:org.mpris.MediaPlayer2.Player", f"string:{name}"],
                                env=self.env, capture_output=True, text=True, timeout=10)
        return " ".join(result.stdout.split()[-2:]) if result.returncode == 0 else None

    def position(self):
        """The position playerctl reads, in seconds, with the moment it was read."""
        answer = self.playerctl("position")
        return (float(answer) if answer else None), time.monotonic()

    def assert_position_moves_at(self, rate):
        """While playing, the position grows at `rate` seconds per second."""
        wait_for(lambda: self.playerctl("status") == "Playing", 20, "playback")
        first, first_at = self.position()
        time.sleep(2)
        second, second_at = self.position()
        self.assertIsNotNone(first)
        self.assertIsNotNone(second)
        self.assertAlmostEqual((second - first) / (second_at - first_at), rate, delta=0.25)

    def chapter_seconds(self, book, chapter):
        """The length of a chapter the server made (LAME's Info frame: frames less encoder delay and padding)."""
        data = (self.work / "server/chapters-v1-20s" / book / f"{chapter:03d}.mp3").read_bytes()
        info = max(data.find(b"Info"), data.find(b"Xing"))
        flags = int.from_bytes(data[info + 4:info + 8], "big")
        frames = int.from_bytes(data[info + 8:info + 12], "big")
        lame = info + 8 + 4 * bin(flags & 0b1011).count("1") + (100 if flags & 0b100 else 0)
        self.assertEqual(data[lame:lame + 4], b"LAME")
        delay_padding = int.from_bytes(data[lame + 21:lame + 24], "big")
        samples = frames * 1152 - (delay_padding >> 12) - (delay_padding & 0xFFF)
        return samples / 44100

    def stored(self):
        database = sqlite3.connect(self.work / "config/sonavel/settings.sqlite3", timeout=5)
        try:
            return {key: value for key, value in database.execute("SELECT key, value FROM settings")}
        finally:
            database.close()

    def requested(self):
        return re.findall(r"GET (/Harkwell/\S+) ", self.read(self.server_log))

    def test_a_first_start_guesses_german_and_follows_the_media_controls(self):
        player = self.start_player()
        title = wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the chapter's title")
        self.assertEqual(self.stored()["currentBibleInUse"], "21")
        self.assertEqual(title, "Matthäus 1")
        self.assertIn("[", self.playerctl("metadata", "xesam:artist"))
        # The volume that the window's slider shows at start: half way.
        self.assertEqual(self.player_property("Volume"), "double 0.5")
        wait_for(lambda: "/Harkwell/german/matthew/001.mp3" in self.requested(), 20, "the first chapter's request")
        # Loaded and not yet playing, the media controls show the chapter's length.
        length = int(wait_for(lambda: self.playerctl("metadata", "mpris:length"), 20, "the chapter's length"))
        self.assertAlmostEqual(length / 1e6, self.chapter_seconds("matthew", 1), delta=0.03)
        subprocess.run(["import", "-display", self.display, "-window", "root", str(ARTEFACTS / "sonavel-de.png")],
                       check=True, timeout=30)

        self.assertIsNotNone(self.playerctl("next"))
        wait_for(lambda: "/Harkwell/german/matthew/002.mp3" in self.requested(), 20, "the next chapter")
        wait_for(lambda: self.playerctl("status") == "Playing", 20, "playback")
        self.assertEqual(str(self.stored()["currentChapter"]), "2")
        # Playing at the stored speed step (5: normal speed), the position moves at the rate shown.
        self.assertEqual(self.player_property("Rate"), "double 1")
        # The bounds shown beside it are the slowest and the fastest speed step.
        self.assertEqual((self.player_property("MinimumRate"), self.player_property("MaximumRate")),
                         ("double 0.3", "double 2"))
        self.assert_position_moves_at(1.0)
        self.playerctl("pause")
        wait_for(lambda: self.playerctl("status") == "Paused", 10, "the pause")
        self.playerctl("previous")
        wait_for(lambda: self.requested().count("/Harkwell/german/matthew/001.mp3") >= 2, 20, "the previous chapter")
        self.playerctl("next")
        self.playerctl("next")
        wait_for(lambda: "/Harkwell/german/matthew/003.mp3" in self.requested(), 20, "chapter 3")
        wait_for(lambda: str(self.stored()["currentChapter"]) == "3", 10, "the stored chapter")

        # Killed outright and started again, it comes back to the same edition, book and chapter; the speed
        # step stored meanwhile (8: 1.6 times) is the rate in effect.
        player.kill()
        player.wait(10)
        database = sqlite3.connect(self.work / "config/sonavel/settings.sqlite3", timeout=5)
        with database:
            database.execute("UPDATE settings SET kind = 'double', value = 8.0 WHERE key = 'audioSpeed'")
        database.close()
        player = self.start_player()
        title = wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the restored chapter's title")
        self.assertEqual(title, "Matthäus 3")
        stored = self.stored()
        self.assertEqual((str(stored["currentBibleInUse"]), str(stored["currentBook"]), str(stored["currentChapter"])),
                         ("21", "40", "3"))
        self.playerctl("play")
        wait_for(lambda: self.player_property("Rate") == "double 1.6", 20, "the rate of speed step 8")
        self.assert_position_moves_at(1.6)
        length = int(self.playerctl("metadata", "mpris:length"))
        self.assertAlmostEqual(length / 1e6, self.chapter_seconds("matthew", 3), delta=0.03)

        # Closed as a user closes its window, it ends at once, with status 0 and without a word.
        said = len(self.read(self.player_log))
        self.assertGreater(session.close_window(self.display, "Sonavel"), 0)
        self.assertEqual(player.wait(15), 0)
        self.assertEqual(self.read(self.player_log)[said:], "", "the player printed something as it ended")

    def test_a_quit_signal_ends_it_as_closing_its_window_does(self):
        store = self.work / "config/sonavel/settings.sqlite3"
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=signum.name):
                player = self.start_player()
                wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the chapter's title")
                chapter = int(self.stored()["currentChapter"])
                wanted = chapter + 1 if chapter < 28 else chapter - 1
                self.playerctl("next" if wanted > chapter else "previous")
                wait_for(lambda: int(self.stored()["currentChapter"]) == wanted, 20, f"chapter {wanted} to be stored")
                said = len(self.read(self.player_log))
                player.send_signal(signum)
                self.assertEqual(player.wait(15), 0)
                self.assertEqual(self.read(self.player_log)[said:], "", "the player printed something as it ended")
                # The store was closed: its log and index are gone, and the last choice is in the file.
                self.assertEqual([name for name in os.listdir(store.parent) if name.startswith(store.name + "-")], [])
                self.assertEqual(int(self.stored()["currentChapter"]), wanted)


if __name__ == "__main__":
    unittest.main()
