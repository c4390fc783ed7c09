"""The settings store of the whole player against SIGKILL: 200 times the player is started, driven
through its media controls (playerctl next / previous) and killed outright at a random moment. After
every kill the store opens, passes SQLite's check, and holds the last chapter seen written while
the player ran, or one of the presses sent after it; the next start answers the media controls within
10 seconds and comes back to that chapter.

Like test_player.py it runs under Xvfb, on a private session bus, against the demo audio server.
Every process started here is stopped by the test. The random seed is printed, and
SONAVEL_DURABILITY_SEED repeats a run."""
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time
import unittest

import session

ROUNDS = int(os.environ.get("SONAVEL_DURABILITY_ROUNDS", "200"))
ANSWER_BOUND = 10  # seconds from a start to the first answer of the media controls (a hang lasts for good)
CHAPTERS = 28  # Matthew, where a first start in German lands; next and previous wrap within it
SEED = int(os.environ.get("SONAVEL_DURABILITY_SEED", "20240611"))


class DurabilityTest(session.PlayerSession):
    prefix = "sonavel-durability-"
    server_seconds = max(290, 3 * ROUNDS)
    step = 0.02

    def shown_chapter(self):
        """The chapter of the title the media controls show ("Matthäus 7" -> 7), else None."""
        title = self.playerctl("metadata", "xesam:title")
        if not title or not title.startswith("Matthäus "):
            return None
        return int(title.rsplit(" ", 1)[1])

    def stored(self):
        """The store as another program finds it after the kill: it must open and pass SQLite's check."""
        database = sqlite3.connect(f"file:{self.store}?mode=ro", uri=True, timeout=5)
        try:
            verdict = database.execute("PRAGMA quick_check").fetchone()[0]
            self.assertEqual(verdict, "ok")
            return {key: str(value) for key, value in database.execute("SELECT key, value FROM settings")}
        finally:
            database.close()

    def answer_time(self, player, began):
        """Seconds from `began` until the restarted player answers `playerctl status`; on a longer wait
        the player's threads are written to the log first, to show where it hangs."""
        try:
            self.wait_for(lambda: self.playerctl("status") is not None, ANSWER_BOUND, "the media controls to answer")
        except AssertionError:
            if shutil.which("gdb"):
                stacks = subprocess.run(["gdb", "-q", "-batch", "-p", str(player.pid), "-ex", "thread apply all bt"],
                                        capture_output=True, text=True, timeout=60).stdout
                print(f"durability: the player did not answer; its threads:\n{stacks}", file=sys.stderr, flush=True)
            raise
        return time.monotonic() - began

    def can_go_next(self):
        """True once the page listens to the media controls (it enables next as it starts)."""
        return self.player_property("CanGoNext") == "boolean true"

    def chapter_now(self):
        """The chapter in the store while the player runs, else None."""
        if not self.store.exists():
            return None
        database = sqlite3.connect(f"file:{self.store}?mode=ro", uri=True, timeout=5)
        try:
            row = database.execute("SELECT value FROM settings WHERE key = 'currentChapter'").fetchone()
        except sqlite3.OperationalError:
            return None  # the first start has not made its table yet
        finally:
            database.close()
        return int(row[0]) if row else None

    def test_killed_player_loses_no_completed_write(self):
        rng = random.Random(SEED)
        print(f"\ndurability: seed {SEED}, {ROUNDS} rounds", file=sys.stderr, flush=True)
        stored_chapter = None  # what the store held after the last kill
        started = time.monotonic()
        kills_while_starting = presses_not_seen = 0
        answers = []  # seconds from each start to the first answer of the media controls
        for round_number in range(1, ROUNDS + 1):
            with self.subTest(round=round_number):
                began = time.monotonic()
                player = self.start_player()
                # The chapters the store may hold when the kill comes: the last one seen written, then
                # one for each press sent after it.
                allowed = [stored_chapter] if stored_chapter is not None else [None, 1]
                if rng.random() < 0.1:
                    # Killed while starting; a first start may or may not have stored its defaults.
                    time.sleep(rng.uniform(0.0, 0.6))
                    kills_while_starting += 1
                else:
                    answers.append(self.answer_time(player, began))
                    self.wait_for(self.can_go_next, 20, "the page to listen to the media controls")
                    chapter = self.wait_for(self.chapter_now, 10, "the stored chapter")
                    if stored_chapter is not None:
                        self.assertEqual(chapter, stored_chapter, "a restart reads the chapter the kill left")
                    if round_number % 20 == 0:
                        # Now and then the whole way: the page shows the chapter it came back to.
                        self.wait_for(lambda: self.shown_chapter() == chapter, 20, f"the title of chapter {chapter}")
                    allowed = [chapter]
                    for press in range(rng.randint(0, 4)):
                        step = rng.choice(("next", "previous"))
                        chapter = chapter % CHAPTERS + 1 if step == "next" else (chapter - 2) % CHAPTERS + 1
                        # A write is seen only when the store moves to it: after an unseen press, the
                        # press back can ask for the chapter that the store still holds.
                        before = self.chapter_now()
                        self.assertIsNotNone(self.playerctl(step))
                        if rng.random() < 0.6 and chapter != before:
                            # Seen written: every earlier chapter is out of date from here on.
                            expected = chapter
                            self.wait_for(lambda: self.chapter_now() == expected, 10, f"chapter {expected} stored")
                            allowed = [chapter]
                        else:
                            allowed.append(chapter)
                            presses_not_seen += 1
                    time.sleep(rng.uniform(0.0, 0.25))
                player.send_signal(signal.SIGKILL)
                player.wait(10)
                self.processes.remove(player)

                values = self.stored() if self.store.exists() else {}
                chapter = int(values["currentChapter"]) if "currentChapter" in values else None
                self.assertIn(chapter, allowed, f"round {round_number}: the store holds {values}")
                if chapter is not None:
                    self.assertEqual((values["currentBibleInUse"], values["currentBook"]), ("21", "40"))
                stored_chapter = chapter
        elapsed = time.monotonic() - started
        print(f"durability: {ROUNDS} kills in {elapsed:.0f} s ({kills_while_starting} while starting, "
              f"{presses_not_seen} presses not seen written before the kill), seed {SEED}; the media controls "
              f"answered after {min(answers):.2f} to {max(answers):.2f} s", file=sys.stderr, flush=True)
        report = self.read(self.player_log)
        self.assertNotIn("could not be used", report, "no kill left a store that had to be set aside")
        self.assertNotIn("in memory", report)
        self.assertEqual(sorted(p.name for p in self.store.parent.iterdir() if ".corrupt-" in p.name), [])


if __name__ == "__main__":
    unittest.main()
