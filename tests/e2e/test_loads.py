"""What the whole player asks the demo audio server for and what its media controls name, under Xvfb, on a
private session bus, driven by playerctl: a New-Testament-only edition with an Old Testament book stored
loads Matthew, the title shown with each load names the chapter that load asked for, and a pause while
a chapter loads leaves it paused. Every process
started here is stopped by the test.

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


def wait_for(predicate, seconds, what):
    return session.wait_for(predicate, seconds, what, step=0.05)


def changes(items):
    """`items` without empty ones and without repeats of the one before."""
    kept = []
    for item in items:
        if item and (not kept or kept[-1] != item):
            kept.append(item)
    return kept


class LoadTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="sonavel-loads-"))
        cls.processes = []
        cls.server_log = open(cls.work / "server.log", "w+")
        session.start_demo_server(cls.start, cls.work / "server", cls.server_log)
        cls.ca = session.print_ca(cls.work / "server")
        cls.bus_address, cls.bus_pid = session.start_bus()
        cls.display = session.start_display(cls.start)
        cls.env = session.player_environment(cls.work, cls.display, cls.bus_address)
        cls.player_log = open(cls.work / "player.log", "a+")
        os.chmod(cls.work, 0o700)

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            if process.poll() is None:
                process.kill()
                process.wait(10)
        os.kill(cls.bus_pid, signal.SIGTERM)
        cls.server_log.close()
        cls.player_log.close()

    @classmethod
    def start(cls, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        cls.processes.append(process)
        return process

    read = staticmethod(session.read)

    def setUp(self):
        # Settings of this test alone: the first start guesses German, Matthew 1.
        self.env = dict(self.env, XDG_CONFIG_HOME=str(self.work / ("config-" + self._testMethodName)))
        self.store = self.work / ("config-" + self._testMethodName) / "sonavel/settings.sqlite3"
        self.player = None

    def tearDown(self):
        # The next test's player takes the same name on the bus.
        self.stop_player()

    def start_player(self):
        self.player = self.start([str(PLAYER), "--audio-host", "localhost", "--audio-ca-file", self.ca], env=self.env,
                                 stdout=self.player_log, stderr=self.player_log)

    def stop_player(self):
        if self.player is not None and self.player.poll() is None:
            self.player.kill()
            self.player.wait(10)
        self.player = None
        wait_for(lambda: self.playerctl("status") is None, 10, "the player to leave the bus")

    def playerctl(self, *arguments):
        result = subprocess.run(["playerctl", "-p", "sonavel", *arguments], env=self.env, capture_output=True,
                                text=True, timeout=10)
        return result.stdout.strip() if result.returncode == 0 else None

    def requested(self):
        return re.findall(r"GET (/Harkwell/\S+) ", self.read(self.server_log))

    def stored(self):
        database = sqlite3.connect(self.store, timeout=5)
        try:
            return {key: str(value) for key, value in database.execute("SELECT key, value FROM settings")}
        finally:
            database.close()

    def first_start(self):
        """The player's first start, on Matthew 1 of the guessed German edition; the requests before it."""
        before = len(self.requested())
        self.start_player()
        wait_for(lambda: self.playerctl("metadata", "xesam:title") == "Matthäus 1", 20, "the first chapter's title")
        wait_for(lambda: "/Harkwell/german/matthew/001.mp3" in self.requested()[before:], 20,
                 "the first chapter's request")

    def test_an_old_testament_book_stored_with_a_new_testament_edition_loads_matthew(self):
        self.first_start()
        self.stop_player()
        # Genesis, as a book pick in an edition with both testaments stores it, then the German edition.
        database = sqlite3.connect(self.store, timeout=5)
        with database:
            database.execute("UPDATE settings SET kind = 'int32', value = 1 WHERE key = 'currentBook'")
        database.close()
        self.assertEqual((self.stored()["currentBibleInUse"], self.stored()["currentBook"]), ("21", "1"))

        before = len(self.requested())
        self.start_player()
        title = wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the title of the loaded chapter")
        self.assertEqual(title, "Matthäus 1")
        wait_for(lambda: self.requested()[before:], 20, "the chapter's request")
        time.sleep(1)  # a request of another chapter would come within this
        self.assertEqual(set(self.requested()[before:]), {"/Harkwell/german/matthew/001.mp3"})
        wait_for(lambda: self.stored()["currentBook"] == "40", 10, "the stored book to be Matthew")
        wait_for(lambda: self.playerctl("status") is not None, 10, "the player to answer")

    def test_the_title_shown_with_a_load_names_the_chapter_it_asked_for(self):
        self.first_start()
        titles = open(self.work / "titles.log", "w+")
        self.addCleanup(titles.close)
        follower = self.start(["playerctl", "-p", "sonavel", "--follow", "--format", "{{xesam:title}}", "metadata"],
                              env=self.env, stdout=titles, stderr=subprocess.DEVNULL)
        wait_for(lambda: "Matthäus 1" in self.read(titles), 10, "the title to be followed")
        before = len(self.requested())

        # Two next presses half a second apart: the second comes while the first chapter waits to load.
        self.assertIsNotNone(self.playerctl("next"))
        time.sleep(0.5)
        self.assertIsNotNone(self.playerctl("next"))
        self.assertNotIn("/Harkwell/german/matthew/002.mp3", self.requested()[before:],
                         "the second press came after the first chapter's load; the run shows nothing")
        wait_for(lambda: "/Harkwell/german/matthew/003.mp3" in self.requested()[before:], 20, "chapter 3's request")
        wait_for(lambda: "Matthäus 3" in self.read(titles), 10, "chapter 3's title")
        follower.terminate()
        follower.wait(10)

        # Each load asks for its chapter and shows it when it sets its address: 2, then 3. (The first
        # chapter's recording may be read again, for its tag at the end, while the presses come.)
        asked = [path for path in dict.fromkeys(self.requested()[before:]) if not path.endswith("/001.mp3")]
        self.assertEqual(asked, ["/Harkwell/german/matthew/002.mp3", "/Harkwell/german/matthew/003.mp3"])
        self.assertEqual(changes(self.read(titles).splitlines()), ["Matthäus 1", "Matthäus 2", "Matthäus 3"])

    def test_a_pause_during_a_load_leaves_the_chapter_paused_until_play(self):
        self.first_start()
        before = len(self.requested())
        # The pause comes while the page waits to set the next chapter's address.
        self.assertIsNotNone(self.playerctl("next"))
        self.assertIsNotNone(self.playerctl("pause"))
        self.assertNotIn("/Harkwell/german/matthew/002.mp3", self.requested()[before:],
                         "the pause came after the next chapter's load; the run shows nothing")
        wait_for(lambda: "/Harkwell/german/matthew/002.mp3" in self.requested()[before:], 20, "chapter 2's request")
        # Loaded once the media controls know its length.
        shown = ("metadata", "--format", "{{xesam:title}}|{{mpris:length}}")
        wait_for(lambda: re.fullmatch(r"Matthäus 2\|\d+", self.playerctl(*shown) or ""), 20, "chapter 2 to be loaded")
        self.assertEqual(self.playerctl("status"), "Paused")
        time.sleep(1)
        self.assertEqual(self.playerctl("status"), "Paused", "the paused chapter started")
        self.assertEqual(float(self.playerctl("position")), 0.0)
        self.assertIsNotNone(self.playerctl("play"))
        wait_for(lambda: self.playerctl("status") == "Playing", 10, "the chapter to play")
        wait_for(lambda: float(self.playerctl("position") or 0) > 0.5, 10, "the position to move")


if __name__ == "__main__":
    unittest.main()
