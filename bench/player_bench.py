#!/usr/bin/python3
"""Measures the player as a user runs it, against GStreamer's playbin chain (and mpv when installed) doing
the same in the same run, each figure the median of several runs and printed as a ratio to its
reference:

  start-up   exec to the first chapter's request arriving at the server, less the page's own 1,000 ms
             pause before it sets the chapter; playbin: exec to its request of the same chapter
  press      a press of next to the new chapter's request arriving at the server, less the 1,000 ms
             pause; and whether the old chapter was asked for again in between
  playing    after the first picture change (the slideshow's first fade-in lasts 30 s): CPU of the
             player and of the display server (Xvfb draws what the player sends), wakeups per second
             (context switches of all threads) and peak RSS; playbin plays the same chapter as long

    unshare --user --map-root-user --net -- sh -c 'ip link set lo up && bench/player_bench.py build/app/sonavel'

With --growth MINUTES (10 by default for the mode) it instead plays short chapters one after another
(automatic advance) for that long, samples RSS and open descriptors every 10 s and reports the growth
per chapter after the first.

With --before OLD_PLAYER the same figures are measured for a second build in the same run, interleaved.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests/support"))
import session  # noqa: E402  (the tests' own helpers: waits, the bus, the display)

SOURCE = Path(__file__).resolve().parent.parent
PICTURE_CHANGE_S = 30.2 + 1.0  # the first fade-in, the fade-out and a margin

# The demo server with one more log line: each request as it arrives, on the system's monotonic clock,
# before its answer is sent.
SERVER = r"""
import importlib.machinery, importlib.util, sys, time
loader = importlib.machinery.SourceFileLoader("demo_server", sys.argv[1])
spec = importlib.util.spec_from_loader("demo_server", loader)
module = importlib.util.module_from_spec(spec)
loader.exec_module(module)
parse = module.ChapterHandler.parse_request
def parse_request(self):
    ok = parse(self)
    if ok:
        print(f"ARRIVED {time.monotonic():.6f} {self.command} {self.path} {self.headers.get('Range', '-')}",
              file=sys.stderr, flush=True)
    return ok
