#!/usr/bin/python3
"""Measures the player as a user runs it against two references that play the same chapter from the
same demo server with its CA checked (both built beside the player, in bench/ of the build folder):

  playbin    GStreamer's playbin alone on a GLib main loop (playbin_reference)
  floor      the floor of the player's own stack: a Qt Widgets program with one label on the screen
             and playbin on Qt's event loop (qt_floor_reference)

It runs five rounds (--rounds). Each round starts the player and both references at the same moment,
so that all three meet the same load on the machine, and measures in that round:

  start-up   exec to the first chapter's request arriving at the server; the player's less the
             1,000 ms that its page waits after stopping the old chapter before it sets the new one
  playing    the minute after the player's first picture change (the slideshow's first fade-in lasts
             30 s), the same wall-clock minute for all three: CPU time of every thread, ended threads
             included (the process's CPU clock, in ns), with the display server's for the two with a
             window (each has an Xvfb of its own, which draws what it sends); voluntary context
             switches (wakeups) and involuntary ones (preemptions) apart, of all threads and of the UI
             thread alone; peak RSS (VmHWM)
  press      a Next call on the session bus (dbus-send, the same call for all three) to the next
             chapter's request arriving at the server, less the same 1,000 ms for the player; and
             whether the player asked for the old chapter again in between

Each figure is printed as the median over the rounds, each ratio as the median of the rounds' own
ratios with the lowest and highest in brackets.

    unshare --user --map-root-user --net -- sh -c 'ip link set lo up && bench/player_bench.py build/app/sonavel'

With --growth MINUTES (10 by default for the mode) it instead plays short chapters one after another
(automatic advance) for that long, samples RSS and open descriptors every 10 s and reports the growth
per chapter after the first.

With --before OLD_PLAYER each round also measures a second build, right after the first and with
references of its own.
"""
import argparse
import ctypes
import math
import os
import shutil
import ssl
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests/support"))
import session  # noqa: E402  (the tests' own helpers: waits, the bus, the display)

SOURCE = Path(__file__).resolve().parent.parent
PICTURE_CHANGE_S = 30.2 + 1.0  # the first fade-in, the fade-out and a margin
MINUTE_S = 60.0
PAGE_PAUSE_S = 1.0  # the page's wait between stopping a chapter and setting the next
CHAPTER_SECONDS = int(PICTURE_CHANGE_S + MINUTE_S + 60)  # long enough for start, minute and press
CHAPTER = "/Harkwell/englishkj/matthew/{:03}.mp3"  # the first start's chapter, and the one after it
SINK = "fakesink sync=true"
PLAYER_BUS_NAME = "org.mpris.MediaPlayer2.sonavel"
# name, program in the build's bench/ folder, whether it has a window
REFERENCES = (("playbin", "playbin_reference", False), ("floor", "qt_floor_reference", True))
SAMPLE_S = 0.2  # how often the threads' switch counts are read during the minute
MINUTE_FIGURES = ("own", "cpu", "voluntary", "involuntary", "ui", "rss")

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

libc = ctypes.CDLL(None, use_errno=True)


def wait_for(predicate, seconds, what):
    return session.wait_for(predicate, seconds, what, step=0.005)


def cpu_ns(pid):
    """The CPU time of all threads the process ever had, in ns. Neither /proc/PID/schedstat (the main
    thread alone) nor the sum over /proc/PID/task/*/schedstat (the living threads) counts a thread that
    has ended; the process's CPU clock does."""
    clock = ctypes.c_int()
    failed = libc.clock_getcpuclockid(pid, ctypes.byref(clock))
    if failed:
        raise OSError(failed, f"no CPU clock of process {pid}: {os.strerror(failed)}")
    return time.clock_gettime_ns(clock.value)


def status_kb(pid, field):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0


def thread_switches(pid):
    """{thread id: (voluntary, involuntary) context switches so far} of the process's living threads."""
    found = {}
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return found
    for task in tasks:
        voluntary = involuntary = 0
        try:
            for line in Path(f"/proc/{pid}/task/{task}/status").read_text().splitlines():
                if line.startswith("voluntary_ctxt_switches:"):
                    voluntary = int(line.split()[1])
                elif line.startswith("nonvoluntary_ctxt_switches:"):
                    involuntary = int(line.split()[1])
        except OSError:
            continue
        found[int(task)] = (voluntary, involuntary)
    return found


