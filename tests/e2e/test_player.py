"""The whole player as a user runs it: under Xvfb, on a private session bus, against the demo audio
server, driven by playerctl. Every process started here is stopped by the test."""
import os
import signal
import sqlite3
import time
import unittest
from pathlib import Path

import session


class PlayerTest(session.PlayerSession):
    # Chapters of 20 s: long enough to watch the position move at every speed.
    serve = ("--chapter-seconds", "20")

    def start_player(self):
        # The CA file as a user names it: relative to the folder the player starts in.
        ca = Path(self.ca)
        return super().start_player(ca=ca.name, cwd=ca.parent)

    def position(self):
        """The position playerctl reads, in seconds, with the moment it was read."""
        answer = self.playerctl("position")
        return (float(answer) if answer else None), time.monotonic()

    def assert_position_moves_at(self, rate):
        """While playing, the position grows at `rate` seconds per second. Each measure spans two
        seconds; a busy machine can slow a playerctl call or hold playback up for a moment, so the
        measures are taken one after another until one is within a quarter of a second per second."""
        self.wait_for(lambda: self.playerctl("status") == "Playing", 20, "playback")
        seen = []

        def moves_at_rate():
            first, first_at = self.position()
            time.sleep(2)
            second, second_at = self.position()
            if first is None or second is None:
                return False
            seen.append(round((second - first) / (second_at - first_at), 2))
            return abs(seen[-1] - rate) <= 0.25

        self.wait_for(moves_at_rate, 15, lambda: f"the position to move at rate {rate} (rates seen: {seen})")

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

    def test_a_first_start_guesses_german_and_follows_the_media_controls(self):
        player = self.start_player()
        title = self.wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the chapter's title")
        self.assertEqual(self.stored()["currentBibleInUse"], "21")
        self.assertEqual(title, "Matthäus 1")
        self.assertIn("[", self.playerctl("metadata", "xesam:artist"))
        # The volume that the window's slider shows at start: half way.
        self.assertEqual(self.player_property("Volume"), "double 0.5")
        self.wait_for(lambda: "/Harkwell/german/matthew/001.mp3" in self.requested(), 20,
                      "the first chapter's request")
        # Loaded and not yet playing, the media controls show the chapter's length.
        length = int(self.wait_for(lambda: self.playerctl("metadata", "mpris:length"), 20, "the chapter's length"))
        self.assertAlmostEqual(length / 1e6, self.chapter_seconds("matthew", 1), delta=0.03)
        self.screenshot("sonavel-de.png")

        self.assertIsNotNone(self.playerctl("next"))
        self.wait_for(lambda: "/Harkwell/german/matthew/002.mp3" in self.requested(), 20, "the next chapter")
        self.wait_for(lambda: self.playerctl("status") == "Playing", 20, "playback")
        self.assertEqual(self.stored()["currentChapter"], "2")
        # Playing at the stored speed step (5: normal speed), the position moves at the rate shown.
        self.assertEqual(self.player_property("Rate"), "double 1")
        # The bounds shown beside it are the slowest and the fastest speed step.
        self.assertEqual((self.player_property("MinimumRate"), self.player_property("MaximumRate")),
                         ("double 0.3", "double 2"))
        self.assert_position_moves_at(1.0)
        self.playerctl("pause")
        self.wait_for(lambda: self.playerctl("status") == "Paused", 10, "the pause")
        self.playerctl("previous")
        self.wait_for(lambda: self.requested().count("/Harkwell/german/matthew/001.mp3") >= 2, 20,
                      "the previous chapter")
        self.playerctl("next")
        self.playerctl("next")
        self.wait_for(lambda: "/Harkwell/german/matthew/003.mp3" in self.requested(), 20, "chapter 3")
        self.wait_for(lambda: self.stored()["currentChapter"] == "3", 10, "the stored chapter")

        # Killed outright and started again, it comes back to the same edition, book and chapter; the speed
        # step stored meanwhile (8: 1.6 times) is the rate in effect.
        player.kill()
        player.wait(10)
        database = sqlite3.connect(self.store, timeout=5)
        with database:
            database.execute("UPDATE settings SET kind = 'double', value = 8.0 WHERE key = 'audioSpeed'")
        database.close()
        player = self.start_player()
        title = self.wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the restored chapter's title")
        self.assertEqual(title, "Matthäus 3")
        stored = self.stored()
        self.assertEqual((stored["currentBibleInUse"], stored["currentBook"], stored["currentChapter"]),
                         ("21", "40", "3"))
        self.playerctl("play")
        self.wait_for(lambda: self.player_property("Rate") == "double 1.6", 20, "the rate of speed step 8")
        self.assert_position_moves_at(1.6)
        length = int(self.playerctl("metadata", "mpris:length"))
        self.assertAlmostEqual(length / 1e6, self.chapter_seconds("matthew", 3), delta=0.03)

        # Closed as a user closes its window, it ends at once, with status 0 and without a word.
        said = len(self.read(self.player_log))
        self.assertGreater(session.close_window(self.display, "Sonavel"), 0)
        self.assertEqual(player.wait(15), 0)
        self.assertEqual(self.read(self.player_log)[said:], "", "the player printed something as it ended")

    def test_a_quit_signal_ends_it_as_closing_its_window_does(self):
        store = self.store
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=signum.name):
                player = self.start_player()
                self.wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the chapter's title")
                chapter = int(self.stored()["currentChapter"])
                wanted = chapter + 1 if chapter < 28 else chapter - 1
                self.playerctl("next" if wanted > chapter else "previous")
                self.wait_for(lambda: int(self.stored()["currentChapter"]) == wanted, 20,
                              f"chapter {wanted} to be stored")
                said = len(self.read(self.player_log))
                player.send_signal(signum)
                self.assertEqual(player.wait(15), 0)
                self.assertEqual(self.read(self.player_log)[said:], "", "the player printed something as it ended")
                # The store was closed: its log and index are gone, and the last choice is in the file.
                self.assertEqual([name for name in os.listdir(store.parent) if name.startswith(store.name + "-")], [])
                self.assertEqual(int(self.stored()["currentChapter"]), wanted)


if __name__ == "__main__":
    unittest.main()