module.ChapterHandler.parse_request = parse_request
module.main(sys.argv[2:])
"""


def wait_for(predicate, seconds, what):
    return session.wait_for(predicate, seconds, what, step=0.005)


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def status_kb(pid, field):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0


def switches(pid):
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            for line in (task / "status").read_text().splitlines():
                if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                    total += int(line.split()[1])
        except OSError:
            pass
    return total


def descriptors(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


def median(values):
    return statistics.median(values) if values else float("nan")


class Bench:
    def __init__(self, args):
        self.args = args
        self.work = Path(tempfile.mkdtemp(prefix="sonavel-bench-"))
        os.chmod(self.work, 0o700)
        self.processes = []
        self.server = None
        self.server_log = open(self.work / "server.log", "w+")
        self.ca = str(self.work / "server/ca.crt")

    def start(self, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            process.kill()
        process.wait()

    def log(self):
        self.server_log.flush()
        self.server_log.seek(0)
        return self.server_log.read()

    def arrivals(self):
        found = []
        for line in self.log().splitlines():
            if line.startswith("ARRIVED "):
                _, stamp, command, path, wanted = line.split(" ", 4)
                found.append((float(stamp), path, wanted))
        return found

    def start_server(self, chapter_seconds=None):
        if self.server is not None:
            self.stop(self.server)
        listening = self.log().count("listening on")
        command = [sys.executable, "-c", SERVER, str(SOURCE / "tools/demo-audio-server"), "--port", "81",
                   "--data-dir", str(self.work / "server"), "--stop-after", "3600"]
        if chapter_seconds:
            command += ["--chapter-seconds", str(chapter_seconds)]
        self.server = self.start(command, stderr=self.server_log)
        wait_for(lambda: self.log().count("listening on") > listening, 30, "the demo server")

    def fetch(self, path):
        subprocess.run(["curl", "-s", "-o", "/dev/null", "--cacert", self.ca, f"https://localhost:81{path}"],
                       check=True)

    def start_xvfb(self, command, **options):
        self.xvfb = self.start(command, **options)
        return self.xvfb

    def start_session(self):
        bus_address, self.bus_pid = session.start_bus()
        display = session.start_display(self.start_xvfb)
        self.env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus_address,
                        XDG_CONFIG_HOME=str(self.work / "cfg"), XDG_RUNTIME_DIR=str(self.work), LANG="en_US.UTF-8",
                        SONAVEL_AUDIO_SINK="fakesink sync=true", QT_QPA_PLATFORM="xcb")

    def playerctl(self, *args):
        return subprocess.run(["playerctl", "-p", "sonavel", *args], env=self.env, capture_output=True,
                              text=True).stdout.strip()

    def start_player(self, player):
        return self.start([str(player), "--audio-host", "localhost", "--audio-ca-file", self.ca], env=self.env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def set_advance(self, on):
        import sqlite3
        database = sqlite3.connect(self.work / "cfg/sonavel/settings.sqlite3")
        database.execute("UPDATE settings SET kind = 'text', value = ? WHERE key = 'loadNextChapter'",
                         ("Yes" if on else "No",))
        database.commit()
        database.close()

    def playbin(self, path, sink="fakesink sync=true"):
        # playbin's audio chain written out, since gst-launch cannot reach the source that playbin
        # makes. It is given the player's CA (ssl-ca-file), but GIO's file database refuses the demo
        # CA's chain, so the check's verdict is ignored (ssl-strict=false): the handshake and the
        # verification work are the same.
        return ["gst-launch-1.0", "-q", "souphttpsrc", f"location=https://localhost:81{path}",
                f"ssl-ca-file={self.ca}", "ssl-strict=false", "!", "decodebin", "!", "audioconvert", "!",
                "audioresample", "!", "volume", "!", *sink.split()]

    def first_arrival_after(self, began, prefix="/Harkwell/"):
        for stamp, path, _ in self.arrivals():
            if stamp >= began and path.startswith(prefix):
                return stamp, path
        return None

    # ---- start-up and press

    def startup(self, player):
        began = time.monotonic()
        process = self.start_player(player)
        stamp, path = wait_for(lambda: self.first_arrival_after(began), 30, "the first chapter's request")
        wait_for(lambda: self.playerctl("metadata", "xesam:title"), 30, "the media controls")
        self.stop(process)
        return stamp - began - 1.0, path

    def startup_reference(self, path):
        began = time.monotonic()
        process = self.start(self.playbin(path, "fakesink"), env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        stamp, _ = wait_for(lambda: self.first_arrival_after(began, path), 30, "playbin's request")
        self.stop(process)
        return stamp - began

    def presses(self, player, count):
        process = self.start_player(player)
        wait_for(lambda: self.playerctl("metadata", "xesam:title"), 30, "the first chapter")
        time.sleep(1.5)
        self.playerctl("play")
        times, old_requests = [], 0
        for _ in range(count):
            time.sleep(1.0)
            began = time.monotonic()
            old = next((p for s, p, _ in reversed(self.arrivals()) if p.startswith("/Harkwell/")), "")
            subprocess.run(["playerctl", "-p", "sonavel", "next"], env=self.env)
            stamp, path = wait_for(lambda: next(((s, p) for s, p, _ in self.arrivals() if s >= began and
                                                 p.startswith("/Harkwell/") and p != old), None),
                                   30, "the new chapter's request")
            old_requests += sum(1 for s, p, _ in self.arrivals() if began <= s <= stamp and p == old)
            times.append(stamp - began - 1.0)
            time.sleep(0.5)
        self.stop(process)
        return times, old_requests

    # ---- playing with the slideshow

    def measure_windows(self, pid, windows, seconds, with_display):
        runs = []
        for _ in range(windows):
            cpu0, xcpu0, sw0 = cpu_seconds(pid), cpu_seconds(self.xvfb.pid), switches(pid)
            time.sleep(seconds)
            cpu = cpu_seconds(pid) - cpu0
            xcpu = cpu_seconds(self.xvfb.pid) - xcpu0 if with_display else 0.0
            runs.append({"cpu": (cpu + xcpu) / seconds * 100, "own": cpu / seconds * 100,
                         "wakeups": (switches(pid) - sw0) / seconds})
        return runs

    def playing(self, player, path, windows, seconds):
        process = self.start_player(player)
        wait_for(lambda: self.playerctl("metadata", "xesam:title"), 30, "the first chapter")
        began = time.monotonic()
        self.playerctl("play")
        wait_for(lambda: self.playerctl("status") == "Playing", 30, "playback")
        time.sleep(max(0.0, PICTURE_CHANGE_S - (time.monotonic() - began)))
        runs = self.measure_windows(process.pid, windows, seconds, True)
        rss = status_kb(process.pid, "VmHWM") / 1024
        self.stop(process)
        return runs, rss

    def playing_reference(self, command, windows, seconds):
        process = self.start(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(2.0)
        runs = self.measure_windows(process.pid, windows, seconds, False)
        rss = status_kb(process.pid, "VmHWM") / 1024
        self.stop(process)
        return runs, rss

    # ---- growth over many short chapters

    def growth(self, player, minutes):
        self.start_server(chapter_seconds=20)
        first = self.start_player(player)  # makes the settings store
        wait_for(lambda: self.playerctl("metadata", "xesam:title"), 30, "the first chapter")
        self.stop(first)
        self.set_advance(True)
        process = self.start_player(player)
        wait_for(lambda: self.playerctl("metadata", "xesam:title"), 30, "the first chapter")
        self.playerctl("play")
        began = time.monotonic()
        samples, ended = [], began + minutes * 60
        while time.monotonic() < ended:
            chapters = len({p for s, p, _ in self.arrivals() if s >= began and p.startswith("/Harkwell/")})
            samples.append((time.monotonic(), chapters, status_kb(process.pid, "VmRSS") / 1024,
                            descriptors(process.pid)))
            print(f"  {len(samples) * 10:4d} s: chapter {chapters}, RSS {samples[-1][2]:.1f} MB, "
                  f"{samples[-1][3]} fds", flush=True)
            time.sleep(10)
        self.stop(process)
        self.set_advance(False)
        # From the first sample in the second chapter on.
        settled = next((s for s in samples if s[1] >= 2), samples[0])
        last = samples[-1]
        chapters = max(1, last[1] - settled[1])
        return {"chapters": last[1], "rss_per_chapter": (last[2] - settled[2]) / chapters,
                "fds_per_chapter": (last[3] - settled[3]) / chapters, "rss_first": settled[2], "rss_last": last[2],
                "fds_first": settled[3], "fds_last": last[3]}

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.kill()
                process.wait()
        try:
            os.kill(self.bus_pid, 15)
        except Exception:
            pass


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("player", nargs="?", default=str(SOURCE / "build/app/sonavel"))
    parser.add_argument("--before", metavar="OLD_PLAYER", help="measure this build too, in the same run")
    parser.add_argument("--runs", type=int, default=5, help="runs per figure (at least 5)")
    parser.add_argument("--window", type=float, default=10.0, help="seconds per playing run")
    parser.add_argument("--growth", type=float, nargs="?", const=10.0, metavar="MINUTES",
                        help="run the growth mode instead, for MINUTES (10)")
    args = parser.parse_args()
    runs = max(5, args.runs)
    players = [("after", args.player)] + ([("before", args.before)] if args.before else [])
    bench = Bench(args)
    try:
        bench.start_session()
        if args.growth:
            for name, player in players:
                result = bench.growth(player, args.growth)
                print(f"{name}: {result['chapters']} chapters; after the first: "
                      f"{result['fds_per_chapter']:+.2f} fds per chapter ({result['fds_first']} -> "
                      f"{result['fds_last']}), {result['rss_per_chapter']:+.3f} MB RSS per chapter "
                      f"({result['rss_first']:.1f} -> {result['rss_last']:.1f} MB)", flush=True)
            return

        bench.start_server()
        for number in range(1, 8):
            bench.fetch(f"/Harkwell/englishkj/matthew/{number:03}.mp3")
        startup = {name: [] for name, _ in players}
        path = None
        first = bench.start_player(args.player)  # makes the settings store
        wait_for(lambda: bench.playerctl("metadata", "xesam:title"), 30, "the first chapter")
        bench.stop(first)
        reference = []
        for _ in range(runs):
            for name, player in players:
                seconds, path = bench.startup(player)
                startup[name].append(seconds)
            reference.append(bench.startup_reference(path))
        ref = median(reference)
        print(f"start-up, exec to the chapter's request less the 1,000 ms pause (median of {runs}): playbin "
              f"{ref * 1000:.0f} ms", flush=True)
        for name, _ in players:
            value = median(startup[name])
            print(f"  {name}: {value * 1000:.0f} ms, {value / ref:.2f} x playbin (goal <= 1.2)", flush=True)

        for name, player in players:
            times, old = bench.presses(player, runs)
            value = median(times)
            print(f"press of next to the new chapter's request, less 1,000 ms (median of {runs}) {name}: "
                  f"{value * 1000:.0f} ms, {value / ref:.2f} x playbin's start-up; old chapter asked for again "
                  f"on {old} of {runs} presses", flush=True)

        long_chapter = "/Harkwell/englishkj/matthew/001.mp3"
        bench.start_server(chapter_seconds=int(PICTURE_CHANGE_S + runs * args.window + 60))
        bench.fetch(long_chapter)
        ref_runs, ref_rss = bench.playing_reference(bench.playbin(long_chapter), runs, args.window)
        ref_cpu, ref_wakeups = median([r["cpu"] for r in ref_runs]), median([r["wakeups"] for r in ref_runs])
        print(f"playing, {runs} runs of {args.window:.0f} s after the first picture change: playbin "
              f"{ref_cpu:.2f} % CPU, {ref_wakeups:.1f} wakeups/s, peak RSS {ref_rss:.1f} MB", flush=True)
        mpv = subprocess.run(["sh", "-c", "command -v mpv"], capture_output=True, text=True).stdout.strip()
        if mpv:
            mpv_runs, mpv_rss = bench.playing_reference(
                [mpv, "--no-video", "--ao=null", f"--tls-ca-file={bench.ca}", "--tls-verify=yes",
                 f"https://localhost:81{long_chapter}"], runs, args.window)
            print(f"  mpv: {median([r['cpu'] for r in mpv_runs]):.2f} % CPU, "
                  f"{median([r['wakeups'] for r in mpv_runs]):.1f} wakeups/s, peak RSS {mpv_rss:.1f} MB")
        else:
            print("  mpv: not installed")
        for name, player in players:
            runs_of, rss = bench.playing(player, long_chapter, runs, args.window)
            cpu = median([r["cpu"] for r in runs_of])
            own = median([r["own"] for r in runs_of])
            wakeups = median([r["wakeups"] for r in runs_of])
            print(f"  {name}: {cpu:.2f} % CPU with Xvfb's ({own:.2f} % its own), {cpu / ref_cpu:.2f} x playbin "
                  f"(goal <= 1.2); {wakeups:.1f} wakeups/s (goal <= 5; playbin {ref_wakeups:.1f}); peak RSS "
                  f"{rss:.1f} MB, {rss / ref_rss:.2f} x playbin (goal <= 60 MB)", flush=True)
    finally:
        bench.close()


if __name__ == "__main__":
    main()