class SwitchCounter:
    """Context switches of processes over a window. The kernel keeps them per thread only, and drops a
    thread's when it ends, so each thread's counts are read every SAMPLE_S seconds on a thread of the
    bench: one that ends in the window counts up to its last reading, one that starts counts from 0."""

    def __init__(self, pids):
        self.pids = pids
        self.first = {pid: {} for pid in pids}
        self.last = {pid: {} for pid in pids}
        self.read()
        self.done = threading.Event()
        self.sampler = threading.Thread(target=self.sample, daemon=True)
        self.sampler.start()

    def read(self, started=False):
        for pid in self.pids:
            for tid, counts in thread_switches(pid).items():
                self.first[pid].setdefault(tid, (0, 0) if started else counts)
                self.last[pid][tid] = counts

    def sample(self):
        while not self.done.wait(SAMPLE_S):
            self.read(started=True)

    def stop(self):
        """{pid: (voluntary, involuntary, voluntary of the main thread)} since the start."""
        self.done.set()
        self.sampler.join()
        self.read(started=True)
        counted = {}
        for pid in self.pids:
            first, last = self.first[pid], self.last[pid]
            voluntary = sum(last[tid][0] - first[tid][0] for tid in last)
            involuntary = sum(last[tid][1] - first[tid][1] for tid in last)
            main = last[pid][0] - first[pid][0] if pid in last else 0
            counted[pid] = (voluntary, involuntary, main)
        return counted


def median(values):
    """The median of the values that were measured (a figure of a program that did not play is NaN)."""
    kept = [value for value in values if not math.isnan(value)]
    return statistics.median(kept) if kept else float("nan")


def ratio(value, reference):
    return value / reference if reference else float("nan")


def spread(ratios):
    """The median of per-round ratios with the lowest and highest: "1.02 [0.95-1.10]"."""
    kept = [value for value in ratios if not math.isnan(value)]
    if not kept:
        return "n/a"
    shown = f"{median(kept):.2f} [{min(kept):.2f}-{max(kept):.2f}]"
    return shown if len(kept) == len(ratios) else f"{shown} of {len(kept)} rounds"


