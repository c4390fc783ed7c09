"""What the whole player asks the demo audio server for and what its media controls name, under Xvfb, on a
private session bus, driven by playerctl: a New-Testament-only edition with an Old Testament book stored
loads Matthew, the title shown with each load names the chapter that load asked for, and a pause while a
chapter loads leaves it paused. Every process started here is stopped by the test."""
import re
import sqlite3
import subprocess
import time
import unittest

import session


def changes(items):
    """`items` without empty ones and without repeats of the one before."""
    kept = []
    for item in items:
        if item and (not kept or kept[-1] != item):
            kept.append(item)
    return kept


class LoadTest(session.PlayerSession):
    prefix = "sonavel-loads-"
    step = 0.05

    def setUp(self):
        # Settings of this test alone: the first start guesses German, Matthew 1.
        self.env = dict(self.env, XDG_CONFIG_HOME=str(self.work / ("config-" + self._testMethodName)))
        self.player = None

    def tearDown(self):
        # The next test's player takes the same name on the bus.
        self.stop_player()

    def start_player(self):
        self.player = super().start_player()

    def stop_player(self):
        if self.player is not None and self.player.poll() is None:
            self.player.kill()
            self.player.wait(10)
        self.player = None
        self.wait_for(lambda: self.playerctl("status") is None, 10, "the player to leave the bus")

    def first_start(self):
        """The player's first start, on Matthew 1 of the guessed German edition; the requests before it."""
        before = len(self.requested())
        self.start_player()
        self.wait_for(lambda: self.playerctl("metadata", "xesam:title") == "Matthäus 1", 20,
                      "the first chapter's title")
        self.wait_for(lambda: "/Harkwell/german/matthew/001.mp3" in self.requested()[before:], 20,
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
        title = self.wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20,
                              "the title of the loaded chapter")
        self.assertEqual(title, "Matthäus 1")
        self.wait_for(lambda: self.requested()[before:], 20, "the chapter's request")
        time.sleep(1)  # a request of another chapter would come within this
        self.assertEqual(set(self.requested()[before:]), {"/Harkwell/german/matthew/001.mp3"})
        self.wait_for(lambda: self.stored()["currentBook"] == "40", 10, "the stored book to be Matthew")
        self.wait_for(lambda: self.playerctl("status") is not None, 10, "the player to answer")

    def test_the_title_shown_with_a_load_names_the_chapter_it_asked_for(self):
        self.first_start()
        titles = open(self.work / "titles.log", "w+")
        self.addCleanup(titles.close)
        follower = self.start(["playerctl", "-p", "sonavel", "--follow", "--format", "{{xesam:title}}", "metadata"],
                              env=self.env, stdout=titles, stderr=subprocess.DEVNULL)
        self.wait_for(lambda: "Matthäus 1" in self.read(titles), 10, "the title to be followed")
        before = len(self.requested())

        # Two next presses half a second apart: the second comes while the first chapter waits to load
        # (the page waits 1 s; a press takes some 50 ms on a quiet machine).
        pressed = time.monotonic()
        self.assertIsNotNone(self.playerctl("next"))
        time.sleep(0.5)
        self.assertIsNotNone(self.playerctl("next"))
        took = time.monotonic() - pressed
        self.assertNotIn("/Harkwell/german/matthew/002.mp3", self.requested()[before:],
                         f"the second press came after the first chapter's load ({took:.2f} s after the first); "
                         "the run shows nothing")
        self.wait_for(lambda: "/Harkwell/german/matthew/003.mp3" in self.requested()[before:], 20,
                      "chapter 3's request")
        self.wait_for(lambda: "Matthäus 3" in self.read(titles), 10, "chapter 3's title")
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
        pressed = time.monotonic()
        self.assertIsNotNone(self.playerctl("next"))
        self.assertIsNotNone(self.playerctl("pause"))
        took = time.monotonic() - pressed
        self.assertNotIn("/Harkwell/german/matthew/002.mp3", self.requested()[before:],
                         f"the pause came after the next chapter's load ({took:.2f} s after the press); "
                         "the run shows nothing")
        self.wait_for(lambda: "/Harkwell/german/matthew/002.mp3" in self.requested()[before:], 20,
                      "chapter 2's request")
        # Loaded once the media controls know its length.
        shown = ("metadata", "--format", "{{xesam:title}}|{{mpris:length}}")
        self.wait_for(lambda: re.fullmatch(r"Matthäus 2\|\d+", self.playerctl(*shown) or ""), 20,
                      "chapter 2 to be loaded")
        self.assertEqual(self.playerctl("status"), "Paused")
        time.sleep(1)
        self.assertEqual(self.playerctl("status"), "Paused", "the paused chapter started")
        self.assertEqual(float(self.playerctl("position")), 0.0)
        self.assertIsNotNone(self.playerctl("play"))
        self.wait_for(lambda: self.playerctl("status") == "Playing", 10, "the chapter to play")
        self.wait_for(lambda: float(self.playerctl("position") or 0) > 0.5, 10, "the position to move")


if __name__ == "__main__":
    unittest.main()
