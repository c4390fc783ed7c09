"""The whole player under a hurried user: hundreds of random media control presses with random waits,
many of them quicker than the page's list rebuilds and chapter loads, through playerctl on a private
session bus, against the demo audio server, under Xvfb. When the presses stop, the store, the media
controls' metadata and the chapter the player asked the server for all name the chapter that the
presses lead to, and the player still answers. Every process started here is stopped by the test.

The player asks for its chapters on port 81, so the test runs in a network namespace of its own
(CMake starts it under `unshare`), where that port is free and needs no privileges."""
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import session

PLAYER = Path(os.environ["SONAVEL_PLAYER"])
ARTEFACTS = Path(os.environ.get("SONAVEL_ARTEFACTS", tempfile.gettempdir()))
# SONAVEL_HURRIED_SEED replays another run.
SEED = int(os.environ.get("SONAVEL_HURRIED_SEED", "20240611"))
PRESSES = 500
# The first start guesses the German edition (New Testament only) and Matthew, which has 28 chapters.
MATTHEW_CHAPTERS = 28

wait_for = session.wait_for


class HurriedUserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="sonavel-hurried-"))
        cls.processes = []
        cls.server_log = open(cls.work / "server.log", "w+")
        session.start_demo_server(cls.start, cls.work / "server", cls.server_log)
        cls.ca = session.print_ca(cls.work / "server")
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

    def playerctl(self, *arguments):
        result = subprocess.run(["playerctl", "-p", "sonavel", *arguments], env=self.env, capture_output=True,
                                text=True, timeout=10)
        return result.stdout.strip() if result.returncode == 0 else None

    def stored(self):
        database = sqlite3.connect(self.work / "config/sonavel/settings.sqlite3", timeout=5)
        try:
            return {key: str(value) for key, value in database.execute("SELECT key, value FROM settings")}
        finally:
            database.close()

    def requested(self):
        return re.findall(r"GET (/Harkwell/\S+) ", self.read(self.server_log))

    def expect_agreement(self, chapter):
        """The store, the media controls and the player's last request all name `chapter` of Matthew."""
        address = f"/Harkwell/german/matthew/{chapter:03d}.mp3"
        wait_for(lambda: self.playerctl("metadata", "xesam:title") == f"Matthäus {chapter}", 20,
                 f"the title of chapter {chapter} (shown: {self.playerctl('metadata', 'xesam:title')})")
        stored = self.stored()
        self.assertEqual((stored["currentBibleInUse"], stored["currentBook"], stored["currentChapter"]),
                         ("21", "40", str(chapter)))
        wait_for(lambda: self.requested() and self.requested()[-1] == address, 20,
                 f"the request for {address} (last: {self.requested()[-1:]})")

    def test_random_presses_lose_none_and_leave_the_player_answering(self):
        print(f"hurried user: seed {SEED} (SONAVEL_HURRIED_SEED={SEED} replays it)", file=sys.stderr)
        chooser = random.Random(SEED)
        log = open(self.work / "player.log", "w+")
        player = self.start([str(PLAYER), "--audio-host", "localhost", "--audio-ca-file", self.ca],
                            env=self.env, stdout=log, stderr=log)
        wait_for(lambda: self.playerctl("metadata", "xesam:title"), 20, "the first chapter's title")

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
        subprocess.run(["import", "-display", self.display, "-window", "root", str(ARTEFACTS / "sonavel-hurried.png")],
                       check=True, timeout=30)
        # Still answering: one more press moves on by one chapter.
        self.assertIsNotNone(self.playerctl("next"))
        self.expect_agreement(chapter % MATTHEW_CHAPTERS + 1)
        self.assertIsNone(player.poll())
        self.assertNotIn("unhandled error", self.read(log))


if __name__ == "__main__":
    unittest.main()