class Bench:
    def __init__(self, args):
        self.args = args
        self.work = Path(tempfile.mkdtemp(prefix="sonavel-bench-"))
        os.chmod(self.work, 0o700)
        self.processes = []
        self.server = None
        self.server_log = open(self.work / "server.log", "w+")
        self.ca = str(self.work / "server/ca.crt")
        self.displays = {}
        self.rounds = 0

    def start(self, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            process.kill()
        process.wait()

    def log(self):
        return session.read(self.server_log)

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
                   "--data-dir", str(self.work / "server"), "--stop-after", "7200"]
        if chapter_seconds:
            command += ["--chapter-seconds", str(chapter_seconds)]
        self.server = self.start(command, stderr=self.server_log)
        wait_for(lambda: self.log().count("listening on") > listening, 30, "the demo server")

    def fetch(self, path):
        context = ssl.create_default_context(cafile=self.ca)
        with urllib.request.urlopen(f"https://localhost:81{path}", context=context, timeout=60) as answer:
            answer.read()

    def start_display(self, name):
        """An Xvfb of its own for `name`; its display."""
        started = []

        def start(command, **options):
            started.append(self.start(command, **options))
            return started[-1]

        display = session.start_display(start)
        self.displays[name] = (display, started[0])
        return display

    def start_session(self):
        bus_address, self.bus_pid = session.start_bus()
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=bus_address, XDG_CONFIG_HOME=str(self.work / "cfg"),
                        XDG_RUNTIME_DIR=str(self.work), LANG="en_US.UTF-8", SONAVEL_AUDIO_SINK=SINK,
                        QT_QPA_PLATFORM="xcb", DISPLAY=self.start_display("player"))
        self.start_display("floor")

    def environment(self, display, config):
        return dict(self.env, DISPLAY=self.displays[display][0], XDG_CONFIG_HOME=str(config))

    def playerctl(self, *args, env=None):
        return subprocess.run(["playerctl", "-p", "sonavel", *args], env=env or self.env, capture_output=True,
                              text=True).stdout.strip()

    def press_next(self, bus_name):
        # With the reply printed, so that a name nobody holds fails here.
        subprocess.run(["dbus-send", "--session", "--print-reply", f"--dest={bus_name}", "/org/mpris/MediaPlayer2",
                        "org.mpris.MediaPlayer2.Player.Next"], env=self.env, stdout=subprocess.DEVNULL, check=True)

    def start_player(self, player, env=None):
        return self.start([str(player), "--audio-host", "localhost", "--audio-ca-file", self.ca], env=env or self.env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start_reference(self, name, program, env):
        addresses = [f"https://localhost:81{CHAPTER.format(number)}?by={name}" for number in (1, 2)]
        return self.start([str(self.args.references / program), "--ca-file", self.ca, "--bus-name",
                           self.reference_bus_name(name), "--sink", SINK, *addresses], env=env,
                          stdout=subprocess.DEVNULL)

    def reference_bus_name(self, name):
        return f"org.sonavel.bench.{name}{self.rounds}"

    def set_advance(self, on):
        import sqlite3
        database = sqlite3.connect(self.work / "cfg/sonavel/settings.sqlite3")
        database.execute("UPDATE settings SET kind = 'text', value = ? WHERE key = 'loadNextChapter'",
                         ("Yes" if on else "No",))
        database.commit()
        database.close()

    def request_after(self, began, wanted):
        """The first request from `began` on whose path satisfies `wanted`: (arrival, path) or None."""
        for stamp, path, _ in self.arrivals():
            if stamp >= began and wanted(path):
                return stamp, path
        return None

    # ---- one round: the player and the references side by side

    def round(self, player):
        """The figures of one round: {program: {figure: value}}, the player's under "player"."""
        self.rounds += 1
        config = self.work / f"round-{self.rounds}"
        shutil.copytree(self.work / "cfg", config / "player")
        player_env = self.environment("player", config / "player")
        began, processes = {}, {}
        began["player"] = time.monotonic()
        processes["player"] = self.start_player(player, player_env)
        for name, program, windowed in REFERENCES:
            began[name] = time.monotonic()
            processes[name] = self.start_reference(name, program,
                                                   self.environment("floor" if windowed else "player", config / name))
        figures = {name: {} for name in processes}
        try:
            self.measure_round(processes, began, player_env, figures)
        finally:
            for process in processes.values():
                self.stop(process)
        return figures

    def measure_round(self, processes, began, player_env, figures):
        own = {"player": lambda path: path.startswith("/Harkwell/") and "?" not in path}
        for name, _, _ in REFERENCES:
            own[name] = lambda path, tag=f"?by={name}": path.endswith(tag)
        for name, process in processes.items():
            stamp, _ = wait_for(lambda: self.request_after(began[name], own[name]), 30, f"{name}'s first request")
            figures[name]["startup"] = stamp - began[name] - (PAGE_PAUSE_S if name == "player" else 0.0)

        wait_for(lambda: self.playerctl("metadata", "xesam:title", env=player_env), 30, "the player's media controls")
        played = time.monotonic()
        self.playerctl("play", env=player_env)
        wait_for(lambda: self.playerctl("status", env=player_env) == "Playing", 30, "the player's playback")
        time.sleep(max(0.0, PICTURE_CHANGE_S - (time.monotonic() - played)))

        displays = {"player": self.displays["player"][1].pid, "floor": self.displays["floor"][1].pid}
        pids = {name: process.pid for name, process in processes.items()}
        counter = SwitchCounter(list(pids.values()))
        cpu0 = {name: cpu_ns(pid) for name, pid in pids.items()}
        display0 = {name: cpu_ns(pid) for name, pid in displays.items()}
        wall0 = time.monotonic_ns()
        time.sleep(MINUTE_S)
        cpu1 = {name: cpu_ns(pid) for name, pid in pids.items()}
        display1 = {name: cpu_ns(pid) for name, pid in displays.items()}
        wall = time.monotonic_ns() - wall0
        switches = counter.stop()
        seconds = wall / 1e9
        for name, pid in pids.items():
            if cpu1[name] == cpu0[name]:
                print(f"  round {self.rounds}: {name} used no CPU time in the minute, so it did not play; its "
                      "figures of the minute are left out", flush=True)
                figures[name].update({figure: float("nan") for figure in MINUTE_FIGURES})
                continue
            own_cpu = (cpu1[name] - cpu0[name]) / wall * 100
            display_cpu = (display1[name] - display0[name]) / wall * 100 if name in displays else 0.0
            voluntary, involuntary, main = switches[pid]
            figures[name].update(own=own_cpu, cpu=own_cpu + display_cpu, voluntary=voluntary / seconds,
                                 involuntary=involuntary / seconds, ui=main / seconds,
                                 rss=status_kb(pid, "VmHWM") / 1024)

        bus_names = {"player": PLAYER_BUS_NAME}
        for name, _, _ in REFERENCES:
            bus_names[name] = self.reference_bus_name(name)
        for name in processes:
            if math.isnan(figures[name]["cpu"]):  # it did not play, so there is nothing to press
                figures[name].update(press=float("nan"), old_again=0)
                continue
            old = self.request_after(began[name], own[name])[1]
            pressed = time.monotonic()
            self.press_next(bus_names[name])
            stamp, _ = wait_for(lambda: self.request_after(pressed, lambda path: own[name](path) and path != old),
                                30, f"{name}'s request of the next chapter")
            figures[name]["press"] = stamp - pressed - (PAGE_PAUSE_S if name == "player" else 0.0)
            figures[name]["old_again"] = sum(1 for s, p, _ in self.arrivals() if pressed <= s <= stamp and p == old)
            time.sleep(0.5)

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
                            len(os.listdir(f"/proc/{process.pid}/fd"))))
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
        self.server_log.close()
        shutil.rmtree(self.work, ignore_errors=True)


