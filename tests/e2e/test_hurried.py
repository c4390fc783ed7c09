"""The whole player under a hurried user: hundreds of random media control presses with random waits,
many of them quicker than the page's list rebuilds and chapter loads, through playerctl on a private
session bus, against the demo audio server, under Xvfb. When the presses stop, the store, the media
controls' metadata and the chapter the player asked the server for all name the chapter that the
presses lead to, and the player still answers. Every process started here is stopped by the test."""
import os
import random
import sys
import time
import unittest

import session

# SONAVEL_HURRIED_SEED replays another run.
SEED = int(os.environ.get("SONAVEL_HURRIED_SEED", "20240611"))
PRESSES = 500
# The first start guesses the German edition (New Testament only) and Matthew, which has 28 chapters.
MATTHEW_CHAPTERS = 28


class HurriedUserTest(session.PlayerSession):
    prefix = "sonavel-hurried-"

    def expect_agreement(self, chapter):
        """The store, the media controls and the player's last request all name `chapter` of Matthew."""
        address = f"/Harkwell/german/matthew/{chapter:03d}.mp3"
        self.wait_for(lambda: self.playerctl("metadata", "xesam:title") == f"Matthäus {chapter}", 20,
                      lambda: f"the title of chapter {chapter} (shown: {self.playerctl('metadata', 'xesam:title')})")
        stored = self.stored()
        self.assertEqual((stored["currentBibleInUse"], stored["currentBook"], stored["currentChapter"]),
                         ("21", "40", str(chapter)))
        self.wait_for(lambda: self.requested() and self.requested()[-1] == address, 20,
                      lambda: f"the request for {address} (last: {self.requested()[-1:]})")

    def test_random_presses_lose_none_and_leave_the_player_answering(self):
        print(f"hurried user: seed {SEED} (SONAVEL_HURRIED_SEED={SEED} replays it)", file=sys.stderr)
        chooser = random.Random(SEED)
        player = self.start_player()
        self.wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the first chapter's title")

        chapter = 1
        started = time.monotonic()
        for press in range(PRESSES):
            button = chooser.choice(["next", "next", "previous", "previous", "play", "pause", "play-pause", "stop"])
            # playerctl returns once the player has answered the call, and the player answers once it
            # has handed the press to its UI thread: each press is handed over before the next step,
            # so the presses reach the page in the order of the seed, however busy the machine is.
            self.assertIsNotNone(self.playerctl(button), f"press {press + 1} ({button}) was not answered")
            if button == "next":
                chapter = chapter % MATTHEW_CHAPTERS + 1
            elif button == "previous":
                chapter = chapter - 1 if chapter > 1 else MATTHEW_CHAPTERS
            # Mostly no wait or one shorter than a list rebuild, now and then long enough for a load.
            kind = chooser.random()
            time.sleep(0 if kind < 0.5 else chooser.uniform(0, 0.3) if kind < 0.9 else chooser.uniform(0.5, 1.5))
            self.assertIsNone(player.poll(), f"the player ended after press {press + 1} ({button})")
        print(f"hurried user: {PRESSES} presses in {time.monotonic() - started:.0f} s", file=sys.stderr)

        self.expect_agreement(chapter)
        self.assertIn(self.playerctl("status"), ("Playing", "Paused", "Stopped"))
        self.screenshot("sonavel-hurried.png")
        # Still answering: one more press moves on by one chapter.
        self.assertIsNotNone(self.playerctl("next"))
        self.expect_agreement(chapter % MATTHEW_CHAPTERS + 1)
        self.assertIsNone(player.poll())
        self.assertNotIn("unhandled error", self.read(self.player_log))


if __name__ == "__main__":
    unittest.main()
