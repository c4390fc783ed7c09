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
        session.start_demo_server(cls.start, cls.work / "server", cls.server_log)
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
        wait_for(lambda: "/Harkwell/german/matthew/001.mp3" in self.requested(), 20, "the first chapter's request")
        time.sleep(0.5)
        subprocess.run(["import", "-display", self.display, "-window", "root", str(ARTEFACTS / "sonavel-de.png")],
                       check=True, timeout=30)

        self.assertIsNotNone(self.playerctl("next"))
        wait_for(lambda: "/Harkwell/german/matthew/002.mp3" in self.requested(), 20, "the next chapter")
        wait_for(lambda: self.playerctl("status") == "Playing", 20, "playback")
        self.assertEqual(str(self.stored()["currentChapter"]), "2")
        self.playerctl("pause")
        wait_for(lambda: self.playerctl("status") == "Paused", 10, "the pause")
        self.playerctl("previous")
        wait_for(lambda: self.requested().count("/Harkwell/german/matthew/001.mp3") >= 2, 20, "the previous chapter")
        self.playerctl("next")
        self.playerctl("next")
        wait_for(lambda: "/Harkwell/german/matthew/003.mp3" in self.requested(), 20, "chapter 3")
        wait_for(lambda: str(self.stored()["currentChapter"]) == "3", 10, "the stored chapter")

        # Killed outright and started again, it comes back to the same edition, book and chapter.
        player.kill()
        player.wait(10)
        player = self.start_player()
        title = wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the restored chapter's title")
        self.assertEqual(title, "Matthäus 3")
        stored = self.stored()
        self.assertEqual((str(stored["currentBibleInUse"]), str(stored["currentBook"]), str(stored["currentChapter"])),
                         ("21", "40", "3"))

        # Closed as a user closes its window, it ends at once, with status 0 and without a word.
        said = len(self.read(self.player_log))
        self.assertGreater(session.close_window(self.display, "Sonavel"), 0)
        self.assertEqual(player.wait(15), 0)
        self.assertEqual(self.read(self.player_log)[said:], "", "the player printed something as it ended")


if __name__ == "__main__":
    unittest.main()