def report(name, rounds):
    """Prints the figures of one build over its rounds."""
    def med(program, figure, scale=1.0, digits=1):
        return f"{median([r[program][figure] for r in rounds]) * scale:.{digits}f}"

    def against(figure, goal=""):
        shown = [f"{spread([ratio(r['player'][figure], r[reference][figure]) for r in rounds])} x {reference}"
                 for reference, _, _ in REFERENCES]
        if goal:
            shown[0] += f" (goal {goal})"
        return ", ".join(shown)

    old = sum(r["player"]["old_again"] for r in rounds)
    print(f"{name}:\n"
          f"  start-up, exec to the chapter's request (the player's less its page's 1,000 ms pause): "
          f"{med('player', 'startup', 1000, 0)} ms; playbin {med('playbin', 'startup', 1000, 0)} ms, floor "
          f"{med('floor', 'startup', 1000, 0)} ms; {against('startup', '<= 1.2')}\n"
          f"  press of next, a Next call on the bus to the next chapter's request (the player's less the same "
          f"1,000 ms): {med('player', 'press', 1000, 0)} ms; playbin {med('playbin', 'press', 1000, 0)} ms, floor "
          f"{med('floor', 'press', 1000, 0)} ms; {against('press')}; the player asked for the old chapter again "
          f"on {old} of {len(rounds)} presses\n"
          f"  CPU in the minute after the first picture change: {med('player', 'cpu', digits=2)} % with its "
          f"Xvfb's ({med('player', 'own', digits=2)} % its own); playbin {med('playbin', 'cpu', digits=2)} %, "
          f"floor {med('floor', 'cpu', digits=2)} % with its Xvfb's ({med('floor', 'own', digits=2)} % its own); "
          f"{against('cpu', '<= 1.2')}\n"
          f"  wakeups (voluntary switches) per second, all threads: {med('player', 'voluntary')}, of the UI thread "
          f"{med('player', 'ui')} (goal <= 5); playbin {med('playbin', 'voluntary')}, floor "
          f"{med('floor', 'voluntary')}; {against('voluntary')}\n"
          f"  preemptions (involuntary switches) per second, more the machine's load than the program's: "
          f"{med('player', 'involuntary')}; playbin {med('playbin', 'involuntary')}, floor "
          f"{med('floor', 'involuntary')}\n"
          f"  peak RSS: {med('player', 'rss')} MB (goal <= 60 MB); playbin {med('playbin', 'rss')} MB, floor "
          f"{med('floor', 'rss')} MB; {against('rss')}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("player", nargs="?", default=str(SOURCE / "build/app/sonavel"))
    parser.add_argument("--before", metavar="OLD_PLAYER", help="measure this build too, in the same rounds")
    parser.add_argument("--rounds", type=int, default=5, help="rounds (at least 5)")
    parser.add_argument("--references", type=Path, metavar="DIR",
                        help="where playbin_reference and qt_floor_reference are (default: bench/ beside the "
                             "player's folder in the build)")
    parser.add_argument("--growth", type=float, nargs="?", const=10.0, metavar="MINUTES",
                        help="run the growth mode instead, for MINUTES (10)")
    args = parser.parse_args()
    rounds = max(5, args.rounds)
    if args.references is None:
        args.references = Path(args.player).resolve().parent.parent / "bench"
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

        for _, program, _ in REFERENCES:
            if not (args.references / program).is_file():
                sys.exit(f"player_bench: {args.references / program} is missing (built with the benchmarks on)")
        bench.start_server(chapter_seconds=CHAPTER_SECONDS)
        for number in (1, 2):
            bench.fetch(CHAPTER.format(number))
        first = bench.start_player(args.player)  # makes the settings store that each round starts from
        wait_for(lambda: bench.playerctl("metadata", "xesam:title"), 30, "the first chapter")
        bench.stop(first)
        print(f"{rounds} rounds; in each the player and both references start at the same moment and play "
              f"{CHAPTER.format(1)} ({CHAPTER_SECONDS} s); figures are medians over the rounds, ratios the median "
              f"of the rounds' own ratios [lowest-highest]", flush=True)
        results = {name: [] for name, _ in players}
        for number in range(rounds):
            for name, player in players:
                results[name].append(bench.round(player))
                figures = results[name][-1]
                print(f"  round {number + 1} {name}: CPU {figures['player']['cpu']:.2f} / "
                      f"{figures['playbin']['cpu']:.2f} / {figures['floor']['cpu']:.2f} % (player / playbin / "
                      f"floor)", flush=True)
        for name, _ in players:
            report(name, results[name])
    finally:
        bench.close()


if __name__ == "__main__":
    main()
